#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Game::Model::Job {

struct JobModelEvents {
    JobModelEvents() = delete;

    // A job was added, completed or removed.
    struct JobsChangedEvent {
        QUARROWE_VALUE_EVENT(JobsChangedEvent, "Game.Model.Job.JobModelEvents+JobsChangedEvent");
        Identifiers::JobId JobId;
    };
    // The backend created a job.
    struct JobCreatedEvent {
        QUARROWE_VALUE_EVENT(JobCreatedEvent, "Game.Model.Job.JobModelEvents+JobCreatedEvent");
        Identifiers::JobId JobId;
    };
    // A job was completed and its rewards paid.
    struct JobsCompletedEvent {
        QUARROWE_VALUE_EVENT(JobsCompletedEvent, "Game.Model.Job.JobModelEvents+JobsCompletedEvent");
        Identifiers::JobId JobId;
        ValueObjects::ItemCollectionVO Rewards;
    };
    // The player claimed a job's reward from the arrived train (raised by the trainyard).
    struct JobRewardClaimedEvent {
        QUARROWE_VALUE_EVENT(JobRewardClaimedEvent, "Game.Model.Job.JobModelEvents+JobRewardClaimedEvent");
        Identifiers::JobId JobId;
    };
};

} // namespace Game::Model::Job
