#pragma once
// The pointer's cursor: its lock state and image, recorded (nothing is drawn). Main thread only;
// an engine reset unlocks it and restores the system cursor.
#include <memory>

#include "Engine/Math/Vector2.h"

namespace Engine {

class Texture2D;

enum class CursorLockMode : int { None = 0, Locked = 1, Confined = 2 };
enum class CursorMode : int { Auto = 0, ForceSoftware = 1 };

class Cursor {
public:
    Cursor() = delete;

    static CursorLockMode LockState();
    static void SetLockState(CursorLockMode mode);

    // A null texture is the system's cursor.
    static void SetCursor(std::shared_ptr<Texture2D> texture, const Vector2& hotspot, CursorMode mode);
    static const std::shared_ptr<Texture2D>& Texture();
    static Vector2 Hotspot();
    // How often SetCursor was called.
    static int SetCount();
};

} // namespace Engine
