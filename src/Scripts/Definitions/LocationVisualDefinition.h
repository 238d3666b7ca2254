#pragma once
// Rows of the table "location_visual": the look stages of a region location, ordered by their
// visual index, each with the speech bubbles shown with it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {

class GameDefinitions;

class LocationVisualDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(LocationVisualDefinition, "Definitions.LocationVisualDefinition");
    static constexpr std::string_view TableName = "location_visual";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &LocationVisualDefinition::IdRaw),
                          MapColumn("location_id", &LocationVisualDefinition::LocationIdRaw),
                          MapColumn("visual_index", &LocationVisualDefinition::VisualIndex),
                          MapColumn("speech_group_id", &LocationVisualDefinition::SpeechGroupIdRaw)};
    }

    std::string IdRaw;
    std::string LocationIdRaw;
    // Order of the stage among its location's stages.
    std::int32_t VisualIndex = 0;
    std::optional<std::string> SpeechGroupIdRaw;

    const Game::Model::Identifiers::LocationVisualId& Id() const;
    const Game::Model::Identifiers::LocationId& LocationId() const;
    // Absent for a null or empty column.
    const Game::Model::Identifiers::SpeechGroupId& SpeechGroupId() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::LocationVisualId> _id;
    mutable std::optional<Game::Model::Identifiers::LocationId> _locationId;
    mutable std::optional<Game::Model::Identifiers::SpeechGroupId> _speechGroupId;
};

// Queries over the cached table; every list is new. The orderings by visual index are stable:
// stages with equal indices keep the table's order, also for the last stage.
class LocationVisualDefinitionExtension {
public:
    using Row = std::shared_ptr<const LocationVisualDefinition>;
    LocationVisualDefinitionExtension() = delete;

    // The location's stages in table order.
    static std::vector<Row> GetLocationVisualDefinitions(GameDefinitions& definitions,
                                                         const Game::Model::Identifiers::LocationId& locationId);
    // Null when the location has no stage (or not enough of them).
    static Row GetFirstLocationVisualDefinition(GameDefinitions& definitions,
                                                const Game::Model::Identifiers::LocationId& locationId);
    static Row GetSecondLocationVisualDefinition(GameDefinitions& definitions,
                                                 const Game::Model::Identifiers::LocationId& locationId);
    static Row GetLastLocationVisualDefinition(GameDefinitions& definitions,
                                               const Game::Model::Identifiers::LocationId& locationId);
    // Zero-based in ascending visual index; a negative index counts as 0.
    static Row GetNthLocationVisualDefinition(GameDefinitions& definitions,
                                              const Game::Model::Identifiers::LocationId& locationId, int index);
};

} // namespace Definitions
