#include "Quarrowe.Common.Ads/RoutineRunner.h"

namespace Quarrowe::Common::Ads {

namespace {
Engine::Routine Delayed(double seconds, RoutineRunner::Action action) {
    co_await Engine::WaitForSecondsRealtime{seconds};
    if (action) action();
}
Engine::Routine DelayedSpecial(double seconds, RoutineRunner::Action action) {
    co_await Engine::WaitForSecondsRealtime{seconds};
    co_await Engine::WaitForSecondsRealtime{1.0};
    if (action) action();
}
Engine::Routine AtEndOfFrame(RoutineRunner::Action action) {
    co_await Engine::WaitForEndOfFrame{};
    if (action) action();
}
} // namespace

bool RoutineRunner::CanRun() const { return !IsDestroyRequested() && IsActiveAndEnabled(); }

Engine::RoutineHandle RoutineRunner::ExecuteWithDelay(float seconds, Action action) {
    if (!CanRun()) return {};
    return Engine::StartRoutine(this, Delayed(seconds, std::move(action)));
}

Engine::RoutineHandle RoutineRunner::ExecuteWithDelay(System::TimeSpan delay, Action action) {
    if (!CanRun()) return {};
    return Engine::StartRoutine(this, Delayed(delay.TotalSeconds(), std::move(action)));
}

Engine::RoutineHandle RoutineRunner::ExecuteWithDelaySpecial(System::TimeSpan delay, Action action) {
    if (!CanRun()) return {};
    return Engine::StartRoutine(this, DelayedSpecial(delay.TotalSeconds(), std::move(action)));
}

Engine::RoutineHandle RoutineRunner::ExecuteNextFrame(Action action) {
    if (!CanRun()) return {};
    return Engine::StartRoutine(this, AtEndOfFrame(std::move(action)));
}

} // namespace Quarrowe::Common::Ads
