/*
 * Runs a tabbed popup in which one section is shown at a time. Init fills the tab behaviours,
 * hides the sections and shows the chosen one; later clicks arrive through the tab manager and
 * swap sections, with _currentTab as the shared record of what is visible. OnOpen and OnClose must
 * mirror each other in the events they register and unregister.
 */
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/SettingsPopupBehaviour.h"

#include <algorithm>

#include "Quarrowe.Common.Application/Events/EventHandler.h"

namespace Game::Presentation::UI::Popups {

using Quarrowe::Common::MakeHandler;

void SettingsPopupBehaviour::Init() {
    if (auto* general = _generalSettingsTabBehaviour.Get()) general->Init();
    if (auto* advanced = _graphicsPreferencesSettingsTabBehaviour.Get()) advanced->Init();
    if (auto* social = _socialSettingsTabBehaviour.Get()) social->Init();
    // A section left active by the template or by an earlier showing would otherwise stay visible
    // beside the chosen one.
    for (const auto& section : _sectionHolders) {
        if (section) section->SceneObject()->SetActive(false);
    }
    // Must run before the next call, because it settles _currentTab; the chosen tab can differ
    // from the requested one.
    InitializeTabButtons(Parameters().SelectedTab);
    SetSectionActive(_currentTab, true);
}

void SettingsPopupBehaviour::InitializeTabButtons(SettingsTabType selectedTabId) {
    _tabButtonsUIManager = std::make_unique<Quarrowe::Common::UxLibrary::UXLibTabButtonsManager<SettingsTabType>>();
    // The popup is resolved through a Ref at each click, and a click does nothing once that yields
    // null.
    _tabButtonsUIManager->OnClickTabAction = [self = Engine::Ref<SettingsPopupBehaviour>(this)](
                                                 const SettingsTabType& id, Quarrowe::Common::UxLibrary::UXLibTabButton& tab) {
        if (auto* popup = self.Get()) popup->OnClickTabAction(id, tab);
    };
    // The shorter list sets the limit: three tabs with two buttons give 2, and the third tab is
    // neither registered nor counted as known.
    const std::size_t count = std::min(_tabs.size(), _tabButtons.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (auto* button = _tabButtons[i].Get()) _tabButtonsUIManager->RegisterTabButton(_tabs[i], *button);
    }
    const bool known = std::find(_tabs.begin(), _tabs.begin() + static_cast<std::ptrdiff_t>(count), selectedTabId) !=
                       _tabs.begin() + static_cast<std::ptrdiff_t>(count);
    // A request outside the paired range falls back to the first tab: with only General and
    // Advanced paired, Social becomes General. With no pairs the request is kept, so front() is
    // not called on a list that may be empty.
    const SettingsTabType chosen = known || count == 0 ? selectedTabId : _tabs.front();
    _tabButtonsUIManager->SetTab(chosen);
    _currentTab = chosen;
}

void SettingsPopupBehaviour::OnClickTabAction(SettingsTabType tabId, Quarrowe::Common::UxLibrary::UXLibTabButton&) {
    if (tabId == _currentTab) return;
    // The old section is hidden while _currentTab still names it, so the assignment has to come
    // last.
    SetSectionActive(_currentTab, false);
    SetSectionActive(tabId, true);
    _currentTab = tabId;
}

void SettingsPopupBehaviour::SetSectionActive(SettingsTabType tab, bool active) {
    const auto index = static_cast<std::size_t>(tab);
    // A negative tab value converts to a very large index and fails the same bound check.
    if (index < _sectionHolders.size() && _sectionHolders[index]) _sectionHolders[index]->SceneObject()->SetActive(active);
}

void SettingsPopupBehaviour::OnOpen() {
    Base::OnOpen();
    RegisterEvent<FpsQualityEvents::QualityLevelChanged>(MakeHandler<&SettingsPopupBehaviour::OnQualityLevelChanged>(this));
    RegisterEvent<FpsQualityEvents::PreferredQualityLevelChanged>(MakeHandler<&SettingsPopupBehaviour::OnPreferredQualityLevelChanged>(this));
}

void SettingsPopupBehaviour::OnClose() {
    Base::OnClose();
    // The handlers are rebuilt from the same methods and object as in OnOpen, so a change there
    // has to be repeated here.
    UnregisterEvent<FpsQualityEvents::QualityLevelChanged>(MakeHandler<&SettingsPopupBehaviour::OnQualityLevelChanged>(this));
    UnregisterEvent<FpsQualityEvents::PreferredQualityLevelChanged>(MakeHandler<&SettingsPopupBehaviour::OnPreferredQualityLevelChanged>(this));
    if (auto* general = _generalSettingsTabBehaviour.Get()) general->CleanUp();
    if (auto* advanced = _graphicsPreferencesSettingsTabBehaviour.Get()) advanced->CleanUp();
    if (auto* social = _socialSettingsTabBehaviour.Get()) social->CleanUp();
}

void SettingsPopupBehaviour::OnQualityLevelChanged(const FpsQualityEvents::QualityLevelChanged&) {
    if (auto* advanced = _graphicsPreferencesSettingsTabBehaviour.Get()) advanced->RefreshQualitySettingRadioButton();
}

void SettingsPopupBehaviour::OnPreferredQualityLevelChanged(const FpsQualityEvents::PreferredQualityLevelChanged&) {
    if (auto* advanced = _graphicsPreferencesSettingsTabBehaviour.Get()) advanced->RefreshQualitySettingRadioButton();
}

} // namespace Game::Presentation::UI::Popups
