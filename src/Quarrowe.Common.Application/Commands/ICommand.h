#pragma once
#include <concepts>

#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Application/Commands/ICommandOutputData.h"
#include "Quarrowe.Common.Application/Commands/ValidationResult.h"
#include "Quarrowe.Common.Application/Context/ModuleContext.h"

namespace Quarrowe::Common {

template <class T>
concept ModuleContextType = std::derived_from<T, ModuleContext<>>;

// The root every command class shares whatever its context: what a registry of commands lists.
class ICommandClass {
public:
    virtual ~ICommandClass() = default;
};

// A command over module context TContext, as the processor drives it. A command written over a
// base context type also serves a processor of a derived context (the registry adapts it).
template <ModuleContextType TContext>
class ICommand : public ICommandClass {
public:
    using ContextType = TContext;

    ~ICommand() override = default;
    // Once, from InitializeCommands.
    virtual void Init(TContext* context) = 0;
    virtual ValidationResult Validate(TContext* context, const CommandInput& inputData) = 0;
    // Null: the execution failed.
    virtual const ICommandOutputData* Execute(TContext* context, const CommandInput& inputData) = 0;
};

} // namespace Quarrowe::Common
