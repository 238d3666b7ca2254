/*
 * Loads the train shown in the depot, points the depot camera at it and plays its cinematic run.
 * An opened depot releases the old vehicles and asks the convoy pool for the new one; when that
 * load completes, the vehicles are lined up, the camera gets their length and a cinematic that was
 * waiting for them starts. Starting copies all timings out of the camera data, and from then on
 * Update derives position, wheel speed, smoke and bubble from a single elapsed time. The run moves
 * this object's own transform, which goes back to its base x at the end or on a skip.
 */
#include "Scripts/Game/Presentation/Trainyard/Depot/DepotTrainSpawner.h"

#include <algorithm>

#include "Engine/Logger.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/PoolManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Train/Camera/CinematicCameraData.h"
#include "Scripts/Game/Presentation/Train/ConvoyPool.h"
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicTrain.h"
#include "Scripts/Game/Presentation/Train/RailroadVehicle.h"
#include "Scripts/Game/Presentation/Train/TrainUtils.h"
#include "Scripts/Game/Presentation/UI/Popups/CinematicLocomotive/CinematicLocomotivePopupBehaviour.h"
#include "System/String.h"

namespace Game::Presentation::Trainyard::Depot {

namespace {

using Model::Train::RailroadVehicleAssetData;
using Model::Train::RailroadVehicleTypeEnum;

// A tween's value at elapsed seconds of duration; a segment without length is at its end.
float Segment(Engine::Ease ease, float from, float to, float elapsed, float duration) {
    // The end is tested before the start, so a zero duration gives the end value even at elapsed
    // 0. The easing is only asked for times strictly inside the segment: of 2 seconds, 0 gives
    // from, 2 gives to, and 1 is eased.
    if (duration <= 0.0F || elapsed >= duration) return to;
    if (elapsed <= 0.0F) return from;
    return Engine::EaseValue(ease, from, to, elapsed, duration);
}

} // namespace

void DepotTrainSpawner::Awake() {
    // Taken before any cinematic moves the transform; each run starts from this x and returns to
    // it.
    _baseXPosition = Transform()->Position().x;
    if (DebugLog) Engine::Debug::DefaultLogger().Log(LogTag, "DepotTrainSpawner started");
    _subscriptions.Add<&DepotTrainSpawner::OnDepotOpened>(SubscriptionEventAggregator(), this);
    _subscriptions.Add<&DepotTrainSpawner::OnStartCinematicCamera>(SubscriptionEventAggregator(), this);
    _subscriptions.Add<&DepotTrainSpawner::OnSkipCinematicSequence>(SubscriptionEventAggregator(), this);
    _subscriptions.Add<&DepotTrainSpawner::OnEndCinematicCamera>(SubscriptionEventAggregator(), this);
    _subscriptions.Add<&DepotTrainSpawner::OnUpgradeViewCamera>(SubscriptionEventAggregator(), this);
    // No train is loaded yet, so the camera starts with a fixed offset; OnTrainLoadComplete
    // replaces it with one based on the real length.
    ActivateDepotCamera(InitialOffsetMin, true);
}

void DepotTrainSpawner::OnDestroy() {
    PresentationContext* context = Context();
    if (context != nullptr) {
        if (auto* autoPopups = context->AutoPopupManager()) autoPopups->DepotTrainLoaded = false;
    }
    _subscriptions.Clear();
    if (context != nullptr) {
        if (auto* camera = context->CameraManager()) camera->DeactivatePreset(Managers::CameraPresetTypeEnum::depot);
    }
}

void DepotTrainSpawner::ActivateDepotCamera(float offsetMin, bool instant) {
    PresentationContext* context = Context();
    Managers::CameraManager* camera = context != nullptr ? context->CameraManager() : nullptr;
    if (camera == nullptr) return;
    // Kept in a member because the preset is given its address; a local would be gone once this
    // call returns. Callers with a train pass its negated length, so a train 30 units long gives
    // -30 and 0.
    _cameraData = Camera::VirtualCameraControllerLineDragLookingAroundData(offsetMin, 0.0F,
                                                                          CAMERA_VIRTUAL_DEPOT_STARTING_PROGRESS);
    camera->ActivatePreset(Managers::CameraPresetTypeEnum::depot, Transform(), CAMERA_VIRTUAL_DEPOT_OFFSET, &_cameraData,
                           instant);
}

void DepotTrainSpawner::ReleaseVehicles(const std::vector<Engine::Ref<Engine::SceneObject>>& vehicles) const {
    PresentationContext* context = Context();
    Managers::TrainBuilderManager* builder = context != nullptr ? context->TrainBuildingManager() : nullptr;
    if (builder != nullptr) builder->ReleaseTrainVehicleAssets(vehicles, nullptr);
}

void DepotTrainSpawner::OnDepotOpened(const std::shared_ptr<DepotEvents::DepotOpenedEvent>& e) {
    if (DebugLog) {
        Engine::Debug::DefaultLogger().Log(
            LogTag, System::String::Format(
                        "DepotTrainSpawner.OnDepotOpened LocomotiveDefinition:{0}, PassengerTrainDefinition: {1}",
                        e->LocomotiveDefinition ? e->LocomotiveDefinition->IdRaw : std::string(),
                        e->PassengerTrainDefinition ? e->PassengerTrainDefinition->IdRaw : std::string()));
    }
    // The old train goes before the new load begins. The emptied list also tells
    // OnStartCinematicCamera that it has to wait.
    ReleaseVehicles(_vehicles);
    _vehicles.clear();
    // The load finishes later, so the blend choice is stored until OnTrainLoadComplete uses it.
    _nextLoadInstantBlend = e->UseInstantBlend;
    std::shared_ptr<RailroadVehicleAssetData> asset;
    // A locomotive wins when both definitions are set. A passenger train is requested with the
    // Locomotive type too, so _isPassenger is what keeps the two apart afterwards.
    if (e->LocomotiveDefinition) {
        asset = std::make_shared<RailroadVehicleAssetData>(
            e->LocomotiveDefinition->IdRaw, RailroadVehicleTypeEnum::Locomotive, e->LocomotiveDefinition->AssetName);
    } else if (e->PassengerTrainDefinition) {
        asset = std::make_shared<RailroadVehicleAssetData>(e->PassengerTrainDefinition->IdRaw,
                                                           RailroadVehicleTypeEnum::Locomotive,
                                                           e->PassengerTrainDefinition->AssetName);
    } else {
        return;
    }
    _locoDefinitionId = asset->Id;
    _isPassenger = !e->LocomotiveDefinition;
    _vehicleStrings = {asset};
    PresentationContext* context = Context();
    Managers::PoolManager* pools = context != nullptr ? context->Pool() : nullptr;
    if (pools == nullptr) return;
    // The callback holds a Ref instead of a plain pointer, because the spawner may be destroyed
    // before the load completes; the result is then ignored.
    pools->GetConvoyPool().LoadAsync(
        _vehicleStrings, Engine::Ref<Engine::Transform>(Transform()),
        [self = Engine::Ref<DepotTrainSpawner>(this)](const std::vector<Engine::SceneObject*>& vehicles,
                                                      const Train::ConvoyPool::VehicleList& asked) {
            if (auto* spawner = self.Get()) spawner->OnTrainLoadComplete(vehicles, asked);
        });
}

void DepotTrainSpawner::OnTrainLoadComplete(const std::vector<Engine::SceneObject*>& vehicles,
                                            const std::vector<std::shared_ptr<RailroadVehicleAssetData>>& asked) {
    PresentationContext* context = Context();
    if (context != nullptr) {
        if (auto* autoPopups = context->AutoPopupManager()) autoPopups->DepotTrainLoaded = true;
    }
    std::vector<Engine::Ref<Engine::SceneObject>> loaded(vehicles.begin(), vehicles.end());
    // Loads may complete after another train was asked for, so the first id of the request is
    // compared with the one wanted now. If A is opened and then B, the completion for A finds B
    // wanted, and its vehicles are released without touching the current ones.
    const bool stale = asked.empty() || _vehicleStrings.empty() || asked.front() == nullptr ||
                       _vehicleStrings.front() == nullptr || asked.front()->Id != _vehicleStrings.front()->Id;
    if (stale) {
        ReleaseVehicles(loaded);
        return;
    }
    // Opening the same train twice lets both loads pass the check above, so vehicles from the
    // first may still be held here and are released before being replaced.
    ReleaseVehicles(_vehicles);
    std::vector<Engine::Ref<Engine::SceneObject>> strays;
    // Children that don't belong to this load are gathered first and released after the loop, so
    // the child list isn't changed while it is being indexed.
    for (int i = 0; i < Transform()->ChildCount(); ++i) {
        Engine::SceneObject* child = Transform()->GetChild(i)->SceneObject();
        if (std::find(vehicles.begin(), vehicles.end(), child) == vehicles.end()) strays.emplace_back(child);
    }
    ReleaseVehicles(strays);
    _vehicles = std::move(loaded);
    const std::vector<Train::RailroadVehicle*> views = VehicleViews();
    float totalLength = 0.0F;
    // The vehicles are lined up along X from this transform, and the call fills in the total
    // length that the camera needs next.
    Train::TrainUtils::PositionVehiclesAlongLine(views, Engine::Vector3(1.0F, 0.0F, 0.0F), Transform()->Position(),
                                                 totalLength);
    for (Train::RailroadVehicle* view : views) view->UpdateSmoke(0.0F, false, false);
    ActivateDepotCamera(-totalLength, _nextLoadInstantBlend);
    // The instant blend holds for one load only.
    _nextLoadInstantBlend = false;
    Managers::ScreenManager* screens = context != nullptr ? context->Screens() : nullptr;
    // A waiting cinematic starts only while the depot screen is active. Otherwise the flag stays
    // set and the next completed load tries again. It is cleared before the call because the
    // handler may set it anew.
    if (_startCinematicLater && screens != nullptr && screens->ActiveScreen() == Managers::ScreenEnum::Depot) {
        _startCinematicLater = false;
        OnStartCinematicCamera(_lastCinematicCameraEvent);
    }
    if (DebugLog) {
        Engine::Debug::DefaultLogger().Log(
            LogTag, System::String::Format("DepotTrainSpawner.OnTrainLoadComplete vehicles:{0}, railroadVehicles:{1}, childCount:{2}",
                                           vehicles.size(), views.size(), Transform()->ChildCount()));
    }
}

// Resolves the references on each call, so a vehicle destroyed in the meantime is skipped; one
// vehicle object may add several views.
std::vector<Train::RailroadVehicle*> DepotTrainSpawner::VehicleViews() const {
    std::vector<Train::RailroadVehicle*> views;
    for (const auto& vehicle : _vehicles) {
        if (Engine::SceneObject* object = vehicle.Get()) {
            for (auto* view : object->GetComponentsInChildren<Train::RailroadVehicle>(true)) views.push_back(view);
        }
    }
    return views;
}

Train::Kinematics::KinematicTrain* DepotTrainSpawner::Kinematic() const { return _kinematic.Get(); }

void DepotTrainSpawner::OnStartCinematicCamera(const std::shared_ptr<DepotEvents::StartCinematicCameraEvent>& e) {
    // No vehicles are held yet, so the request is kept and OnTrainLoadComplete replays it. A later
    // request replaces an earlier one.
    if (_vehicles.empty()) {
        _lastCinematicCameraEvent = e;
        _startCinematicLater = true;
        return;
    }
    Train::Kinematics::KinematicTrain* kinematic = nullptr;
    Train::Camera::CinematicCameraData* data = nullptr;
    // The first kinematic train and the first camera data found are used; they may sit on
    // different vehicles.
    for (const auto& vehicle : _vehicles) {
        Engine::SceneObject* object = vehicle.Get();
        if (object == nullptr) continue;
        if (kinematic == nullptr) kinematic = object->GetComponentInChildren<Train::Kinematics::KinematicTrain>(true);
        if (data == nullptr) data = object->GetComponentInChildren<Train::Camera::CinematicCameraData>(true);
    }
    if (kinematic == nullptr) return;
    // Without camera data there is no run to play, so the train is reported as collected right
    // away, with no popup opened.
    if (data == nullptr) {
        TriggerEvent(std::make_shared<DepotEvents::TrainCollectedAfterCinematicEvent>(_locoDefinitionId, _isPassenger));
        return;
    }
    _startCinematicLater = false;
    PresentationContext* context = Context();
    if (context != nullptr) {
        if (auto* camera = context->CameraManager()) camera->StartCinematicCamera(data);
        context->NewPopups().Open(
            UI::Popups::CinematicLocomotiveParameters(_locoDefinitionId, _isPassenger, e->InstantlyCompletable));
    }
    // Until FinishCinematic undoes this, the smoke follows the values that ApplyCinematic passes
    // in.
    kinematic->SetOverrideSmoke(true);
    kinematic->SetSmokesEnabled(true, true);
    if (auto* bubble = _trainBuyBubble.Get()) {
        // The bubble follows the first child of the kinematic train if it has one, otherwise the
        // train itself. This comes before the first ApplyCinematic, so the offsets are measured
        // with the train at rest.
        Engine::Transform* target = kinematic->Transform()->ChildCount() > 0 ? kinematic->Transform()->GetChild(0)
                                                                             : kinematic->Transform();
        bubble->StartFollowing(target, _moveWithTrainObjects);
    }
    // Held as a Ref because the train can go away during the run; ApplyCinematic and
    // FinishCinematic check it each time.
    _kinematic = Engine::Ref<Train::Kinematics::KinematicTrain>(kinematic);
    _cinematic = Cinematic();
    _cinematic.Total = data->RunTime();
    _cinematic.TimeTillMaxSpeed = data->TimeTillMaxSpeed;
    _cinematic.FinalAnimTime = data->FinalAnimTime;
    // Cruising fills what the speed-up and the final part leave over. A total of 10 seconds with 2
    // for speeding up and 3 for the final part leaves 5; if the two parts exceed the total, it is
    // 0 rather than negative.
    _cinematic.Cruise = std::max(0.0F, _cinematic.Total - data->FinalAnimTime - data->TimeTillMaxSpeed);
    _cinematic.DistanceTillMaxSpeed = data->DistanceTillMaxSpeed;
    _cinematic.DistancePerSecond = data->DistancePerSecond;
    _cinematic.TimeTillWheelStop = data->TimeTillWheelStop;
    _cinematic.FinalDistanceBackwards = data->FinalDistanceBackwards;
    _cinematic.WheelMaxSpeed = data->WheelMaxSpeed;
    _cinematic.BubbleShowTime = data->BubbleShowTime;
    _cinematic.BubbleHideStart = data->BubbleHideStartTime();
    _cinematic.BubbleHideTime = data->BubbleHideTime;
    _cinematic.SpeedupEase = data->SpeedupEase;
    _cinematic.SlowdownEase = data->SlowdownEase;
    kinematic->DebugUpdate = true;
    kinematic->Speed = 0.0F;
    // The three flags must be reset before the first ApplyCinematic, which may already set them
    // when a bubble time is 0.
    _bubbleShown = false;
    _bubbleHideStarted = false;
    _bubbleHidden = false;
    _playing = true;
    _time = 0.0F;
    // Puts everything in its starting state now instead of waiting for the next Update.
    ApplyCinematic(0.0F);
}

void DepotTrainSpawner::Update() {
    if (!_playing) return;
    _time += Engine::Time::DeltaTime();
    // The last step is applied at exactly Total, however far a long frame overshoots it.
    if (_time >= _cinematic.Total) {
        ApplyCinematic(_cinematic.Total);
        FinishCinematic();
        return;
    }
    ApplyCinematic(_time);
}

// Everything except the three bubble flags is computed afresh from t, so any moment can be applied
// directly, which skipping relies on. Take 2 seconds of speed-up over 10 units, 5 of cruising at 8
// per second, and 3 final seconds from 20 units back. The train is 10 past its base at t 2, 30
// past it at 4.5 and nearly 50 just before 7; at 7 it jumps to 20 behind the base and rolls in,
// arriving at 10.
void DepotTrainSpawner::ApplyCinematic(float t) {
    const Cinematic& c = _cinematic;
    const float x0 = _baseXPosition;
    const float accelerated = c.TimeTillMaxSpeed;
    const float jumpBack = c.TimeTillMaxSpeed + c.Cruise;
    float x = x0;
    float smoke = 0.0F;
    if (t < accelerated) {
        x = Segment(c.SpeedupEase, x0, x0 + c.DistanceTillMaxSpeed, t, accelerated);
        smoke = Segment(Engine::DefaultEase, 0.0F, 1.0F, t, accelerated);
    } else if (t < jumpBack) {
        // This branch is reached only when Cruise is above 0, since t must lie between its start
        // and its end, so the division never sees zero.
        x = Engine::Mathf::Lerp(x0 + c.DistanceTillMaxSpeed, x0 + c.DistanceTillMaxSpeed + c.Cruise * c.DistancePerSecond,
                                (t - accelerated) / c.Cruise);
        smoke = 1.0F;
    } else {
        // The jump places the train behind its base, and it then slows down into the resting place
        // while its smoke fades.
        x = Segment(c.SlowdownEase, x0 - c.FinalDistanceBackwards, x0, t - jumpBack, c.FinalAnimTime);
        smoke = Segment(Engine::DefaultEase, 1.0F, 0.0F, t - jumpBack, c.FinalAnimTime);
    }
    // The wheels stop on their own clock, counted back from the end: with a total of 10 and a stop
    // time of 2 they slow down from 8 on, whatever the train's position does. If this overlaps the
    // speed-up, the speed-up wins.
    const float wheelStop = c.Total - c.TimeTillWheelStop;
    float wheel = c.WheelMaxSpeed;
    if (t < accelerated) wheel = Segment(c.SpeedupEase, 0.0F, c.WheelMaxSpeed, t, accelerated);
    else if (t >= wheelStop) wheel = Segment(c.SlowdownEase, c.WheelMaxSpeed, 0.0F, t - wheelStop, c.TimeTillWheelStop);
    // The value rises from 0 to 1 while the bubble appears, stays at 1, and falls back to 0 from
    // BubbleHideStart on.
    float transparency = 1.0F;
    if (t < c.BubbleShowTime) transparency = Segment(Engine::DefaultEase, 0.0F, 1.0F, t, c.BubbleShowTime);
    else if (t >= c.BubbleHideStart)
        transparency = Segment(Engine::DefaultEase, 1.0F, 0.0F, t - c.BubbleHideStart, c.BubbleHideTime);

    Engine::Vector3 position = Transform()->Position();
    position.x = x;
    Transform()->SetPosition(position);
    if (Train::Kinematics::KinematicTrain* kinematic = Kinematic()) {
        kinematic->Speed = wheel;
        kinematic->UpdateSmoke(smoke, t < accelerated, false, true);
    }
    SetBubbleTransparency(transparency);
    BuyTrainBubbleBehaviour* bubble = _trainBuyBubble.Get();
    // This method runs every frame, so each flag lets its step happen once. The tests use "at or
    // after" and stand in time order, so a long frame or a skip straight to the end still passes
    // through every step that is due.
    if (!_bubbleShown && t >= c.BubbleShowTime) {
        _bubbleShown = true;
        SetHiddenObjectsActive(false);
        if (bubble != nullptr) bubble->SetOpaqueBubbleEnabled(true);
    }
    if (!_bubbleHideStarted && t >= c.BubbleHideStart) {
        _bubbleHideStarted = true;
        if (bubble != nullptr) bubble->SetOpaqueBubbleEnabled(false);
        SetHiddenObjectsActive(true);
    }
    // Following ends only when the fade has run out, because StopFollowing hides the bubble and
    // moves it back at once.
    if (!_bubbleHidden && t >= c.BubbleHideStart + c.BubbleHideTime) {
        _bubbleHidden = true;
        if (bubble != nullptr) bubble->StopFollowing();
    }
}

// Sets the resting state outright instead of relying on the last ApplyCinematic, since the
// bubble's hide time may reach beyond Total. What was already done is harmless to repeat:
// StopFollowing does nothing the second time.
void DepotTrainSpawner::FinishCinematic() {
    _playing = false;
    Engine::Vector3 position = Transform()->Position();
    position.x = _baseXPosition;
    Transform()->SetPosition(position);
    SetBubbleTransparency(0.0F);
    if (Train::Kinematics::KinematicTrain* kinematic = Kinematic()) {
        kinematic->Speed = 0.0F;
        kinematic->SetSmokesEnabled(false, true);
        kinematic->SetOverrideSmoke(false);
    }
    if (auto* bubble = _trainBuyBubble.Get()) {
        bubble->SetOpaqueBubbleEnabled(false);
        bubble->StopFollowing();
    }
    SetHiddenObjectsActive(true);
}

// A skip applies the final moment and then finishes just as a run that played out. The camera is
// told to stop even when no run is playing.
void DepotTrainSpawner::OnSkipCinematicSequence(const std::shared_ptr<DepotEvents::SkipCinematicSequenceEvent>&) {
    if (_playing) {
        ApplyCinematic(_cinematic.Total);
        FinishCinematic();
    }
    PresentationContext* context = Context();
    if (auto* camera = context != nullptr ? context->CameraManager() : nullptr) camera->StopTrainCinematicCamera();
}

void DepotTrainSpawner::OnEndCinematicCamera(const std::shared_ptr<DepotEvents::EndCinematicCameraEvent>&) {
    // The length is summed again from the vehicles held now, and the camera blends back to the
    // depot view instead of cutting. With no vehicles the offset is 0.
    float length = 0.0F;
    for (Train::RailroadVehicle* view : VehicleViews()) length += view->Length();
    ActivateDepotCamera(-length, false);
}

void DepotTrainSpawner::OnUpgradeViewCamera(
    const std::shared_ptr<DepotTrainSpawnerEvents::ShowUpgradeViewCameraEvent>& e) {
    PresentationContext* context = Context();
    // Instant blending is turned off before the camera object is switched, so the change of view
    // is blended both when showing and when hiding.
    if (auto* camera = context != nullptr ? context->CameraManager() : nullptr) camera->SetInstantBlending(false);
    if (auto* view = _upgradeViewCamera.Get()) view->SetActive(e->Show);
}

void DepotTrainSpawner::SetHiddenObjectsActive(bool active) const {
    for (const auto& object : _trainBuyHideObjects) {
        if (auto* hidden = object.Get()) hidden->SetActive(active);
    }
}

void DepotTrainSpawner::SetBubbleTransparency(float value) const {
    // The value is written to the material itself, not to the bubble object, so it can be set even
    // when no bubble is assigned.
    if (_trainBuyBubbleMaterial) _trainBuyBubbleMaterial->SetFloat(TransparencyProperty, value);
}

void DepotTrainSpawner::RemapReferences(const Engine::ReferenceMap& map) {
    map(_upgradeViewCamera);
    map(_trainBuyHideObjects);
    map(_trainBuyBubble);
    map(_moveWithTrainObjects);
    map(_vehicles);
    map(_kinematic);
}

} // namespace Game::Presentation::Trainyard::Depot
