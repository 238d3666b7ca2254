#pragma once
// "settings": three tabs (General, Advanced, Social), each a section of the template shown while
// its tab button is selected. The tabs are filled at every open and re-show and unbound when the
// popup starts closing; while open, quality changes refresh the Advanced tab's buttons.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButtonsManager.h"
#include "Scripts/Game/Presentation/Events/FpsQualityEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/GeneralSettingsTabBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/GraphicsPreferencesSettingsTabBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/SettingsPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/SocialSettingsTabBehaviour.h"

namespace Game::Presentation::UI::Popups {

class SettingsPopupBehaviour final
    : public Engine::Cloneable<SettingsPopupBehaviour, UI::Popup::CVPopup<SettingsPopupParameters>> {
    using Base = UI::Popup::CVPopup<SettingsPopupParameters>;

public:
    SettingsPopupBehaviour() = default;
    // The tab manager of a running popup is not copied.
    SettingsPopupBehaviour(const SettingsPopupBehaviour& other)
        : Cloneable(other), _infoButton(other._infoButton), _tabs(other._tabs), _tabButtons(other._tabButtons),
          _sectionHolders(other._sectionHolders), _generalSettingsTabBehaviour(other._generalSettingsTabBehaviour),
          _graphicsPreferencesSettingsTabBehaviour(other._graphicsPreferencesSettingsTabBehaviour),
          _socialSettingsTabBehaviour(other._socialSettingsTabBehaviour) {}

    // No behaviour of its own.
    Engine::Ref<Engine::Button> _infoButton;
    // Paired by index with _tabButtons.
    std::vector<SettingsTabType> _tabs;
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTabButton>> _tabButtons;
    // Indexed by the tab's value.
    std::vector<Engine::Ref<Engine::UIRect>> _sectionHolders;
    Engine::Ref<GeneralSettingsTabBehaviour> _generalSettingsTabBehaviour;
    Engine::Ref<GraphicsPreferencesSettingsTabBehaviour> _graphicsPreferencesSettingsTabBehaviour;
    Engine::Ref<SocialSettingsTabBehaviour> _socialSettingsTabBehaviour;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(SettingsPopupParameters::PopupId); }

    SettingsTabType CurrentTab() const noexcept { return _currentTab; }
    void InitializeTabButtons(SettingsTabType selectedTabId);
    void OnClickTabAction(SettingsTabType tabId, Quarrowe::Common::UxLibrary::UXLibTabButton& tabButton);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_infoButton);
        map(_tabButtons);
        map(_sectionHolders);
        map(_generalSettingsTabBehaviour);
        map(_graphicsPreferencesSettingsTabBehaviour);
        map(_socialSettingsTabBehaviour);
    }
    std::string TypeName() const override { return "SettingsPopupBehaviour"; }

protected:
    void Init() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void OnQualityLevelChanged(const FpsQualityEvents::QualityLevelChanged& evt);
    void OnPreferredQualityLevelChanged(const FpsQualityEvents::PreferredQualityLevelChanged& evt);
    void SetSectionActive(SettingsTabType tab, bool active);

    SettingsTabType _currentTab = SettingsTabType::General;
    std::unique_ptr<Quarrowe::Common::UxLibrary::UXLibTabButtonsManager<SettingsTabType>> _tabButtonsUIManager;
};

} // namespace Game::Presentation::UI::Popups
