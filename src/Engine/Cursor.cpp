/*
 * Keeps the cursor's lock mode, image, hotspot and call count in one process-wide record that the
 * static accessors read and write directly.
 */
#include "Engine/Cursor.h"

#include "Engine/EngineReset.h"

namespace Engine {

namespace {

struct CursorState {
    CursorLockMode lock = CursorLockMode::None;
    std::shared_ptr<Texture2D> texture;
    Vector2 hotspot;
    int setCount = 0;
};

CursorState& State() {
    static CursorState& state = []() -> CursorState& {
        static CursorState value;
        // The hook assigns a new value into the same static object, so the reference State() holds
        // stays valid across resets and setCount goes back to 0.
        RegisterResetHook("Engine.Cursor", [] { value = CursorState{}; });
        return value;
    }();
    return state;
}

} // namespace

CursorLockMode Cursor::LockState() { return State().lock; }
void Cursor::SetLockState(CursorLockMode mode) { State().lock = mode; }

void Cursor::SetCursor(std::shared_ptr<Texture2D> texture, const Vector2& hotspot, CursorMode) {
    State().texture = std::move(texture);
    State().hotspot = hotspot;
    ++State().setCount;
}

const std::shared_ptr<Texture2D>& Cursor::Texture() { return State().texture; }
Vector2 Cursor::Hotspot() { return State().hotspot; }
int Cursor::SetCount() { return State().setCount; }

} // namespace Engine
