#pragma once
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Scripts/Game/Model/CommandOutput.h"

namespace Game::Model {

// A command with no local effect: it always succeeds with the shared server output, so its input
// only travels to the backend (unless its attribute makes it local-only).
template <Quarrowe::Common::ModuleContextType TModuleContext, Quarrowe::Common::CommandInputRecord TInputData>
class EmptyCommand : public Quarrowe::Common::CommandBase<TModuleContext, TInputData> {
public:
    using InputArgument = typename Quarrowe::Common::CommandBase<TModuleContext, TInputData>::InputArgument;

    EmptyCommand() = default;

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(InputArgument) override { return CommandOutput::Server(); }
};

} // namespace Game::Model
