#pragma once
// What the production economy reads of the live events: the runs of the events that are running
// or in their expiration phase. The live-operations event model implements it; without it no event
// counts as running.
#include <vector>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Event {

class IActiveEventRuns : public virtual IReadOnlyModel {
public:
    // In the event model's order.
    virtual std::vector<Identifiers::EventRunId> GetActiveOrInExpirationEventRuns() const = 0;
};

} // namespace Game::Model::Event
