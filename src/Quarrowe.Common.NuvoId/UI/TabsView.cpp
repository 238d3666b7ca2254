/*
 * Sets up the tabs and walks the whole list at each change of selection, showing the match and
 * hiding the rest.
 */
#include "Quarrowe.Common.NuvoId/UI/TabsView.h"

namespace Quarrowe::Common::NuvoId::UI {

void TabsView::Init(std::optional<std::string> defaultTab) {
    // A snapshot: a tab's Init may not change the list under the walk.
    const std::vector<Engine::Ref<TabView>> tabs = _tabs;
    // Every tab has its parent before the first Init runs, so an Init may already use it.
    for (const auto& tab : tabs) {
        if (tab) tab->SetParent(Engine::Ref<TabsView>(this));
    }
    for (const auto& tab : tabs) {
        if (tab) tab->Init();
    }
    if (!defaultTab) {
        if (!tabs.empty() && tabs.front()) defaultTab = tabs.front()->TabId;
    }
    SelectTab(defaultTab);
}

void TabsView::SelectTab(const std::optional<std::string>& tabId) {
    if (tabId == CurrentTabId) return;
    const std::optional<std::string> previous = CurrentTabId;
    // Stored before the walk, so a hook that selects the same id again returns at once.
    CurrentTabId = tabId;
    CurrentTab = nullptr;
    Engine::Ref<TabsView> self(this);
    const std::vector<Engine::Ref<TabView>> tabs = _tabs;
    for (const auto& tab : tabs) {
        if (!tab) continue;
        const bool selected = tabId && tab->TabId == *tabId;
        tab->SceneObject()->SetActive(selected);
        if (selected) {
            CurrentTab = tab;
            tab->Show();
            if (previous && !previous->empty()) {
                // Opening B from A makes B go back to A; going back selects A while B is current,
                // so A's action then leads to B.
                tab->SetBackButtonAction([self, previous] {
                    if (self) self->SelectTab(previous);
                });
            } else {
                tab->SetBackButtonAction(nullptr);
            }
        } else {
            tab->Hide();
        }
    }
}

} // namespace Quarrowe::Common::NuvoId::UI
