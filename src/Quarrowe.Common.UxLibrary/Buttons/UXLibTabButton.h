#pragma once
// One tab of a tab bar. A tab has no holders: its graph draws every state, from the events
// "OnPlaySelectAnim", "OnSelectImmediately", "OnPlayDeselectAnim" and "OnDeselectImmediately",
// each sent after stopping what runs.
#include <functional>
#include <string>

#include "Quarrowe.Common.UxLibrary/Buttons/UXLibSelectableButton.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibTabButton : public Engine::Cloneable<UXLibTabButton, UXLibSelectableButton<UXLibTabButton>> {
public:
    using TabAction = Action;

    const TabAction& OnClickTabAction() const noexcept { return ClickActionOf(); }
    // Also registers the tab's own click handler on its button (once).
    void SetOnClickTabAction(TabAction action) { SetClickActionOf(std::move(action)); }

    void Select() override;
    void SelectImmediately() override;
    void Deselect() override;
    void DeselectImmediately() override;

    std::string TypeName() const override { return "UXLibTabButton"; }
};

} // namespace Quarrowe::Common::UxLibrary
