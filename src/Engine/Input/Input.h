#pragma once
// Keyboard keys and pointer buttons as game code reads them. The headless client has neither: a
// test (or a console) presses a key with PressKey or releases a button with ReleaseMouseButton, and
// GetKeyDown or GetMouseButtonUp reports it during the next frame only (button 0 is the primary
// pointer, a touch).
// Main thread only; an engine reset forgets pressed keys and switches the gyroscope off.
#include <cstdint>

#include "Engine/Math/Vector3.h"

namespace Engine {

enum class KeyCode : int {
    None = 0,
    Escape = 27,
    Space = 32,
    A = 97,
    M = 109,
};

class Input {
public:
    Input() = delete;

    // True during the frame in which the key went down.
    static bool GetKeyDown(KeyCode key);
    // The key goes down in the next frame (the frame after the current one when called inside a
    // frame).
    static void PressKey(KeyCode key);
    // True during the frame in which the button was released.
    static bool GetMouseButtonUp(int button);
    // The button comes up in the next frame, as PressKey.
    static void ReleaseMouseButton(int button);

    // Where the primary pointer last was, in screen pixels (z is 0); set by a test or a console.
    // The origin at start and after an engine reset.
    static Vector3 MousePosition();
    static void SetMousePosition(const Vector3& position);

    // The gyroscope's enabled switch (Input.gyro.enabled): recorded, no sensor is read. Off at start.
    static bool GyroEnabled();
    static void SetGyroEnabled(bool enabled);
};

} // namespace Engine
