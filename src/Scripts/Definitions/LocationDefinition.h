#pragma once
// A row of the table "location": the columns the unlock engine and the regions read. The
// rolling-stock and jobs model adds its own when it is built.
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

class LocationDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(LocationDefinition, "Definitions.LocationDefinition");
    static constexpr std::string_view TableName = "location";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &LocationDefinition::IdRaw),
                          MapColumn("region_id", &LocationDefinition::RegionIdRaw),
                          MapColumn("unlock_by_keys", &LocationDefinition::UnlockByKeysRaw),
                          MapColumn("lock_by_keys", &LocationDefinition::LockByKeysRaw),
                          MapColumn("unlock_on_tap", &LocationDefinition::UnlockOnTap),
                          MapColumn("show_new_cinematic", &LocationDefinition::ShowNewCinematic)};
    }

    std::string IdRaw;
    std::string RegionIdRaw;
    std::string UnlockByKeysRaw;
    std::string LockByKeysRaw;
    bool UnlockOnTap = false;
    // The region plays the new-location cinematic when the location unlocks on tap.
    bool ShowNewCinematic = false;

    const Game::Model::Identifiers::LocationId& Id() const;
    const Game::Model::Identifiers::RegionId& RegionId() const;
    // Empty for an empty column.
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& UnlockByKeys() const;
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& LockByKeys() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::LocationId> _id;
    mutable std::optional<Game::Model::Identifiers::RegionId> _regionId;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _lockByKeys;
};

// Queries over the cached location table.
class LocationDefinitionExtension {
public:
    LocationDefinitionExtension() = delete;

    // In table order.
    static std::vector<std::shared_ptr<const LocationDefinition>> GetLocationDefinitionsByRegion(
        GameDefinitions& definitions, const Game::Model::Identifiers::RegionId& regionId);
    // The rows whose unlock_by_keys list is empty.
    static std::vector<std::shared_ptr<const LocationDefinition>> GetLocationDefinitionsWithAutoUnlock(
        GameDefinitions& definitions);
    // The first row whose unlock_by_keys list holds the key; null when none does.
    static std::shared_ptr<const LocationDefinition> GetLocationDefinitionsByUnlockKey(
        GameDefinitions& definitions, const Game::Model::Identifiers::UnlockKeyId& key);
};

} // namespace Definitions
