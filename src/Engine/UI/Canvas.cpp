/*
 * Fits root canvases to the screen or to a camera's view, and derives their scale factor from the
 * screen size. Place does the fitting; it runs on enable, in every LateUpdate and after each
 * setter, so changes show at once and screen or camera changes are picked up later. CanvasScaler
 * computes a factor in Apply and hands it to Canvas::SetScaleFactor, which places the canvas
 * again. Nested and world-space canvases are left where they are.
 */
#include "Engine/UI/Canvas.h"

#include <cmath>

#include "Engine/Camera.h"
#include "Engine/Logger.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Screen.h"
#include "Engine/UI/UIRect.h"

namespace Engine {

namespace {

// NaN needs its own test, because it compares false with everything and would slip past the
// minimum.
float RaiseScale(float factor) {
    return std::isnan(factor) || factor < Canvas::MinimumScaleFactor ? Canvas::MinimumScaleFactor : factor;
}

// Each rect setter records and restores the anchored positions of the whole subtree; a canvas is
// placed every frame, so it sets only the values that changed.
void PlaceRect(UIRect& rect, const Vector2& pivot, const Vector2& size) {
    // With both anchors on one point, the size delta is the rect's full size.
    if (!rect.AnchorMin().Equals(Vector2::zero)) rect.SetAnchorMin(Vector2::zero);
    if (!rect.AnchorMax().Equals(Vector2::zero)) rect.SetAnchorMax(Vector2::zero);
    if (!rect.Pivot().Equals(pivot)) rect.SetPivot(pivot);
    if (!rect.SizeDelta().Equals(size)) rect.SetSizeDelta(size);
}

// Divides out the parent's world scale: under a parent scaled by 2, a wanted scale of 1 becomes a
// local 0.5. An axis the parent flattens to 0 gets 0 instead of a division by zero.
void SetWorldScale(Transform& t, float scale) {
    Vector3 local(scale, scale, scale);
    if (const Transform* parent = t.Parent()) {
        const Vector3 parentScale = parent->LossyScale();
        local = Vector3(parentScale.x == 0.0F ? 0.0F : scale / parentScale.x,
                        parentScale.y == 0.0F ? 0.0F : scale / parentScale.y,
                        parentScale.z == 0.0F ? 0.0F : scale / parentScale.z);
    }
    t.SetLocalScale(local);
}

} // namespace

const char* ToString(RenderMode mode) noexcept {
    switch (mode) {
    case RenderMode::ScreenSpaceOverlay: return "ScreenSpaceOverlay";
    case RenderMode::ScreenSpaceCamera: return "ScreenSpaceCamera";
    case RenderMode::WorldSpace: return "WorldSpace";
    }
    return "Unknown";
}

void Canvas::SetRenderMode(Engine::RenderMode mode) {
    _renderMode = mode;
    Place();
}

void Canvas::SetWorldCamera(const Ref<Camera>& camera) {
    _worldCamera = camera;
    Place();
}

void Canvas::SetScaleFactor(float factor) {
    _scaleFactor = RaiseScale(factor);
    Place();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    Place();
}

bool Canvas::IsRootCanvas() const {
    const Engine::Transform* parent = Transform()->Parent();
    // The search begins at the parent, otherwise the canvas would find itself.
    return parent == nullptr || parent->SceneObject()->GetComponentInParent<Canvas>(true) == nullptr;
}

// Keeps overwriting root on the way up, so the topmost canvas wins, whether enabled or not.
Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const Engine::Transform* t = Transform()->Parent(); t != nullptr; t = t->Parent()) {
        if (const Canvas* c = t->SceneObject()->GetComponent<Canvas>()) root = c;
    }
    return const_cast<Canvas*>(root);
}

// The root's mode and camera decide, so a nested canvas's own settings have no effect here. Null
// stands for an overlay, or for a camera that is not set.
Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    switch (root->_renderMode) {
    case Engine::RenderMode::ScreenSpaceOverlay: return nullptr;
    case Engine::RenderMode::ScreenSpaceCamera: return root->WorldCamera();
    case Engine::RenderMode::WorldSpace: return root->WorldCamera() ? root->WorldCamera() : Camera::Main();
    }
    return nullptr;
}

UIRect* Canvas::Rect() const { return dynamic_cast<UIRect*>(Transform()); }

void Canvas::OnEnable() { Place(); }

void Canvas::LateUpdate() { Place(); }

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : Object::FindObjectsOfType<Canvas>()) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        // The scaler goes first so that the canvas is placed with an up-to-date factor. Place
        // still runs afterwards, since Apply does nothing when the factor is unchanged.
        if (CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled()) {
            scaler->Apply();
        }
        canvas->Place();
    }
}

void Canvas::Place() {
    if (!IsActiveAndEnabled() || _renderMode == Engine::RenderMode::WorldSpace || !IsRootCanvas()) return;
    UIRect* rect = Rect();
    if (rect == nullptr) {
        Debug::DefaultLogger().Log(
            LogType::Error, "The canvas on \"" + Name() + "\" needs a UI rect as its transform; it is not placed.");
        return;
    }
    // Camera mode without a camera falls through to the overlay placement.
    const Camera* camera = _renderMode == Engine::RenderMode::ScreenSpaceCamera ? WorldCamera() : nullptr;
    if (camera == nullptr) {
        const auto width = static_cast<float>(Screen::Width());
        const auto height = static_cast<float>(Screen::Height());
        // Size is divided by the factor and the world scale multiplies it back. On a 1920 by 1080
        // screen with factor 2, the rect is 960 by 540 units, centred at (960, 540) and scaled by
        // 2, so it covers the screen exactly.
        PlaceRect(*rect, Vector2(0.5F, 0.5F), Vector2(width / _scaleFactor, height / _scaleFactor));
        rect->SetPosition(Vector3(width * 0.5F, height * 0.5F, 0.0F));
        rect->SetRotation(Quaternion::identity);
        SetWorldScale(*rect, _scaleFactor);
        return;
    }
    const Engine::Rect pixels = camera->PixelRect();
    // An empty viewport leaves the canvas as it was; the height is a divisor below.
    if (pixels.width <= 0.0F || pixels.height <= 0.0F) return;
    const Engine::Transform* eye = camera->Transform();
    // World height of the view at the plane: twice the orthographic size, or 2 * d * tan(fov / 2)
    // in perspective. A 60 degree view at distance 100 is about 115.5 high.
    const float viewHeight = camera->Orthographic()
                                 ? 2.0F * camera->OrthographicSize()
                                 : 2.0F * _planeDistance * Mathf::Tan(camera->FieldOfView() * Mathf::Deg2Rad * 0.5F);
    PlaceRect(*rect, Vector2(0.5F, 0.5F), Vector2(pixels.width / _scaleFactor, pixels.height / _scaleFactor));
    rect->SetPosition(eye->Position() + eye->Forward() * _planeDistance);
    rect->SetRotation(eye->Rotation());
    // Makes the rect's height equal the view's. With 1080 pixels, factor 2 and a view 10 high, the
    // rect is 540 units and the scale 10 / 1080 * 2, which gives 10 in the world.
    SetWorldScale(*rect, viewHeight / pixels.height * _scaleFactor);
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    _scaleMode = mode;
    Apply();
}

void CanvasScaler::SetScaleFactor(float factor) {
    _scaleFactor = RaiseScale(factor);
    Apply();
}

void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
    _referenceResolution = resolution;
    Apply();
}

void CanvasScaler::SetMatchMode(ScreenMatchMode mode) {
    _matchMode = mode;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    // 0 follows the width alone, 1 the height alone.
    _match = Mathf::Clamp01(match);
    Apply();
}

float CanvasScaler::ComputeScaleFactor(const Vector2& screenSize) const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    // A zero reference side is read as 1 to avoid dividing by zero.
    const float referenceWidth = _referenceResolution.x == 0.0F ? 1.0F : _referenceResolution.x;
    const float referenceHeight = _referenceResolution.y == 0.0F ? 1.0F : _referenceResolution.y;
    const float byWidth = screenSize.x / referenceWidth;
    const float byHeight = screenSize.y / referenceHeight;
    float factor = 1.0F;
    switch (_matchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
        // Blends in log space so that doubling and halving cancel: ratios 2 and 0.5 with match 0.5
        // give logs 1 and -1, hence factor 1, where a plain average would give 1.25.
        const float logWidth = std::log2(byWidth);
        const float logHeight = std::log2(byHeight);
        factor = std::exp2(logWidth + (logHeight - logWidth) * _match);
        break;
    }
    // Expand keeps the canvas at least as large as the reference, Shrink at most as large. For a
    // 1920 by 1080 screen and an 800 by 600 reference the ratios are 2.4 and 1.8: Expand takes 1.8
    // (about 1067 by 600 units), Shrink 2.4 (800 by 450).
    case ScreenMatchMode::Expand: factor = Mathf::Min(byWidth, byHeight); break;
    case ScreenMatchMode::Shrink: factor = Mathf::Max(byWidth, byHeight); break;
    }
    // Also catches the NaN that the log blend yields when both screen sides are 0.
    return RaiseScale(factor);
}

void CanvasScaler::Apply() {
    if (!IsActiveAndEnabled()) return;
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr) return;
    const float factor =
        ComputeScaleFactor(Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
    // Setting the factor places the canvas again, so an unchanged one is not set.
    if (canvas->ScaleFactor() != factor) canvas->SetScaleFactor(factor);
}

} // namespace Engine
