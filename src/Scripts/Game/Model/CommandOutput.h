#pragma once
#include <memory>
#include <vector>

#include "Quarrowe.Common.Application/Commands/ICommandOutputData.h"

namespace Game::Model {

// A successful command's result. Two shared instances exist, made on first use and kept for the
// process; their event list is never filled.
class CommandOutput final : public Quarrowe::Common::ICommandOutputData {
public:
    // Commands whose effect the backend also applies.
    static const CommandOutput* Server();
    // Local-only client commands.
    static const CommandOutput* Client();

    const std::vector<std::shared_ptr<Quarrowe::Common::IEventLog>>* Events() const override { return nullptr; }

    CommandOutput(const CommandOutput&) = delete;
    CommandOutput& operator=(const CommandOutput&) = delete;

private:
    CommandOutput() = default;
};

} // namespace Game::Model
