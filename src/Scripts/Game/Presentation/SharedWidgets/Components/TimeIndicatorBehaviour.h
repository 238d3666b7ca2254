#pragma once
// A bar-and-label timer between two server times. The animation graph does the ticking: this
// component only hands it the start values ("currentValue", "deltaTimeSpan", "duration",
// "divisor", and "additionalTimeSpan" for an elapsed-time timer) and restarts it from the server
// clock whenever the game regains focus.
#include <string>

#include "Engine/Component.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Game/Other/GlobalGameEvents.h"
#include "System/DateTime.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::SharedWidgets {

class TimeIndicatorBehaviour final
    : public Engine::Cloneable<TimeIndicatorBehaviour, Quarrowe::Common::UxLibrary::UXLibBasicComponent> {
public:
    static constexpr const char* CurrentValueAttribute = "currentValue";
    static constexpr const char* DeltaTimeSpanAttribute = "deltaTimeSpan";
    static constexpr const char* DurationAttribute = "duration";
    static constexpr const char* DivisorAttribute = "divisor";
    static constexpr const char* AdditionalTimeSpanAttribute = "additionalTimeSpan";
    static constexpr const char* StartCountdownEvent = "OnStartCountdown";
    static constexpr const char* StartTimerEvent = "OnStartTimer";

    TimeIndicatorBehaviour() = default;
    // A copy is not initialised: no context, no focus handler.
    TimeIndicatorBehaviour(const TimeIndicatorBehaviour& other) : Cloneable(other) {}

    // Registers the focus handler once, however often it is called.
    void Init(PresentationContext* context, System::DateTime startTime, System::DateTime endTime);
    void StartTimer(bool isCountdown);
    void StopTimer();

    bool IsCountdown() const noexcept { return _isCountdown; }
    std::string TypeName() const override { return "TimeIndicatorBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void OnGameGainedFocus(const Game::Other::GlobalGameEvents::GameGainedFocusEvent& evt);
    void UnregisterFocusHandler();

    PresentationContext* _context = nullptr;
    System::DateTime _startTime;
    System::DateTime _endTime;
    bool _isCountdown = false;
};

} // namespace Game::Presentation::SharedWidgets
