#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"

namespace Game::Model::WeeklyTask {

struct WeeklyTaskEvents {
    WeeklyTaskEvents() = delete;

    // The task was replaced or a milestone was claimed.
    struct WeeklyTaskChangedEvent {
        QUARROWE_VALUE_EVENT(WeeklyTaskChangedEvent, "Game.Model.WeeklyTask.WeeklyTaskEvents+WeeklyTaskChangedEvent");
    };
    // The progress rose.
    struct WeeklyTaskProgressChangedEvent {
        QUARROWE_VALUE_EVENT(WeeklyTaskProgressChangedEvent,
                             "Game.Model.WeeklyTask.WeeklyTaskEvents+WeeklyTaskProgressChangedEvent");
    };
};

} // namespace Game::Model::WeeklyTask
