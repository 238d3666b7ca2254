#pragma once
// Constants the whole presentation shares.
#include <cstdint>
#include <string_view>

#include "Engine/Math/Plane.h"
#include "Engine/Math/Vector3.h"
#include "System/DateTime.h"

namespace Game::Presentation {

struct GlobalConstants {
    GlobalConstants() = delete;

    // The preference key from which the session takes an application link at start, once.
    static constexpr std::string_view IMPERSONATE_EDITOR_KEY = "impersonate_editor";
    // The catalog folder of the fallback assets instantiated when an instantiation fails.
    static constexpr std::string_view FallbacksFolder = "Fallbacks/";
    // The ground plane y = 0, on which the world camera projects gestures.
    static inline const Engine::Plane WorldPlane{Engine::Vector3(0.0F, 1.0F, 0.0F), 0.0F};
    // Marks an unset timestamp in model data.
    static inline const System::DateTime EpochTime{1970, 1, 1, 0, 0, 0};
    // From this moment on a rail a train occupies counts as available again: never.
    static inline const System::DateTime MaxEpochTime{2999, 12, 31, 0, 0, 0};
    static constexpr int CameraTrainAngle = -30;
    static inline const Engine::Vector3 CameraCargoTrainOffset{-13.0F, 0.0F, -13.0F};
    static constexpr float CameraPassTrainOffsetX = -10.0F;
    // Read by the tutorial when it builds its flags; developer tools switch it.
    static inline bool DEBUG_TUTORIAL_DISABLED = false;
    // Below this many seconds left a special offer counts as expiring soon (6 hours).
    static constexpr std::int32_t EXPIRE_SOON_TIME_SECONDS = 21600;
};

} // namespace Game::Presentation
