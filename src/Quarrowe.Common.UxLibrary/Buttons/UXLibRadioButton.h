#pragma once
// One radio button of a group: its selected and deselected looks are the holders of
// sub-components 0 and 1. IsSelected applies a look only on a change; IsSelectedImmediately every
// time. Select also sends "OnSelectRadioButtonGlobalAnim" to the global graph core.
#include <functional>
#include <string>

#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibRadioButton : public Engine::Cloneable<UXLibRadioButton, UXLibBasicComponent> {
public:
    using RadioButtonAction = std::function<void(UXLibRadioButton& button)>;

    UXLibRadioButton() = default;
    // A copy keeps the configuration; its callback is empty.
    UXLibRadioButton(const UXLibRadioButton& other)
        : Engine::Cloneable<UXLibRadioButton, UXLibBasicComponent>(other), ClickSound(other.ClickSound),
          _isSelected(other._isSelected) {}

    bool ClickSound = true;

    // The holders of sub-components 0 and 1; ArgumentOutOfRangeException when they are missing.
    Engine::UIRect* SelectedHolder() const;
    Engine::UIRect* DeselectedHolder() const;
    const RadioButtonAction& OnClickRadioButtonAction() const noexcept { return _onClickRadioButtonAction; }
    // Also registers the button's own click handler on its button (once).
    void SetOnClickRadioButtonAction(RadioButtonAction action);
    bool IsSelected() const noexcept { return _isSelected; }
    void SetIsSelected(bool selected);
    bool IsSelectedImmediately() const noexcept { return _isSelected; }
    void SetIsSelectedImmediately(bool selected);

    virtual void Select();
    virtual void SelectImmediately();
    virtual void Deselect();
    virtual void DeselectImmediately();

    std::string TypeName() const override { return "UXLibRadioButton"; }

private:
    void OnRadioButtonClick();
    void ShowSelected(bool selected);

    bool _isSelected = false;
    RadioButtonAction _onClickRadioButtonAction;
};

} // namespace Quarrowe::Common::UxLibrary
