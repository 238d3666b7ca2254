#pragma once
// A point the purchase film's camera passes: its node gives the position and the view direction.
#include <string>

#include "Engine/Component.h"

namespace Game::Presentation::Train::Camera {

class TrainCameraPointData : public Engine::Cloneable<TrainCameraPointData> {
public:
    float CameraSpeed = 10.0f;
    // Field of view in degrees.
    float FOV = 60.0f;

    std::string TypeName() const override { return "TrainCameraPointData"; }
};

} // namespace Game::Presentation::Train::Camera
