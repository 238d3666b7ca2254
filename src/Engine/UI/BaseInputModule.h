#pragma once
// The input modules of the UI event system. The current event system, once per frame in the input
// phase, lets every enabled module on its object update, keeps the first one that is supported and
// wants to activate (activating it and deactivating the one before), and has the kept module
// process the frame.
//
// PointerInputModule is the base of pointer-driven modules: per-button pointer data (ids -1, -2,
// -3), the pointer's enter and exit walk, and the drag steps (begin once the pointer has moved the
// event system's drag threshold from the press, then one drag per moving frame). A subclass
// builds the pointer state and handles presses itself.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/UI/PointerEvents.h"

namespace Engine {

class EventSystem;

class BaseInputModule : public Behaviour {
public:
    virtual void UpdateModule() {}
    virtual bool IsModuleSupported() { return true; }
    virtual bool ShouldActivateModule() { return IsActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    virtual void Process() = 0;

    // The event system on this object; null when there is none.
    Engine::EventSystem* EventSystem() const;

protected:
    BaseInputModule() = default;
    BaseInputModule(const BaseInputModule&) = default;

    // Exit from everything hovered when the new target is none; otherwise exit up to the common
    // ancestor of the old and new targets, then enter from the new target up to it.
    void HandlePointerExitAndEnter(PointerEventData& data, Engine::SceneObject* newEnterTarget);
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);

    // Filled by the event system's raycasts; kept between frames for the module to read.
    std::vector<RaycastResult> m_RaycastResultCache;
};

class PointerInputModule : public BaseInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    enum class FramePressState : int { Pressed = 0, Released = 1, PressedAndReleased = 2, NotChanged = 3 };

    struct MouseButtonEventData {
        FramePressState buttonState = FramePressState::NotChanged;
        PointerEventData* buttonData = nullptr;
        bool PressedThisFrame() const noexcept {
            return buttonState == FramePressState::Pressed || buttonState == FramePressState::PressedAndReleased;
        }
        bool ReleasedThisFrame() const noexcept {
            return buttonState == FramePressState::Released || buttonState == FramePressState::PressedAndReleased;
        }
    };

    // The three buttons' state of this frame.
    class MouseState {
    public:
        bool AnyPressesThisFrame() const;
        bool AnyReleasesThisFrame() const;
        const MouseButtonEventData& GetButtonState(InputButton button) const;
        void SetButtonState(InputButton button, FramePressState state, PointerEventData* data);

    private:
        MouseButtonEventData _buttons[3];
    };

protected:
    PointerInputModule() = default;
    // Pointer data is per instance: a copy starts without any.
    PointerInputModule(const PointerInputModule& other) : BaseInputModule(other) {}

    // True when the data had to be created.
    bool GetPointerData(int id, PointerEventData*& data, bool create);
    static FramePressState StateForMouseButton(int button);
    void ProcessMove(PointerEventData& pointerEvent);
    void ProcessDrag(PointerEventData& pointerEvent);
    void ClearSelection();
    void DeselectIfSelectionChanged(Engine::SceneObject* currentOverGo, BaseEventData& eventData);

    std::map<int, std::unique_ptr<PointerEventData>> m_PointerData;
};

// Runs the current event system's modules for this frame (the frame driver's input step).
void ProcessEventSystem();

} // namespace Engine
