/*
 * Maps three tables to typed rows that link upwards by id: a milestone names its row, a row names
 * its pass, and a pass names its era. Columns() binds each column to a raw public member, and the
 * accessors turn the raw values into typed ids or rewards, some of them kept in mutable optionals.
 * The raw members therefore have to be filled before those accessors are first called. The
 * extension class gathers the milestones of two rows into one ordered list.
 */
#pragma once
// Rows of the era pass tables: one pass per era with the pack that sells its premium row, its two
// rows ("free", "premium", see PassRowIds), and the milestones of each row with their thresholds,
// rewards and claim chain.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/EventPass/Definitions/EventPassDefinitions.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Definitions {

// A forward declaration is enough here, as the type is only used by reference; the source file
// includes the full definition.
class GameDefinitions;

// A pass holds no list of its rows. They point to it through their own era_pass_id, so finding the
// rows of a pass means searching the row table.
class EraPassDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(EraPassDefinition, "Definitions.EraPassDefinition");
    static constexpr std::string_view TableName = "era_pass";
    // Pairs each column name with the member that holds its raw value; a renamed column needs its
    // string changed here.
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &EraPassDefinition::IdRaw),
                          MapColumn("era_id", &EraPassDefinition::EraIdRaw),
                          MapColumn("total_progress", &EraPassDefinition::TotalProgress),
                          MapColumn("pack_premium_row", &EraPassDefinition::PassPremiumRowPackIdRaw)};
    }

    std::string IdRaw;
    std::string EraIdRaw;
    // The client takes the top from the last milestone instead.
    std::int32_t TotalProgress = 0;
    std::int32_t PassPremiumRowPackIdRaw = 0;

    // The reference leads into this row's own cache, so it is valid only while the row object
    // lives.
    const Game::Model::Identifiers::EraPassId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    const Game::Model::Identifiers::EraId& EraId() const { return CachedColumns::CachedId(_eraId, EraIdRaw); }
    // The special-offer pack that sells the premium row.
    Game::Model::Identifiers::SpecialOfferPackId PassPremiumRowPackId() const {
        // Built from the integer on each call, so it is returned by value and has no cache member,
        // unlike Id() and EraId().
        return Game::Model::Identifiers::SpecialOfferPackId(PassPremiumRowPackIdRaw);
    }

    std::string Key() const override { return IdRaw; }

private:
    // Mutable so that the const accessors can fill them on rows that are shared as pointers to
    // const.
    mutable std::optional<Game::Model::Identifiers::EraPassId> _id;
    mutable std::optional<Game::Model::Identifiers::EraId> _eraId;
};

// Milestones attach to a row, not to the pass, so getting from a milestone to its pass takes a
// step through this type, as Claim does for its changed event.
class EraPassRowDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(EraPassRowDefinition, "Definitions.EraPassRowDefinition");
    static constexpr std::string_view TableName = "era_pass_row";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &EraPassRowDefinition::IdRaw),
                          MapColumn("era_pass_id", &EraPassRowDefinition::EraPassIdRaw),
                          MapColumn("type", &EraPassRowDefinition::Type)};
    }

    std::string IdRaw;
    std::string EraPassIdRaw;
    std::string Type;

    const Game::Model::Identifiers::EraPassRowId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    const Game::Model::Identifiers::EraPassId& EraPassId() const {
        return CachedColumns::CachedId(_eraPassId, EraPassIdRaw);
    }

    // The key is the raw id text, which is why a raw foreign key such as EraPassRowIdRaw can be
    // handed straight to Get.
    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::EraPassRowId> _id;
    mutable std::optional<Game::Model::Identifiers::EraPassId> _eraPassId;
};

// Milestones have two orders: next_id links each one to its successor in the row, while
// GetSortedEventPassMilestones orders by Progress across both rows.
class EraPassMilestoneDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(EraPassMilestoneDefinition, "Definitions.EraPassMilestoneDefinition");
    static constexpr std::string_view TableName = "era_pass_milestone";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &EraPassMilestoneDefinition::IdRaw),
                          MapColumn("era_pass_row_id", &EraPassMilestoneDefinition::EraPassRowIdRaw),
                          MapColumn("progress", &EraPassMilestoneDefinition::Progress),
                          MapColumn("rewards", &EraPassMilestoneDefinition::RewardJson),
                          MapColumn("name_loca_key", &EraPassMilestoneDefinition::NameLocaKey),
                          MapColumn("next_id", &EraPassMilestoneDefinition::NextMilestoneIdRaw)};
    }

    std::string IdRaw;
    std::string EraPassRowIdRaw;
    // The pass progress at which the milestone is reached.
    std::int32_t Progress = 0;
    // Kept as JSON text until Reward() first needs it.
    std::string RewardJson;
    std::string NameLocaKey;
    std::optional<std::string> NextMilestoneIdRaw;

    const Game::Model::Identifiers::EraPassMilestoneId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    const Game::Model::Identifiers::EraPassRowId& EraPassRowId() const {
        return CachedColumns::CachedId(_eraPassRowId, EraPassRowIdRaw);
    }
    // Read once; an empty column grants nothing.
    const Game::Model::ValueObjects::ItemCollectionVO& Reward() const {
        // Called for its effect of filling _reward; the dereference below relies on a value being
        // there even when the column is empty.
        CachedColumns::CachedPrice(_reward, RewardJson);
        return *_reward;
    }
    // The next milestone of the row; none for an empty or NULL column (the last of the row).
    bool HasNextMilestone() const { return NextMilestoneIdRaw && !NextMilestoneIdRaw->empty(); }
    std::optional<Game::Model::Identifiers::EraPassMilestoneId> NextMilestoneId() const {
        // Guards the dereference below: a NULL column leaves the optional without a value, and
        // empty text would otherwise become an id that names no milestone.
        if (!HasNextMilestone()) return std::nullopt;
        return Game::Model::Identifiers::EraPassMilestoneId(*NextMilestoneIdRaw);
    }

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::EraPassMilestoneId> _id;
    mutable std::optional<Game::Model::Identifiers::EraPassRowId> _eraPassRowId;
    // Holds the reward as the table states it. A claim scales it into a separate collection and
    // leaves this one unchanged.
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _reward;
};

using EraPassMilestones = std::vector<std::shared_ptr<const EraPassMilestoneDefinition>>;

class EraPassExtensions {
public:
    // The class only holds static functions, so it cannot be instantiated.
    EraPassExtensions() = delete;

    // The milestones of the two rows by progress ascending; equal progress keeps table order.
    static EraPassMilestones GetSortedEventPassMilestones(GameDefinitions& definitions,
                                                          const Game::Model::Identifiers::EraPassRowId& freeRowId,
                                                          const Game::Model::Identifiers::EraPassRowId& premiumRowId);
};

} // namespace Definitions
