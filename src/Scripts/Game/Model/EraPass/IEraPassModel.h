#pragma once
// The current era's pass as the map, the headquarters and the pass screen read it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Scripts/Game/Model/EraPass/Definitions/EraPassDefinitions.h"
#include "Scripts/Game/Model/EraPass/EraPassSessionData.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::EraPass {

// The milestones of one threshold; either may be absent.
struct EraPassRewardEntry {
    std::shared_ptr<const ::Definitions::EraPassMilestoneDefinition> FreeMilestone;
    std::shared_ptr<const ::Definitions::EraPassMilestoneDefinition> PremiumMilestone;
    // On the entry of the first free (premium) milestone in threshold order.
    bool IsFirstFreeReward = false;
    bool FirstPremiumReward = false;
};

class IEraPassModel : public virtual IReadOnlyModel {
public:
    // The first pass of the era in table order; none when the era has none.
    virtual std::optional<Identifiers::EraPassId> GetEraPassIdForEra(const Identifiers::EraId& eraId) const = 0;
    // Marks that row of that pass purchased and raises EraPassBoughtEvent.
    virtual void UnlockPremiumPass(const Identifiers::EraPassId& eraPassId,
                                   const Identifiers::EraPassRowId& eraPassRowId) = 0;
    virtual bool HasPurchasePremiumPass() const = 0;
    // (free row, premium row) of the current pass; null where there is none.
    virtual std::pair<const EraPassRowData*, const EraPassRowData*> GetEraPasses() const = 0;
    // The distinct thresholds of both rows, ascending.
    virtual const std::vector<std::int32_t>& GetMilestones() const = 0;
    virtual const std::map<std::int32_t, EraPassRewardEntry>& GetMilestoneEntries() const = 0;
    virtual bool HasCollectedAllRewards() const = 0;
    virtual std::int32_t GetCurrentMilestoneIndex() const = 0;
    virtual bool HasMaxedProgress() const = 0;
    // The progress is at the top and every reward of both rows is claimed.
    virtual bool CanEnterNewEra() const = 0;
    virtual std::int32_t GetProgress() const = 0;
    // (progress within the current step, size of the step).
    virtual std::pair<std::int32_t, std::int32_t> GetMilestoneProgressBarValues() const = 0;
    // (progress, last threshold).
    virtual std::pair<std::int32_t, std::int32_t> GetTotalProgressBarValues() const = 0;
    // The reached milestones after the last claimed one of each row (premium only when bought).
    virtual std::int32_t GetNumberOfUnclaimedRewards() const = 0;
    // Whether a locomotive reward of that id is among the free (premium) milestones of the pass.
    virtual bool IsLocomotiveFree(const Identifiers::LocomotiveId& locomotiveId) const = 0;
    virtual bool IsLocomotivePremium(const Identifiers::LocomotiveId& locomotiveId) const = 0;
};

} // namespace Game::Model::EraPass
