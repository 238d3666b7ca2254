/*
 * Moves the carrying object along two input paths. Update polls the keys each frame and, once
 * camera and canvas are known, attaches three pointer handlers to the canvas. From then on a press
 * stores the pointer's screen position, and each drag turns the stored and the new position into
 * ground points, shifts the object by their difference and stores the new position for the next
 * drag.
 */
#include "Scripts/Game/Presentation/City/GridInput/CameraControl.h"

#include "Engine/Input/Input.h"
#include "Engine/Math/Ray.h"
#include "Engine/Object.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "System/Delegate.h"

namespace Game::Presentation::City::GridInput {

namespace {

Engine::Vector3 PointerOf(const Engine::PointerEventData& data) {
    return Engine::Vector3(data.position.x, data.position.y, 0.0F);
}

} // namespace

// Start comes before the first Update, which attaches the pointer handlers, so the plane is set
// before the first drag they deliver.
void CameraControl::Start() { _plane = Engine::Plane(Engine::Vector3(0.0F, 1.0F, 0.0F), 0.0F); }

void CameraControl::Update() {
    if (!_camera) _camera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    if (!MainCanvas) MainCanvas = Engine::Ref<Engine::Canvas>(Engine::Object::FindObjectOfType<Engine::Canvas>());
    if (!_camera || !MainCanvas) return;
    if (!_eventTriggerInitialized) InitializeClickEventTriggers();
    CheckCameraScope();
    CheckCameraRotation();
}

void CameraControl::UpdateCamera() {
    CheckCameraScope();
    CheckCameraRotation();
}

void CameraControl::CheckCameraScope() {
    const float step = _speed * Engine::Time::DeltaTime();
    if (Engine::Input::GetKey(Engine::KeyCode::Q)) Transform()->Translate(Transform()->Forward() * step, Engine::Space::World);
    if (Engine::Input::GetKey(Engine::KeyCode::E)) Transform()->Translate(-Transform()->Forward() * step, Engine::Space::World);
}

// The pivot is the object's own position, so only its heading changes, not its place. A frame of
// 0.02 seconds turns it by 0.4 degrees.
void CameraControl::CheckCameraRotation() {
    const float step = RotationDegreesPerSecond * Engine::Time::DeltaTime();
    const Engine::Vector3 up(0.0F, 1.0F, 0.0F);
    if (Engine::Input::GetKey(Engine::KeyCode::Z)) Transform()->RotateAround(Transform()->Position(), up, step);
    if (Engine::Input::GetKey(Engine::KeyCode::C)) Transform()->RotateAround(Transform()->Position(), up, -step);
}

void CameraControl::InitializeClickEventTriggers() {
    // Set before the work, so Update makes only one attempt: a second pass would add the three
    // entries again and every drag would be handled twice.
    _eventTriggerInitialized = true;
    Engine::Canvas* canvas = MainCanvas.Get();
    if (canvas == nullptr) throw System::NullReferenceException();
    Engine::EventTrigger* trigger = canvas->SceneObject()->GetComponent<Engine::EventTrigger>();
    // A trigger already on the canvas is shared, and its existing entries stay in place.
    if (trigger == nullptr) trigger = CreateEventTrigger();
    _eventTrigger = Engine::Ref<Engine::EventTrigger>(trigger);
    CreateEventTriggerEntry(Engine::EventTriggerType::PointerDown, &CameraControl::OnPointerClick);
    CreateEventTriggerEntry(Engine::EventTriggerType::PointerUp, &CameraControl::OnPointerRelease);
    CreateEventTriggerEntry(Engine::EventTriggerType::Drag, &CameraControl::OnDragging);
}

Engine::EventTrigger* CameraControl::CreateEventTrigger() {
    Engine::Canvas* canvas = MainCanvas.Get();
    if (canvas == nullptr) throw System::NullReferenceException();
    return canvas->SceneObject()->AddComponent<Engine::EventTrigger>();
}

void CameraControl::CreateEventTriggerEntry(Engine::EventTriggerType triggerType,
                                            void (CameraControl::*triggerCallback)(const Engine::PointerEventData&)) {
    Engine::EventTrigger* trigger = _eventTrigger.Get();
    if (trigger == nullptr) throw System::NullReferenceException();
    // The entry lives in the trigger's own list; fill it before adding another, since growth may
    // move the elements.
    Engine::EventTrigger::Entry& entry = trigger->triggers.emplace_back();
    entry.eventID = triggerType;
    // Tied to this component's life: a listener of a destroyed camera control is skipped.
    entry.callback.AddListener(Engine::EventTrigger::TriggerEvent::Listener::FromCallable(
        this, [this, triggerCallback](const Engine::PointerEventData& data) { (this->*triggerCallback)(data); }));
}

// Restarts the measurement at the press; otherwise the first drag would pan across the gap from
// where the last one ended.
void CameraControl::OnPointerClick(const Engine::PointerEventData& data) {
    _inMidDrag = false;
    _lastPanPosition = PointerOf(data);
}

void CameraControl::OnPointerRelease(const Engine::PointerEventData&) { _inMidDrag = false; }

void CameraControl::OnDragging(const Engine::PointerEventData& data) { CheckCameraPanMovement(PointerOf(data)); }

void CameraControl::CheckCameraPanMovement(const Engine::Vector3& inputPosition) {
    // The platforms built have no web player.
    if (Engine::Input::TouchSupported()) {
        HandleTouch(inputPosition);
    } else {
        PanCamera(inputPosition);
    }
}

void CameraControl::HandleTouch(const Engine::Vector3& inputPosition) {
    // A drag without a touch (a mouse on a touch device) has no touch 0 to read.
    if (Managers::InputManager::TouchCount() == 0) return;
    const Engine::Touch touch = Managers::InputManager::GetTouch(0);
    if (touch.phase == Engine::TouchPhase::Began) {
        _panFingerId = touch.fingerId;
    } else if (touch.fingerId == _panFingerId && touch.phase == Engine::TouchPhase::Moved) {
        // A drag that is not accepted leaves _lastPanPosition unchanged, so the next accepted one
        // covers the whole gap, still limited by the cap in PanCamera.
        PanCamera(inputPosition);
    }
}

void CameraControl::PanCamera(const Engine::Vector3& newPanPosition) {
    const Engine::Vector3 from = GetWorldPoint(_lastPanPosition);
    const Engine::Vector3 to = GetWorldPoint(newPanPosition);
    // Old minus new, so the ground seems to follow the pointer: from (10, 0, 4) to (13, 0, 4)
    // gives (-3, 0, 0). With a pan speed of 100 and a frame of 0.02 seconds the cap is 2, so the
    // object moves by (-2, 0, 0).
    Engine::Vector3 d = from - to;
    const float most = _panSpeed * Engine::Time::DeltaTime();
    if (d.Magnitude() > most) d = d.Normalized() * most;
    Transform()->Translate(d, Engine::Space::World);
    // Kept as a screen position because the ground point beneath it changes once the object has
    // moved. It advances even when the step was capped, so the cut-off remainder is dropped rather
    // than caught up later.
    _lastPanPosition = newPanPosition;
    _didCameraMove = true;
}

Engine::Vector3 CameraControl::GetWorldPoint(const Engine::Vector3& screenPosition) const {
    const Engine::Camera* camera = _camera.Get();
    if (camera == nullptr) throw System::NullReferenceException();
    const Engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    float enter = 0.0F;
    return _plane.Raycast(ray, enter) ? ray.GetPoint(enter) : Engine::Vector3::zero;
}

Engine::Vector3 CameraControl::GetWorldPointFromViewport(const Engine::Vector3& viewportPosition) const {
    const Engine::Camera* camera = _camera.Get();
    if (camera == nullptr) throw System::NullReferenceException();
    const Engine::Ray ray = camera->ViewportPointToRay(viewportPosition);
    float enter = 0.0F;
    return _plane.Raycast(ray, enter) ? ray.GetPoint(enter) : Engine::Vector3::zero;
}

} // namespace Game::Presentation::City::GridInput
