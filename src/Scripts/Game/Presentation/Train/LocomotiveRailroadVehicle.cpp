/*
 * Passes the convoy's calls on to the rig that Awake looks up, after the base class has done its
 * own set-up. SetSpeed stores the speed on the rig, and ApplyWheelRotation reads it back to
 * express a distance as a time step.
 */
#include "Scripts/Game/Presentation/Train/LocomotiveRailroadVehicle.h"

#include <cmath>

#include "Scripts/Game/Presentation/Train/Kinematics/KinematicTrain.h"

namespace Game::Presentation::Train {

void LocomotiveRailroadVehicle::Awake() {
    RailroadVehicle::Awake();
    _kinematicTrain = GetComponentInParent<Kinematics::KinematicTrain>(true);
}

void LocomotiveRailroadVehicle::SetSpeed(float speed) {
    if (Kinematics::KinematicTrain* rig = _kinematicTrain.Get()) rig->Speed = speed;
}

void LocomotiveRailroadVehicle::InitSounds(Model::Trainyard::TrainEngineTypeEnum engineType) {
    if (Kinematics::KinematicTrain* rig = _kinematicTrain.Get()) rig->InitSounds(engineType);
}

void LocomotiveRailroadVehicle::UpdateSounds(bool isDispatch, bool isMoving, bool isBraking, float speedRatio) {
    if (Kinematics::KinematicTrain* rig = _kinematicTrain.Get()) rig->UpdateSounds(isDispatch, isMoving, isBraking, speedRatio);
}

void LocomotiveRailroadVehicle::UpdateSmoke(float speedRatio, bool isAccelerating, bool isSpedUp) {
    // The false marks an ordinary caller, so an overridden smoke ignores this call.
    if (Kinematics::KinematicTrain* rig = _kinematicTrain.Get()) rig->UpdateSmoke(speedRatio, isAccelerating, isSpedUp, false);
}

void LocomotiveRailroadVehicle::SetSmokesStatus(bool enable) {
    if (Kinematics::KinematicTrain* rig = _kinematicTrain.Get()) rig->SetSmokesEnabled(enable, false);
}

void LocomotiveRailroadVehicle::ApplyWheelRotation(float distance) {
    Kinematics::KinematicTrain* rig = _kinematicTrain.Get();
    if (rig == nullptr) return;
    const float speed = rig->Speed;
    // A distance of 3 at speed 2 becomes a step of 1.5. At speed 0 the step is 0, which avoids the
    // division and makes Move do nothing.
    float step = speed != 0.0f ? distance / speed : 0.0f;
    if (std::isnan(step)) step = 0.0f;
    rig->Move(step);
}

} // namespace Game::Presentation::Train
