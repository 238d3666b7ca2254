/*
 * Carries out tutorial steps that act on the game outside the tutorial's own elements, such as the
 * camera, popups, HUD, crates, assets and the trainyard. Each action reads its row in
 * ParseParameters, where the order of the GetNext calls is the column order of the row, and
 * Execute later works from the stored fields. Execute reaches the managers through the
 * presentation context, or raises an event and leaves the work to whoever listens. A required
 * service that is absent throws a NullReferenceException, while a visual element that is not found
 * ends the action without effect. Work that finishes later reports back by raising the row's
 * custom trigger.
 */
#include "Scripts/Game/Presentation/Tutorial/Actions/TutorialGameActions.h"

#include <cctype>

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Utils/EnumUtils.h"
#include "Scripts/Game/Presentation/Managers/AdManagers/AdManager.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/HUDManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/CinematicEvents.h"
#include "Scripts/Game/Presentation/Managers/CrateManager.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/SplinesManager.h"
#include "Scripts/Game/Presentation/Managers/TrackingAuthorizationManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Tutorial/Events/TutorialEventRecords.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"
#include "Scripts/Game/Presentation/UI/Popups/Disclaimer/DisclaimerPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Video/VideoPopupParameters.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::Tutorial {

namespace {

using Quarrowe::Common::Popups::PopupManager;
using WorldCameraEvents = Camera::WorldCameraEvents;

// Looks the context up on each call instead of keeping it, so an action uses the context that
// exists when it runs. Throws when there is none, which lets callers use the result without a
// check.
PresentationContext& RequireContext() {
    PresentationContext* context = PresentationContextNonComponent::Context();
    if (context == nullptr) throw System::NullReferenceException();
    return *context;
}

// The client's popup manager behind the context's; null when the context's is another kind.
PopupManager* ClientPopups() { return dynamic_cast<PopupManager*>(&RequireContext().NewPopups()); }

// Turns a null service pointer into a NullReferenceException at the point of use. Calls can be
// nested, as in SpawnTrain, where the manager is checked first and then the station obtained from
// it.
template <class T>
T& Require(T* service) {
    if (service == nullptr) throw System::NullReferenceException();
    return *service;
}

// Null means either that there is no HUD manager or that it has no active behaviour. The city
// actions pass the result to Require, so both cases end in the same exception.
Managers::HUDManagerBehaviour* Hud() {
    Managers::HUDManager* hud = RequireContext().HUDManager();
    return hud != nullptr ? hud->ActiveBehaviour() : nullptr;
}

} // namespace

// ---- Cinematics

void BlockCinematicsTutorialAction::ParseParameters() {}
// Blocking is a plain flag and not a count, so a single unblock undoes it however many times this
// ran.
void BlockCinematicsTutorialAction::Execute() {
    Require(RequireContext().GetManager<Managers::VisualUpgradeManager>()).CinematicsBlocked = true;
}

void UnBlockCinematicsTutorialAction::ParseParameters() {}
void UnBlockCinematicsTutorialAction::Execute() {
    Require(RequireContext().GetManager<Managers::VisualUpgradeManager>()).CinematicsBlocked = false;
    // Sent after the flag is cleared, so a listener that checks the flag in its handler already
    // finds cinematics allowed.
    TriggerEvent(Managers::CinematicEvents::CinematicUnblocked{});
}

// ---- Camera

void CameraActivateVirtualPresetTutorialAction::ParseParameters() {
    _elementName = GetNextString();
    _presetName = GetNextString();
}
// The element is looked up when the action runs, not when the row is parsed, so it may be created
// in between.
void CameraActivateVirtualPresetTutorialAction::Execute() {
    Engine::Transform* element = TutorialManager()->FindVisualElement(_elementName);
    if (element == nullptr) return;
    Managers::CameraPresetTypeEnum preset = Managers::CameraPresetTypeEnum::building;
    // The third argument makes the match ignore letter case. The preset is set again after a
    // failed parse, so the result does not depend on what TryParse leaves in the variable.
    if (!System::Enum::TryParse(std::string_view(_presetName), preset, true))
        preset = Managers::CameraPresetTypeEnum::building;
    Require(RequireContext().Services().CameraManager)
        .ActivatePreset(preset, element, Engine::Vector3(0.0F, 0.0F, 0.0F), nullptr, false);
}

void CameraFlyTutorialAction::ParseParameters() {
    _splineId = GetNextString();
    _startDelay = GetNextFloat();
    _customTrigger = GetNextString();
}
// The callback holds its own copy of the trigger name and no pointer to the action, so the flight
// may end after the action is gone. A missing manager is logged here instead of thrown, and the
// trigger is then not raised.
void CameraFlyTutorialAction::Execute() {
    auto* splines = RequireContext().GetManager<Managers::SplinesManager>();
    if (splines == nullptr) {
        Log::Error(System::String::Format("{0}, Error: SplinesManager not found.", ToString()));
        return;
    }
    // An unknown flight never completes, so its trigger never comes.
    splines->Play(_splineId, _startDelay, [trigger = _customTrigger] { RaiseCustomTrigger(trigger); });
}

void CameraFocusElementTutorialAction::ParseParameters() {
    _elementName = GetNextString();
    _screenOffsetX = GetNextFloat();
    _screenOffsetY = GetNextFloat();
    // The zoom is an optional last column. Leaving it out passes no value at all, which the
    // event's receiver can tell apart from a distance of 0.
    _zoomDistance = HasNextParameter() ? std::optional<float>(GetNextFloat()) : std::nullopt;
}
void CameraFocusElementTutorialAction::Execute() {
    Engine::Transform* element = TutorialManager()->FindVisualElement(_elementName);
    if (element == nullptr) return;
    TriggerEvent(std::make_shared<WorldCameraEvents::CameraFocusEvent>(Engine::Ref<Engine::Transform>(element),
                                                                       _screenOffsetX, _screenOffsetY, _zoomDistance));
}

void CameraStartFollowTutorialAction::ParseParameters() {
    _elementName = GetNextString();
    _zoomDistance = GetNextFloat();
    _lockPan = GetNextBool();
    // Only the rotation may be left out; the three columns before it are read unconditionally, so
    // they must be present for a rotation to land in its place.
    _rotation = HasNextParameter() ? std::optional<float>(GetNextFloat()) : std::nullopt;
}
void CameraStartFollowTutorialAction::Execute() {
    Engine::Transform* element = TutorialManager()->FindVisualElement(_elementName);
    if (element == nullptr) return;
    static constexpr std::string_view TrainSuffix = "_train";
    WorldCameraEvents::CameraStartFollowEvent follow;
    follow.FollowObject = Engine::Ref<Engine::Transform>(element);
    follow.ZoomDistance = _zoomDistance;
    follow.LockPan = _lockPan;
    follow.Rotate = _rotation;
    follow.ShouldCloseAllPopups = true;
    follow.IsCargoTrain = true;
    follow.IsRegionTrain = false;
    // Cuts the six characters of the suffix from the end only: "cargo7_train" has 12 characters,
    // so the first 6 remain and the id is "cargo7". A name without the suffix is used whole.
    follow.TrainId = _elementName.ends_with(TrainSuffix) ? _elementName.substr(0, _elementName.size() - TrainSuffix.size())
                                                         : _elementName;
    TriggerEvent(std::make_shared<WorldCameraEvents::CameraStartFollowEvent>(std::move(follow)));
}

void CameraStopFollowTutorialAction::ParseParameters() {}
void CameraStopFollowTutorialAction::Execute() {
    TriggerEvent(std::make_shared<WorldCameraEvents::CameraStopFollowEvent>());
}

void MoveCameraToVisualElementTutorialAction::ParseParameters() {
    _elementName = GetNextString();
    _duration = GetNextFloat();
    _customTrigger = GetNextString();
}
void MoveCameraToVisualElementTutorialAction::Execute() {
    Engine::Transform* element = TutorialManager()->FindVisualElement(_elementName);
    if (element == nullptr) {
        Log::Warning("MoveCameraToVisualElementTutorialAction failed to find " + _elementName);
        return;
    }
    CameraMoveEvent move;
    // The position is sampled once here, so an element that moves during the camera's travel is
    // not followed.
    move.Position = element->Position();
    move.Duration = _duration;
    // A completion that comes after this action is gone does nothing.
    std::weak_ptr<System::LifeState> life = Life();
    // The callback captures the raw action pointer, so the life state has to be checked before it
    // is used. The lock fails once the state is destroyed, and the flag covers a state that still
    // exists but is marked as ended.
    move.OnMoveCompletedCallback = [this, life] {
        const auto alive = life.lock();
        if (alive != nullptr && alive->alive.load()) OnMoveCompleted();
    };
    // With no subscriber the move request is dropped, and the custom trigger is not raised.
    if (!TutorialEvents::CameraMove.Empty()) TutorialEvents::CameraMove(move);
}
void MoveCameraToVisualElementTutorialAction::OnMoveCompleted() { RaiseCustomTrigger(_customTrigger); }

// ---- Popups

void ClosePopupTutorialAction::ParseParameters() {
    // An absent column and a given id are kept apart by the optional, because Execute closes all
    // popups when no id was given.
    _popupId = HasNextParameter() ? std::optional<std::string>(GetNextString()) : std::nullopt;
}
void ClosePopupTutorialAction::Execute() {
    PopupManager* popups = ClientPopups();
    // When the context's popup manager is not the client's kind, the cast gives null and the
    // action does nothing; it does not throw.
    if (popups == nullptr) return;
    if (!_popupId) {
        popups->CloseAll(false);
        return;
    }
    // Every open instance of the id, from the top down.
    for (auto* popup : popups->GetAll(true)) {
        if (popup != nullptr && popup->PopupId() == *_popupId) popups->Close(popup, false);
    }
}

void OpenPopupTutorialAction::ParseParameters() { _popupId = GetNextString(); }
void OpenPopupTutorialAction::Execute() {
    // The cast gives the null argument a type, which selects the overload taking a metadata list.
    if (PopupManager* popups = ClientPopups()) popups->Open(_popupId, static_cast<const Quarrowe::Common::Popups::PopupMetadataList*>(nullptr));
}

void ShowDisclaimerTutorialAction::ParseParameters() {}
void ShowDisclaimerTutorialAction::Execute() {
    PresentationContext& context = RequireContext();
    // The configuration's consent switch, as the application hands it to the presentation.
    const Managers::AdServices& host = Managers::AdManager::Host();
    // RequireConsent is a callable that may be unset. Unset counts as no consent needed, so the
    // popup opens as usual.
    if (host.RequireConsent && host.RequireConsent()) {
        Require(context.TrackingAuthorization()).CheckTrackingAuthorization([] {
            Log::Debug("CMP is enabled. Automatically close disclaimer!");
            // The lambda captures nothing and looks the context up again, because the one used to
            // start the check may be gone when the answer arrives. Without a context or an event
            // bus the confirmation is skipped.
            if (PresentationContext* now = PresentationContextNonComponent::Context(); now != nullptr) {
                if (auto* bus = now->Services().EventAggregator) bus->Trigger(UI::Popups::OnDisclaimerConfirmedEvent{});
            }
        });
        // Leaves before the popup is opened, so with consent required the player does not see the
        // disclaimer and the event stands in for the confirmation.
        return;
    }
    context.NewPopups().Open(UI::Popups::DisclaimerPopupParameters{});
}

void ShowVideoTutorialAction::ParseParameters() { _videoAsset = GetNextString(); }
void ShowVideoTutorialAction::Execute() {
    RequireContext().NewPopups().Open(UI::Popups::VideoPopupParameters(_videoAsset, true, false));
}

// ---- HUD, badges and crates

void HideAchievementsTutorialAction::ParseParameters() {}
void HideAchievementsTutorialAction::Execute() {
    auto& notifications = Require(RequireContext().GetManager<Managers::GameNotificationsManager>());
    // The flag is set on the behaviour that is active at this moment, not on the manager. A
    // missing manager and a missing behaviour both throw.
    Require(notifications.ActiveBehaviour()).HideNotifications = true;
}

void ShowAchievementsTutorialAction::ParseParameters() {}
void ShowAchievementsTutorialAction::Execute() {
    auto& notifications = Require(RequireContext().GetManager<Managers::GameNotificationsManager>());
    Require(notifications.ActiveBehaviour()).HideNotifications = false;
}

void HideCityUITutorialAction::ParseParameters() {}
// The block stays after this action has finished; ShowCityUI is the step that lifts it, so a
// tutorial script needs to pair the two.
void HideCityUITutorialAction::Execute() { Require(Hud()).SetCityBlocked(true); }

void ShowCityUITutorialAction::ParseParameters() {}
void ShowCityUITutorialAction::Execute() { Require(Hud()).SetCityBlocked(false); }

void HideCratesTutorialAction::ParseParameters() {}
void HideCratesTutorialAction::Execute() { Require(RequireContext().CrateManager()).SetCrateBlocked(true); }

void ShowCratesTutorialAction::ParseParameters() {}
void ShowCratesTutorialAction::Execute() { Require(RequireContext().CrateManager()).SetCrateBlocked(false); }

void HideCratesPremiumTutorialAction::ParseParameters() {}
void HideCratesPremiumTutorialAction::Execute() {
    // Premium crates have their own switch, separate from the one HideCrates sets, so ShowCrates
    // does not call this one off.
    Require(RequireContext().CrateManager()).SetCratePremiumBlocked(true);
}

void ShowCratesPremiumTutorialAction::ParseParameters() {}
void ShowCratesPremiumTutorialAction::Execute() {
    Require(RequireContext().CrateManager()).SetCratePremiumBlocked(false);
}

// ---- Assets

void LoadAssetTutorialAction::ParseParameters() { _assetAddress = GetNextString(); }
void LoadAssetTutorialAction::Execute() {
    Game::Presentation::AssetManager* assets = RequireContext().AssetManager();
    if (assets == nullptr) throw System::NullReferenceException();
    // The handle is kept because it is what Dispose releases. Loading is only started here, and no
    // custom trigger reports its end.
    _handle = assets->LoadAsset<Engine::SceneObject>(_assetAddress, {});
}
void LoadAssetTutorialAction::Dispose() {
    TutorialAction::Dispose();
    // The field is emptied before the release, so a second Dispose finds null and does not release
    // the same handle twice.
    if (auto handle = std::exchange(_handle, nullptr)) handle->Release();
}

// ---- The trainyard

void SpawnTrainTutorialAction::ParseParameters() {
    _startRailPointId = GetNextString();
    _endRailPointId = GetNextString();
    _locomotiveId = GetNextString();
    const std::string wagons = GetNextString();
    // Cleared first so that ids from an earlier parse do not survive when the new row says
    // "empty". Otherwise a value such as "w1,w2" gives two wagons, in the order written.
    _wagonIds.clear();
    if (wagons != "empty") _wagonIds = System::String::Split(wagons, ',');
    _materialId = GetNextString();
    _relativeLoad = GetNextFloat();
    _maxSpeed = GetNextFloat();
    _customTrigger = GetNextString();
}
void SpawnTrainTutorialAction::Execute() {
    Managers::TrainyardManager* trainyard = RequireContext().TrainyardManager();
    // The custom trigger is handed to the station along with the train's data, so raising it is
    // left to the station and not done here.
    Require(Require(trainyard).GetTrainyardStation())
        .CreateTutorialTrain(_startRailPointId, _endRailPointId, _locomotiveId, _wagonIds, _materialId, _relativeLoad,
                             _maxSpeed, _customTrigger);
}

} // namespace Game::Presentation::Tutorial
