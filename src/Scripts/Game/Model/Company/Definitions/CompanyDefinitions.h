/*
 * Describes four tables as typed rows and declares the lookups over them. In each row class
 * Columns() ties column names to public fields, and accessors turn the raw text into an id, a
 * reward or a colour on demand, with a mutable optional as the holder. Raw fields therefore have
 * to be filled before such an accessor is called. Competitor values and names come from two tables
 * that are matched by position.
 */
#pragma once
// The company tables: levels by company value, competitor values by era year, competitor names by
// name pool and competitor colours.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Engine/Math/Color.h"
#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Definitions {

// A forward declaration is enough, as the lookups below take GameDefinitions only by reference.
class GameDefinitions;

// One level row, keyed by its integer level. CompanyModel::GetLevelProgress finds the current row
// by this key but the next one by MinCompanyValue, so levels and minimums have to rise together
// for the next row to be the next level.
class CompanyLevelDefinition final : public DefinitionBase,
                                     public ISingleKeyDefinition,
                                     public IPreviewSpriteDefinition {
public:
    QUARROWE_TYPE_NAME(CompanyLevelDefinition, "Definitions.CompanyLevelDefinition");
    static constexpr std::string_view TableName = "company_level";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("level", &CompanyLevelDefinition::Level),
                          MapColumn("min_company_value", &CompanyLevelDefinition::MinCompanyValue),
                          MapColumn("rewards", &CompanyLevelDefinition::RewardJson),
                          MapColumn("name_loca_key", &CompanyLevelDefinition::NameLocaKey),
                          MapColumn("sprite_id", &CompanyLevelDefinition::SpirteId)};
    }

    std::int32_t Level = 0;
    // Total company value needed for the level.
    std::int32_t MinCompanyValue = 0;
    // Shown by the screens; the level-up itself grants nothing.
    std::string RewardJson;
    std::string NameLocaKey;
    std::string SpirteId;

    const Game::Model::ValueObjects::ItemCollectionVO& Reward() const {
        // Has to come before the return, which dereferences _reward: this call fills the optional
        // from RewardJson.
        CachedColumns::CachedPrice(_reward, RewardJson);
        return *_reward;
    }

    std::int32_t Key() const override { return Level; }
    std::string PreviewSpriteId() const override { return SpirteId; }

private:
    // Mutable because the const Reward() fills it on demand. The reference Reward() returns points
    // into this row and is valid no longer than the row.
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _reward;
};

// The twelve percentile columns, from 99.9 down to 0.
inline constexpr std::array<const char*, 12> CompanyCompetitorPercentileColumns{
    "percentile999", "percentile99", "percentile90", "percentile80", "percentile70", "percentile60",
    "percentile50",  "percentile40", "percentile30", "percentile20", "percentile10", "percentile0"};

// One row of competitor values, keyed by era year text. GetCompanyCompetitionDefinition resolves
// that text to an EraYearDefinition and compares its EraOrder, so the key has to name an existing
// era year.
class CompanyValueCompetitorDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(CompanyValueCompetitorDefinition, "Definitions.CompanyValueCompetitorDefinition");
    static constexpr std::string_view TableName = "company_value_competitor";
    static constexpr auto Columns() {
        using T = CompanyValueCompetitorDefinition;
        // All twelve percentile fields share one type, so a column mapped to the wrong field would
        // still compile and would only show as wrong competitor values.
        return std::tuple{PrimaryKeyColumn("min_era_year", &T::MinEraYearRaw),
                          MapColumn("percentile999", &T::Percentile999),
                          MapColumn("percentile99", &T::Percentile99),
                          MapColumn("percentile90", &T::Percentile90),
                          MapColumn("percentile80", &T::Percentile80),
                          MapColumn("percentile70", &T::Percentile70),
                          MapColumn("percentile60", &T::Percentile60),
                          MapColumn("percentile50", &T::Percentile50),
                          MapColumn("percentile40", &T::Percentile40),
                          MapColumn("percentile30", &T::Percentile30),
                          MapColumn("percentile20", &T::Percentile20),
                          MapColumn("percentile10", &T::Percentile10),
                          MapColumn("percentile0", &T::Percentile0)};
    }

    std::string MinEraYearRaw;
    // Percentile999 stands for 99.9, not 999; the other names carry whole percentiles.
    std::int32_t Percentile999 = 0, Percentile99 = 0, Percentile90 = 0, Percentile80 = 0, Percentile70 = 0,
                 Percentile60 = 0, Percentile50 = 0, Percentile40 = 0, Percentile30 = 0, Percentile20 = 0,
                 Percentile10 = 0, Percentile0 = 0;

    const Game::Model::Identifiers::EraYearId& MinEraYear() const {
        return CachedColumns::CachedId(_minEraYear, MinEraYearRaw);
    }
    // The values in column order, from 99.9 down to 0.
    std::array<std::int32_t, 12> Values() const {
        // Index 0 is Percentile999 and index 11 is Percentile0. GetCompetitors pairs index i with
        // the same index of Names(), so a change of order here has to be made there as well.
        return {Percentile999, Percentile99, Percentile90, Percentile80, Percentile70, Percentile60,
                Percentile50,  Percentile40, Percentile30, Percentile20, Percentile10, Percentile0};
    }

    std::string Key() const override { return MinEraYearRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::EraYearId> _minEraYear;
};

// One pool of competitor names, with a name for each percentile. The player's session data stores
// the pool id; GetCompetitors fetches the row with it and joins it to the value row chosen by era
// year.
class CompanyValueCompetitorNamePoolDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(CompanyValueCompetitorNamePoolDefinition,
                       "Definitions.CompanyValueCompetitorNamePoolDefinition");
    static constexpr std::string_view TableName = "company_value_competitor_name_pool";
    static constexpr auto Columns() {
        using T = CompanyValueCompetitorNamePoolDefinition;
        // The key and the twelve names are all strings, so even a percentile column mapped to the
        // pool id would compile.
        return std::tuple{PrimaryKeyColumn("pool_id", &T::PoolIdRaw),  MapColumn("percentile999", &T::Percentile999),
                          MapColumn("percentile99", &T::Percentile99), MapColumn("percentile90", &T::Percentile90),
                          MapColumn("percentile80", &T::Percentile80), MapColumn("percentile70", &T::Percentile70),
                          MapColumn("percentile60", &T::Percentile60), MapColumn("percentile50", &T::Percentile50),
                          MapColumn("percentile40", &T::Percentile40), MapColumn("percentile30", &T::Percentile30),
                          MapColumn("percentile20", &T::Percentile20), MapColumn("percentile10", &T::Percentile10),
                          MapColumn("percentile0", &T::Percentile0)};
    }

    std::string PoolIdRaw;
    std::string Percentile999, Percentile99, Percentile90, Percentile80, Percentile70, Percentile60, Percentile50,
        Percentile40, Percentile30, Percentile20, Percentile10, Percentile0;

    const Game::Model::Identifiers::CompanyValueCompetitorNamePoolId& PoolId() const {
        return CachedColumns::CachedId(_poolId, PoolIdRaw);
    }
    // The names in column order, from 99.9 down to 0.
    std::array<std::string, 12> Names() const {
        // Copies twelve strings at each call, so a caller that needs several names should keep the
        // result, as GetCompetitors does.
        return {Percentile999, Percentile99, Percentile90, Percentile80, Percentile70, Percentile60,
                Percentile50,  Percentile40, Percentile30, Percentile20, Percentile10, Percentile0};
    }

    std::string Key() const override { return PoolIdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::CompanyValueCompetitorNamePoolId> _poolId;
};

// One competitor colour, stored as text. The id and the colour are converted separately, so a row
// with unreadable colour text still has its id.
class CompanyValueCompetitorColorDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(CompanyValueCompetitorColorDefinition, "Definitions.CompanyValueCompetitorColorDefinition");
    static constexpr std::string_view TableName = "company_value_competitor_color";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &CompanyValueCompetitorColorDefinition::IdRaw),
                          MapColumn("color", &CompanyValueCompetitorColorDefinition::ColorRaw)};
    }

    std::string IdRaw;
    // Color() parses this only while _color is empty, so a later change to the text does not alter
    // a colour already parsed.
    std::string ColorRaw;

    const Game::Model::Identifiers::CompanyValueCompetotorColorId& Id() const {
        return CachedColumns::CachedId(_id, IdRaw);
    }
    // "#RRGGBB" or "#RRGGBBAA" (the '#' optional), read once; white for any other text.
    const Engine::Color& Color() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::CompanyValueCompetotorColorId> _id;
    // Empty until the first Color() call. The white fallback is stored as well, so bad text is
    // also parsed just once.
    mutable std::optional<Engine::Color> _color;
};

// Stateless lookups over the tables, each given the GameDefinitions to search. The rows come back
// as shared pointers to const, so a caller can hold them but not change them through the pointer.
class CompanyLevelExtension {
public:
    CompanyLevelExtension() = delete;

    // Counts the rows of the level table, which equals the highest level only when levels run from
    // 1 without gaps.
    static std::int32_t GetCompanyLevelCount(GameDefinitions& definitions);
    // The row with the largest minimum not above the value (the first of equal ones); null when
    // every minimum is above it.
    static std::shared_ptr<const CompanyLevelDefinition> GetCompanyLevelDefinitionByCompanyValue(
        GameDefinitions& definitions, std::int32_t companyValue);
    // The row with the smallest minimum above the value (the first of equal ones); null at the top.
    static std::shared_ptr<const CompanyLevelDefinition> GetNextCompanyLevelDefinition(GameDefinitions& definitions,
                                                                                       std::int32_t companyValue);
    // The first competitor row whose era year is at or after the player's year in the era order;
    // null when none is.
    static std::shared_ptr<const CompanyValueCompetitorDefinition> GetCompanyCompetitionDefinition(
        GameDefinitions& definitions, const Game::Model::Identifiers::EraYearId& playerEraYear);
};

} // namespace Definitions
