#pragma once
// Where a target is: the visual centre or top of a world object or UI element, its point on the
// screen or on a canvas, and points above or below the screen centre. Reads only.
#include <string>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {
class Camera;
class Canvas;
class Transform;
} // namespace Engine

namespace Game::Presentation {

class TargetUtils {
public:
    static constexpr const char* VisualTransformName = "VisualContainer";
    static constexpr const char* MarkerTransformName = "InfoMarkerHolder";
    static constexpr float ScreenHeightPercents = 0.175F;
    static constexpr float DefaultUpperOffset = 3.0F;

    enum class ScreenPosition : int { ScreenCenter = 0, BelowScreenCenter = 1, AboveScreenCenter = 2 };

    // The target itself when it has the name, else its first descendant of that name (depth
    // first); nullptr and false when there is none.
    static bool TryGetVisualTransform(const Engine::Transform* target, Engine::Transform*& transform);
    static bool TryGetMarkerTransform(const Engine::Transform* target, Engine::Transform*& transform);

    // Relative to the transform's position; the zero vector and false without renderers.
    static bool TryGetTransformUpperPosition(const Engine::Transform* transform, Engine::Vector3& upper);
    static bool TryGetTransformCenterOffset(const Engine::Transform* transform, Engine::Vector3& center);

    // Offsets from the target's position (for a UI target: its top-centre point in world space).
    static Engine::Vector3 GetObjectUpperOffset(const Engine::Transform* target);
    static Engine::Vector3 GetObjectCenterOffset(const Engine::Transform* target);
    // For a world target: through the main camera, z 0; fallbackPosition without a main camera.
    static Engine::Vector3 GetObjectCenterPositionOnScreen(const Engine::Transform* target,
                                                           const Engine::Vector3& fallbackPosition);

    static Engine::Vector3 GetWorldPositionOnCanvas(const Engine::Canvas& canvas, const Engine::Vector3& worldPosition,
                                                    const Engine::Camera& worldCamera);
    static Engine::Vector3 GetScreenPositionOnCanvas(const Engine::Canvas& canvas,
                                                     const Engine::Vector2& screenPosition);
    static Engine::Vector3 GetCanvasToScreenPosition(const Engine::Canvas& canvas,
                                                     const Engine::Vector3& canvasPosition);

    // An offset from the screen centre.
    static Engine::Vector2 GetPositionOnScreen(ScreenPosition screenPosition);

private:
    static bool TryFind(const Engine::Transform* target, const std::string& name, Engine::Transform*& transform);
};

} // namespace Game::Presentation
