/*
 * Turns a start time, an end time and the server clock into attributes of an animation graph, then
 * plays its countdown or its elapsed-time event. Init has to come before StartTimer, because it
 * supplies the context the clock is read from; it also registers for the focus event. Each focus
 * event runs StartTimer again in the last chosen mode, so the values are computed afresh rather
 * than resumed. Destruction takes the handler off the bus.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/TimeIndicatorBehaviour.h"

#include <algorithm>
#include <cstdint>

#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventSubscriber.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/Exception.h"
#include "System/TimeSpan.h"

namespace Game::Presentation::SharedWidgets {

namespace {
using Game::Other::GlobalGameEvents;

// Whole seconds, truncated towards zero.
std::int64_t WholeSeconds(System::TimeSpan span) { return span.Ticks() / System::TimeSpan::TicksPerSecond; }
} // namespace

void TimeIndicatorBehaviour::Init(PresentationContext* context, System::DateTime startTime, System::DateTime endTime) {
    // Runs while _context still holds the previous context, so a repeated Init leaves the old bus
    // before it registers on the new one.
    UnregisterFocusHandler();
    _context = context;
    _startTime = startTime;
    _endTime = endTime;
    if (_context == nullptr) throw System::NullReferenceException();
    Quarrowe::Common::EventAggregator* bus = _context->EventAggregator();
    if (bus == nullptr) throw System::NullReferenceException();
    bus->Register<GlobalGameEvents::GameGainedFocusEvent>(
        Quarrowe::Common::MakeHandler<&TimeIndicatorBehaviour::OnGameGainedFocus>(this));
}

void TimeIndicatorBehaviour::StartTimer(bool isCountdown) {
    _isCountdown = isCountdown;
    if (_context == nullptr) throw System::NullReferenceException();
    const System::DateTime now = _context->Services().ServerNow();
    const std::int64_t current = WholeSeconds(now - _startTime);
    const std::int64_t total = WholeSeconds(_endTime - _startTime);
    // With animations disabled nothing is played, but the mode stored above is kept for the next
    // focus event.
    if (!Animations.Enabled) return;
    Animations.StopAnimations();
    // For a span of 100 s entered 30 s after its start, current is 30, left is 70 and the fraction
    // is 0.3.
    const std::int64_t left = total - current;
    // Equal start and end give no defined fraction; the bar then stands full.
    const float fraction =
        total != 0 ? static_cast<float>(static_cast<double>(current) / static_cast<double>(total)) : 1.0F;
    // A clock before the start or past the end gives a fraction outside 0 to 1; the clamp holds
    // the bar at its nearer end.
    Animations.SetAttribute(CurrentValueAttribute, std::clamp(fraction, 0.0F, 1.0F));
    Animations.SetAttribute(DeltaTimeSpanAttribute, System::TimeSpan::FromSeconds(static_cast<double>(left)));
    Animations.SetAttribute(DurationAttribute, static_cast<float>(left));
    Animations.SetAttribute(DivisorAttribute, static_cast<float>(left));
    if (isCountdown) {
        Animations.Play(StartCountdownEvent);
        return;
    }
    // The elapsed-time event also needs the seconds already gone, 30 in the example above.
    Animations.SetAttribute(AdditionalTimeSpanAttribute, System::TimeSpan::FromSeconds(static_cast<double>(current)));
    Animations.Play(StartTimerEvent);
}

void TimeIndicatorBehaviour::StopTimer() { Animations.StopAnimations(); }

void TimeIndicatorBehaviour::OnGameGainedFocus(const GlobalGameEvents::GameGainedFocusEvent&) {
    StartTimer(_isCountdown);
}

void TimeIndicatorBehaviour::OnDestroy() {
    UXLibBasicComponent::OnDestroy();
    UnregisterFocusHandler();
}

void TimeIndicatorBehaviour::UnregisterFocusHandler() {
    // Nothing once the application that owned the context is disposed (its bus went with it).
    if (_context == nullptr || Quarrowe::Common::NuvoEngineBehavior<PresentationContext>::Context() != _context) return;
    if (Quarrowe::Common::EventAggregator* bus = _context->EventAggregator()) {
        bus->Unregister<GlobalGameEvents::GameGainedFocusEvent>(
            Quarrowe::Common::MakeHandler<&TimeIndicatorBehaviour::OnGameGainedFocus>(this));
    }
}

} // namespace Game::Presentation::SharedWidgets
