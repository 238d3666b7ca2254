#pragma once
// Boxes covered by renderers, screen rectangles of world boxes, and sizes, particles and trails
// scaled from the reference resolution to the screen.
#include <utility>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {
class Camera;
class Transform;
class UIRect;
} // namespace Engine

namespace Game::Presentation {

class RenderUtils {
public:
    static constexpr Engine::Vector2 ReferenceResolution{1920.0F, 1080.0F};

    // (screen width / 1920, 1, screen height / 1080): a scale vector that scales x by width and z
    // by height.
    static Engine::Vector3 ReferenceResolutionRatio();

    // The box of the enabled renderers of the transform and its active descendants, line and
    // particle renderers left out, centred relative to the transform's position; the zero box and
    // false when none is taken.
    static bool GetTransformRelativeBounds(const Engine::Transform* transform, Engine::Bounds& bounds);
    // In world space, line renderers included; a zero-size box at the transform without renderers.
    static Engine::Bounds GetTransformCombinedWorldBounds(const Engine::Transform* transform,
                                                          bool excludeParticleRenderers);

    static float ScaleWidthToReferenceResolution(float width);
    static float ScaleHeightToReferenceResolution(float height);
    static Engine::Vector2 ScaleSizeToReferenceResolution(const Engine::Vector2& size);
    static Engine::Vector2 ClampUIRectPositionToScreen(const Engine::UIRect& transform,
                                                       const Engine::Vector2& position);
    static Engine::Rect GetScreenRectFromWorldBounds(const Engine::Camera& camera, const Engine::Bounds& worldBounds);

    static void ScaleParticleSystemsToReferenceResolution(Engine::Transform* target);
    static void ScaleTrailRenderersToReferenceResolution(Engine::Transform* target);
    // Every particle system of the target and its active descendants, then the target's local
    // scale; see the source for which values each mode touches.
    static void ScaleParticleSystems(Engine::Transform* target, const Engine::Vector3& scale, bool shapeScale);
    static void ScaleTrailRenderers(Engine::Transform* target, const Engine::Vector3& scale);
};

class UiUtils {
public:
    // The box around the origin and the positions' x and y: (minimum, maximum). The origin always
    // lies inside it.
    template <class Range>
    static std::pair<Engine::Vector2, Engine::Vector2> GetPositionExtremes(const Range& positions) {
        Engine::Bounds box;
        for (const auto& p : positions) box.Encapsulate(Engine::Vector3(p.x, p.y, 0.0F));
        const Engine::Vector3 min = box.Min();
        const Engine::Vector3 max = box.Max();
        return {Engine::Vector2(min.x, min.y), Engine::Vector2(max.x, max.y)};
    }
};

} // namespace Game::Presentation
