#pragma once
// The client's "Event:Start" (sent by the schedule and by unlock keys) and "Event:Join" (the event
// hub's join button), the local cleanup of the jobs of ended events, and the backend's answers
// that deliver a run.
#include <memory>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Event/EventSessionData.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Event {

struct EventStartInput {
    QUARROWE_COMMAND_INPUT(EventStartInput, "Game.Model.Event.Commands.EventStartInput", EventRunDefinitionId);
    Identifiers::EventRunId EventRunDefinitionId;
};

struct EventJoinInput {
    QUARROWE_COMMAND_INPUT(EventJoinInput, "Game.Model.Event.Commands.EventJoinInput", EventRunDefinitionId);
    Identifiers::EventRunId EventRunDefinitionId;
};

struct EventCleanupInput {
    QUARROWE_COMMAND_INPUT_DECLARE(EventCleanupInput, "Game.Model.Event.Commands.EventCleanupInput");
};

// Nothing changes locally; the backend answers with the run.
class EventStartCommand : public Quarrowe::Common::CommandBase<GameModelContext, EventStartInput> {
    QUARROWE_COMMAND(EventStartCommand, "Game.Model.Event.Commands.EventStartCommand",
                     Quarrowe::Common::CommandAttribute("Event:Start").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(EventStartInput data) override;
};

// Nothing changes locally; the backend grants the run's reward and sends the joined run.
class EventJoinCommand : public Quarrowe::Common::CommandBase<GameModelContext, EventJoinInput> {
    QUARROWE_COMMAND(EventJoinCommand, "Game.Model.Event.Commands.EventJoinCommand",
                     Quarrowe::Common::CommandAttribute("Event:Join").SetSendImmediately(true));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(EventJoinInput data) override;
};

// Local only: removes the jobs of events that no longer run.
class EventCleanupCommand : public Quarrowe::Common::CommandBase<GameModelContext, EventCleanupInput> {
    QUARROWE_COMMAND(EventCleanupCommand, "Game.Model.Event.Commands.EventCleanupCommand",
                     Quarrowe::Common::CommandAttribute());

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(EventCleanupInput data) override;
};

struct EventStartBackendCommandData : Quarrowe::Common::Backend::ICommandData {
    EventData Event;
};
QUARROWE_BACKEND_JSON(EventStartBackendCommandData, Event)

// The backend started a run. The tutorial's run opens the regular events from its end on.
class EventStartBackendCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, EventStartBackendCommandData> {
    QUARROWE_BACKEND_COMMAND(EventStartBackendCommand, "Game.Model.Event.BackendCommands.EventStartBackendCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("Event:Start"));

protected:
    void Execute(const std::shared_ptr<EventStartBackendCommandData>& data) override;
};

struct EventJoinBackendCommandData : Quarrowe::Common::Backend::ICommandData {
    EventData Event;
};
QUARROWE_BACKEND_JSON(EventJoinBackendCommandData, Event)

// The player joined a run: its reward, then the joined run replaces the entry.
class EventJoinBackendCommand final
    : public Quarrowe::Common::Backend::BackendCommandBase<GameModelContext, EventJoinBackendCommandData> {
    QUARROWE_BACKEND_COMMAND(EventJoinBackendCommand, "Game.Model.Event.BackendCommands.EventJoinBackendCommand",
                             Quarrowe::Common::Backend::BackendCommandAttribute("Event:Join"));

protected:
    void Execute(const std::shared_ptr<EventJoinBackendCommandData>& data) override;
};

} // namespace Game::Model::Event
