#pragma once
// The one place through which the game reads touches and decides whether a tap belongs to the UI
// or to the world: the click test, the pointer-over-UI test, world picking under the pointer, and
// the interaction switches (a filter that limits presses to one or two objects, and a counted
// disable that leaves nothing interactable).
//
// SimulatedTouches is the entry for touches injected by code: while it holds touches, touch 0 is
// read from it (each read with eating removes one) and the touch count is 1. The queue and the
// world hit buffer are process-wide and shared by every caller; main thread only.
#include <array>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Physics.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/PointerEvents.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/InputManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"

namespace Game::Presentation {
struct PresentationServices;
}

namespace Game::Presentation::Managers {

class CV3StandaloneInputModule;

class InputManager final : public ManagerBase<InputManagerBehaviour>, public IInputManager {
public:
    QUARROWE_TYPE_NAME(InputManager, "Game.Presentation.Managers.InputManager");

    static constexpr int UILayer = 5;
    static constexpr int RaycastMask = 1;
    static constexpr float RaycastDistance = 1000.0F;
    static constexpr float ClickThresholdPercent = 0.02F;
    static constexpr std::size_t CachedHitCapacity = 8;

    // Reads its services from the presentation context.
    InputManager();
    explicit InputManager(PresentationServices& services);

    // Touch access.
    static std::deque<Engine::Touch>& SimulatedTouches();
    static void SetSimulatedTouches(std::deque<Engine::Touch> touches);
    static std::array<Engine::RaycastHit, CachedHitCapacity>& CachedHit();
    static int CachedHitCount() noexcept;
    static int TouchCount();
    // With an empty queue, or an id of 1 or more, the device's touch (ArgumentOutOfRangeException
    // when the device has no such touch); otherwise the head of the queue, removed when eatTouch.
    static Engine::Touch GetTouch(int id, bool eatTouch = true);
    static std::vector<Engine::Touch> Touches();
    static bool IsPointerOverUi();
    static bool IsObjectUnderPoint(const Engine::SceneObject* object);
    static bool IsObjectUnderCustomPoint(const Engine::Vector2& screenPoint, const Engine::SceneObject* object);
    static void RaycastWorldUnderPointer();

    // The T on the nearest world hit's collider or its parents; null without hits or such a T.
    template <class T>
    static T* GetFirstWorldObjectUnderPointer() {
        if (CachedHitCount() == 0) return nullptr;
        const Engine::Collider* collider = CachedHit()[0].collider;
        return collider != nullptr ? collider->SceneObject()->GetComponentInParent<T>() : nullptr;
    }
    // Among the game module's current UI hits, the nearest (the earlier on equal distances): the T
    // on it or its parents; null when there is none.
    template <class T>
    static T* GetFirstUIObjectUnderPointer() {
        const Engine::SceneObject* nearest = NearestUIHit();
        return nearest != nullptr ? nearest->GetComponentInParent<T>() : nullptr;
    }
    // One world pick per result slot along the screen segment (one slot for identical points).
    template <class T>
    static void GetObjectsBetweenPoints(const Engine::Vector2& fromScreenPoint, const Engine::Vector2& toScreenPoint,
                                        std::vector<T*>& results) {
        SampleBetweenPoints(fromScreenPoint, toScreenPoint, results.size(),
                            [&](std::size_t i, const Engine::SceneObject* hit) {
                                results[i] = hit != nullptr ? hit->GetComponentInParent<T>() : nullptr;
                            });
    }

    bool IsTouchJustBegan() const;
    bool IsTouchJustEnded() const;
    bool IsTouchActiveAndMoved(int touchNumber) const;
    bool IsTouchOverUi() const;
    bool IsReleaseOverUi() const;
    bool IsAllPopupsClosed() const;
    bool IsWorldObjectSelectable(const Engine::PointerEventData& eventData) const override;
    float ClickThreshold() const;

    void FilterInteraction(const Engine::Ref<Engine::SceneObject>& go1, const Engine::Ref<Engine::SceneObject>& go2,
                           bool allowDrag);
    void ClearInteractionFilter();
    void DisableUserInteractions();
    void EnableUserInteractions();
    // These read the registered behaviour: NullReferenceException without one.
    bool IsInteractionFilterActive() const override;
    bool IsObjectInteractable(const Engine::SceneObject* object) const;
    bool IsDragging() const;
    int CurrentInputEventId() const;
    bool InteractionsBlocked() const;
    void SetInteractionsBlocked(bool blocked);
    void CancelDragging();

    void Dispose() override;

private:
    static const Engine::SceneObject* NearestUIHit();
    static CV3StandaloneInputModule* GameModule();
    template <class Fill>
    static void SampleBetweenPoints(const Engine::Vector2& from, const Engine::Vector2& to, std::size_t slots,
                                    Fill&& fill);
    static const Engine::SceneObject* PickFirst(const Engine::Vector2& screenPoint);
    InputManagerBehaviour& RequireBehaviour() const;

    PresentationServices* _services;
    Engine::Ref<Engine::SceneObject> _userInteractionFilteredToGo1;
    Engine::Ref<Engine::SceneObject> _userInteractionFilteredToGo2;
    bool _allowDrag = true;
    int _userInteractionDisabledCount = 0;
};

template <class Fill>
void InputManager::SampleBetweenPoints(const Engine::Vector2& from, const Engine::Vector2& to, std::size_t slots,
                                       Fill&& fill) {
    if (Engine::Camera::Main() == nullptr) return;
    const bool samePoint = (to - from).SqrMagnitude() < 1e-10F;
    const std::size_t count = samePoint ? (slots > 0 ? 1 : 0) : slots;
    for (std::size_t i = 0; i < count; ++i) {
        const float t =
            count == 1 ? 0.0F : Engine::Mathf::Clamp01(static_cast<float>(i) / static_cast<float>(count - 1));
        fill(i, PickFirst(Engine::Vector2::Lerp(from, to, t)));
    }
}

} // namespace Game::Presentation::Managers
