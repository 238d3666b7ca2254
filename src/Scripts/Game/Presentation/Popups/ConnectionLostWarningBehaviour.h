#pragma once
// The lost-connection banner: once the backend's command sender starts its lost-connection warning
// the banner appears (30 frames later) and counts down to the restart prompt, the
// "connection_lost" popup. It hides as soon as the backend no longer reports the warning. It
// works on low-priority frames only (every 29th).
#include <cstdint>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "System/DateTime.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::Popups {

class ConnectionLostWarningBehaviour final
    : public Engine::Cloneable<ConnectionLostWarningBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    static constexpr std::int32_t DefaultRestartTimeAfterLostConnection = 60;
    static constexpr std::int32_t ActivationDelayFrames = 30;

    // Raised by the main context when the backend's command sender starts its warning.
    struct ConnectionLostWarningEvent {
        QUARROWE_VALUE_EVENT(ConnectionLostWarningEvent,
                             "Game.Presentation.UI.ConnectionLostWarningBehaviour+ConnectionLostWarningEvent");
        // When the warning is due.
        System::DateTime LostConnectionWarningTime;
    };

    ConnectionLostWarningBehaviour() = default;
    // A copy keeps the template fields, not the warning.
    ConnectionLostWarningBehaviour(const ConnectionLostWarningBehaviour& other)
        : Cloneable(other), _timeText(other._timeText), _holder(other._holder) {}

    // Set on the template: the countdown label and the banner (the holder's object).
    Engine::Ref<Engine::TextComponent> _timeText;
    Engine::Ref<Engine::Component> _holder;

    void ShowWarning();
    void HideWarning();

    bool HasWarning() const noexcept { return _lostConnectionWarningTime != System::DateTime::MinValue; }
    std::int32_t RestartDelaySeconds() const noexcept { return _restartAfterLostConnectionWarningSeconds; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_timeText);
        map(_holder);
    }
    std::string TypeName() const override { return "ConnectionLostWarningBehaviour"; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnConnectionLostWarning(const ConnectionLostWarningEvent& evt);
    void ResetWarning();
    void SetTimeText(std::string text);
    bool BackendReportsWarning() const;
    std::int32_t ReadRestartDelay() const;

    System::DateTime _lostConnectionWarningTime = System::DateTime::MinValue;
    std::int32_t _restartAfterLostConnectionWarningSeconds = 0;
    std::int32_t _activateAtFrame = 0;
    bool _subscribed = false;
};

} // namespace Game::Presentation::Popups
