#pragma once
// The tutorial's own event channel, apart from the application's bus: process-wide multicast
// slots that connect the tutorial's triggers, actions, visual aids and talking character with each
// other and with the few places that report to the tutorial (tutorial buttons and world markers,
// popups, tutorial trains).
//
// Handlers are called synchronously in the order they were added; raising an empty member does
// nothing. Nothing is caught: a handler's failure reaches the raiser and later handlers are not
// called. A handler bound to an object that has died (an engine object or a tracked tutorial
// object) is skipped, so an owner that goes without unsubscribing is never called afterwards.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Scripts/Game/Presentation/Tutorial/Events/TutorialEventRecords.h"
#include "System/Delegate.h"
#include "System/Event.h"

namespace Engine {
class Transform;
}

namespace Game::Presentation::Tutorial {

// A multicast slot of a function: raising it returns the result of its last living handler, and
// nothing when it has none.
template <class R>
class FunctionSlot {
public:
    using Handler = System::Delegate<R()>;

    FunctionSlot& operator+=(Handler handler) {
        // Handlers whose owner died without removing them go first.
        std::erase_if(_handlers, [](const Handler& h) { return h.TargetIsGone(); });
        if (handler) _handlers.push_back(std::move(handler));
        return *this;
    }
    FunctionSlot& operator-=(const Handler& handler) {
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it) {
            if (*it == handler) {
                _handlers.erase(std::next(it).base());
                break;
            }
        }
        return *this;
    }
    std::optional<R> Invoke() const {
        const std::vector<Handler> snapshot = _handlers;
        std::optional<R> result;
        for (const Handler& handler : snapshot) {
            if (handler.TargetIsGone()) continue;
            result = handler();
        }
        return result;
    }
    std::optional<R> operator()() const { return Invoke(); }
    // No living handler.
    bool IsEmpty() const noexcept {
        for (const Handler& handler : _handlers) {
            if (!handler.TargetIsGone()) return false;
        }
        return true;
    }
    void Clear() noexcept { _handlers.clear(); }

private:
    std::vector<Handler> _handlers;
};

struct TutorialEvents {
    TutorialEvents() = delete;

    // The shared table of condition values (the tutorial behaviour supplies it while it exists).
    static inline FunctionSlot<std::shared_ptr<ConditionParameters>> GetConditionParameters;
    // Trigger name and parameter (none for actions reporting completion).
    static inline System::Event<const std::string&, const std::optional<std::string>&> TutorialCustomTriggerEvent;
    static inline System::Event<> NewGameStartEvent;
    static inline System::Event<> GameStartEvent;
    static inline System::Event<> PeriodicTimerEvent;
    static inline System::Event<> StopMusic;
    static inline System::Event<const std::string&> PlayMusic;
    static inline System::Event<const CameraMoveEvent&> CameraMove;
    static inline System::Event<bool> LockCamera;
    static inline System::Event<const std::string&> LockReleased;
    static inline System::Event<const std::string&> PopupOpenStart;
    static inline System::Event<const std::string&> PopupOpenComplete;
    static inline System::Event<const std::string&> PopupCloseStart;
    static inline System::Event<const std::string&> PopupCloseComplete;
    static inline System::Event<Engine::Transform*, float, float> ShowFocusOverlay;
    static inline System::Event<float> HideFocusOverlay;
    static inline System::Event<float> ShowInteractionBlocker;
    static inline System::Event<> HideInteractionBlocker;
    // The object name of the clicked tutorial button or world marker.
    static inline System::Event<const std::string&> ButtonClicked;
    static inline System::Event<std::int32_t> PlayerLevelUp;
    static inline System::Event<const std::string&, std::int32_t> JobCompleted;
    // World position to canvas position; nothing supplies it yet.
    static inline FunctionSlot<Engine::Vector3> GetWorldToUIPoint;
    static inline System::Event<> HideHand;
    static inline System::Event<const Tutorial::VisualElementCreatedEvent&> VisualElementCreatedEvent;
    static inline System::Event<const Tutorial::VisualElementRenamedEvent&> VisualElementRenamedEvent;
    static inline System::Event<const Tutorial::TalkingCharacterEvent&> TalkingCharacterEvent;
    static inline System::Event<const Tutorial::TalkingCharacterEvent2&> TalkingCharacterEvent2;
    // Whether the character stays active.
    static inline System::Event<bool> TalkingCharacterClosed;
    static inline System::Event<> HideText;
};

} // namespace Game::Presentation::Tutorial
