/*
 * Measures the boxes that renderers cover, projects world boxes to screen rectangles, and scales
 * sizes, particles and trails by the ratio of the real screen to the reference resolution.
 * ReferenceResolutionRatio feeds the scaling methods, with width in x and height in z. Particle
 * and trail scaling multiply the current values in place, so a second call on the same target
 * compounds the first. The methods that walk a hierarchy throw on a null transform.
 */
#include "Scripts/Game/Presentation/UI/Utils/RenderUtils.h"

#include <algorithm>
#include <cmath>

#include "Engine/Camera.h"
#include "Engine/ParticleSystem.h"
#include "Engine/RendererKinds.h"
#include "Engine/SceneObject.h"
#include "Engine/Screen.h"
#include "Engine/Transform.h"
#include "Engine/UI/UIRect.h"
#include "System/Exception.h"

namespace Game::Presentation {

namespace {

// Guards the hierarchy walk, which dereferences the scene object without a test of its own.
const Engine::Transform& Require(const Engine::Transform* transform) {
    if (transform == nullptr || transform->SceneObject() == nullptr) throw System::NullReferenceException();
    return *transform;
}

template <class T>
std::vector<T*> InActiveHierarchy(const Engine::Transform& t) {
    return t.SceneObject()->GetComponentsInChildren<T>(false);
}

// Scales the multiplier and both constants together, so the result grows equally whether the value
// is read from a curve or from constants.
void MultiplyMinMaxCurve(Engine::MinMaxCurve& curve, float value) {
    curve.curveMultiplier *= value;
    curve.constantMin *= value;
    curve.constantMax *= value;
}

// Blends the width and height ratios into one factor for values that have no direction; y is left
// out. On a 2560 x 1080 screen the ratios 1.333 and 1 give about 1.167.
float Average(const Engine::Vector3& scale) { return (scale.x + scale.z) / 2.0F; }

} // namespace

Engine::Vector3 RenderUtils::ReferenceResolutionRatio() {
    return Engine::Vector3(static_cast<float>(Engine::Screen::Width()) / ReferenceResolution.x, 1.0F,
                           static_cast<float>(Engine::Screen::Height()) / ReferenceResolution.y);
}

bool RenderUtils::GetTransformRelativeBounds(const Engine::Transform* transform, Engine::Bounds& bounds) {
    const Engine::Transform& t = Require(transform);
    bounds = Engine::Bounds();
    const Engine::Vector3 origin = t.Position();
    bool any = false;
    for (const Engine::Renderer* renderer : InActiveHierarchy<Engine::Renderer>(t)) {
        if (!renderer->Enabled()) continue;
        if (dynamic_cast<const Engine::LineRenderer*>(renderer) != nullptr) continue;
        if (dynamic_cast<const Engine::ParticleSystemRenderer*>(renderer) != nullptr) continue;
        Engine::Bounds box = renderer->Bounds();
        // Only the position is taken out; the box stays aligned to the world axes and keeps the
        // transform's rotation and scale.
        box.SetCenter(box.Center() - origin);
        if (any) {
            bounds.Encapsulate(box);
        } else {
            // The first box replaces the default one. Encapsulating it instead would always pull
            // the origin into the result.
            bounds = box;
            any = true;
        }
    }
    return any;
}

Engine::Bounds RenderUtils::GetTransformCombinedWorldBounds(const Engine::Transform* transform,
                                                            bool excludeParticleRenderers) {
    const Engine::Transform& t = Require(transform);
    // This box is only the fallback: the first renderer replaces it, so the transform's own
    // position need not lie inside the result.
    Engine::Bounds bounds(t.Position(), Engine::Vector3::zero);
    bool any = false;
    for (const Engine::Renderer* renderer : InActiveHierarchy<Engine::Renderer>(t)) {
        if (!renderer->Enabled()) continue;
        if (excludeParticleRenderers && dynamic_cast<const Engine::ParticleSystemRenderer*>(renderer) != nullptr)
            continue;
        if (any) {
            bounds.Encapsulate(renderer->Bounds());
        } else {
            bounds = renderer->Bounds();
            any = true;
        }
    }
    return bounds;
}

// A width of 192 designed for the reference becomes 256 on a screen 2560 wide.
float RenderUtils::ScaleWidthToReferenceResolution(float width) {
    return width * static_cast<float>(Engine::Screen::Width()) / ReferenceResolution.x;
}

float RenderUtils::ScaleHeightToReferenceResolution(float height) {
    return height * static_cast<float>(Engine::Screen::Height()) / ReferenceResolution.y;
}

Engine::Vector2 RenderUtils::ScaleSizeToReferenceResolution(const Engine::Vector2& size) {
    const Engine::Vector3 ratio = ReferenceResolutionRatio();
    // The height ratio sits in z; the ratio's y is a constant 1 and would leave the height
    // unscaled.
    return Engine::Vector2(size.x * ratio.x, size.y * ratio.z);
}

Engine::Vector2 RenderUtils::ClampUIRectPositionToScreen(const Engine::UIRect& transform,
                                                         const Engine::Vector2& position) {
    // The margin is the pivot's share of the rect, scaled to screen pixels. A rect 200 wide with
    // pivot 0.5 on a 1920 screen has a margin of 100, so x is held between 100 and 1820.
    const float mx = ScaleWidthToReferenceResolution(transform.SizeDelta().x * transform.Pivot().x);
    const float my = ScaleHeightToReferenceResolution(transform.SizeDelta().y * transform.Pivot().y);
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // The lower bound first: on a screen narrower than the rect the upper bound wins.
    return Engine::Vector2(std::min(std::max(position.x, mx), width - mx),
                           std::min(std::max(position.y, my), height - my));
}

// Projects four of the box's eight corners. Width and height are absolute differences and so never
// negative, while x and y remain the projected positions of the box's +x and -y sides, whichever
// way the camera looks.
Engine::Rect RenderUtils::GetScreenRectFromWorldBounds(const Engine::Camera& camera,
                                                       const Engine::Bounds& worldBounds) {
    const Engine::Vector3 c = worldBounds.Center();
    const Engine::Vector3 e = worldBounds.Extents();
    const float x = camera.WorldToScreenPoint(Engine::Vector3(c.x + e.x, c.y + e.y, c.z + e.z)).x;
    const float y = camera.WorldToScreenPoint(Engine::Vector3(c.x - e.x, c.y - e.y, c.z + e.z)).y;
    const float width = std::fabs(camera.WorldToScreenPoint(Engine::Vector3(c.x - e.x, c.y + e.y, c.z - e.z)).x - x);
    const float height = std::fabs(camera.WorldToScreenPoint(Engine::Vector3(c.x + e.x, c.y + e.y, c.z - e.z)).y - y);
    return Engine::Rect(x, y, width, height);
}

// With the shape mode off, start size and start speed are scaled too, and burst counts stay as
// they are.
void RenderUtils::ScaleParticleSystemsToReferenceResolution(Engine::Transform* target) {
    ScaleParticleSystems(target, ReferenceResolutionRatio(), false);
}

void RenderUtils::ScaleTrailRenderersToReferenceResolution(Engine::Transform* target) {
    ScaleTrailRenderers(target, ReferenceResolutionRatio());
}

// The flag selects what follows the scale besides the shape: start size and speed when it is
// false, burst counts when it is true. The shape itself is scaled in both modes, but only for
// systems with local scaling and an enabled shape.
void RenderUtils::ScaleParticleSystems(Engine::Transform* target, const Engine::Vector3& scale, bool shapeScale) {
    const Engine::Transform& t = Require(target);
    const float average = Average(scale);
    for (Engine::ParticleSystem* system : InActiveHierarchy<Engine::ParticleSystem>(t)) {
        if (!shapeScale) {
            MultiplyMinMaxCurve(system->StartSize(), average);
            MultiplyMinMaxCurve(system->StartSpeed(), average);
        }
        Engine::ParticleShapeModule& shape = system->Shape();
        if (shape.enabled && system->ScalingMode() == Engine::ParticleSystemScalingMode::Local) {
            // The shape's y follows the height ratio (scale.z) and its z the constant second
            // component: a flat effect lies in the shape's x-y plane.
            shape.scale = Engine::Vector3(scale.x * shape.scale.x, scale.z * shape.scale.y, scale.y * shape.scale.z);
        }
        if (shapeScale && system->EmissionEnabled()) {
            for (Engine::ParticleBurst& burst : system->Bursts()) {
                // The cast drops the fraction: a count of 3 at an average of 1.5 becomes 4, and a
                // count of 1 at 0.9 becomes 0, which empties that burst.
                burst.minCount = static_cast<short>(average * static_cast<float>(burst.minCount));
                burst.maxCount = static_cast<short>(average * static_cast<float>(burst.maxCount));
            }
        }
    }
    // Applied once to the target after the loop, not to each system's object. With the reference
    // ratio the local y scale is unchanged.
    target->SetLocalScale(Engine::Vector3::Scale(target->LocalScale(), scale));
}

// Only the width multipliers change; unlike the particle version, this leaves the target's local
// scale alone.
void RenderUtils::ScaleTrailRenderers(Engine::Transform* target, const Engine::Vector3& scale) {
    const Engine::Transform& t = Require(target);
    const float average = Average(scale);
    for (Engine::TrailRenderer* trail : InActiveHierarchy<Engine::TrailRenderer>(t))
        trail->SetWidthMultiplier(trail->WidthMultiplier() * average);
}

} // namespace Game::Presentation
