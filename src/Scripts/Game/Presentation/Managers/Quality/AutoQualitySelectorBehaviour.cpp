/*
 * Moves the settings manager's preferred quality level in response to frame-rate reports, screen
 * changes and the special-offers popup, and mirrors that level into client storage. _lastHint ties
 * the paths together: the frame-rate path writes a changed level under it, and a screen or popup
 * switch goes through ApplyHint, which saves the old hint before it loads the new one. Update runs
 * down the wait that gates frame-rate reports; hint switches neither check nor restart that wait.
 */
#include "Scripts/Game/Presentation/Managers/Quality/AutoQualitySelectorBehaviour.h"

#include <optional>

#include "Engine/Application.h"
#include "Engine/QualitySettings.h"
#include "Engine/Time.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataIds.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"

namespace Game::Presentation::Managers {

using Ids = Game::Model::ClientStorageData::ClientStorageDataIds;

namespace {

// A screen not listed gives no hint, so OnScreenChanged leaves the previous hint in force and
// later frame-rate steps are still stored under that one.
std::optional<std::string_view> HintOf(ScreenEnum screen) {
    switch (screen) {
    case ScreenEnum::Station: return Ids::HINT_TRAINYARD;
    case ScreenEnum::Map: return Ids::HINT_MAP;
    case ScreenEnum::Depot: return Ids::HINT_DEPOT;
    case ScreenEnum::HQ: return Ids::HINT_HQ;
    case ScreenEnum::Region: return Ids::HINT_REGION;
    default: return std::nullopt;
    }
}

} // namespace

AutoQualitySelectorBehaviour::AutoQualitySelectorBehaviour() : _lastHint(Ids::HINT_TRAINYARD) {}

::Game::Presentation::SettingsManager& AutoQualitySelectorBehaviour::Settings() const {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    return Require(context->Services().Settings);
}

Game::Model::ClientStorageData::IClientStorageDataModel& AutoQualitySelectorBehaviour::Storage() const {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    return Require(context->Services().ClientStorage);
}

void AutoQualitySelectorBehaviour::Awake() {
    _delayAfterChange = InitialDelay;
    if (Engine::Application::IsEditor()) return;
    _subscriptions.Add<&AutoQualitySelectorBehaviour::OnAverageFps>(SubscriptionEventAggregator(), this);
    _subscriptions.Add<&AutoQualitySelectorBehaviour::OnScreenChanged>(SubscriptionEventAggregator(), this);
    _subscriptions.Add<&AutoQualitySelectorBehaviour::OnPopupOpened>(SubscriptionEventAggregator(), this);
    _subscriptions.Add<&AutoQualitySelectorBehaviour::OnPopupClosed>(SubscriptionEventAggregator(), this);
    _subscriptions.Add<&AutoQualitySelectorBehaviour::OnAutomaticOptimization>(SubscriptionEventAggregator(), this);
    _subscribed = true;
}

void AutoQualitySelectorBehaviour::OnDestroy() {
    // In the editor Awake returns before it subscribes, so the flag is still false and there is
    // nothing to clear.
    if (!_subscribed) return;
    _subscribed = false;
    _subscriptions.Clear();
}

void AutoQualitySelectorBehaviour::Update() {
    // The countdown may end a little below zero; OnAverageFps tests for greater than zero, so zero
    // and below both mean ready.
    if (_delayAfterChange > 0.0F) _delayAfterChange -= Engine::Time::DeltaTime();
}

void AutoQualitySelectorBehaviour::OnAverageFps(const FpsQualityEvents::AverageFpsEvent& e) {
    if (_delayAfterChange > 0.0F) return;
    // Restarted before the report is judged, so a report that changes nothing also starts the
    // wait. With FpsManagerBehaviour reporting every 10 s and both components starting together,
    // the report at 10 s falls inside the initial 15 s and is dropped, and the one at 20 s is the
    // first to be judged.
    _delayAfterChange = DelayAfterChange;
    ::Game::Presentation::SettingsManager& settings = Settings();
    const int current = Engine::QualitySettings::GetQualityLevel();
    const int preferred = settings.PreferredQualitySettingLevel();
    // The comparison with the engine's level stops steps from piling up in one direction while the
    // two levels differ. At 25 fps, preferred 2 and current 2 steps down, but preferred 1 and
    // current 2 does not. At 60 fps, preferred 3 and current 2 does not step up. Exactly 28 and
    // exactly 58 count as poor and high; anything between them changes nothing.
    if (e.AverageFps <= FpsToReduceQuality && preferred >= current) {
        settings.LowerQualitySettingLevel();
    } else if (e.AverageFps >= FpsToIncreaseQuality && current >= preferred) {
        settings.RiseQualitySettingLevel();
    }
    // Read again because a step need not move the level; only a real change is announced and
    // stored.
    const int changed = settings.PreferredQualitySettingLevel();
    if (changed == preferred) return;
    TriggerEvent(FpsQualityEvents::PreferredQualityLevelChanged{.QualityLevel = changed});
    if (!_lastHint.empty()) Storage().SetHint(_lastHint, changed);
}

void AutoQualitySelectorBehaviour::OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent& e) {
    if (const auto hint = HintOf(e.ToScreen)) ApplyHint(*hint);
}

void AutoQualitySelectorBehaviour::OnPopupOpened(const UI::Popup::OnPopupOpened& e) {
    // The popup is treated like a screen: opening it saves the level of the hint underneath, and
    // closing it saves the popup's own level.
    if (e.PopupId == SpecialOffersPopupId) ApplyHint(Ids::HINT_SPECIAL_OFFER);
}

void AutoQualitySelectorBehaviour::OnPopupClosed(const UI::Popup::OnPopupClosed& e) {
    if (e.PopupId == SpecialOffersPopupId) ApplyHint(Ids::HINT_TRAINYARD);
}

void AutoQualitySelectorBehaviour::OnAutomaticOptimization(
    const FpsQualityEvents::AutomaticQualityOptimizationSetEvent&) {
    // A copy: ApplyHint replaces the member it is given.
    const std::string hint = _lastHint;
    // With an unchanged key, ApplyHint stores the preferred level and then finds that same entry,
    // so the result is to apply the present level again.
    ApplyHint(hint);
}

void AutoQualitySelectorBehaviour::ApplyHint(std::string_view hintKey) {
    ::Game::Presentation::SettingsManager& settings = Settings();
    auto& storage = Storage();
    // This must come before _lastHint and the preferred level are overwritten, or the level
    // reached under the old hint would be lost.
    if (!_lastHint.empty()) storage.SetHint(_lastHint, settings.PreferredQualitySettingLevel());
    _lastHint = std::string(hintKey);
    if (storage.IsHintSet(_lastHint)) {
        settings.SetPreferredQualitySettingLevel(storage.GetHint(_lastHint));
        settings.SetQualityToPreferred();
        return;
    }
    SetPredefinedHintQuality(_lastHint);
}

void AutoQualitySelectorBehaviour::SetPredefinedHintQuality(std::string_view hintKey) {
    auto& storage = Storage();
    // With no trainyard level to start from, the present quality is left alone. Leaving the
    // trainyard hint through ApplyHint stores one just before this check.
    if (!storage.IsHintSet(Ids::HINT_TRAINYARD)) return;
    const bool offScreen = hintKey == Ids::HINT_MAP || hintKey == Ids::HINT_DEPOT || hintKey == Ids::HINT_HQ ||
                           hintKey == Ids::HINT_REGION || hintKey == Ids::HINT_SPECIAL_OFFER;
    ::Game::Presentation::SettingsManager& settings = Settings();
    // With a trainyard level of 1, a first visit to the map asks for 2. That becomes the map's own
    // stored level when its hint is left, so this rule is not needed for it again.
    settings.SetPreferredQualitySettingLevel(storage.GetHint(Ids::HINT_TRAINYARD) + (offScreen ? 1 : 0));
    settings.SetQualityToPreferred();
}

} // namespace Game::Presentation::Managers
