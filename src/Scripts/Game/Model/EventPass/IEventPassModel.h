#pragma once
// An event run's pass as the pass screens, the event hub and the payment claim read it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Game/Model/EventPass/Definitions/EventPassDefinitions.h"
#include "Scripts/Game/Model/EventPass/EventPassSessionData.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/MaterialItems.h"
#include "System/Enum.h"

namespace Game::Model::EventPass {

enum class EventPassRowPurchaseType : int { NotPurchased = 0, PremiumPurchased = 1, SuperPremiumPurchased = 2 };
SYSTEM_ENUM(EventPassRowPurchaseType, NotPurchased, PremiumPurchased, SuperPremiumPurchased)

// The milestones of one threshold; either may be absent.
struct EventPassRewardEntry {
    std::shared_ptr<const ::Definitions::EventPassMilestoneDefinition> FreeMilestone;
    std::shared_ptr<const ::Definitions::EventPassMilestoneDefinition> PremiumMilestone;
    // On the entry of the first free (premium) regular milestone in threshold order.
    bool IsFirstFreeReward = false;
    bool FirstPremiumReward = false;
};

using EventPassRewardEntries = std::map<std::int32_t, EventPassRewardEntry>;

class IEventPassModel : public virtual IReadOnlyModel {
public:
    // The first pass of that id; null when the player has none.
    virtual const EventPassData* GetEventPassData(const Identifiers::EventPassId& eventPassId) const = 0;
    // (free row, premium row) of the run; null where the run has none.
    virtual std::pair<const EventPassRowData*, const EventPassRowData*> GetEventPasses(
        const Identifiers::EventRunId& eventRunId) const = 0;
    // The distinct regular thresholds of both rows, ascending; empty when the run has no table.
    virtual std::vector<std::int32_t> GetMilestones(const Identifiers::EventRunId& eventRunId) const = 0;
    virtual const EventPassRewardEntries* GetMilestoneEntries(const Identifiers::EventRunId& eventRunId) const = 0;
    virtual std::int32_t GetProgress(const Identifiers::EventRunId& eventRunId) const = 0;
    // (value, maximum) of the bar: the current regular step, past the last regular threshold the
    // current end step.
    virtual std::pair<std::int32_t, std::int32_t> GetProgressBarValues(
        const Identifiers::EventRunId& eventRunId) const = 0;
    // (free, premium) materials of the next milestone.
    virtual std::pair<ValueObjects::MaterialItems, ValueObjects::MaterialItems> GetNextMilestoneReward(
        const Identifiers::EventRunId& eventRunId) const = 0;
    virtual std::int32_t GetCurrentMilestoneIndex(const Identifiers::EventRunId& eventRunId) const = 0;
    virtual std::vector<std::int32_t> GetEndMilestones(const Identifiers::EventRunId& eventRunId) const = 0;
    virtual const EventPassRewardEntries* GetEndMilestoneEntries(const Identifiers::EventRunId& eventRunId) const = 0;
    virtual std::int32_t GetCurrentEndMilestoneIndex(const Identifiers::EventRunId& eventRunId) const = 0;
    virtual std::int32_t GetLastClaimedEndMilestoneIndex(const Identifiers::EventRunId& eventRunId) const = 0;
    // The next milestone the free row may claim is an end milestone, or its chain has ended.
    virtual bool HasUnlockedEndRewards(const Identifiers::EventRunId& eventRunId) const = 0;
    virtual std::int32_t GetUncollectedEndRewards(const Identifiers::EventRunId& eventRunId) const = 0;
    virtual bool HasEndRewardsToClaim(const Identifiers::EventRunId& eventRunId) const = 0;
    virtual bool HasClaimedAllRewards(const Identifiers::EventRunId& eventRunId) const = 0;
    virtual bool HasPremiumPass(const Identifiers::EventRunId& eventRunId) const = 0;
    virtual EventPassRowPurchaseType GetPremiumPassPurchaseType(const Identifiers::EventRunId& eventRunId) const = 0;
    // (asset or sprite id, amount) of the premium row's best reward; (none, 0) without a table and
    // (none, -1) when a city building is the best it has.
    virtual std::pair<std::optional<std::string>, std::int32_t> GetBestRewardFromPremiumPass(
        const Identifiers::EventRunId& eventRunId) const = 0;
    virtual std::int32_t GetNumberOfUnclaimedRewards(const Identifiers::EventRunId& eventRunId) const = 0;
};

} // namespace Game::Model::EventPass
