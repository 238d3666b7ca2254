#pragma once
// A row of the table "passenger_train": a passenger locomotive with its wagons, owned as one unit.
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
#include "Scripts/Game/Model/Trainyard/Rails/TrainEngineTypeEnum.h"

namespace Definitions {

class GameDefinitions;

class PassengerTrainDefinition final : public DefinitionBase,
                                       public IStringKeyDefinition,
                                       public IPreviewSpriteDefinition {
public:
    QUARROWE_TYPE_NAME(PassengerTrainDefinition, "Definitions.PassengerTrainDefinition");
    static constexpr std::string_view TableName = "passenger_train";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &PassengerTrainDefinition::IdRaw),
                          MapColumn("era_id", &PassengerTrainDefinition::EraIdRaw),
                          MapColumn("asset_name", &PassengerTrainDefinition::AssetName),
                          MapColumn("name_loca_key", &PassengerTrainDefinition::NameLocaKey),
                          MapColumn("engine_type", &PassengerTrainDefinition::EngineTypeRaw),
                          MapColumn("wagon_asset_names", &PassengerTrainDefinition::WagonAssetNamesRaw),
                          MapColumn("min_wagons_count", &PassengerTrainDefinition::MinWagonsCount),
                          MapColumn("max_wagons_count", &PassengerTrainDefinition::MaxWagonsCount),
                          MapColumn("regular_content_offer_id", &PassengerTrainDefinition::RegularContentOfferIdRaw),
                          MapColumn("accelerate_time", &PassengerTrainDefinition::AccelerateTime),
                          MapColumn("brake_time", &PassengerTrainDefinition::BreakTime),
                          MapColumn("reflection_probe", &PassengerTrainDefinition::ReflectionProbe)};
    }

    std::string IdRaw;
    std::string EraIdRaw;
    std::string AssetName;
    std::string NameLocaKey;
    std::string EngineTypeRaw;
    std::string WagonAssetNamesRaw;
    std::int32_t MinWagonsCount = 0;
    // The number of wagons the trainyard builds the train with.
    std::int32_t MaxWagonsCount = 0;
    std::optional<std::string> RegularContentOfferIdRaw;
    float AccelerateTime = 0;
    float BreakTime = 0;
    std::string ReflectionProbe;

    const Game::Model::Identifiers::PassengerTrainId& Id() const;
    const Game::Model::Identifiers::EraId& EraId() const;
    // Parsed on every read through the shared enum cache; System::Exception for a text that names
    // no engine kind.
    Game::Model::Trainyard::TrainEngineTypeEnum EngineType() const;
    // Split at ";" with empty entries kept; an empty column gives no names.
    const std::vector<std::string>& WagonAssetNames() const;
    // Absent when the column is NULL.
    const Game::Model::Identifiers::RegularContentOfferId& RegularContentOfferId() const;

    // countWagons names ending with the last name once, the others repeating in order before it:
    // A;B;C and 5 give A, B, A, B, C. No names, or a count below 1, give an empty list.
    std::vector<std::string> GetWagonNames(std::int32_t countWagons) const;

    std::string Key() const override { return IdRaw; }
    std::string PreviewSpriteId() const override { return AssetName; }

private:
    mutable std::optional<Game::Model::Identifiers::PassengerTrainId> _id;
    mutable std::optional<Game::Model::Identifiers::EraId> _eraId;
    mutable std::optional<std::vector<std::string>> _wagonAssetNames;
    mutable std::optional<Game::Model::Identifiers::RegularContentOfferId> _regularContentOfferId;
};

// Queries over the cached passenger-train table, in table order.
class PassengerTrainDefinitionExtension {
public:
    PassengerTrainDefinitionExtension() = delete;

    // The rows of the era, or every row for an absent era.
    static std::vector<std::shared_ptr<const PassengerTrainDefinition>> GetPassengerTrainDefinitionsByEra(
        GameDefinitions& definitions, const Game::Model::Identifiers::EraId& eraId);
};

} // namespace Definitions
