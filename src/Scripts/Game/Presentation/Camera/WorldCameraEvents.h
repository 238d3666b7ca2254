#pragma once
// Requests to the world camera; the camera manager reacts to them.
#include <optional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Presentation::Camera {

struct WorldCameraEvents {
    WorldCameraEvents() = delete;

    struct CameraStartFollowEvent {
        QUARROWE_VALUE_EVENT(CameraStartFollowEvent,
                             "Game.Presentation.Camera.WorldCameraEvents+CameraStartFollowEvent");
        Engine::Ref<Engine::Transform> FollowObject;
        std::optional<float> ZoomDistance;
        bool LockPan = false;
        std::optional<float> Rotate;
        bool ShouldCloseAllPopups = false;
        bool IsCargoTrain = false;
        std::string TrainId;
        bool IsRegionTrain = false;
    };
    // No object: stop whatever is followed.
    struct CameraStopFollowEvent {
        QUARROWE_VALUE_EVENT(CameraStopFollowEvent, "Game.Presentation.Camera.WorldCameraEvents+CameraStopFollowEvent");
        Engine::Ref<Engine::Transform> ObjectToStopFollow;
    };
    struct CameraFocusEvent {
        QUARROWE_VALUE_EVENT(CameraFocusEvent, "Game.Presentation.Camera.WorldCameraEvents+CameraFocusEvent");
        Engine::Ref<Engine::Transform> FollowObject;
        float ScreenOffsetX = 0.0f;
        float ScreenOffsetY = 0.0f;
        std::optional<float> ZoomDistance;
    };
};

} // namespace Game::Presentation::Camera
