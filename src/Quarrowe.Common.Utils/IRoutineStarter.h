#pragma once
#include "Engine/Routine.h"

namespace Quarrowe::Common::Utils {

// Starts and stops engine routines for code that is not a scene component.
class IRoutineStarter {
public:
    virtual ~IRoutineStarter() = default;
    virtual Engine::RoutineHandle StartRoutine(Engine::Routine routine) = 0;
    virtual void StopRoutine(const Engine::RoutineHandle& routine) = 0;
};

} // namespace Quarrowe::Common::Utils
