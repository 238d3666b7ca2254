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
        QUARROWE_OBJECT_EVENT(CameraStartFollowEvent,
                              "Game.Presentation.WorldCamera.WorldCameraEvents+CameraStartFollowEvent");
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
        QUARROWE_OBJECT_EVENT(CameraStopFollowEvent,
                              "Game.Presentation.WorldCamera.WorldCameraEvents+CameraStopFollowEvent");
        Engine::Ref<Engine::Transform> ObjectToStopFollow;
    };
    struct CameraFocusEvent {
        QUARROWE_OBJECT_EVENT(CameraFocusEvent, "Game.Presentation.WorldCamera.WorldCameraEvents+CameraFocusEvent");
        Engine::Ref<Engine::Transform> FollowObject;
        float ScreenOffsetX = 0.0f;
        float ScreenOffsetY = 0.0f;
        std::optional<float> ZoomDistance;
    };
    // The world camera stopped following its target.
    struct CameraStoppedFollowEvent {
        QUARROWE_OBJECT_EVENT(CameraStoppedFollowEvent,
                              "Game.Presentation.WorldCamera.WorldCameraEvents+CameraStoppedFollowEvent");
    };
    // The pan point jumps there; the camera follows at its next step.
    struct CameraSetPositionInstantlyEvent {
        QUARROWE_OBJECT_EVENT(CameraSetPositionInstantlyEvent,
                              "Game.Presentation.WorldCamera.WorldCameraEvents+CameraSetPositionInstantlyEvent");
        Engine::Vector3 Position;
    };
    // Pan and two-finger control off, and on again.
    struct CameraLockEvent {
        QUARROWE_OBJECT_EVENT(CameraLockEvent, "Game.Presentation.WorldCamera.WorldCameraEvents+CameraLockEvent");
    };
    struct CameraUnLockEvent {
        QUARROWE_OBJECT_EVENT(CameraUnLockEvent, "Game.Presentation.WorldCamera.WorldCameraEvents+CameraUnLockEvent");
    };
    // The world camera moved: where it stands (without the terrain offset) and the ground point at
    // the screen centre.
    struct CameraMoved {
        QUARROWE_OBJECT_EVENT(CameraMoved, "Game.Presentation.WorldCamera.WorldCameraEvents+CameraMoved");
        Engine::Vector3 CameraPosition;
        Engine::Vector3 CameraFocusPointPosition;
    };
};

} // namespace Game::Presentation::Camera
