/*
 * Turns mouse, touch count, axis and button input into UI events once per Process call: first the
 * update event for the selected object, then navigation, then the pointer. Pointer handling rests
 * on GetMousePointerEventData, which rebuilds one cached state for the three mouse buttons;
 * presses, drags, hover effects and scrolling all read from it. An optional filter limits presses
 * and clicks to one or two object trees and can forbid dragging. Outside code can change the left
 * pointer through an importer or read it through an exporter.
 */
#include "Scripts/Game/Presentation/Managers/Behaviours/CV3StandaloneInputModule.h"

#include <cmath>

#include "Engine/Cursor.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/PointerPress.h"
#include "Engine/UI/Selectable.h"

namespace Game::Presentation::Managers {

using Engine::Input;
using Engine::InputButton;
using Engine::PointerEntry;
using Engine::PointerEventData;

namespace {

// Longest gap between two presses that still count as one click series, in seconds of unscaled
// time; a gap of exactly this length starts a new series.
constexpr float ClickCountWindow = 0.3F;
constexpr float MoveDeadZone = 0.6F;

// An object counts as inside a tree if it is the root or lies anywhere below it; a null on either
// side gives false.
bool IsSelfOrDescendant(const Engine::SceneObject* target, const Engine::SceneObject* root) {
    return target != nullptr && root != nullptr && target->Transform()->IsChildOf(root->Transform());
}

// Returns the first selectable that is active and enabled. Disabled ones are passed over, so they
// neither change the cursor nor receive global colours.
Engine::Selectable* EnabledSelectable(const Engine::SceneObject& object) {
    for (Engine::Selectable* selectable : object.GetComponents<Engine::Selectable>()) {
        if (selectable->IsActiveAndEnabled()) return selectable;
    }
    return nullptr;
}

// Compares whole colour bytes, so small float differences do not matter. Only an opaque 245, 245,
// 245 counts as untouched.
bool IsEngineDefault(const Engine::Color& color) {
    const Engine::Color32 bytes(color);
    return bytes.r == 245 && bytes.g == 245 && bytes.b == 245 && bytes.a == 255;
}

// Squared lengths are compared, which saves a root: with a dead zone of 0.6 the limit is 0.36. The
// move (0.5, 0.3) has 0.34 and gives None, while (0.5, 0.4) has 0.41 and gives Right. On a tie
// between the axes the vertical one wins, so (1, 1) gives Up.
Engine::MoveDirection DetermineMoveDirection(float x, float y, float deadZone) {
    if (Engine::Vector2(x, y).SqrMagnitude() < deadZone * deadZone) return Engine::MoveDirection::None;
    if (std::fabs(x) > std::fabs(y)) return x > 0.0F ? Engine::MoveDirection::Right : Engine::MoveDirection::Left;
    return y > 0.0F ? Engine::MoveDirection::Up : Engine::MoveDirection::Down;
}

// Gives the right and middle pointers the left one's position and raycast, which spares them
// raycasts of their own. The button is not copied; the caller sets it afterwards.
void CopyFromTo(const PointerEventData& from, PointerEventData& to) {
    to.position = from.position;
    to.delta = from.delta;
    to.scrollDelta = from.scrollDelta;
    to.pointerCurrentRaycast = from.pointerCurrentRaycast;
    to.pointerEnter = from.pointerEnter;
}

Engine::Vector2 MousePosition2D() {
    const Engine::Vector3 position = Input::MousePosition();
    return {position.x, position.y};
}

} // namespace

// Copies the settings, the filter and the importer. Running state such as the last mouse
// positions, the repeat time and the cursor flag is left out, so a copy does not continue a press
// or a repeat of the original.
CV3StandaloneInputModule::CV3StandaloneInputModule(const CV3StandaloneInputModule& other)
    : Cloneable(other), UiPointerInputImporter(other.UiPointerInputImporter),
      _interactableObject1(other._interactableObject1), _interactableObject2(other._interactableObject2),
      _isDragAllowed(other._isDragAllowed), _isDropAnywhereAllowed(other._isDropAnywhereAllowed),
      m_HorizontalAxis(other.m_HorizontalAxis), m_VerticalAxis(other.m_VerticalAxis),
      m_SubmitButton(other.m_SubmitButton), m_CancelButton(other.m_CancelButton),
      m_InputActionsPerSecond(other.m_InputActionsPerSecond),
      m_AllowActivationOnMobileDevice(other.m_AllowActivationOnMobileDevice),
      m_ScrollSensitivity(other.m_ScrollSensitivity), m_SelectableCursor(other.m_SelectableCursor),
      m_SelectableGlobalColors(other.m_SelectableGlobalColors) {}

// The returned function holds a Ref and not a bare this, so it can outlive the module and then
// returns null. Each call on a live module rebuilds the pointer state.
CV3StandaloneInputModule::PointerExporter CV3StandaloneInputModule::UiPointerInputExporter() {
    Engine::Ref<CV3StandaloneInputModule> self(this);
    return [self]() -> PointerEventData* {
        CV3StandaloneInputModule* module = self.Get();
        return module != nullptr ? module->PointerInputExporter() : nullptr;
    };
}

// Both drag flags follow allowDrag even when go1 is null. To lift the filter and bring dragging
// back, pass null objects together with allowDrag true.
void CV3StandaloneInputModule::FilterInteraction(const Engine::Ref<Engine::SceneObject>& go1,
                                                 const Engine::Ref<Engine::SceneObject>& go2, bool allowDrag) {
    _interactableObject1 = go1;
    _interactableObject2 = go2;
    _isDragAllowed = allowDrag;
    _isDropAnywhereAllowed = allowDrag;
}

bool CV3StandaloneInputModule::IsInteractionFilterActive() const { return _interactableObject1.Get() != nullptr; }

// A null target is allowed, so a press on empty space is still processed. The second object counts
// only while the first exists: with go1 null and go2 set there is no filter at all.
bool CV3StandaloneInputModule::IsObjectInteractable(const Engine::SceneObject* target) const {
    const Engine::SceneObject* first = _interactableObject1.Get();
    if (target == nullptr || first == nullptr) return true;
    if (IsSelfOrDescendant(target, first)) return true;
    const Engine::SceneObject* second = _interactableObject2.Get();
    if (second == nullptr) return false;
    return IsSelfOrDescendant(target, second);
}

// Not a plain query: it rebuilds the pointer state, with a new raycast, before it looks at the
// left button.
bool CV3StandaloneInputModule::IsDragging() {
    const MouseState& state = GetMousePointerEventData();
    const PointerEventData* left = state.GetButtonState(InputButton::Left).buttonData;
    return left != nullptr && left->pointerDrag.Get() != nullptr && left->dragging;
}

void CV3StandaloneInputModule::CancelDragging() {
    const MouseState& state = GetMousePointerEventData();
    PointerEventData* left = state.GetButtonState(InputButton::Left).buttonData;
    if (left == nullptr) return;
    if (Engine::SceneObject* drag = left->pointerDrag.Get(); drag != nullptr && left->dragging) {
        // The end-drag handler runs before the fields are cleared, so it still sees the drag it is
        // ending. With pointerDrag null afterwards, a later release sends no drop for it.
        Engine::ExecuteEndDrag(*drag, *left);
    }
    left->dragging = false;
    left->pointerDrag = nullptr;
}

PointerEventData* CV3StandaloneInputModule::PointerInputExporter() {
    return GetMousePointerEventData().GetButtonState(InputButton::Left).buttonData;
}

void CV3StandaloneInputModule::UpdateModule() {
    // The old position must be saved before the new one is read, or ShouldActivateModule would
    // never see the mouse move.
    m_LastMousePosition = m_MousePosition;
    m_MousePosition = MousePosition2D();
}

bool CV3StandaloneInputModule::IsModuleSupported() { return m_AllowActivationOnMobileDevice || Input::MousePresent(); }

// After the base class agrees, any single signal is enough: submit, cancel, either axis away from
// zero, mouse movement or a left press.
bool CV3StandaloneInputModule::ShouldActivateModule() {
    if (!PointerInputModule::ShouldActivateModule()) return false;
    bool shouldActivate = Input::GetButtonDown(m_SubmitButton);
    shouldActivate |= Input::GetButtonDown(m_CancelButton);
    shouldActivate |= !Engine::Mathf::Approximately(Input::GetAxisRaw(m_HorizontalAxis), 0.0F);
    shouldActivate |= !Engine::Mathf::Approximately(Input::GetAxisRaw(m_VerticalAxis), 0.0F);
    shouldActivate |= (m_MousePosition - m_LastMousePosition).SqrMagnitude() > 0.0F;
    shouldActivate |= Input::GetMouseButtonDown(0);
    return shouldActivate;
}

void CV3StandaloneInputModule::ActivateModule() {
    PointerInputModule::ActivateModule();
    // Both positions start equal, so movement from before the activation does not count as new
    // movement.
    m_MousePosition = MousePosition2D();
    m_LastMousePosition = m_MousePosition;
    Engine::EventSystem* system = EventSystem();
    if (system == nullptr) return;
    Engine::SceneObject* toSelect = system->CurrentSelectedGameObject();
    // An existing selection is kept; the event system's first object is used only when nothing is
    // selected.
    if (toSelect == nullptr) toSelect = system->FirstSelectedGameObject();
    system->SetSelectedGameObject(toSelect);
}

void CV3StandaloneInputModule::DeactivateModule() {
    PointerInputModule::DeactivateModule();
    ClearSelection();
}

// If the selected object uses the update event, as a text field might, navigation is skipped for
// this call. Submit and cancel are tried only when no handler has used the move event. The pointer
// is processed in every case.
void CV3StandaloneInputModule::Process() {
    const bool usedEvent = SendUpdateEventToSelectedObject();
    const Engine::EventSystem* system = EventSystem();
    if (system != nullptr && system->SendNavigationEvents() && !usedEvent) {
        if (!SendMoveEventToSelectedObject()) SendSubmitEventToSelectedObject();
    }
    ProcessMouseEvent();
}

bool CV3StandaloneInputModule::SendUpdateEventToSelectedObject() {
    Engine::EventSystem* system = EventSystem();
    Engine::SceneObject* selected = system != nullptr ? system->CurrentSelectedGameObject() : nullptr;
    if (selected == nullptr) return false;
    Engine::BaseEventData data;
    Engine::ExecuteUpdateSelected(*selected, data);
    return data.used;
}

bool CV3StandaloneInputModule::SendMoveEventToSelectedObject() {
    const float time = Engine::Time::UnscaledTime();
    const bool horizontalDown = Input::GetButtonDown(m_HorizontalAxis);
    const bool verticalDown = Input::GetButtonDown(m_VerticalAxis);
    // A fresh button press passes at once, while a held axis has to wait for m_NextAction.
    if (!horizontalDown && !verticalDown && !(m_NextAction < time)) return false;
    Engine::Vector2 move(Input::GetAxisRaw(m_HorizontalAxis), Input::GetAxisRaw(m_VerticalAxis));
    // A fresh press counts as full deflection: a raw axis value of 0.2 becomes 1 and so clears the
    // dead zone, which 0.2 alone would not.
    if (horizontalDown) move.x = move.x < 0.0F ? -1.0F : (move.x > 0.0F ? 1.0F : 0.0F);
    if (verticalDown) move.y = move.y < 0.0F ? -1.0F : (move.y > 0.0F ? 1.0F : 0.0F);
    Engine::AxisEventData axisData;
    axisData.moveVector = move;
    axisData.moveDir = DetermineMoveDirection(move.x, move.y, MoveDeadZone);
    if (!Engine::Mathf::Approximately(move.x, 0.0F) || !Engine::Mathf::Approximately(move.y, 0.0F)) {
        Engine::EventSystem* system = EventSystem();
        if (Engine::SceneObject* selected = system != nullptr ? system->CurrentSelectedGameObject() : nullptr) {
            Engine::ExecuteMove(*selected, axisData);
        }
    }
    // Sets the repeat rate, so the setting must be above zero: at 10 actions per second a held
    // axis is looked at again after 0.1 seconds. Unscaled time keeps this independent of the
    // game's time scale.
    m_NextAction = time + 1.0F / m_InputActionsPerSecond;
    return axisData.used;
}

bool CV3StandaloneInputModule::SendSubmitEventToSelectedObject() {
    Engine::EventSystem* system = EventSystem();
    Engine::SceneObject* selected = system != nullptr ? system->CurrentSelectedGameObject() : nullptr;
    if (selected == nullptr) return false;
    Engine::BaseEventData data;
    // Submit and cancel share one event object, and both are sent if both buttons go down in the
    // same frame.
    if (Input::GetButtonDown(m_SubmitButton)) Engine::ExecuteSubmit(*selected, data);
    if (Input::GetButtonDown(m_CancelButton)) Engine::ExecuteCancel(*selected, data);
    return data.used;
}

// Rebuilds the state of all three buttons and returns a reference to the cached member, so the
// next call overwrites what an earlier caller still holds. UI handlers that call IsDragging or the
// exporter cause such a rebuild in the middle of processing.
const CV3StandaloneInputModule::MouseState& CV3StandaloneInputModule::GetMousePointerEventData() {
    PointerEventData* left = nullptr;
    const bool created = GetPointerData(kMouseLeftId, left, true);
    left->Reset();
    const Engine::Vector2 mouse = MousePosition2D();
    // A new pointer starts at the mouse, so its first delta is zero and not a jump from the
    // origin.
    if (created) left->position = mouse;
    if (Engine::Cursor::LockState() == Engine::CursorLockMode::Locked) {
        // A locked cursor has no useful position, so the pointer is parked off the screen and does
        // not move.
        left->position = Engine::Vector2(-1.0F, -1.0F);
        left->delta = Engine::Vector2::zero;
    } else {
        // The delta is taken before the position is overwritten: from a stored (100, 50) to a
        // mouse at (104, 50) it is (4, 0). It counts from the previous rebuild.
        left->delta = mouse - left->position;
        left->position = mouse;
    }
    left->scrollDelta = Input::MouseScrollDelta();
    left->button = InputButton::Left;
    Engine::EventSystem::RaycastAll(*left, m_RaycastResultCache);
    left->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    // The list stays as it is: CurrentRaycasts reads it until the next rebuild.

    PointerEventData* right = nullptr;
    GetPointerData(kMouseRightId, right, true);
    right->Reset();
    CopyFromTo(*left, *right);
    right->button = InputButton::Right;

    PointerEventData* middle = nullptr;
    GetPointerData(kMouseMiddleId, middle, true);
    middle->Reset();
    CopyFromTo(*left, *middle);
    middle->button = InputButton::Middle;

    _mouseStateCached.SetButtonState(InputButton::Left, StateForMouseButton(0), left);
    _mouseStateCached.SetButtonState(InputButton::Right, StateForMouseButton(1), right);
    _mouseStateCached.SetButtonState(InputButton::Middle, StateForMouseButton(2), middle);

    // The importer may change the left pointer only after right and middle have been copied from
    // it, so its changes do not reach them. If it leaves the pointer without a hit object, the
    // raycast is repeated from the position it has set.
    if (UiPointerInputImporter) UiPointerInputImporter(*left);
    if (left->pointerCurrentRaycast.gameObject.Get() == nullptr) {
        Engine::EventSystem::RaycastAll(*left, m_RaycastResultCache);
        left->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
        m_RaycastResultCache.clear();
    }
    _mouseStateCached.SetButtonState(InputButton::Left, StateForMouseButton(0), left);
    return _mouseStateCached;
}

// Sends the frame's pointer events. The left button goes first and alone drives movement, cursor
// and colours; right and middle only press and drag.
void CV3StandaloneInputModule::ProcessMouseEvent() {
    const MouseState& state = GetMousePointerEventData();
    const MouseButtonEventData& left = state.GetButtonState(InputButton::Left);
    // A second finger cancels the press in every frame it is seen, also in frames that send
    // nothing else: a release after it must not click.
    if (Input::TouchCount() >= 2) _isPressDisabledAfterMiltiTouch = false;
    // Quiet frames end here. Movement and scrolling are read from the left pointer, whose position
    // and scroll values the others share.
    if (!state.AnyPressesThisFrame() && !state.AnyReleasesThisFrame() && !left.buttonData->IsPointerMoving() &&
        !left.buttonData->IsScrolling()) {
        return;
    }

    ProcessMousePress(left);
    ProcessMove(*left.buttonData);
    ProcessDrag(*left.buttonData);
    UpdateCursor(*left.buttonData);
    ApplyGlobalColors(*left.buttonData);

    const MouseButtonEventData& right = state.GetButtonState(InputButton::Right);
    ProcessMousePress(right);
    ProcessDrag(*right.buttonData);
    const MouseButtonEventData& middle = state.GetButtonState(InputButton::Middle);
    ProcessMousePress(middle);
    ProcessDrag(*middle.buttonData);

    // While a filter is active, scrolling is blocked everywhere, also over the allowed objects.
    if (IsInteractionFilterActive()) return;
    PointerEventData& leftData = *left.buttonData;
    if (!Engine::Mathf::Approximately(leftData.scrollDelta.SqrMagnitude(), 0.0F)) {
        // The scaled value is written back before sending, so handlers see it: a scroll of (0, 2)
        // with sensitivity 3 arrives as (0, 6).
        leftData.scrollDelta = leftData.scrollDelta * m_ScrollSensitivity;
        Engine::ExecuteHierarchy(PointerEntry::Scroll, leftData.pointerCurrentRaycast.gameObject.Get(), leftData);
    }
}

// Handles press and release of one button. A press needs an allowed target, but the clean-up after
// a release always runs, so a press cannot stay open because the pointer has left the allowed
// objects.
void CV3StandaloneInputModule::ProcessMousePress(const MouseButtonEventData& data) {
    PointerEventData& pointerEvent = *data.buttonData;
    Engine::SceneObject* target = pointerEvent.pointerCurrentRaycast.gameObject.Get();
    const bool interactable = IsObjectInteractable(target);

    if (data.PressedThisFrame() && interactable) {
        // Despite what the name suggests, true means that the release may still act on the press.
        // A second finger sets it to false, and only the next accepted press sets it back.
        _isPressDisabledAfterMiltiTouch = true;
        pointerEvent.eligibleForClick = true;
        pointerEvent.delta = Engine::Vector2::zero;
        pointerEvent.dragging = false;
        pointerEvent.useDragThreshold = true;
        pointerEvent.pressPosition = pointerEvent.position;
        pointerEvent.pointerPressRaycast = pointerEvent.pointerCurrentRaycast;
        Engine::BaseEventData selection;
        DeselectIfSelectionChanged(target, selection);

        Engine::SceneObject* newPressed = Engine::PressHandler(target);
        if (newPressed != nullptr) Engine::ExecutePointerDown(*newPressed, pointerEvent);
        const float time = Engine::Time::UnscaledTime();
        // Compared with lastPress before the new press is stored. Presses on one object at 10.0,
        // 10.2 and 10.4 seconds count 1, 2 and 3, because each gap is below 0.3 and clickTime
        // moves along with every press.
        if (newPressed != nullptr && newPressed == pointerEvent.lastPress.Get() &&
            time - pointerEvent.clickTime < ClickCountWindow) {
            ++pointerEvent.clickCount;
        } else {
            pointerEvent.clickCount = 1;
        }
        pointerEvent.clickTime = time;
        pointerEvent.SetPointerPress(newPressed);
        pointerEvent.rawPointerPress = target;

        // With dragging forbidden no drag object is recorded, so the release has nothing to drop
        // or end.
        if (_isDragAllowed) {
            pointerEvent.pointerDrag = Engine::GetEventHandler(PointerEntry::Drag, target);
            if (Engine::SceneObject* drag = pointerEvent.pointerDrag.Get()) {
                Engine::ExecuteInitializePotentialDrag(*drag, pointerEvent);
            }
        }
    }

    if (Input::TouchCount() >= 2) _isPressDisabledAfterMiltiTouch = false;

    if (data.ReleasedThisFrame()) {
        if (interactable && _isPressDisabledAfterMiltiTouch) {
            if (Engine::SceneObject* pressed = pointerEvent.pointerPress.Get()) {
                Engine::ExecutePointerUp(*pressed, pointerEvent);
            }
            // A click needs the same handler at press and release. Pressing button A and letting
            // go over button B gives A its pointer-up but no click.
            Engine::SceneObject* clickHandler = Engine::GetEventHandler(PointerEntry::Click, target);
            Engine::SceneObject* pressed = pointerEvent.pointerPress.Get();
            if (pressed != nullptr && pressed == clickHandler && pointerEvent.eligibleForClick) {
                Engine::ExecutePointerClick(*pressed, pointerEvent);
            } else if (pointerEvent.pointerDrag.Get() != nullptr) {
                Engine::ExecuteHierarchy(PointerEntry::Drop, target, pointerEvent);
            }
        } else if (_isDropAnywhereAllowed && pointerEvent.pointerDrag.Get() != nullptr) {
            Engine::ExecuteHierarchy(PointerEntry::Drop, target, pointerEvent);
        }

        // Clearing comes after the click and drop events, which need these fields. End-drag comes
        // after the drop, so the drag handler learns last that the drag is over.
        pointerEvent.eligibleForClick = false;
        pointerEvent.SetPointerPress(nullptr);
        pointerEvent.rawPointerPress = nullptr;
        if (Engine::SceneObject* drag = pointerEvent.pointerDrag.Get(); drag != nullptr && pointerEvent.dragging) {
            Engine::ExecuteEndDrag(*drag, pointerEvent);
        }
        pointerEvent.dragging = false;
        pointerEvent.pointerDrag = nullptr;

        // If the object under the pointer is not the one last entered, everything is exited first
        // and the new target entered, which brings the hover state up to date after the release.
        if (target != pointerEvent.pointerEnter.Get()) {
            HandlePointerExitAndEnter(pointerEvent, nullptr);
            HandlePointerExitAndEnter(pointerEvent, target);
        }
    }
}

void CV3StandaloneInputModule::UpdateCursor(const PointerEventData& data) {
    const CursorData* cursor = m_SelectableCursor.get();
    if (cursor == nullptr || !cursor->Active) return;
    bool overSelectable = false;
    for (const auto& hovered : data.hovered) {
        if (const Engine::SceneObject* object = hovered.Get(); object != nullptr && EnabledSelectable(*object)) {
            overSelectable = true;
            break;
        }
    }
    if (overSelectable) {
        // The flag remembers which cursor is set, so SetCursor is called only on a change and not
        // in every frame with pointer activity.
        if (!m_selectableCursorActive) {
            Engine::Cursor::SetCursor(cursor->Texture, cursor->Hotspot, Engine::CursorMode::Auto);
            m_selectableCursorActive = true;
        }
    } else if (m_selectableCursorActive) {
        Engine::Cursor::SetCursor(nullptr, Engine::Vector2::zero, Engine::CursorMode::Auto);
        m_selectableCursorActive = false;
    }
}

void CV3StandaloneInputModule::ApplyGlobalColors(const PointerEventData& data) {
    const SelectableGlobalColors* colors = m_SelectableGlobalColors.get();
    if (colors == nullptr || !colors->Active) return;
    for (const auto& hovered : data.hovered) {
        const Engine::SceneObject* object = hovered.Get();
        Engine::Selectable* selectable = object != nullptr ? EnabledSelectable(*object) : nullptr;
        if (selectable == nullptr) continue;
        Engine::ColorBlock block = selectable->Colors();
        // Only colours still at the engine default are replaced, each on its own: a selectable
        // with a custom highlight and a default selected colour keeps the first and gets the
        // global second.
        if (IsEngineDefault(block.highlightedColor)) block.highlightedColor = colors->Highlighted;
        if (IsEngineDefault(block.selectedColor)) block.selectedColor = colors->Selected;
        selectable->SetColors(block);
    }
}

} // namespace Game::Presentation::Managers
