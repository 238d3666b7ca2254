#pragma once
// One radio button of a group: its selected and deselected looks are the holders of
// sub-components 0 and 1. IsSelected applies a look only on a change; IsSelectedImmediately every
// time. Select also sends "OnSelectRadioButtonGlobalAnim" to the global graph core.
#include <functional>
#include <string>

#include "Quarrowe.Common.UxLibrary/Buttons/UXLibSelectableButton.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibRadioButton : public Engine::Cloneable<UXLibRadioButton, UXLibSelectableButton<UXLibRadioButton>> {
public:
    using RadioButtonAction = Action;

    // The holders of sub-components 0 and 1; ArgumentOutOfRangeException when they are missing.
    Engine::UIRect* SelectedHolder() const { return SubComponentHolder(SubComponents, 0); }
    Engine::UIRect* DeselectedHolder() const { return SubComponentHolder(SubComponents, 1); }
    const RadioButtonAction& OnClickRadioButtonAction() const noexcept { return ClickActionOf(); }
    // Also registers the button's own click handler on its button (once).
    void SetOnClickRadioButtonAction(RadioButtonAction action) { SetClickActionOf(std::move(action)); }

    void Select() override;
    void SelectImmediately() override;
    void Deselect() override;
    void DeselectImmediately() override;

    std::string TypeName() const override { return "UXLibRadioButton"; }

private:
    void ShowSelected(bool selected);
};

} // namespace Quarrowe::Common::UxLibrary
