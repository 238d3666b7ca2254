#pragma once
// Screen placement of overlay UI, where a world position is a screen position. A missing rect is a
// NullReferenceException.
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"

namespace Engine {
class UIRect;
}

namespace Utils {

class UIRectExtensions {
public:
    UIRectExtensions() = delete;

    static constexpr Engine::Vector2 CenterPivot{0.5F, 0.5F};
    static constexpr Engine::Vector2 UpperPivot{0.5F, 1.0F};

    // The world position of the rect's centre.
    static Engine::Vector2 GetObjectCenterPositionOnScreen(const Engine::UIRect* rect);
    // The middle of its top edge.
    static Engine::Vector2 GetObjectUpperPositionOnScreen(const Engine::UIRect* rect);
    // Lower-left corner and scaled size.
    static Engine::Rect GetObjectRectOnScreen(const Engine::UIRect* rect);
};

} // namespace Utils
