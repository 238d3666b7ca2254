#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::DailyTask {

struct DailyTaskEvents {
    DailyTaskEvents() = delete;

    // The set was replaced, its reward claimed, or the day ended with the reward unclaimed.
    struct DailyTaskChangedEvent {
        QUARROWE_VALUE_EVENT(DailyTaskChangedEvent, "Game.Model.DailyTask.DailyTaskEvents+DailyTaskChangedEvent");
    };
    // The backend counted progress of that task (also when the set does not hold it).
    struct DailyTaskProgressChangedEvent {
        QUARROWE_VALUE_EVENT(DailyTaskProgressChangedEvent,
                             "Game.Model.DailyTask.DailyTaskEvents+DailyTaskProgressChangedEvent");
        Identifiers::DailyTaskId DailyTaskId;
    };
};

} // namespace Game::Model::DailyTask
