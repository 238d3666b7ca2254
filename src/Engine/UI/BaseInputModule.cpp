/*
 * Turns pointer state into enter, exit, drag and pointer-up events for UI objects. The
 * PointerEventData kept per pointer id carries everything from frame to frame: the entered object,
 * the hovered chain, the press and the drag. ProcessMove and ProcessDrag read and update that
 * data, and both do so through Ref handles, since an event handler may destroy the objects
 * involved. ClearSelection ends all hovering, drops the data and clears the selected object.
 */
#include "Engine/UI/BaseInputModule.h"

#include <algorithm>

#include "Engine/Cursor.h"
#include "Engine/Input/Input.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/EventSystem.h"

namespace Engine {

namespace {

Engine::SceneObject* ParentObject(Engine::SceneObject* object) {
    Transform* parent = object->Transform()->Parent();
    return parent != nullptr ? parent->SceneObject() : nullptr;
}

// Tests each ancestor of a, nearest first, against b's whole chain. Both objects count as their
// own ancestors, so a parent and its child give the parent; objects under different roots give
// null.
Engine::SceneObject* FindCommonRoot(Engine::SceneObject* a, Engine::SceneObject* b) {
    if (a == nullptr || b == nullptr) return nullptr;
    for (Engine::SceneObject* x = a; x != nullptr; x = ParentObject(x)) {
        for (Engine::SceneObject* y = b; y != nullptr; y = ParentObject(y)) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

bool ShouldStartDrag(const Vector2& pressPos, const Vector2& currentPos, float threshold, bool useDragThreshold) {
    if (!useDragThreshold) return true;
    // Comparing squares avoids a square root. With threshold 10, a move of (6, 8) gives 100 >= 100
    // and starts the drag.
    return (pressPos - currentPos).SqrMagnitude() >= threshold * threshold;
}

} // namespace

EventSystem* BaseInputModule::EventSystem() const {
    Engine::SceneObject* owner = SceneObject();
    return owner != nullptr ? owner->GetComponent<Engine::EventSystem>() : nullptr;
}

// The list's order decides the winner, so candidates must already be sorted front first. An
// invalid (default) result means nothing was hit.
RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    for (const RaycastResult& candidate : candidates) {
        if (candidate.IsValid()) return candidate;
    }
    return {};
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, Engine::SceneObject* newEnterTarget) {
    if (newEnterTarget == nullptr || data.pointerEnter.Get() == nullptr) {
        // Iterates over a copy, because an exit handler may lead to changes in data.hovered.
        // Objects that are gone by their turn are skipped.
        const std::vector<Ref<Engine::SceneObject>> hovered = data.hovered;
        for (const auto& object : hovered) {
            if (Engine::SceneObject* live = object.Get()) ExecutePointerExit(*live, data);
        }
        data.hovered.clear();
        if (newEnterTarget == nullptr) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnterTarget) return;
    // When nothing was entered before, the common root is null and the enter walk below climbs to
    // the top of the hierarchy. Otherwise shared ancestors get no event: moving from A/B/C to A/D
    // exits C and B, enters D, and leaves A hovered throughout.
    Engine::SceneObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnterTarget);
    if (Engine::SceneObject* old = data.pointerEnter.Get()) {
        for (Engine::SceneObject* t = old; t != nullptr && t != commonRoot; t = ParentObject(t)) {
            ExecutePointerExit(*t, data);
            std::erase(data.hovered, Ref<Engine::SceneObject>(t));
        }
    }
    data.pointerEnter = newEnterTarget;
    for (Engine::SceneObject* t = newEnterTarget; t != nullptr && t != commonRoot; t = ParentObject(t)) {
        ExecutePointerEnter(*t, data);
        data.hovered.emplace_back(t);
    }
}

bool PointerInputModule::MouseState::AnyPressesThisFrame() const {
    return std::any_of(std::begin(_buttons), std::end(_buttons),
                       [](const MouseButtonEventData& b) { return b.PressedThisFrame(); });
}

bool PointerInputModule::MouseState::AnyReleasesThisFrame() const {
    return std::any_of(std::begin(_buttons), std::end(_buttons),
                       [](const MouseButtonEventData& b) { return b.ReleasedThisFrame(); });
}

const PointerInputModule::MouseButtonEventData& PointerInputModule::MouseState::GetButtonState(
    InputButton button) const {
    // The button's enum value is the array index, so it must lie in 0 to 2; nothing checks it.
    return _buttons[static_cast<int>(button)];
}

void PointerInputModule::MouseState::SetButtonState(InputButton button, FramePressState state, PointerEventData* data) {
    _buttons[static_cast<int>(button)] = {state, data};
}

// The map owns the data, so the pointer handed out stays good until ClearSelection empties the
// map. A false result has two meanings: the data already existed, or it is absent and data is
// null.
bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
    auto it = m_PointerData.find(id);
    if (it == m_PointerData.end()) {
        if (!create) {
            data = nullptr;
            return false;
        }
        auto created = std::make_unique<PointerEventData>();
        created->pointerId = id;
        data = created.get();
        m_PointerData.emplace(id, std::move(created));
        return true;
    }
    data = it->second.get();
    return false;
}

PointerInputModule::FramePressState PointerInputModule::StateForMouseButton(int button) {
    const bool pressed = Input::GetMouseButtonDown(button);
    const bool released = Input::GetMouseButtonUp(button);
    // Both edges can fall in one frame on a quick click; testing this first keeps the release from
    // being lost.
    if (pressed && released) return FramePressState::PressedAndReleased;
    if (pressed) return FramePressState::Pressed;
    if (released) return FramePressState::Released;
    return FramePressState::NotChanged;
}

void PointerInputModule::ProcessMove(PointerEventData& pointerEvent) {
    // A locked cursor counts as being over nothing, so whatever was hovered receives its exit.
    Engine::SceneObject* target =
        Cursor::LockState() == CursorLockMode::Locked ? nullptr : pointerEvent.pointerCurrentRaycast.gameObject.Get();
    HandlePointerExitAndEnter(pointerEvent, target);
}

void PointerInputModule::ProcessDrag(PointerEventData& pointerEvent) {
    if (!pointerEvent.IsPointerMoving() || Cursor::LockState() == CursorLockMode::Locked) return;
    Engine::SceneObject* drag = pointerEvent.pointerDrag.Get();
    if (drag == nullptr) return;
    const Engine::EventSystem* system = EventSystem();
    const float threshold = system != nullptr ? static_cast<float>(system->PixelDragThreshold()) : 10.0F;
    // The begin event is sent once per drag, and the first drag event follows in the same call.
    // Without useDragThreshold, the first moving frame is enough.
    if (!pointerEvent.dragging &&
        ShouldStartDrag(pointerEvent.pressPosition, pointerEvent.position, threshold, pointerEvent.useDragThreshold)) {
        ExecuteBeginDrag(*drag, pointerEvent);
        pointerEvent.dragging = true;
    }
    if (!pointerEvent.dragging) return;
    // When the dragged object is not the pressed one, such as a scroll area dragged by a button
    // inside it, the pressed object gets its pointer-up now and the click is cancelled.
    if (pointerEvent.pointerPress.Get() != drag) {
        if (Engine::SceneObject* press = pointerEvent.pointerPress.Get()) ExecutePointerUp(*press, pointerEvent);
        pointerEvent.eligibleForClick = false;
        pointerEvent.pointerPress = nullptr;
        pointerEvent.rawPointerPress = nullptr;
    }
    // Read again from the handle, since the begin or pointer-up handlers may have destroyed the
    // object or cleared the drag.
    if (Engine::SceneObject* live = pointerEvent.pointerDrag.Get()) ExecuteDrag(*live, pointerEvent);
}

void PointerInputModule::ClearSelection() {
    // Exits must go out before the clear, which frees the data. Pointers obtained earlier from
    // GetPointerData, including those stored in a MouseState, dangle afterwards.
    for (auto& [id, data] : m_PointerData) HandlePointerExitAndEnter(*data, nullptr);
    m_PointerData.clear();
    if (Engine::EventSystem* system = EventSystem()) system->SetSelectedGameObject(nullptr);
}

// The selection survives only if the object under the pointer resolves to the selected object as
// its select handler. With no handler found, an existing selection is cleared.
void PointerInputModule::DeselectIfSelectionChanged(Engine::SceneObject* currentOverGo, BaseEventData&) {
    Engine::SceneObject* selectHandler = GetEventHandler(PointerEntry::Select, currentOverGo);
    Engine::EventSystem* system = EventSystem();
    if (system != nullptr && selectHandler != system->CurrentSelectedGameObject()) {
        system->SetSelectedGameObject(nullptr);
    }
}

} // namespace Engine
