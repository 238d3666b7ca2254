/*
 * Passes the seconds away from the wake-up input to GameGainedFocusEvent listeners through the
 * context's event aggregator, then answers with client output.
 */
#include "Scripts/Game/Other/AutomaticGameReloaderCommands.h"

#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Other/GlobalGameEvents.h"

namespace Game::Other {

const Quarrowe::Common::ICommandOutputData* GameWakeUpCommand::Execute(GameWakeUpInputData data) {
    Context()->EventAggregator()->Trigger(GlobalGameEvents::GameGainedFocusEvent{data.SecondsAfterCameBack});
    return Model::CommandOutput::Client();
}

} // namespace Game::Other
