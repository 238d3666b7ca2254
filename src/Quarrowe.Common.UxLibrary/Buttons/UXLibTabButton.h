#pragma once
// One tab of a tab bar. A tab has no holders: its graph draws every state, from the events
// "OnPlaySelectAnim", "OnSelectImmediately", "OnPlayDeselectAnim" and "OnDeselectImmediately",
// each sent after stopping what runs.
#include <functional>
#include <string>

#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibTabButton : public Engine::Cloneable<UXLibTabButton, UXLibBasicComponent> {
public:
    using TabAction = std::function<void(UXLibTabButton& tab)>;

    UXLibTabButton() = default;
    UXLibTabButton(const UXLibTabButton& other)
        : Engine::Cloneable<UXLibTabButton, UXLibBasicComponent>(other), ClickSound(other.ClickSound),
          _isSelected(other._isSelected) {}

    bool ClickSound = true;

    const TabAction& OnClickTabAction() const noexcept { return _onClickTabAction; }
    // Also registers the tab's own click handler on its button (once).
    void SetOnClickTabAction(TabAction action);
    bool IsSelected() const noexcept { return _isSelected; }
    void SetIsSelected(bool selected);
    bool IsSelectedImmediately() const noexcept { return _isSelected; }
    void SetIsSelectedImmediately(bool selected);

    virtual void Select();
    virtual void SelectImmediately();
    virtual void Deselect();
    virtual void DeselectImmediately();

    std::string TypeName() const override { return "UXLibTabButton"; }

private:
    void OnTabClick();

    bool _isSelected = false;
    TabAction _onClickTabAction;
};

} // namespace Quarrowe::Common::UxLibrary
