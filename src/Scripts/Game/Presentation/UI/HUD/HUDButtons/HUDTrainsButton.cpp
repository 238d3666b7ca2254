/*
 * Sums up many routes in one label and one signal animation through a once-a-second pipeline. The
 * scheduled tick only sets a flag, LateUpdate consumes it, and UpdateRouteStates refreshes the
 * table and reduces it to a single state. Route events in between only add entries, whose states
 * are worked out at the next update. Start builds the table, and the methods that use it do
 * nothing until then.
 */
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDTrainsButton.h"

#include "Quarrowe.Common.Localization/ILocalization.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/String.h"

namespace Game::Presentation::UI::HUD {

namespace {

// Register and unregister each build their own delegate; binding the same method and button is
// what lets one match the other.
System::Delegate<void()> LanguageChangedOf(HUDTrainsButton* button) {
    return System::Delegate<void()>::Bind<&HUDTrainsButton::OnLanguageChanged>(button);
}

} // namespace

void HUDTrainsButton::Start() {
    BindTap();
    _isSignalizationAnimation = false;
    PresentationContext* context = Context();
    // Thrown before the table exists, so OnDestroy then skips the two route events, which were not
    // registered yet.
    if (context == nullptr) throw System::NullReferenceException();
    _trainRoutesStateTable = std::make_unique<TrainRoutesStateTable>(*context);
    RegisterEvent<&HUDTrainsButton::OnTrainRouteChanged>();
    RegisterEvent<&HUDTrainsButton::OnMegaJobRouteChanged>();
    Schedule(Callback<&HUDTrainsButton::RequestRouteStatesUpdate>(), 0.0, 1.0);
    // Writes the plain label directly: the stored state is already None, so
    // SetHUDTrainsButtonState(None) would return without writing anything.
    UpdateButtonText(TrainState::None);
    if (auto* localization = context->LocalizationService()) {
        // Removing first keeps a single handler even if this button was registered before.
        localization->UnregisterLanguageChangedEvent(LanguageChangedOf(this));
        localization->RegisterLanguageChangedEvent(LanguageChangedOf(this));
    }
}

void HUDTrainsButton::OnDestroy() {
    Unschedule(Callback<&HUDTrainsButton::RequestRouteStatesUpdate>());
    // The table doubles as the sign that Start got as far as registering the route events.
    if (_trainRoutesStateTable) {
        UnregisterEvent<&HUDTrainsButton::OnTrainRouteChanged>();
        UnregisterEvent<&HUDTrainsButton::OnMegaJobRouteChanged>();
    }
    PresentationContext* context = Context();
    if (auto* localization = context != nullptr ? context->LocalizationService() : nullptr)
        localization->UnregisterLanguageChangedEvent(LanguageChangedOf(this));
    ClearButton();
}

void HUDTrainsButton::OnTap() {
    const PresentationServices* services = ServicesOrNull();
    if (services != nullptr && services->NewPopups != nullptr)
        services->NewPopups->Open(::Game::Presentation::Popups::TrainListPopupParameters{0});
}

void HUDTrainsButton::OnTrainRouteChanged(const Model::TrainRoute::TrainRouteEvents::TrainRouteChangedEvent& evt) {
    if (_trainRoutesStateTable) _trainRoutesStateTable->OnTrainRouteChanged(evt);
}

void HUDTrainsButton::OnMegaJobRouteChanged(
    const Model::MegaJob::LocomotiveMegaJobEvents::MegaJobLocomotiveRouteChangedEvent& evt) {
    if (_trainRoutesStateTable) _trainRoutesStateTable->OnMegaJobRouteChanged(evt);
}

void HUDTrainsButton::LateUpdate() {
    if (!_updatePending) return;
    // Cleared before the work, so several ticks ahead of one LateUpdate lead to one update.
    _updatePending = false;
    UpdateRouteStates();
}

void HUDTrainsButton::UpdateRouteStates() {
    if (!_trainRoutesStateTable) return;
    _trainRoutesStateTable->UpdateTrainRoutesStates();
    // The order of these tests is the priority: with one train arrived and another 40 seconds
    // away, the button shows Arrived. The last test also stores the shortest time left, which the
    // EnRoute text needs, so it must run before that text is written.
    if (_trainRoutesStateTable->HasAnyArrivedTrains()) {
        SetHUDTrainsButtonState(TrainState::Arrived);
    } else if (_trainRoutesStateTable->HasAnyArrivingTrains()) {
        SetHUDTrainsButtonState(TrainState::Arriving);
    } else if (_trainRoutesStateTable->HasAnyEnRouteTrains(_shortestEnRouteTrainRouteRemainingDuration)) {
        SetHUDTrainsButtonState(TrainState::EnRoute);
        // The countdown moves every second, the summary does not.
        UpdateButtonText(TrainState::EnRoute);
    } else {
        SetHUDTrainsButtonState(TrainState::None);
    }
}

void HUDTrainsButton::OnLanguageChanged() { UpdateButtonText(_hudTrainsButtonState); }

void HUDTrainsButton::SetHUDTrainsButtonState(TrainState state) {
    // A repeated state is dropped here, so the label is not translated again every second.
    if (state == _hudTrainsButtonState) return;
    UpdateButtonText(state);
    _hudTrainsButtonState = state;
}

void HUDTrainsButton::UpdateButtonText(TrainState state) {
    switch (state) {
    case TrainState::EnRoute:
        StopSignalization();
        // Formats the time found by the last update; a language change reuses it without asking
        // the table.
        SetLabel(::Utils::TimeSpanUtils::ToAutoFormattedString(_shortestEnRouteTrainRouteRemainingDuration));
        break;
    case TrainState::Arriving:
        PlaySignalization();
        SetLabel(System::String::ToUpperInvariant(Translate(ArrivingKey)));
        break;
    case TrainState::Arrived:
        StopSignalization();
        SetLabel(System::String::ToUpperInvariant(Translate(ArrivedKey)));
        break;
    // Takes None and also the states that the summary does not use, such as Loading.
    default:
        StopSignalization();
        SetLabel(System::String::ToUpperInvariant(Translate(TrainsKey)));
        break;
    }
}

void HUDTrainsButton::PlaySignalization() {
    if (_isSignalizationAnimation) return;
    _isSignalizationAnimation = true;
    if (UXLibButton* button = ImageButton.Get()) button->Animations.Play(PlaySignalizationEvent, true);
}

void HUDTrainsButton::StopSignalization() {
    // The EnRoute text is rewritten every second and calls this each time; without the check the
    // restore animation would be started again on every tick.
    if (!_isSignalizationAnimation) return;
    _isSignalizationAnimation = false;
    if (UXLibButton* button = ImageButton.Get()) button->Animations.Play(RestoreSignalizationEvent, true);
}

} // namespace Game::Presentation::UI::HUD
