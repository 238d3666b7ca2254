#pragma once
// The root of a UI tree and how it meets the screen. Canvas units are screen pixels divided by the
// scale factor. A root canvas that draws in screen space drives its own UI rect:
// - overlay (or camera mode without a camera): the rect covers the screen, so an element's world
//   position is its screen position;
// - camera: the rect fills the camera's view at the plane distance in front of it, facing the
//   same way as the camera, sized to the camera's pixel rect;
// - world: the rect is placed like any other object.
// The placement is renewed when the canvas is enabled, when one of its settings or the screen's
// resolution changes, in LateUpdate (a camera canvas follows its camera), and by
// ForceUpdateCanvases. A canvas must sit on an object whose transform is a UI rect; elsewhere it
// logs an error and places nothing.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

class Camera;
class UIRect;

enum class RenderMode : int { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
const char* ToString(RenderMode mode) noexcept;

class Canvas : public Cloneable<Canvas> {
public:
    Canvas() = default;
    Canvas(const Canvas&) = default;

    Engine::RenderMode RenderMode() const noexcept { return _renderMode; }
    void SetRenderMode(Engine::RenderMode mode);
    // Used in camera mode; may be missing (the canvas then behaves as an overlay).
    Camera* WorldCamera() const noexcept { return _worldCamera.Get(); }
    void SetWorldCamera(const Ref<Camera>& camera);
    // Default 1. A value below MinimumScaleFactor (or NaN) is raised to it, so that sizes in canvas
    // units stay finite.
    static constexpr float MinimumScaleFactor = 0.0001F;
    float ScaleFactor() const noexcept { return _scaleFactor; }
    void SetScaleFactor(float factor);
    int SortingOrder() const noexcept { return _sortingOrder; }
    void SetSortingOrder(int order) noexcept { _sortingOrder = order; }
    // A nested canvas that overrides sorting sorts the graphics under it by its own sorting order
    // where the raycaster of an outer canvas finds them; one that does not takes the outer order.
    // Default false; a root canvas always sorts by its own order.
    bool OverrideSorting() const noexcept { return _overrideSorting; }
    void SetOverrideSorting(bool value) noexcept { _overrideSorting = value; }
    // Camera mode: the distance of the canvas plane from the camera. Default 100.
    float PlaneDistance() const noexcept { return _planeDistance; }
    void SetPlaneDistance(float distance);

    // No canvas above it.
    bool IsRootCanvas() const;
    // The outermost canvas above it, or itself.
    Canvas* RootCanvas() const;
    // The camera a screen point is converted with for elements under this canvas: the root
    // canvas's world camera in camera mode, nullptr for an overlay.
    Camera* EventCamera() const;
    UIRect* Rect() const;

    // Places every root screen-space canvas of the loaded scenes now.
    static void ForceUpdateCanvases();
    // The same; called by the screen when its resolution changes.
    static void PlaceScreenCanvases() { ForceUpdateCanvases(); }

    std::string TypeName() const override { return "Canvas"; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Place();

    Engine::RenderMode _renderMode = Engine::RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _scaleFactor = 1.0F;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _planeDistance = 100.0F;
};

// Sets the scale factor of the canvas on its object from the screen size.
class CanvasScaler : public Cloneable<CanvasScaler> {
public:
    enum class ScaleMode : int { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode : int { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode UiScaleMode() const noexcept { return _scaleMode; }
    void SetUiScaleMode(ScaleMode mode);
    // Constant pixel size: the factor itself. Default 1. Raised as the canvas's is.
    float ScaleFactor() const noexcept { return _scaleFactor; }
    void SetScaleFactor(float factor);
    // Default 800 × 600; a zero component counts as 1.
    Vector2 ReferenceResolution() const noexcept { return _referenceResolution; }
    void SetReferenceResolution(const Vector2& resolution);
    ScreenMatchMode MatchMode() const noexcept { return _matchMode; }
    void SetMatchMode(ScreenMatchMode mode);
    // 0 matches the width, 1 the height, between them a blend in log space. Clamped to 0..1.
    float MatchWidthOrHeight() const noexcept { return _match; }
    void SetMatchWidthOrHeight(float match);

    // The factor for a screen of this size.
    float ComputeScaleFactor(const Vector2& screenSize) const;
    // Hands the factor for the current screen to the canvas on this object.
    void Apply();

    std::string TypeName() const override { return "CanvasScaler"; }

protected:
    void OnEnable() override { Apply(); }

private:
    ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0F;
    Vector2 _referenceResolution{800.0F, 600.0F};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0.0F;
};

} // namespace Engine
