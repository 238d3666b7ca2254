#pragma once
// The process-wide host of routines for plain classes: a component on a hidden object that is kept
// across scene loads, made on first use. An engine reset frees that object; the next use makes a
// new one. Main thread only.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Quarrowe.Common.Utils/IRoutineStarter.h"

namespace Quarrowe::Common::Utils {

class RoutineStarter final : public Engine::Cloneable<RoutineStarter>, public IRoutineStarter {
public:
    static constexpr const char* ObjectName = "RoutineStarter";

    static RoutineStarter& Instance();

    // Runs the routine on the starter up to its first wait and returns its handle.
    Engine::RoutineHandle StartRoutine(Engine::Routine routine) override;
    // Ends that routine; an empty or ended handle does nothing.
    void StopRoutine(const Engine::RoutineHandle& routine) override;

    std::string TypeName() const override { return "RoutineStarter"; }

protected:
    void Awake() override;

private:
    static Engine::Ref<RoutineStarter> _instance;
};

} // namespace Quarrowe::Common::Utils
