#pragma once
// A row of the table "locomotive": one locomotive model the player can own.
#include <optional>
#include <string>
#include <string_view>
#include <memory>
#include <tuple>
#include <vector>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainEngineTypeEnum.h"

namespace Definitions {

class GameDefinitions;

class LocomotiveDefinition final : public DefinitionBase, public IStringKeyDefinition, public IPreviewSpriteDefinition {
public:
    QUARROWE_TYPE_NAME(LocomotiveDefinition, "Definitions.LocomotiveDefinition");
    static constexpr std::string_view TableName = "locomotive";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &LocomotiveDefinition::IdRaw),
                          MapColumn("asset_name", &LocomotiveDefinition::AssetName),
                          MapColumn("name_loca_key", &LocomotiveDefinition::NameLocaKey),
                          MapColumn("engine_type", &LocomotiveDefinition::EngineTypeRaw),
                          MapColumn("era_id", &LocomotiveDefinition::EraIdRaw),
                          MapColumn("regular_content_offer_id", &LocomotiveDefinition::RegularContentOfferIdRaw),
                          MapColumn("accelerate_time", &LocomotiveDefinition::AccelerateTime),
                          MapColumn("brake_time", &LocomotiveDefinition::BrakeTime),
                          MapColumn("reflection_probe", &LocomotiveDefinition::ReflectionProbe)};
    }

    std::string IdRaw;
    std::string AssetName;
    std::string NameLocaKey;
    // Train conditions compare this text, not the parsed value.
    std::string EngineTypeRaw;
    std::string EraIdRaw;
    std::optional<std::string> RegularContentOfferIdRaw;
    float AccelerateTime = 0;
    float BrakeTime = 0;
    std::string ReflectionProbe;

    const Game::Model::Identifiers::LocomotiveId& Id() const;
    // Parsed on every read through the shared enum cache; System::Exception for a text that names
    // no engine kind.
    Game::Model::Trainyard::TrainEngineTypeEnum EngineType() const;
    const Game::Model::Identifiers::EraId& EraId() const;
    // Absent when the column is NULL.
    const Game::Model::Identifiers::RegularContentOfferId& RegularContentOfferId() const;

    std::string Key() const override { return IdRaw; }
    std::string PreviewSpriteId() const override { return AssetName; }

private:
    mutable std::optional<Game::Model::Identifiers::LocomotiveId> _id;
    mutable std::optional<Game::Model::Identifiers::EraId> _eraId;
    mutable std::optional<Game::Model::Identifiers::RegularContentOfferId> _regularContentOfferId;
};

// Queries over the cached locomotive table, in table order.
class LocomotiveDefinitionExtension {
public:
    LocomotiveDefinitionExtension() = delete;

    static std::vector<std::shared_ptr<const LocomotiveDefinition>> GetLocomotiveDefinitions(
        GameDefinitions& definitions);
    // The rows of the era, or every row for an absent era; unless withEventLocomotives is set, the
    // locomotives any event run lists are left out, whatever the run's state.
    static std::vector<std::shared_ptr<const LocomotiveDefinition>> GetLocomotiveDefinitionsByEra(
        GameDefinitions& definitions, const Game::Model::Identifiers::EraId& eraId, bool withEventLocomotives);
    // The first row whose id text is exactly the given text; null when none is.
    static std::shared_ptr<const LocomotiveDefinition> GetFirstOrDefaultLocomotive(GameDefinitions& definitions,
                                                                                   std::string_view id);
};

} // namespace Definitions
