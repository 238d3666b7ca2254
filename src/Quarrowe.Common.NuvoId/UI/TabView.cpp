/*
 * Switches a tab's button marker and back button, then calls the subclass hook; activating the
 * scene object is left to TabsView.
 */
#include "Quarrowe.Common.NuvoId/UI/TabView.h"

#include "Quarrowe.Common.NuvoId/UI/TabsView.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"

namespace Quarrowe::Common::NuvoId::UI {

void TabView::Show() {
    if (_tabButton) _tabButton->SetSelected(true);
    if (_backButton) {
        // The handler looks up _backButtonAction at the click, so TabsView can set the action
        // after Show has returned.
        Utils::SceneObjectUtils::SetOnClickListener(_backButton,
                                                    System::Delegate<void()>::Bind<&TabView::InvokeBackAction>(this));
    }
    OnShow();
}

void TabView::Hide() {
    if (_tabButton) _tabButton->SetSelected(false);
    OnHide();
}

void TabView::InvokeBackAction() {
    // A copy: the action may select another tab, which replaces this tab's action.
    if (auto action = _backButtonAction) action();
}

void TabView::RemapReferences(const Engine::ReferenceMap& map) {
    map(_backButton);
    map(_tabButton);
    map(Parent);
}

} // namespace Quarrowe::Common::NuvoId::UI
