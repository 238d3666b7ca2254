#pragma once
// What the motion needs of one vehicle view (the views themselves belong to the train visuals):
// its lengths, its articulation along a path, and the per-move speed, smoke and sound hooks.
#include <string>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainEngineTypeEnum.h"

namespace Engine {
class AudioSource;
class Transform;
}

namespace Game::Model::Train {

class NavigationPath;

class IRailroadVehicle {
public:
    virtual ~IRailroadVehicle() = default;

    // Length between the start and end markers, and the markers' distances from the origin.
    virtual float Length() const = 0;
    virtual float LengthToStart() const = 0;
    virtual float LengthToEnd() const = 0;
    virtual void RefreshLengths() = 0;
    virtual bool IsCargoWagon() const = 0;
    virtual Engine::Transform* Transform() const = 0;

    // Bogies and body on the path at the offset; applied by ApplyCalculatedPositionsRotations.
    virtual void CalculatePositionsRotations(const NavigationPath& path, float pathOffset, bool vehicleReversed,
                                             const Engine::Quaternion& railroadRotation) = 0;
    virtual void ApplyCalculatedPositionsRotations() = 0;
    // Whether calculating and applying the poses of the last placement again (the same path
    // revision, offset and direction) would leave the vehicle as it stands; false when not known.
    virtual bool PlacementSettled() const { return false; }

    virtual void SetSpeed(float speed) = 0;
    virtual void ApplyWheelRotation(float distance) = 0;
    virtual void UpdateSmoke(float speedRatio, bool isAccelerating, bool isSpedUp) = 0;
    virtual void UpdateSounds(bool isDispatch, bool isMoving, bool isBraking, float speedRatio) = 0;
    virtual void SetSmokesStatus(bool enable) = 0;
    virtual void ShowBrakingParticles() = 0;
    virtual void HideBrakingParticles() = 0;
    // The audio source on the vehicle's object, whose volume follows the ride; null without one.
    virtual Engine::AudioSource* RideAudioSource() = 0;
    // The sounds of the engine kind; nothing on a view without an engine.
    virtual void InitSounds(Trainyard::TrainEngineTypeEnum engineType) { (void)engineType; }
    // A cargo wagon view's shown fill (0 empty, 1 full); other views show none.
    virtual float RelativeLoad() const { return 0.0f; }
    virtual void SetRelativeLoad(float relativeLoad) { (void)relativeLoad; }
    // A cargo wagon view shows the cargo of this material (the empty text: only the common cargo).
    virtual void SetCargo(const std::string& materialId) { (void)materialId; }
};

} // namespace Game::Model::Train
