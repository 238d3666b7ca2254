#pragma once
// A camera as far as projection goes: perspective or orthographic, a viewport rect on the screen,
// and the conversions between world, viewport and screen. Nothing is drawn.
//
// Screen points are pixels from the bottom-left corner of the screen; viewport points run 0..1
// over the camera's pixel rect. The z of a screen or viewport point is the depth along the
// camera's forward axis in world units, so z <= 0 is on or behind the camera. A point exactly on
// the camera plane of a perspective camera has no direction: it maps to the centre of the pixel
// rect. Only the camera's world position and rotation count, not its scale.
//
// Rendering is recorded: Render counts the renders and keeps the target of the latest one. The
// pixel rect follows the screen also while a target texture is set.
#include <memory>
#include <optional>
#include <vector>

#include "Engine/CommandBuffer.h"

#include "Engine/Component.h"
#include "Engine/Math/Ray.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/RenderTexture.h"
#include "Engine/Transform.h"

namespace Engine {

class Camera : public Cloneable<Camera> {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    Camera();
    Camera(const Camera& other);
    Camera& operator=(const Camera&) = default;
    ~Camera() override;

    // The first enabled camera on an active object tagged "MainCamera", in creation order; nullptr
    // when there is none.
    static Camera* Main();

    // Vertical, in degrees. Default 60.
    float FieldOfView() const noexcept { return _fieldOfView; }
    void SetFieldOfView(float degrees) noexcept { _fieldOfView = degrees; }
    // Width over height. Follows the pixel rect until set; ResetAspect returns to that.
    float Aspect() const;
    void SetAspect(float aspect) noexcept { _aspect = aspect; }
    void ResetAspect() noexcept { _aspect.reset(); }
    // Defaults 0.3 and 1000.
    float NearClipPlane() const noexcept { return _nearClipPlane; }
    void SetNearClipPlane(float distance) noexcept { _nearClipPlane = distance; }
    float FarClipPlane() const noexcept { return _farClipPlane; }
    void SetFarClipPlane(float distance) noexcept { _farClipPlane = distance; }
    bool Orthographic() const noexcept { return _orthographic; }
    void SetOrthographic(bool orthographic) noexcept { _orthographic = orthographic; }
    // Half the view's height in world units. Default 5.
    float OrthographicSize() const noexcept { return _orthographicSize; }
    void SetOrthographicSize(float size) noexcept { _orthographicSize = size; }

    // The viewport on the screen, normalised; default (0, 0, 1, 1). Kept inside 0..1 when set.
    Engine::Rect ViewportRect() const noexcept { return _rect; }
    void SetViewportRect(const Engine::Rect& rect);
    // The viewport rect in pixels of the current screen.
    Engine::Rect PixelRect() const;
    void SetPixelRect(const Engine::Rect& pixels);
    int PixelWidth() const;
    int PixelHeight() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // A zero-sized pixel rect gives 0 on that axis.
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane, through the point: away from the camera for a perspective camera, along
    // its forward axis for an orthographic one. The z of the point is ignored.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // The texture the camera renders into, or none for the screen. The camera shares it.
    const std::shared_ptr<RenderTexture>& TargetTexture() const noexcept { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) noexcept { _targetTexture = std::move(texture); }
    // Renders once, now, into the target texture (or the screen): recorded, whether or not the
    // camera is enabled: a request renders a disabled camera too.
    void Render();
    int RenderCount() const noexcept { return _renderCount; }
    // The target of the latest render: an empty handle when it went to the screen or there was
    // none yet.
    const Ref<RenderTexture>& LastRenderTarget() const noexcept { return _lastRenderTarget; }

    // Command buffers run at a stage of the camera's frame, in the order added; a copy of the
    // camera has none. Removing one that is not there changes nothing.
    void AddCommandBuffer(CameraEvent stage, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent stage, const std::shared_ptr<CommandBuffer>& buffer);
    std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(CameraEvent stage) const;
    int CommandBufferCount() const noexcept { return static_cast<int>(_commandBuffers.size()); }

    std::string TypeName() const override { return "Camera"; }

private:
    // Camera space: x right, y up, z forward, unscaled.
    Vector3 ToCameraSpace(const Vector3& world) const;
    Vector3 FromCameraSpace(const Vector3& local) const;
    // Half the view's width and height at depth 1 (perspective) or in world units (orthographic).
    Vector2 HalfExtents() const;

    // Each field below is copied by name in the copy constructor (which also registers the copy).
    float _fieldOfView = 60.0F;
    std::optional<float> _aspect;
    float _nearClipPlane = 0.3F;
    float _farClipPlane = 1000.0F;
    bool _orthographic = false;
    float _orthographicSize = 5.0F;
    Engine::Rect _rect{0.0F, 0.0F, 1.0F, 1.0F};
    std::shared_ptr<RenderTexture> _targetTexture;
    int _renderCount = 0;
    Ref<RenderTexture> _lastRenderTarget;
    std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>> _commandBuffers;
};

} // namespace Engine
