/*
 * Runs the event commands on both sides of the exchange. The client's start and join change
 * nothing and only return the server output; the model changes when the backend commands of the
 * same names arrive. Those look up the run first, so an unknown one stops them early, and finish
 * by handing the event data to EventModel.
 */
#include "Scripts/Game/Model/Event/EventCommands.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/Event/EventModel.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "System/Exception.h"

namespace Game::Model::Event {

const Quarrowe::Common::ICommandOutputData* EventStartCommand::Execute(EventStartInput) {
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* EventJoinCommand::Execute(EventJoinInput) {
    return CommandOutput::Server();
}

const Quarrowe::Common::ICommandOutputData* EventCleanupCommand::Execute(EventCleanupInput) {
    Context()->Require<Job::JobModel>().RemoveAllJobsUsedInEndEvent();
    return CommandOutput::Client();
}

void EventStartBackendCommand::Execute(const std::shared_ptr<EventStartBackendCommandData>& data) {
    if (data == nullptr) throw System::NullReferenceException();
    // A run missing from the definitions refuses the command before anything changes.
    Context()->RequireDefinitions().Get<::Definitions::EventRunDefinition>(data->Event.EventRunDefinitionId.Id());
    const auto tutorial =
        ::Definitions::DefinitionExtensions::GetSetting(Context()->RequireDefinitions(), "event", "tutorial_event_id");
    // A missing or empty setting means that no event counts as the tutorial, and an event without
    // a definition id is never compared.
    if (tutorial != nullptr && !tutorial->Value.empty() && data->Event.EventDefinitionId &&
        data->Event.EventDefinitionId.Id() == tutorial->Value)
        Context()->Require<Player::PlayerModel>().SetEventsAvailableFrom(data->Event.ExpireAt);
    // Done for every started run, tutorial or not.
    Context()->Require<EventModel>().AddEventData(data->Event);
}

void EventJoinBackendCommand::Execute(const std::shared_ptr<EventJoinBackendCommandData>& data) {
    if (data == nullptr) throw System::NullReferenceException();
    const auto run =
        Context()->RequireDefinitions().Get<::Definitions::EventRunDefinition>(data->Event.EventRunDefinitionId.Id());
    // The reward is taken from the run's definition, not from the message, which is why the row is
    // kept from the lookup.
    GameModelExtensions::AddReward(*Context(), run->Reward());
    Context()->Require<EventModel>().AddEventData(data->Event);
}

QUARROWE_COMMAND_INPUT_DEFINE(EventCleanupInput);

} // namespace Game::Model::Event
