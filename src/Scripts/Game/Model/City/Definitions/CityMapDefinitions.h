/*
 * Maps three definition tables onto classes whose public fields hold the column values. Each class
 * names its table, lists in Columns() which column fills which field, and returns its primary key
 * text from Key(). Ids of other rows, era years and prices stay as text in the fields; const
 * getters turn them into typed values on demand and keep the result in a mutable optional. The raw
 * fields should therefore be filled before a getter is first called.
 */
#pragma once
// The rows of the city's map: "city_highway" (the fixed highway tiles), "city_map" (the parcel that
// owns each tile) and "city_parcel" (the parcels, their prices and their unlock chain).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Definitions {

// Columns here are used just as they are stored, so this class needs neither typed getters nor
// cache slots.
class CityHighwayDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(CityHighwayDefinition, "Game.Model.City.Definitions.CityHighwayDefinition");
    static constexpr std::string_view TableName = "city_highway";
    static constexpr auto Columns() {
        // The key column fills IdRaw, the same text that Key() returns. Column y_index goes to
        // Height, not to Y, so the tile's place on the map is X and Y alone.
        return std::tuple{PrimaryKeyColumn("id", &CityHighwayDefinition::IdRaw),
                          MapColumn("x", &CityHighwayDefinition::X), MapColumn("y", &CityHighwayDefinition::Y),
                          MapColumn("y_index", &CityHighwayDefinition::Height),
                          MapColumn("u_turn_ending", &CityHighwayDefinition::UTurnEnding)};
    }

    std::string IdRaw;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Height = 0;
    bool UTurnEnding = false;

    std::string Key() const override { return IdRaw; }
};

class CityMapDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(CityMapDefinition, "Game.Model.City.Definitions.CityMapDefinition");
    static constexpr std::string_view TableName = "city_map";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &CityMapDefinition::IdRaw), MapColumn("x", &CityMapDefinition::X),
                          MapColumn("y", &CityMapDefinition::Y),
                          MapColumn("parcel_id", &CityMapDefinition::ParcelIdRaw)};
    }

    std::string IdRaw;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    // Text of the owning parcel's id, in the form that CityParcelDefinition::IdRaw holds it;
    // ParcelId() gives the typed form.
    std::string ParcelIdRaw;

    const Game::Model::Identifiers::CityParcelId& ParcelId() const;
    std::string Key() const override { return IdRaw; }

private:
    // Mutable because the const getter ParcelId() fills it; empty until then.
    mutable std::optional<Game::Model::Identifiers::CityParcelId> _parcelId;
};

// A parcel; the first of the chain has the id "base" and the last an empty next id.
class CityParcelDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(CityParcelDefinition, "Game.Model.City.Definitions.CityParcelDefinition");
    static constexpr std::string_view TableName = "city_parcel";
    static constexpr auto Columns() {
        // Several field names differ from their columns: y_index fills HeightOffset, and pivot_x
        // and pivot_y fill X and Y. A renamed column has to be changed here, while users of the
        // fields are not affected.
        return std::tuple{PrimaryKeyColumn("id", &CityParcelDefinition::IdRaw),
                          MapColumn("name_loca_key", &CityParcelDefinition::NameLocaKey),
                          MapColumn("next_id", &CityParcelDefinition::NextIdRaw),
                          MapColumn("price", &CityParcelDefinition::PriceRaw),
                          MapColumn("req_era_year", &CityParcelDefinition::RequiredEraYear),
                          MapColumn("gem_price", &CityParcelDefinition::GemPriceRaw),
                          MapColumn("gem_req_era_year", &CityParcelDefinition::GemRequiredEraYear),
                          MapColumn("y_index", &CityParcelDefinition::HeightOffset),
                          MapColumn("pivot_x", &CityParcelDefinition::X),
                          MapColumn("pivot_y", &CityParcelDefinition::Y),
                          MapColumn("asset_name", &CityParcelDefinition::AssetName)};
    }

    std::string IdRaw;
    std::string NameLocaKey;
    std::string NextIdRaw;
    std::string PriceRaw;
    std::string RequiredEraYear;
    std::string GemPriceRaw;
    // Belongs to GemPriceRaw as RequiredEraYear belongs to PriceRaw, so the two prices can carry
    // different era years.
    std::string GemRequiredEraYear;
    // A float, unlike the whole-number Height that CityHighwayDefinition reads from its own
    // y_index column.
    float HeightOffset = 0.0f;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::string AssetName;

    const Game::Model::Identifiers::CityParcelId& Id() const;
    const Game::Model::Identifiers::CityParcelId& NextId() const;
    const Game::Model::Identifiers::EraYearId& RequiredEraYearId() const;
    const Game::Model::Identifiers::EraYearId& GemRequiredEraYearId() const;
    // Parsed once; an empty column is a price without items.
    const Game::Model::ValueObjects::IPrice& Price() const;
    const Game::Model::ValueObjects::IPrice& GemPrice() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::CityParcelId> _id;
    mutable std::optional<Game::Model::Identifiers::CityParcelId> _nextId;
    // Differs from the public RequiredEraYear by the underscore and the first letter: this is the
    // cached id, the other the column text.
    mutable std::optional<Game::Model::Identifiers::EraYearId> _requiredEraYear;
    mutable std::optional<Game::Model::Identifiers::EraYearId> _gemRequiredEraYear;
    // The optional needs a concrete type to store; callers see it through the IPrice interface.
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _price;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _gemPrice;
};

} // namespace Definitions
