#pragma once
// Keyboard keys as game code reads them. The headless client has no keyboard: a test (or a
// console) presses a key with PressKey, and GetKeyDown reports it during the next frame only.
// Main thread only; an engine reset forgets pressed keys.
#include <cstdint>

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
};

} // namespace Engine
