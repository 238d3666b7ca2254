#pragma once
// A row of the table "event_run", the locomotives and factories that belong
// to a live event's run (the locomotives are left out of the ordinary era lists).
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {

class EventRunDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(EventRunDefinition, "Definitions.EventRunDefinition");
    static constexpr std::string_view TableName = "event_run";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &EventRunDefinition::IdRaw),
                          MapColumn("locomotive_ids", &EventRunDefinition::LocomotiveIdsRaw),
                          MapColumn("event_id", &EventRunDefinition::EventIdRaw),
                          MapColumn("factory_ids", &EventRunDefinition::FactoryIdsRaw)};
    }

    std::string IdRaw;
    std::string LocomotiveIdsRaw;
    std::string EventIdRaw;
    std::string FactoryIdsRaw;

    const Game::Model::Identifiers::EventRunId& Id() const;
    // Parsed once from the ';'-separated column; empty entries are dropped.
    const std::unordered_set<Game::Model::Identifiers::LocomotiveId>& LocomotiveIds() const;
    const Game::Model::Identifiers::EventId& EventId() const;
    // The factories that belong to the run, parsed once; empty entries are dropped.
    const std::unordered_set<Game::Model::Identifiers::FactoryId>& FactoryIds() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::EventRunId> _id;
    mutable std::optional<std::unordered_set<Game::Model::Identifiers::LocomotiveId>> _locomotiveIds;
    mutable std::optional<Game::Model::Identifiers::EventId> _eventId;
    mutable std::optional<std::unordered_set<Game::Model::Identifiers::FactoryId>> _factoryIds;
};

} // namespace Definitions
