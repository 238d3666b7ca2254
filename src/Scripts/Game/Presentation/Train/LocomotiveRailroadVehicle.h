#pragma once
// A locomotive's view: the convoy's speed, smoke, sounds and wheel rotation go to its kinematic
// rig, found on its own object or above it when the vehicle is created; without a rig every call
// does nothing.
#include <string>

#include "Scripts/Game/Presentation/Train/RailroadVehicle.h"

namespace Game::Presentation::Train::Kinematics {
class KinematicTrain;
}

namespace Game::Presentation::Train {

class LocomotiveRailroadVehicle : public Engine::Cloneable<LocomotiveRailroadVehicle, RailroadVehicle> {
public:
    LocomotiveRailroadVehicle() = default;
    LocomotiveRailroadVehicle(const LocomotiveRailroadVehicle& other) : Cloneable(other) {}

    Kinematics::KinematicTrain* KinematicTrain() const noexcept { return _kinematicTrain.Get(); }

    void SetSpeed(float speed) override;
    void InitSounds(Model::Trainyard::TrainEngineTypeEnum engineType) override;
    void UpdateSounds(bool isDispatch, bool isMoving, bool isBraking, float speedRatio) override;
    void UpdateSmoke(float speedRatio, bool isAccelerating, bool isSpedUp) override;
    void SetSmokesStatus(bool enable) override;
    // The rig moves by the time its speed needs for the distance (0 at speed 0), which turns its
    // wheels by the distance.
    void ApplyWheelRotation(float distance) override;

    std::string TypeName() const override { return "LocomotiveRailroadVehicle"; }

protected:
    void Awake() override;

private:
    Engine::Ref<Kinematics::KinematicTrain> _kinematicTrain;
};

} // namespace Game::Presentation::Train
