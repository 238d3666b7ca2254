#pragma once
// The input device as game code reads it: touches, the pointer (mouse) with its buttons and
// wheel, keys, and the gyroscope switch. The headless client has no device: a test (or a console)
// scripts it between frames, and each scripted change is seen from the next frame on:
// - PressKey, PressMouseButton, ReleaseMouseButton and SetMouseScrollDelta: the key or button
//   goes down (up) in the next frame, or the wheel turns in it; GetKeyDown, GetMouseButtonDown,
//   GetMouseButtonUp and MouseScrollDelta report it during that frame only. A pressed button is
//   held (GetMouseButton) from that frame until the frame of its release.
// - SetTouches: the touches of the next frame only (the frame after the current one when called
//   inside a frame); a frame without a script has no touches.
// - SetMousePosition and SetKeyHeld take effect at once and stay until changed.
// The pointer and the touches are scripted apart: a script that plays a touch device moves the
// pointer and its primary button along with the first touch. Button 0 is the primary pointer.
// Main thread only; an engine reset forgets everything scripted and switches the gyroscope off.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

enum class KeyCode : int {
    None = 0,
    Return = 13,
    Escape = 27,
    Space = 32,
    A = 97,
    M = 109,
    C = 99,
    E = 101,
    Q = 113,
    Z = 122,
    RightShift = 303,
    LeftShift = 304,
};

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger on the screen in one frame; positions in screen pixels from the bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;
    Vector2 deltaPosition;
    float deltaTime = 0.0F;
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    Input() = delete;

    // True during the frame in which the key went down.
    static bool GetKeyDown(KeyCode key);
    // The key goes down in the next frame (the frame after the current one when called inside a
    // frame).
    static void PressKey(KeyCode key);
    // True during the frame in which the key came up.
    static bool GetKeyUp(KeyCode key);
    // The key comes up in the next frame, as PressKey.
    static void ReleaseKey(KeyCode key);
    // Held keys (the shift keys): true while set.
    static bool GetKey(KeyCode key);
    static void SetKeyHeld(KeyCode key, bool held);

    // True during the frame in which the button went down, is held, came up.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // The button goes down (comes up) in the next frame, as PressKey.
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);

    // In screen pixels; z is 0.
    static Vector3 MousePosition();
    static void SetMousePosition(const Vector2& position);
    // The wheel's movement this frame (y is the vertical wheel).
    static Vector2 MouseScrollDelta();
    static void SetMouseScrollDelta(const Vector2& delta);
    // True until set otherwise.
    static bool MousePresent();
    static void SetMousePresent(bool present);

    static int TouchCount();
    // ArgumentOutOfRangeException for an index that is not below TouchCount.
    static Touch GetTouch(int index);
    static std::vector<Touch> Touches();
    static void SetTouches(std::vector<Touch> touches);

    // Named virtual axes and buttons ("Horizontal", "Submit", ...): the headless device has no
    // stick and no such buttons, so axes read 0 and buttons never go down.
    static float GetAxisRaw(std::string_view name);
    static bool GetButtonDown(std::string_view name);

    // The gyroscope's enabled switch (Input.gyro.enabled): recorded, no sensor is read. Off at start.
    static bool GyroEnabled();
    static void SetGyroEnabled(bool enabled);
    // The device's attitude as the sensor reports it (right-handed); identity until scripted.
    static Quaternion GyroAttitude();
    static void SetGyroAttitude(const Quaternion& attitude);
    // Whether the device has a touch screen; false until set.
    static bool TouchSupported();
    static void SetTouchSupported(bool supported);
};

} // namespace Engine
