/*
 * Converts points between world, viewport and screen space, and keeps a registry of live cameras
 * from which the main one is picked. A world point is taken into camera space, divided by the
 * view's half extents and scaled into the pixel rect; the way back runs the same steps in reverse.
 * The pixel rect is worked out from the current screen size on each call, so results follow a
 * resize. Constructors and the destructor keep the registry in step with object lifetimes, and
 * they share it with Main without a lock.
 */
#include "Engine/Camera.h"
#include "Engine/CameraProjection.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "Engine/EngineCore.h"
#include "System/Exception.h"
#include "Engine/SceneObject.h"

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Screen.h"
#include "Engine/Transform.h"

namespace Engine {

namespace {
float DivideOrZero(float value, float by) { return by == 0.0F ? 0.0F : value / by; }

// The tangent of half the angle, taken again only when the angle changes: every projection asks
// for it, with the same angle nearly always.
float TanOfHalf(float degrees) {
    // NaN equals nothing, so the first call on each thread always computes. Thread-local storage
    // lets threads project without sharing the pair.
    thread_local float angle = std::numeric_limits<float>::quiet_NaN();
    thread_local float tangent = 0.0F;
    if (!(angle == degrees)) {
        tangent = Mathf::Tan(degrees * Mathf::Deg2Rad * 0.5F);
        angle = degrees;
    }
    return tangent;
}
} // namespace

namespace {
// Every camera that exists, so that finding the main one (asked for every frame) looks at cameras
// only and not at every object of the loaded scenes.
std::vector<Camera*>& LiveCameras() {
    // Built on first use, so a camera constructed during static initialisation already finds the
    // list ready.
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

Camera::Camera() { LiveCameras().push_back(this); }

// A field left out of this list starts at its default in the copy, as _commandBuffers does. The
// copy shares the target texture and carries on the render count.
Camera::Camera(const Camera& other) : Cloneable(other), _fieldOfView(other._fieldOfView), _aspect(other._aspect),
    _nearClipPlane(other._nearClipPlane), _farClipPlane(other._farClipPlane), _orthographic(other._orthographic),
    _orthographicSize(other._orthographicSize), _rect(other._rect), _targetTexture(other._targetTexture),
    _renderCount(other._renderCount), _lastRenderTarget(other._lastRenderTarget) {
    LiveCameras().push_back(this);
}

Camera::~Camera() {
    auto& cameras = LiveCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Camera* Camera::Main() {
    // The one a walk over the findable objects in creation (instance id) order would meet first.
    // The cheap checks first: most cameras are not tagged as the main one.
    static const std::string tag(MainCameraTag);
    Camera* main = nullptr;
    for (Camera* camera : LiveCameras()) {
        // Only a lower instance id can replace the current pick, so the order of the registry does
        // not matter: with id 7 held, 9 is skipped before its tag is compared and 3 goes on to the
        // checks.
        if (main != nullptr && camera->InstanceId() > main->InstanceId()) continue;
        const Engine::SceneObject* owner = camera->SceneObject();
        if (owner == nullptr || !owner->CompareTag(tag) || !camera->IsActiveAndEnabled()) continue;
        if (EngineCore::IsFindable(owner) && owner->ActiveInHierarchy()) main = camera;
    }
    return main;
}

// An aspect that was set wins over the pixel rect. Otherwise a full rect on a 1920x1080 screen
// gives about 1.78, and a left half of it about 0.89.
float Camera::Aspect() const {
    if (_aspect) return *_aspect;
    const Engine::Rect pixels = PixelRect();
    return pixels.height == 0.0F ? 1.0F : pixels.width / pixels.height;
}

void Camera::SetViewportRect(const Engine::Rect& rect) {
    const float xMin = Mathf::Clamp01(rect.x);
    const float yMin = Mathf::Clamp01(rect.y);
    const float xMax = Mathf::Clamp01(rect.XMax());
    const float yMax = Mathf::Clamp01(rect.YMax());
    _rect = Engine::Rect(xMin, yMin, Mathf::Max(0.0F, xMax - xMin), Mathf::Max(0.0F, yMax - yMin));
}

Engine::Rect Camera::PixelRect() const {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    return Engine::Rect(_rect.x * width, _rect.y * height, _rect.width * width, _rect.height * height);
}

// Stored as fractions of the screen, so the pixel size does not survive a resize: 960 pixels on a
// 1920 wide screen become 0.5, which reads back as 640 on a 1280 wide one.
void Camera::SetPixelRect(const Engine::Rect& pixels) {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    SetViewportRect(Engine::Rect(pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height));
}

void Camera::Render() {
    ++_renderCount;
    // Captures the target as it is now; a later SetTargetTexture leaves this record alone.
    _lastRenderTarget = _targetTexture ? Ref<RenderTexture>(_targetTexture.get()) : Ref<RenderTexture>();
}

int Camera::PixelWidth() const { return static_cast<int>(PixelRect().width); }
int Camera::PixelHeight() const { return static_cast<int>(PixelRect().height); }

Vector3 Camera::ToCameraSpace(const Vector3& world) const {
    const Engine::Transform* t = Transform();
    // The position is subtracted before rotating, so that the camera is the pivot; FromCameraSpace
    // undoes both steps in the opposite order.
    return Quaternion::Inverse(t->Rotation()) * (world - t->Position());
}

Vector3 Camera::FromCameraSpace(const Vector3& local) const {
    const Engine::Transform* t = Transform();
    return t->Position() + t->Rotation() * local;
}

Vector2 Camera::HalfExtents() const {
    // The perspective value is for depth 1, so callers multiply it by the depth: 60 degrees give a
    // half height of about 0.577, which is 5.77 at depth 10.
    const float halfHeight = _orthographic ? _orthographicSize : TanOfHalf(_fieldOfView);
    return Vector2(halfHeight * Aspect(), halfHeight);
}

// The near and far planes are absent because WorldToScreenPoint does not use them. Aspect is
// listed beside the pixel rect because it can be set independently of it.
CameraProjectionState ProjectionStateOf(const Camera& camera) {
    const Engine::Transform* t = camera.Transform();
    const Vector3 position = t->Position();
    const Quaternion rotation = t->Rotation();
    const Engine::Rect pixels = camera.PixelRect();
    return CameraProjectionState{{position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w,
                                  camera.FieldOfView(), camera.Orthographic() ? 1.0F : 0.0F, camera.OrthographicSize(),
                                  camera.Aspect(), pixels.x, pixels.y, pixels.width, pixels.height}};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = ToCameraSpace(world);
    const Vector2 half = HalfExtents();
    float ndcX = 0.0F;
    float ndcY = 0.0F;
    if (_orthographic) {
        ndcX = DivideOrZero(local.x, half.x);
        ndcY = DivideOrZero(local.y, half.y);
    } else if (local.z != 0.0F) {
        // A negative depth mirrors the point through the centre: with half.x 1, local x 1 lands at
        // viewport x 0.75 for z 2 but at 0.25 for z -2. Callers have to look at the returned z to
        // tell the two apart.
        ndcX = DivideOrZero(local.x, local.z * half.x);
        ndcY = DivideOrZero(local.y, local.z * half.y);
    }
    return Vector3((ndcX + 1.0F) * 0.5F, (ndcY + 1.0F) * 0.5F, local.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector2 half = HalfExtents();
    const float ndcX = viewport.x * 2.0F - 1.0F;
    const float ndcY = viewport.y * 2.0F - 1.0F;
    // A perspective view widens with depth, so at z 0 every viewport point falls on the camera's
    // own position; an orthographic view keeps its width.
    const float depthScale = _orthographic ? 1.0F : viewport.z;
    return FromCameraSpace(Vector3(ndcX * half.x * depthScale, ndcY * half.y * depthScale, viewport.z));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Engine::Rect pixels = PixelRect();
    return Vector3(DivideOrZero(screen.x - pixels.x, pixels.width), DivideOrZero(screen.y - pixels.y, pixels.height),
                   screen.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Engine::Rect pixels = PixelRect();
    return Vector3(pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z);
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector2 half = HalfExtents();
    const float ndcX = viewport.x * 2.0F - 1.0F;
    const float ndcY = viewport.y * 2.0F - 1.0F;
    if (_orthographic) {
        const Vector3 origin = FromCameraSpace(Vector3(ndcX * half.x, ndcY * half.y, _nearClipPlane));
        return Ray(origin, Transform()->Forward());
    }
    // With z at 1, scaling by the near distance puts the origin exactly on the near plane. The
    // direction is rotated only, since adding the position would bend it.
    const Vector3 direction(ndcX * half.x, ndcY * half.y, 1.0F);
    const Vector3 origin = FromCameraSpace(direction * _nearClipPlane);
    return Ray(origin, Transform()->Rotation() * direction);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

} // namespace Engine

namespace Engine {

void Camera::AddCommandBuffer(CameraEvent stage, std::shared_ptr<CommandBuffer> buffer) {
    // Rejected here, so GetCommandBuffers never hands out a null entry.
    if (buffer == nullptr) throw System::ArgumentNullException::ForParameter("buffer");
    _commandBuffers.emplace_back(stage, std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent stage, const std::shared_ptr<CommandBuffer>& buffer) {
    // Matches by stage and pointer: a buffer added twice at this stage loses both entries, while
    // its entries at other stages stay.
    std::erase_if(_commandBuffers, [&](const auto& entry) { return entry.first == stage && entry.second == buffer; });
}

std::vector<std::shared_ptr<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent stage) const {
    std::vector<std::shared_ptr<CommandBuffer>> buffers;
    for (const auto& [at, buffer] : _commandBuffers) {
        if (at == stage) buffers.push_back(buffer);
    }
    return buffers;
}

} // namespace Engine
