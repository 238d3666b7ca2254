/*
 * Drives the overlay of the train purchase cinematic through three flags that Init resets on each
 * opening. The id events of the game model set _isCompletable and the camera's end event sets
 * _cinematicComplete; whichever handler comes second plays the event that shows the collect
 * components. Skipping raises an event and leaves the flags alone. Collecting closes the popup,
 * announces the collected train and undoes the camera and HUD changes made by Init.
 */
#include "Scripts/Game/Presentation/UI/Popups/CinematicLocomotive/CinematicLocomotivePopupBehaviour.h"

#include "Scripts/Game/Presentation/SharedWidgets/Components/StandInFace.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/StandInFace.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Quarrowe::Common::MakeHandler;
using Game::Model::Locomotive::LocomotiveModelEvents;
using Game::Model::PassengerTrain::PassengerTrainModelEvents;
using Trainyard::DepotEvents;
namespace Actions = UI::Popup::PopupActions;

} // namespace

void CinematicLocomotivePopupBehaviour::Init() {
    _animations.Play(InitializeEvent);
    // The click callbacks hold this reference and test it on each click, so a click that comes
    // when the popup no longer resolves does nothing.
    const Engine::Ref<CinematicLocomotivePopupBehaviour> self(this);
    if (auto* skip = _skipButton.Get()) {
        // OnClickSkip and OnEndCinematicCamera both turn the button off, so a reopened popup has
        // to turn it on again.
        skip->SetInteractable(true);
        skip->SetOnClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnClickSkip(isEnabled);
        });
    }
    if (auto* collect = _collectButton.Get()) collect->SetOnClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnClickCollect(isEnabled);
        });
    // Left over from an earlier opening, _collectComplete would make OnClickCollect return at once
    // and _cinematicComplete would show the collect components as soon as the id came.
    _cinematicComplete = false;
    _collectComplete = false;
    const CinematicLocomotiveParameters& parameters = Parameters();
    // An instantly completable purchase does not wait for an id: the skip components show at once,
    // and the camera's end leads straight to the collect components.
    _isCompletable = parameters.InstantlyCompletable;
    if (_isCompletable) _animations.Play(ShowSkipComponentsEvent);

    PresentationContext* context = Base::Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (auto* ribbon = _ribbonText.Get(); ribbon != nullptr && definitions != nullptr) {
        // A definition without a row is a data fault: Get reports it.
        const std::string key = parameters.IsPassenger
                                    ? definitions->Get<::Definitions::PassengerTrainDefinition>(parameters.LocomotiveDefinition)->NameLocaKey
                                    : definitions->Get<::Definitions::LocomotiveDefinition>(parameters.LocomotiveDefinition)->NameLocaKey;
        ribbon->SetText(Actions::Translate(context, key));
        SharedWidgets::StandInFace::Name(_film.Get(), ribbon->Text());
    }
    // A reopen registers again: the earlier registrations go first.
    UnregisterHandlers();
    RegisterEvent<PassengerTrainModelEvents::PassengerTrainAssignIdEvent>(
        MakeHandler<&CinematicLocomotivePopupBehaviour::OnPassengerTrainAssignId>(this));
    RegisterEvent<LocomotiveModelEvents::LocomotiveAssignIdEvent>(
        MakeHandler<&CinematicLocomotivePopupBehaviour::OnLocomotiveAssignId>(this));
    RegisterEvent<DepotEvents::EndCinematicCameraEvent>(MakeHandler<&CinematicLocomotivePopupBehaviour::OnEndCinematicCamera>(this));
    // OnClickCollect is the counterpart of both steps: it clears the camera's cinematic flag and
    // shows the HUD again.
    if (context != nullptr) {
        if (auto* camera = context->CameraManager()) camera->SetIsInTrainBuyCinematic(true);
        if (auto* hud = context->HUDManager()) hud->HideHUDCanvas();
    }
}

// Ids given to other locomotives are ignored. The IsPassenger test keeps a passenger train's
// definition id from being matched against a locomotive's, as both kinds share one parameter
// field.
void CinematicLocomotivePopupBehaviour::OnLocomotiveAssignId(const LocomotiveModelEvents::LocomotiveAssignIdEvent& evt) {
    const auto& parameters = Parameters();
    if (!parameters.IsPassenger && evt.LocomotiveDefinitionId.Id() == parameters.LocomotiveDefinition) OnTrainGotId();
}

void CinematicLocomotivePopupBehaviour::OnPassengerTrainAssignId(const PassengerTrainModelEvents::PassengerTrainAssignIdEvent& evt) {
    const auto& parameters = Parameters();
    if (parameters.IsPassenger && evt.PassengerTrainDefinitionId.Id() == parameters.LocomotiveDefinition) OnTrainGotId();
}

// If the id comes while the cinematic runs, the skip components show now and OnEndCinematicCamera
// swaps them for the collect ones later. If the cinematic has already ended, the collect
// components show here.
void CinematicLocomotivePopupBehaviour::OnTrainGotId() {
    _isCompletable = true;
    _animations.Play(_cinematicComplete ? ShowCollectComponentsEvent : ShowSkipComponentsEvent);
    if (auto* skip = _skipButton.Get()) skip->SceneObject()->SetActive(true);
}

void CinematicLocomotivePopupBehaviour::OnEndCinematicCamera(
    const std::shared_ptr<DepotEvents::EndCinematicCameraEvent>&) {
    // Set before the early return below, so that an id arriving later finds it in OnTrainGotId and
    // shows the collect components there.
    _cinematicComplete = true;
    SharedWidgets::StandInFace::Name(_film.Get(), std::string());
    if (auto* skip = _skipButton.Get()) skip->SetInteractable(false);
    // While the id is awaited, the skip components have not been shown in this opening, so there
    // is nothing to hide yet.
    if (!_isCompletable) return;
    _animations.Play(HideSkipComponentsEvent);
    _animations.Play(ShowCollectComponentsEvent);
}

void CinematicLocomotivePopupBehaviour::OnClickSkip(bool isEnabled) {
    if (!isEnabled) return;
    TriggerEvent(std::make_shared<DepotEvents::SkipCinematicSequenceEvent>());
    PresentationContext* context = Base::Context();
    // Instant blending stays on after the skip until OnClickCollect turns it off.
    if (auto* camera = context != nullptr ? context->CameraManager() : nullptr) camera->SetInstantBlending(true);
    if (auto* skip = _skipButton.Get()) skip->SetInteractable(false);
}

void CinematicLocomotivePopupBehaviour::OnClickCollect(bool isEnabled) {
    if (!isEnabled || _collectComplete) return;
    // Set before anything else happens, so a second click cannot close the popup or raise the
    // collected event again in the same opening.
    _collectComplete = true;
    PresentationContext* context = Base::Context();
    auto* camera = context != nullptr ? context->CameraManager() : nullptr;
    if (camera != nullptr) camera->SetInstantBlending(false);
    // Copied rather than bound by reference as in the other methods, because the event below reads
    // the values after Close has run.
    const CinematicLocomotiveParameters parameters = Parameters();
    Quarrowe::Common::Popups::PopupManager::Instance().Close(PopupId(), InstanceId(), false);
    TriggerEvent(std::make_shared<DepotEvents::TrainCollectedAfterCinematicEvent>(parameters.LocomotiveDefinition,
                                                                                  parameters.IsPassenger));
    if (camera != nullptr) camera->SetIsInTrainBuyCinematic(false);
    if (auto* hud = context != nullptr ? context->HUDManager() : nullptr) hud->ShowHUDCanvas();
}

void CinematicLocomotivePopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* skip = _skipButton.Get()) skip->RemoveAllListeners();
    // The popup can close before the camera's end event has cleared the name, so it is cleared
    // here too.
    SharedWidgets::StandInFace::Name(_film.Get(), std::string());
    UnregisterHandlers();
}

// Each event registered in Init needs its pair here with the same method: Init relies on this to
// drop the earlier registrations, and OnClosed to drop the current ones.
void CinematicLocomotivePopupBehaviour::UnregisterHandlers() {
    UnregisterEvent<PassengerTrainModelEvents::PassengerTrainAssignIdEvent>(
        MakeHandler<&CinematicLocomotivePopupBehaviour::OnPassengerTrainAssignId>(this));
    UnregisterEvent<LocomotiveModelEvents::LocomotiveAssignIdEvent>(
        MakeHandler<&CinematicLocomotivePopupBehaviour::OnLocomotiveAssignId>(this));
    UnregisterEvent<DepotEvents::EndCinematicCameraEvent>(MakeHandler<&CinematicLocomotivePopupBehaviour::OnEndCinematicCamera>(this));
}

} // namespace Game::Presentation::UI::Popups
