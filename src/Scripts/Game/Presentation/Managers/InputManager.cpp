/*
 * Answers touch, hit-test and interaction questions from the device input, a queue of simulated
 * touches, the UI module's current raycasts and physics casts from the main camera. The static
 * functions share one state: an eating read removes the head of the queue, and a world pick
 * overwrites the common hit buffer. RaycastWorldUnderPointer has to run before the sorted hits and
 * their count are read. The instance remembers the wanted interaction filter and a disable count,
 * and pushes the filter that results to the registered behaviour.
 */
#include "Scripts/Game/Presentation/Managers/InputManager.h"

#include <utility>

#include "Engine/Screen.h"
#include "Engine/UI/EventSystem.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Presentation::Managers {

namespace {

struct SharedInput {
    std::deque<Engine::Touch> simulatedTouches;
    std::array<Engine::RaycastHit, InputManager::CachedHitCapacity> cachedHit{};
    // Written by RaycastWorldUnderPointer alone; the other picks keep their count in a local.
    int cachedHitCount = 0;
};

// The function-local static is built on first use, so the state exists even for a caller that runs
// during static initialisation.
SharedInput& Shared() {
    static SharedInput state;
    return state;
}

// A null on either side is no match, so callers may pass an unresolved hit or a missing target
// without checking first.
bool BelongsTo(const Engine::SceneObject* hit, const Engine::SceneObject* object) {
    return hit != nullptr && object != nullptr && hit->Transform()->IsChildOf(object->Transform());
}

Engine::Ray PointerRay(const Engine::Camera& camera, const Engine::Vector2& screenPoint) {
    return camera.ScreenPointToRay(Engine::Vector3(screenPoint.x, screenPoint.y, 0.0F));
}

} // namespace

InputManager::InputManager() : InputManager(ContextServices()) {}

InputManager::InputManager(PresentationServices& services) : _services(&services) {}

std::deque<Engine::Touch>& InputManager::SimulatedTouches() { return Shared().simulatedTouches; }

void InputManager::SetSimulatedTouches(std::deque<Engine::Touch> touches) {
    Shared().simulatedTouches = std::move(touches);
}

std::array<Engine::RaycastHit, InputManager::CachedHitCapacity>& InputManager::CachedHit() {
    return Shared().cachedHit;
}

int InputManager::CachedHitCount() noexcept { return Shared().cachedHitCount; }

int InputManager::TouchCount() { return SimulatedTouches().empty() ? Engine::Input::TouchCount() : 1; }

Engine::Touch InputManager::GetTouch(int id, bool eatTouch) {
    std::deque<Engine::Touch>& queue = SimulatedTouches();
    if (queue.empty() || id >= 1) return Engine::Input::GetTouch(id);
    // Taken as a copy, because pop_front destroys the element that front refers to.
    Engine::Touch touch = queue.front();
    if (eatTouch) queue.pop_front();
    return touch;
}

// Consumes one simulated touch per call: with three queued, three calls return one touch each and
// the fourth reads the device.
std::vector<Engine::Touch> InputManager::Touches() {
    if (SimulatedTouches().empty()) return Engine::Input::Touches();
    return {GetTouch(0, true)};
}

CV3StandaloneInputModule* InputManager::GameModule() {
    Engine::EventSystem* system = Engine::EventSystem::Current();
    if (system == nullptr) return nullptr;
    // Gives null when another kind of input module is current; the UI tests then answer false or
    // null.
    return dynamic_cast<CV3StandaloneInputModule*>(system->CurrentInputModule());
}

// Reads the raycasts the module already holds and casts nothing itself. One hit on the UI layer is
// enough, wherever it stands in the list.
bool InputManager::IsPointerOverUi() {
    const CV3StandaloneInputModule* module = GameModule();
    if (module == nullptr) return false;
    for (const Engine::RaycastResult& hit : module->CurrentRaycasts()) {
        const Engine::SceneObject* object = hit.gameObject.Get();
        if (object != nullptr && object->Layer() == UILayer) return true;
    }
    return false;
}

bool InputManager::IsObjectUnderPoint(const Engine::SceneObject* object) {
    const CV3StandaloneInputModule* module = GameModule();
    if (module == nullptr) return false;
    for (const Engine::RaycastResult& hit : module->CurrentRaycasts()) {
        if (BelongsTo(hit.gameObject.Get(), object)) return true;
    }
    return false;
}

bool InputManager::IsObjectUnderCustomPoint(const Engine::Vector2& screenPoint, const Engine::SceneObject* object) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return false;
    const int count =
        Engine::Physics::RaycastNonAlloc(PointerRay(*camera, screenPoint), CachedHit(), RaycastDistance, RaycastMask);
    if (count == 0) return false;
    const Engine::Collider* first = CachedHit()[0].collider;
    return first != nullptr && BelongsTo(first->SceneObject(), object);
}

void InputManager::RaycastWorldUnderPointer() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return;
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    std::array<Engine::RaycastHit, CachedHitCapacity>& hits = CachedHit();
    const int count =
        Engine::Physics::RaycastNonAlloc(PointerRay(*camera, {mouse.x, mouse.y}), hits, RaycastDistance, RaycastMask);
    Shared().cachedHitCount = count;
    // Stable insertion sort, nearest first: equal distances keep the query's order.
    for (int i = 1; i < count; ++i) {
        const Engine::RaycastHit entry = hits[static_cast<std::size_t>(i)];
        int j = i - 1;
        // The strict comparison is what keeps the sort stable. Distances 5, 2a, 2b become 2a, 5,
        // 2b and then 2a, 2b, 5: 2b moves past 5 but stops at its equal.
        while (j >= 0 && hits[static_cast<std::size_t>(j)].distance > entry.distance) {
            hits[static_cast<std::size_t>(j + 1)] = hits[static_cast<std::size_t>(j)];
            --j;
        }
        hits[static_cast<std::size_t>(j + 1)] = entry;
    }
}

const Engine::SceneObject* InputManager::NearestUIHit() {
    const CV3StandaloneInputModule* module = GameModule();
    if (module == nullptr) return nullptr;
    const Engine::RaycastResult* nearest = nullptr;
    for (const Engine::RaycastResult& hit : module->CurrentRaycasts()) {
        // Hits whose object no longer resolves are passed over, so they cannot win on distance and
        // hide a live object behind them.
        if (hit.gameObject.Get() == nullptr) continue;
        if (nearest == nullptr || hit.distance < nearest->distance) nearest = &hit;
    }
    return nearest != nullptr ? nearest->gameObject.Get() : nullptr;
}

// Casts anew and overwrites the shared buffer, so hits needed from an earlier cast must be read
// before this call.
const Engine::SceneObject* InputManager::PickFirst(const Engine::Vector2& screenPoint) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return nullptr;
    const int count =
        Engine::Physics::RaycastNonAlloc(PointerRay(*camera, screenPoint), CachedHit(), RaycastDistance, RaycastMask);
    if (count == 0 || CachedHit()[0].collider == nullptr) return nullptr;
    return CachedHit()[0].collider->SceneObject();
}

// A mouse press answers first and leaves the simulated queue alone. Otherwise the head touch is
// removed whatever its phase, so a following IsTouchJustEnded looks at the next one.
bool InputManager::IsTouchJustBegan() const {
    if (Engine::Input::GetMouseButtonDown(0)) return true;
    if (TouchCount() == 0) return false;
    return GetTouch(0, true).phase == Engine::TouchPhase::Began;
}

bool InputManager::IsTouchJustEnded() const {
    if (Engine::Input::GetMouseButtonUp(0)) return true;
    if (TouchCount() == 0) return false;
    return GetTouch(0, true).phase == Engine::TouchPhase::Ended;
}

bool InputManager::IsTouchActiveAndMoved(int touchNumber) const {
    if (touchNumber >= Engine::Input::TouchCount()) return false;
    return GetTouch(touchNumber, true).phase == Engine::TouchPhase::Moved;
}

// The touch test comes first and may consume a simulated touch even when the answer is false; the
// UI hits are examined only after a touch began.
bool InputManager::IsTouchOverUi() const { return IsTouchJustBegan() && IsPointerOverUi(); }

bool InputManager::IsReleaseOverUi() const {
    // Evaluated before the selection is known, so a simulated touch is consumed even when nothing
    // is selected.
    const bool ended = IsTouchJustEnded();
    const Engine::EventSystem* system = Engine::EventSystem::Current();
    const Engine::SceneObject* selected = system != nullptr ? system->CurrentSelectedGameObject() : nullptr;
    return selected != nullptr && selected->Layer() == UILayer && ended;
}

bool InputManager::IsAllPopupsClosed() const { return Require(_services->NewPopups).Peek() == nullptr; }

bool InputManager::IsWorldObjectSelectable(const Engine::PointerEventData& eventData) const {
    const float threshold = ClickThreshold();
    // Compares squares to avoid a root. On a screen 1000 wide the threshold is 20, squared 400: a
    // move of (12, 15) gives 369 and is still a click, while (12, 16) gives exactly 400 and is
    // not.
    return (eventData.pressPosition - eventData.position).SqrMagnitude() < threshold * threshold;
}

float InputManager::ClickThreshold() const {
    return ClickThresholdPercent * static_cast<float>(Engine::Screen::Width());
}

void InputManager::FilterInteraction(const Engine::Ref<Engine::SceneObject>& go1,
                                     const Engine::Ref<Engine::SceneObject>& go2, bool allowDrag) {
    // Stored even while interactions are disabled, so EnableUserInteractions can apply the latest
    // filter later; the behaviour is told at once only when no disable is in force.
    _userInteractionFilteredToGo1 = go1;
    _userInteractionFilteredToGo2 = go2;
    _allowDrag = allowDrag;
    if (_userInteractionDisabledCount < 1) {
        if (InputManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->FilterInteraction(go1, go2, allowDrag);
    }
}

// Goes through FilterInteraction, so clearing during a disable changes what will be restored and
// does not lift the disable.
void InputManager::ClearInteractionFilter() { FilterInteraction(nullptr, nullptr, true); }

void InputManager::DisableUserInteractions() {
    ++_userInteractionDisabledCount;
    if (_userInteractionDisabledCount < 1) return;
    if (InputManagerBehaviour* behaviour = ActiveBehaviour()) {
        // Replaces the filter on the behaviour only; the remembered objects and drag flag stay as
        // they were for the restore.
        behaviour->FilterInteraction(behaviour->SceneObject(), nullptr, false);
    }
}

// Each disable needs its own enable. After two disables the first call lowers the count from 2 to
// 1 and returns; the second reaches 0 and puts the remembered filter back.
void InputManager::EnableUserInteractions() {
    --_userInteractionDisabledCount;
    if (_userInteractionDisabledCount > 0) return;
    if (InputManagerBehaviour* behaviour = ActiveBehaviour()) {
        behaviour->FilterInteraction(_userInteractionFilteredToGo1, _userInteractionFilteredToGo2, _allowDrag);
    }
}

InputManagerBehaviour& InputManager::RequireBehaviour() const { return Require(ActiveBehaviour()); }

bool InputManager::IsInteractionFilterActive() const {
    return Require(RequireBehaviour().InputModule()).IsInteractionFilterActive();
}

bool InputManager::IsObjectInteractable(const Engine::SceneObject* object) const {
    return Require(RequireBehaviour().InputModule()).IsObjectInteractable(object);
}

bool InputManager::IsDragging() const { return Require(RequireBehaviour().InputModule()).IsDragging(); }

int InputManager::CurrentInputEventId() const { return RequireBehaviour().CurrentInputEventId(); }

bool InputManager::InteractionsBlocked() const { return RequireBehaviour().InteractionsBlocked(); }

void InputManager::SetInteractionsBlocked(bool blocked) { RequireBehaviour().SetInteractionsBlocked(blocked); }

// Does nothing without a behaviour, unlike the queries above, which require one.
void InputManager::CancelDragging() {
    if (InputManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->CancelDragging();
}

void InputManager::Dispose() {
    ManagerBase::Dispose();
    // The queue outlives this manager because it is process-wide; touches left in it would be read
    // by whoever asks next.
    SimulatedTouches().clear();
    CancelDragging();
}

} // namespace Game::Presentation::Managers
