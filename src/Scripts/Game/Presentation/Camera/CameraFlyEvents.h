#pragma once
// Raised when a scripted camera flight starts and when it has ended.
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Presentation::Camera {

struct CameraFlyStartedEvent {
    QUARROWE_VALUE_EVENT(CameraFlyStartedEvent, "Game.Presentation.Camera.CameraFlyStartedEvent");
};

struct CameraFlyFinishedEvent {
    QUARROWE_VALUE_EVENT(CameraFlyFinishedEvent, "Game.Presentation.Camera.CameraFlyFinishedEvent");
};

} // namespace Game::Presentation::Camera
