#pragma once
// A row of the standing catalogue of things bought with game materials: its price, its reward
// (whose first item says what it sells), its window, its purchase limit and the era it is listed in.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "System/DateTime.h"
#include "System/Enum.h"

namespace Definitions {

class GameDefinitions;

enum class RegularContentOfferTypeEnum : int {
    locomotive = 0,
    wagon = 1,
    passenger_train = 2,
    service_building = 3,
    residential_building = 4
};
SYSTEM_ENUM(RegularContentOfferTypeEnum, locomotive, wagon, passenger_train, service_building, residential_building)

// The offer's window; both ends count.
struct AvailabilityData {
    System::DateTime from;
    System::DateTime to;
};
QUARROWE_BACKEND_JSON_DECLARE(AvailabilityData);

class RegularContentOfferDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(RegularContentOfferDefinition, "Definitions.RegularContentOfferDefinition");
    static constexpr std::string_view TableName = "regular_content_offer";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &RegularContentOfferDefinition::IdRaw),
                          MapColumn("price", &RegularContentOfferDefinition::PricesJson),
                          MapColumn("reward", &RegularContentOfferDefinition::RewardJson),
                          MapColumn("availability", &RegularContentOfferDefinition::AvailabilityRaw),
                          MapColumn("max_purchase_count", &RegularContentOfferDefinition::MaxPurchaseCount),
                          MapColumn("req_era_year", &RegularContentOfferDefinition::RequiredEraYearRaw),
                          MapColumn("unlocked_era", &RegularContentOfferDefinition::UnlockedEraRaw),
                          MapColumn("type", &RegularContentOfferDefinition::OfferTypeRaw)};
    }

    std::string IdRaw;
    std::string PricesJson;
    std::string RewardJson;
    std::string AvailabilityRaw;
    std::int32_t MaxPurchaseCount = 0;
    std::string RequiredEraYearRaw;
    std::string UnlockedEraRaw;
    std::string OfferTypeRaw;

    const Game::Model::Identifiers::RegularContentOfferId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    // Read once; an empty column is the price without items.
    const Game::Model::ValueObjects::ItemCollectionVO& Price() const;
    const Game::Model::ValueObjects::ItemCollectionVO& Reward() const;
    // Read once; an empty column is the empty window.
    const AvailabilityData& Availability() const;
    const Game::Model::Identifiers::EraYearId& RequiredEraYear() const {
        return CachedColumns::CachedId(_requiredEraYear, RequiredEraYearRaw);
    }
    const Game::Model::Identifiers::EraId& UnlockedEra() const {
        return CachedColumns::CachedId(_unlockedEra, UnlockedEraRaw);
    }
    // Parsed once, ignoring case; a text naming no member counts as a locomotive.
    RegularContentOfferTypeEnum OfferType() const;
    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::RegularContentOfferId> _id;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _price;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _reward;
    mutable std::optional<AvailabilityData> _availability;
    mutable std::optional<Game::Model::Identifiers::EraYearId> _requiredEraYear;
    mutable std::optional<Game::Model::Identifiers::EraId> _unlockedEra;
    mutable std::optional<RegularContentOfferTypeEnum> _offerType;
};

using RegularContentOfferDefinitions = std::vector<std::shared_ptr<const RegularContentOfferDefinition>>;

class RegularContentOfferDefinitionExtension {
public:
    RegularContentOfferDefinitionExtension() = delete;
    // In table order.
    static RegularContentOfferDefinitions GetRegularContentOfferDefinitions(GameDefinitions& definitions,
                                                                            RegularContentOfferTypeEnum typeEnum);
    static RegularContentOfferDefinitions GetRegularContentOfferDefinitionsByTypeAndEra(
        GameDefinitions& definitions, RegularContentOfferTypeEnum typeEnum,
        const Game::Model::Identifiers::EraId& eraId);
    static bool IsAvailable(const RegularContentOfferDefinition& offer, System::DateTime dateTime);
    // The value and the amount (the stat category) of the first reward item when it is a city
    // building; NotSupportedException otherwise.
    static std::string GetBuildingDefinitionId(const RegularContentOfferDefinition& offer);
    static std::int32_t GetBuildingStatCategory(const RegularContentOfferDefinition& offer);
};

} // namespace Definitions
