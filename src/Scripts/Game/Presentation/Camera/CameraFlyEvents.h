#pragma once
// Raised when a scripted camera flight starts and when it has ended.
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Presentation::Camera {

struct CameraFlyStartedEvent {
    QUARROWE_OBJECT_EVENT(CameraFlyStartedEvent, "Game.Presentation.Map.CameraFlyStartedEvent");
};

struct CameraFlyFinishedEvent {
    QUARROWE_OBJECT_EVENT(CameraFlyFinishedEvent, "Game.Presentation.Map.CameraFlyFinishedEvent");
};

} // namespace Game::Presentation::Camera
