#pragma once
// Requests to the world camera, and what it reports of its moves.
#include <optional>
#include <string>

#include "Engine/Math/Vector3.h"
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
    // The world camera stopped following its target.
    struct CameraStoppedFollowEvent {
        QUARROWE_VALUE_EVENT(CameraStoppedFollowEvent,
                             "Game.Presentation.Camera.WorldCameraEvents+CameraStoppedFollowEvent");
    };
    // The pan point jumps there; the camera follows at its next step.
    struct CameraSetPositionInstantlyEvent {
        QUARROWE_VALUE_EVENT(CameraSetPositionInstantlyEvent,
                             "Game.Presentation.Camera.WorldCameraEvents+CameraSetPositionInstantlyEvent");
        Engine::Vector3 Position;
    };
    // Pan and two-finger control off, and on again.
    struct CameraLockEvent {
        QUARROWE_VALUE_EVENT(CameraLockEvent, "Game.Presentation.Camera.WorldCameraEvents+CameraLockEvent");
    };
    struct CameraUnLockEvent {
        QUARROWE_VALUE_EVENT(CameraUnLockEvent, "Game.Presentation.Camera.WorldCameraEvents+CameraUnLockEvent");
    };
    // The world camera moved: where it stands (without the terrain offset) and the ground point at
    // the screen centre.
    struct CameraMoved {
        QUARROWE_VALUE_EVENT(CameraMoved, "Game.Presentation.Camera.WorldCameraEvents+CameraMoved");
        Engine::Vector3 CameraPosition;
        Engine::Vector3 CameraFocusPointPosition;
    };
};

} // namespace Game::Presentation::Camera
