/*
 * Holds a separate static in each function, so the two results differ by address though neither
 * carries data.
 */
#include "Scripts/Game/Model/CommandOutput.h"

namespace Game::Model {

const CommandOutput* CommandOutput::Server() {
    static const CommandOutput instance;
    return &instance;
}

const CommandOutput* CommandOutput::Client() {
    static const CommandOutput instance;
    return &instance;
}

} // namespace Game::Model
