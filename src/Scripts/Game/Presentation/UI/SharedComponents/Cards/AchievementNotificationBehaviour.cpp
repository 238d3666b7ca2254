/*
 * Progress events feed a queue of goal ids, and ShowNewRefresh turns its front into the goal on
 * display. A timer, a tap on the button or a displayed goal without a further level moves on to
 * the next id, and an empty queue ends in Hide. The selected goal is taken out of the queue when
 * it is shown, so an id is either displayed or waiting, not both. Screen, HUD and achievement
 * switches act on the surrounding panel alone and leave queue and selection as they are.
 */
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/AchievementNotificationBehaviour.h"

#include <algorithm>
#include <optional>

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/EraGoal/IEraGoalModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/Managers/CollectManager.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/Managers/IHudSubState.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/Popups/MapPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/HeadquartersTaskCardBehaviour.h"

namespace Game::Presentation::UI::SharedComponents {

namespace EG = Game::Model::EraGoal;
using Game::Presentation::Managers::ScreenEnum;
using Game::Presentation::Popups::HeadquartersState;

namespace {

// Null without a context or a game model, so callers have to check the result before asking for a
// goal.
const EG::IEraGoalModel* EraGoals(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<EG::IEraGoalModel>() : nullptr;
}

// The headquarters tab of each goal category; none for another category.
std::optional<HeadquartersState> TabOf(const std::string& category) {
    // The comparison is exact and case-sensitive; a category spelled otherwise falls through to no
    // tab.
    if (category == "challenge") return HeadquartersState::CHALLENGES;
    if (category == "city_growth") return HeadquartersState::ACHIEVEMNTS_CITY;
    if (category == "train_fleet") return HeadquartersState::ACHIEVEMNTS_FLEET;
    if (category == "train_yard") return HeadquartersState::ACHIEVEMNTS_HOMEBASE;
    return std::nullopt;
}

} // namespace

// Events are registered only when a context exists, and _subscribed records that so OnDestroy
// undoes just what was done here. The holder starts inactive, which makes the first ShowNewRefresh
// take its fade-in branch.
void AchievementNotificationBehaviour::Awake() {
    if (Context() != nullptr) {
        RegisterEvent<&AchievementNotificationBehaviour::OnEraGoalProgressUpdated>();
        RegisterEvent<&AchievementNotificationBehaviour::OnAchievementsEnabled>();
        RegisterEvent<&AchievementNotificationBehaviour::OnHUDStateChanged>();
        RegisterEvent<&AchievementNotificationBehaviour::OnScreenChanged>();
        _subscribed = true;
    }
    if (auto* button = _claimButton.Get()) {
        const Engine::Ref<AchievementNotificationBehaviour> self(this);
        // The lambda keeps a Ref and not a bare this, and resolves it at each tap; a tap that
        // finds no object is dropped.
        button->SetOnClickAction([self](bool isEnabled) {
            if (auto* toast = self.Get()) toast->OnClaimAchievement(isEnabled);
        });
    }
    if (auto* holder = _mainHolder.Get()) holder->SceneObject()->SetActive(false);
    _previousSelectedEraGoalDefinition = nullptr;
}

void AchievementNotificationBehaviour::OnDestroy() {
    if (_subscribed && Context() != nullptr) {
        UnregisterEvent<&AchievementNotificationBehaviour::OnEraGoalProgressUpdated>();
        UnregisterEvent<&AchievementNotificationBehaviour::OnAchievementsEnabled>();
        UnregisterEvent<&AchievementNotificationBehaviour::OnHUDStateChanged>();
        UnregisterEvent<&AchievementNotificationBehaviour::OnScreenChanged>();
        // The 5-second timer calls back into this object, so it has to go together with the event
        // handlers.
        Unschedule(Callback<&AchievementNotificationBehaviour::ShowNext>());
    }
    _subscribed = false;
    if (auto* button = _claimButton.Get()) button->RemoveAllListeners();
}

void AchievementNotificationBehaviour::SetInteractibilityOfButtons(bool isInteractable) {
    if (auto* button = _claimButton.Get()) button->SetInteractable(isInteractable);
}

// Asks the model for the goal's present progress at each call, so the answer can change while the
// goal is on display. Missing definitions or a missing model count as no next level, which makes
// ShowNewRefresh skip the goal.
bool AchievementNotificationBehaviour::HasNextLevel(const ::Definitions::EraGoalDefinition& goal) const {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const EG::IEraGoalModel* goals = EraGoals(context);
    if (definitions == nullptr || goals == nullptr) return false;
    return NextEraGoalLevel(*definitions, goal.Id(), goals->GetEraGoal(goal.Id())) != nullptr;
}

// Decides whether a progress event leads to a toast. Events that arrive while notifications are
// hidden or another screen is active are dropped, not stored for later. A goal already displayed
// is refreshed in place, a waiting one is left where it is, and another one is queued only when
// its next level has been reached.
void AchievementNotificationBehaviour::OnEraGoalProgressUpdated(const EraGoalEvents::EraGoalProgressUpdatedEvent& evt) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    // Without a notifications manager nothing counts as hidden, whereas a missing screen manager
    // below ends the handler.
    if (const auto* notifications = context->GameNotificationsManager(); notifications != nullptr &&
                                                                         notifications->HideNotifications())
        return;
    const auto* screens = context->Screens();
    if (screens == nullptr || screens->ActiveScreen() != ScreenEnum::Station) return;
    // Taken before the refresh, because ShowNewRefresh may move on to another goal. The event
    // still counts as handled then, and its goal is not queued again.
    const bool shown = _selectedEraGoalDefinition && _selectedEraGoalDefinition->Id() == evt.EraGoalId;
    if (shown) ShowNewRefresh(false);
    if (shown || std::find(_queueEraGoalIds.begin(), _queueEraGoalIds.end(), evt.EraGoalId) != _queueEraGoalIds.end())
        return;
    auto* definitions = context->Services().Definitions;
    const EG::IEraGoalModel* goals = EraGoals(context);
    if (definitions == nullptr || goals == nullptr) return;
    const EG::EraGoalData* data = goals->GetEraGoal(evt.EraGoalId);
    // Zero progress does not announce a goal, even if its next level would ask for 0.
    if (data == nullptr || data->Progress == 0) return;
    const auto next = NextEraGoalLevel(*definitions, evt.EraGoalId, data);
    // With a MinCompletionProgress of 10, a progress of 9 stops here and a progress of 10 is
    // queued.
    if (next == nullptr || data->Progress < next->MinCompletionProgress) return;
    _queueEraGoalIds.push_back(evt.EraGoalId);
    // With a toast on display the new id just waits; the timer or a tap will reach it. Only an
    // idle toast has to be started here.
    if (!_selectedEraGoalDefinition) ShowNewRefresh(true);
}

// With true the next queued goal is taken, with false the current one is redrawn. The loop runs on
// while a goal is unknown or has no next level; each such pass removes one id, so it ends at the
// latest with an empty queue and Hide.
void AchievementNotificationBehaviour::ShowNewRefresh(bool showNewOneFromQueue) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    auto* definitions = context->Services().Definitions;
    while (true) {
        // Cancelling first leaves at most one pending ShowNext. A refresh of the displayed goal
        // thereby restarts its time: goal A shown at 0 s and progressing at 3 s stays until 8 s,
        // and only then does a waiting goal B follow.
        Unschedule(Callback<&AchievementNotificationBehaviour::ShowNext>());
        if (showNewOneFromQueue) {
            if (_queueEraGoalIds.empty()) {
                Hide();
                return;
            }
            // Copied, since pop_front destroys the element that front refers to.
            const Game::Model::Identifiers::EraGoalId next = _queueEraGoalIds.front();
            _queueEraGoalIds.pop_front();
            _selectedEraGoalDefinition =
                definitions != nullptr ? definitions->Find<::Definitions::EraGoalDefinition>(next.Id()) : nullptr;
            // A goal the definitions do not know cannot be shown: the next one is taken.
            if (!_selectedEraGoalDefinition) continue;
        }
        // A plain redraw with nothing selected has nothing to draw.
        if (!_selectedEraGoalDefinition) return;
        auto* holder = _mainHolder.Get();
        const bool active = holder != nullptr && holder->SceneObject()->ActiveSelf();
        // Compares the definition pointers. A redraw of the same goal in an active holder skips
        // the fade and updates only name and image.
        const bool differs = _selectedEraGoalDefinition != _previousSelectedEraGoalDefinition;
        if (!active || differs) {
            // The holder is shown first: the tween only fades its background and content in.
            if (holder != nullptr) holder->SceneObject()->SetActive(true);
            if (auto* feedback = context->VisualFeedbackManager())
                feedback->ShowBackgroundAndContent(holder, _backgroundRT.Get(), _contentHolder.Get());
            SetInteractibilityOfButtons(true);
            _previousSelectedEraGoalDefinition = _selectedEraGoalDefinition;
        }
        if (auto* name = _achievementName.Get())
            name->SetText(UI::Popup::PopupActions::Translate(context, _selectedEraGoalDefinition->NameLocaKey));
        if (auto* image = _achievementImage.Get(); image != nullptr && context->HasAssets())
            context->Assets().LoadSprite(image, _selectedEraGoalDefinition->SpriteId, false);
        // Only a goal with a further level keeps the toast for its 5 seconds. Otherwise the next
        // pass takes the following id at once, or hides the holder that was just activated.
        if (HasNextLevel(*_selectedEraGoalDefinition)) {
            ScheduleOnce(Callback<&AchievementNotificationBehaviour::ShowNext>(), ShowSeconds);
            return;
        }
        showNewOneFromQueue = true;
    }
}

// Clearing the selection lets the next progress event start a toast at once, and clearing the
// previous goal lets the same goal fade in again later.
void AchievementNotificationBehaviour::Hide() {
    _selectedEraGoalDefinition = nullptr;
    _previousSelectedEraGoalDefinition = nullptr;
    SetInteractibilityOfButtons(false);
    PresentationContext* context = Context();
    auto* feedback = context != nullptr ? context->VisualFeedbackManager() : nullptr;
    if (feedback != nullptr)
        feedback->HideBackgroundAndContent(_mainHolder.Get(), _backgroundRT.Get(), _contentHolder.Get());
    // A hidden toast takes no touch, tween or not.
    if (auto* holder = _mainHolder.Get()) holder->SceneObject()->SetActive(false);
}

// A tap ends the current toast early: with A displayed and B waiting, it opens A's tab and the
// toast turns to B.
void AchievementNotificationBehaviour::OnClaimAchievement(bool isEnabled) {
    if (!isEnabled) return;
    PresentationContext* context = Context();
    if (_selectedEraGoalDefinition && context != nullptr) {
        // A category without a tab opens nothing, yet the toast still moves on below.
        if (const auto tab = TabOf(_selectedEraGoalDefinition->CategoryIdRaw)) {
            if (auto* navigator = context->ScreenNavigator()) navigator->NavigateToHQ(*tab);
        }
    }
    ShowNewRefresh(true);
}

// Starts one flight per material and skips rewards of other categories. Without a collect manager
// nothing flies; without a holder the flights get a null source.
void AchievementNotificationBehaviour::CollectRewardAnimations(const std::vector<Game::Model::ValueObjects::Item>& rewards) {
    PresentationContext* context = Context();
    Managers::ICollectManager* collect = context != nullptr ? context->Services().CollectManager : nullptr;
    if (collect == nullptr) return;
    Engine::Transform* source = _mainHolder ? _mainHolder->SceneObject()->Transform() : nullptr;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const auto& reward = rewards[i];
        if (reward.Id != ::Definitions::ItemCategoryEnum::material) continue;
        // The delay follows the position in the list, so skipped rewards leave a gap: material,
        // vehicle, material fly at 0 s and 1.6 s.
        collect->Play(Game::Model::Identifiers::MaterialId(reward.Value), source, nullptr, reward.Amount,
                      static_cast<float>(i) * RewardFlightDelay);
    }
}

// This handler and the two below report to the same visibility controller, each under a key of its
// own, so one condition does not overwrite another.
void AchievementNotificationBehaviour::OnAchievementsEnabled(const EraGoalEvents::EraGoalSetAchievementsEnabledEvent& evt) {
    if (auto* panel = _achievementNotificationPanel.Get()) panel->SetActive(evt.Enabled, AchievementsEnabledKey);
}

void AchievementNotificationBehaviour::OnHUDStateChanged(const Game::Presentation::HUDStateChanged& evt) {
    // Every HUD state but HideEverythingImmediately counts as visible here.
    if (auto* panel = _achievementNotificationPanel.Get())
        panel->SetActive(evt.State != Game::Presentation::HUDState::HideEverythingImmediately, HudEventKey);
}

void AchievementNotificationBehaviour::OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent& evt) {
    // Judged by the screen being entered; the one being left plays no part.
    if (auto* panel = _achievementNotificationPanel.Get())
        panel->SetActive(evt.ToScreen == ScreenEnum::Station, ScreenChangeKey);
}

} // namespace Game::Presentation::UI::SharedComponents
