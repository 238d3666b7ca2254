#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::MegaJob {

struct LocomotiveMegaJobEvents {
    LocomotiveMegaJobEvents() = delete;
    // Starts the mega-job flow for that mega job.
    struct StartMegaJobFromRegionMapEvent {
        QUARROWE_VALUE_EVENT(StartMegaJobFromRegionMapEvent,
                             "Game.Model.MegaJob.LocomotiveMegaJobEvents+StartMegaJobFromRegionMapEvent");
        Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId MegaJobId;
    };
};

} // namespace Game::Model::MegaJob
