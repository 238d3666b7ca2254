#pragma once
// The station screen's toast that announces era goals whose next level was just reached, one goal
// at a time for 5 seconds each, first come first shown. Its button leads to the headquarters on the
// goal's tab. It shows only on the station screen, while the HUD is not hidden at once and while
// the achievements are switched on.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibObjectVisibilityController.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Model/EraGoal/Definitions/EraGoalDefinitions.h"
#include "Scripts/Game/Model/EraGoal/EraGoalEvents.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/Managers/HUDStateEvents.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::SharedComponents {

class AchievementNotificationBehaviour final
    : public Engine::Cloneable<AchievementNotificationBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr double ShowSeconds = 5.0;
    static constexpr float RewardFlightDelay = 0.8F;
    static constexpr const char* HudEventKey = "hud_event";
    static constexpr const char* ScreenChangeKey = "screen_change";
    static constexpr const char* AchievementsEnabledKey = "achievements_enabled_event";

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibObjectVisibilityController> _achievementNotificationPanel;
    Engine::Ref<Engine::UIRect> _mainHolder;
    Engine::Ref<Engine::UIRect> _backgroundRT;
    Engine::Ref<Engine::UIRect> _contentHolder;
    Engine::Ref<Engine::Image> _achievementImage;
    Engine::Ref<Engine::TextComponent> _achievementName;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _claimButton;

    void SetInteractibilityOfButtons(bool isInteractable);
    // Flies every material reward from the toast to the HUD, reward i after i x 0.8 s.
    void CollectRewardAnimations(const std::vector<Game::Model::ValueObjects::Item>& rewards);

    // The goal shown now (null while hidden) and the goals waiting, first to be shown first.
    const ::Definitions::EraGoalDefinition* SelectedEraGoal() const noexcept { return _selectedEraGoalDefinition.get(); }
    const std::deque<Game::Model::Identifiers::EraGoalId>& QueuedEraGoals() const noexcept { return _queueEraGoalIds; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_achievementNotificationPanel);
        map(_mainHolder);
        map(_backgroundRT);
        map(_contentHolder);
        map(_achievementImage);
        map(_achievementName);
        map(_progressBar);
        map(_claimButton);
    }
    std::string TypeName() const override { return "AchievementNotificationBehaviour"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using EraGoalEvents = Game::Model::EraGoal::EraGoalEvents;
    using DefinitionPtr = std::shared_ptr<const ::Definitions::EraGoalDefinition>;

    void OnEraGoalProgressUpdated(const EraGoalEvents::EraGoalProgressUpdatedEvent& evt);
    void OnAchievementsEnabled(const EraGoalEvents::EraGoalSetAchievementsEnabledEvent& evt);
    void OnHUDStateChanged(const Game::Presentation::HUDStateChanged& evt);
    void OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent& evt);
    void OnClaimAchievement(bool isEnabled);
    void ShowNewRefresh(bool showNewOneFromQueue);
    void ShowNext() { ShowNewRefresh(true); }
    void Hide();
    // The goal's next level is defined.
    bool HasNextLevel(const ::Definitions::EraGoalDefinition& goal) const;

    std::deque<Game::Model::Identifiers::EraGoalId> _queueEraGoalIds;
    DefinitionPtr _previousSelectedEraGoalDefinition;
    DefinitionPtr _selectedEraGoalDefinition;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::SharedComponents
