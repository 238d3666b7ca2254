#pragma once
// Rows of the event pass tables: the pass with its progress material and the three packs that sell
// its premium row and booster, its two rows ("free", "premium"), and the milestones of each row
// with their thresholds, rewards and claim chain.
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
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Definitions {

class GameDefinitions;

// The values of a pass row's type, shared by the event and the era pass.
struct PassRowIds {
    PassRowIds() = delete;
    static constexpr std::string_view Free = "free";
    static constexpr std::string_view Premium = "premium";
};

class EventPassDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(EventPassDefinition, "Definitions.EventPassDefinition");
    static constexpr std::string_view TableName = "event_pass";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &EventPassDefinition::IdRaw),
                          MapColumn("progress_duration", &EventPassDefinition::ProgressDuration),
                          MapColumn("expiry_duration", &EventPassDefinition::ExpiryDuration),
                          MapColumn("progress_material_id", &EventPassDefinition::ProgressMaterialIdRaw),
                          MapColumn("pack_pass_row_only", &EventPassDefinition::PassRowOnlyPackIdRaw),
                          MapColumn("pack_pass_row_booster", &EventPassDefinition::PassRowBoosterPackIdRaw),
                          MapColumn("pack_pass_booster_only", &EventPassDefinition::PassRowBoosterOnlyPackIdRaw)};
    }

    std::string IdRaw;
    std::int32_t ProgressDuration = 0;
    std::int32_t ExpiryDuration = 0;
    std::string ProgressMaterialIdRaw;
    std::int32_t PassRowOnlyPackIdRaw = 0;
    std::int32_t PassRowBoosterPackIdRaw = 0;
    std::int32_t PassRowBoosterOnlyPackIdRaw = 0;

    const Game::Model::Identifiers::EventPassId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    // The material that stands for the pass's points.
    const Game::Model::Identifiers::MaterialId& ProgressMaterialId() const {
        return CachedColumns::CachedId(_progressMaterialId, ProgressMaterialIdRaw);
    }
    // The packs that sell the premium row, the premium row with the booster, and the booster alone.
    Game::Model::Identifiers::SpecialOfferPackId PassRowOnlyPackId() const {
        return Game::Model::Identifiers::SpecialOfferPackId(PassRowOnlyPackIdRaw);
    }
    Game::Model::Identifiers::SpecialOfferPackId PassRowBoosterPackId() const {
        return Game::Model::Identifiers::SpecialOfferPackId(PassRowBoosterPackIdRaw);
    }
    Game::Model::Identifiers::SpecialOfferPackId PassRowBoosterOnlyPackId() const {
        return Game::Model::Identifiers::SpecialOfferPackId(PassRowBoosterOnlyPackIdRaw);
    }

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::EventPassId> _id;
    mutable std::optional<Game::Model::Identifiers::MaterialId> _progressMaterialId;
};

class EventPassRowDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(EventPassRowDefinition, "Definitions.EventPassRowDefinition");
    static constexpr std::string_view TableName = "event_pass_row";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &EventPassRowDefinition::IdRaw),
                          MapColumn("event_pass_id", &EventPassRowDefinition::EventPassIdRaw),
                          MapColumn("type", &EventPassRowDefinition::Type)};
    }

    std::string IdRaw;
    std::string EventPassIdRaw;
    // PassRowIds::Free or PassRowIds::Premium.
    std::string Type;

    const Game::Model::Identifiers::EventPassRowId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    const Game::Model::Identifiers::EventPassId& EventPassId() const {
        return CachedColumns::CachedId(_eventPassId, EventPassIdRaw);
    }

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::EventPassRowId> _id;
    mutable std::optional<Game::Model::Identifiers::EventPassId> _eventPassId;
};

class EventPassMilestoneDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(EventPassMilestoneDefinition, "Definitions.EventPassMilestoneDefinition");
    static constexpr std::string_view TableName = "event_pass_milestone";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &EventPassMilestoneDefinition::IdRaw),
                          MapColumn("event_pass_row_id", &EventPassMilestoneDefinition::EventPassRowIdRaw),
                          MapColumn("min_progress", &EventPassMilestoneDefinition::Progress),
                          MapColumn("rewards", &EventPassMilestoneDefinition::RewardJson),
                          MapColumn("next_id", &EventPassMilestoneDefinition::NextMilestoneIdRaw),
                          MapColumn("endless", &EventPassMilestoneDefinition::IsEndless)};
    }

    std::string IdRaw;
    std::string EventPassRowIdRaw;
    // The pass progress at which the milestone unlocks.
    std::int32_t Progress = 0;
    std::string RewardJson;
    std::optional<std::string> NextMilestoneIdRaw;
    // An end milestone, after the regular ones.
    bool IsEndless = false;

    const Game::Model::Identifiers::EventPassMilestoneId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    const Game::Model::Identifiers::EventPassRowId& EventPassRowId() const {
        return CachedColumns::CachedId(_eventPassRowId, EventPassRowIdRaw);
    }
    // Read once; an empty column grants nothing.
    const Game::Model::ValueObjects::ItemCollectionVO& Reward() const;
    // The next milestone of the row; none for an empty or NULL column (the row's chain ends).
    std::optional<Game::Model::Identifiers::EventPassMilestoneId> NextMilestoneId() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::EventPassMilestoneId> _id;
    mutable std::optional<Game::Model::Identifiers::EventPassRowId> _eventPassRowId;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _reward;
    mutable std::optional<Game::Model::Identifiers::EventPassMilestoneId> _nextMilestoneId;
};

using EventPassMilestones = std::vector<std::shared_ptr<const EventPassMilestoneDefinition>>;

class EventPassExtension {
public:
    EventPassExtension() = delete;

    // The milestones of the two rows, by threshold ascending; equal thresholds keep table order.
    static EventPassMilestones GetSortedEventPassMilestones(
        GameDefinitions& definitions, const Game::Model::Identifiers::EventPassRowId& freeRowId,
        const Game::Model::Identifiers::EventPassRowId& premiumRowId);
};

} // namespace Definitions
