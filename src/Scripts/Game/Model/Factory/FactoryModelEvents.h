#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Factory {

struct FactoryModelEvents {
    FactoryModelEvents() = delete;

    // A factory became the player's (the factory unlock command raises it).
    struct FactoryBuildEvent {
        QUARROWE_VALUE_EVENT(FactoryBuildEvent, "Game.Model.Factory.FactoryModelEvents+FactoryBuildEvent");
        Identifiers::FactoryId FactoryId;
    };
};

} // namespace Game::Model::Factory
