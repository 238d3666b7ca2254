#pragma once
// The ads wrapper's delayed and next-frame steps, on a component of its own object. Every call
// answers the routine's handle, or an empty one (and the action never runs) once the runner's
// object is gone.
#include <functional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Routine.h"
#include "System/TimeSpan.h"

namespace Quarrowe::Common::Ads {

class RoutineRunner final : public Engine::Cloneable<RoutineRunner> {
public:
    using Action = std::function<void()>;

    // Real seconds, unaffected by the time scale.
    Engine::RoutineHandle ExecuteWithDelay(float seconds, Action action);
    Engine::RoutineHandle ExecuteWithDelay(System::TimeSpan delay, Action action);
    // The whole span, then one more second.
    Engine::RoutineHandle ExecuteWithDelaySpecial(System::TimeSpan delay, Action action);
    // At the end of the current frame.
    Engine::RoutineHandle ExecuteNextFrame(Action action);
    void Stop(const Engine::RoutineHandle& routine) { Engine::StopRoutine(routine); }
    void StopAll() { Engine::StopAllRoutines(this); }

    std::string TypeName() const override { return "RoutineRunner"; }

private:
    bool CanRun() const;
};

} // namespace Quarrowe::Common::Ads
