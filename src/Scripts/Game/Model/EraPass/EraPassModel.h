#pragma once
// The player's era passes, and the tables of the current era's pass rebuilt by every refresh. The
// current pass and its rows are kept as positions in the data block, which only ever grows.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/EraPass/IEraPassModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/RewardTargets.h"

namespace Game::Model::EraPass {

class EraPassModel final : public ModelBase<EraPassSessionData>,
                           public IEraPassModel,
                           public Rewards::IEraPassRewardTarget {
public:
    QUARROWE_TYPE_NAME(EraPassModel, "Game.Model.EraPass.EraPassModel");
    static constexpr ModelAttribute Model{"era_pass"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IEraPassModel, Rewards::IEraPassRewardTarget>;

    std::optional<Identifiers::EraPassId> GetEraPassIdForEra(const Identifiers::EraId& eraId) const override;
    void UnlockPremiumPass(const Identifiers::EraPassId& eraPassId,
                           const Identifiers::EraPassRowId& eraPassRowId) override;
    bool HasPurchasePremiumPass() const override;
    std::pair<const EraPassRowData*, const EraPassRowData*> GetEraPasses() const override;
    const std::vector<std::int32_t>& GetMilestones() const override { return _milestones; }
    const std::map<std::int32_t, EraPassRewardEntry>& GetMilestoneEntries() const override { return _entries; }
    bool HasCollectedAllRewards() const override;
    std::int32_t GetCurrentMilestoneIndex() const override { return _currentMilestoneIndex; }
    bool HasMaxedProgress() const override;
    bool CanEnterNewEra() const override;
    std::int32_t GetProgress() const override { return _progress; }
    std::pair<std::int32_t, std::int32_t> GetMilestoneProgressBarValues() const override;
    std::pair<std::int32_t, std::int32_t> GetTotalProgressBarValues() const override;
    std::int32_t GetNumberOfUnclaimedRewards() const override;
    bool IsLocomotiveFree(const Identifiers::LocomotiveId& locomotiveId) const override;
    bool IsLocomotivePremium(const Identifiers::LocomotiveId& locomotiveId) const override;
    // The pass of the row; the definitions' not-found error for a missing row.
    Identifiers::EraPassId GetEraPassOfRow(const Identifiers::EraPassRowId& rowId) const override;

    const EraPassSessionData& GetData() const { return Data(); }
    // The first pass data of that id; null when the player has none.
    EraPassData* GetEraPassData(const Identifiers::EraPassId& eraPassId);
    const EraPassData* GetEraPassData(const Identifiers::EraPassId& eraPassId) const;
    // The current pass data; null when the player has no pass for the current era.
    const EraPassData* CurrentEraPassData() const;
    bool HasClaimedAllFreeRewards() const;
    bool HasClaimedAllPremiumRewards() const;
    // Rebuilds the tables of the current era's pass; without one the tables keep what they held.
    void RefreshEraPassData();

    // The model's own row record of that id in the current pass, else in any pass; null when none.
    EraPassRowData* FindRowData(const Identifiers::EraPassRowId& rowId);
    void IncreaseProgress(const Identifiers::EraPassId& eraPassId, std::int32_t increasedBy);
    // Appends the pass; DefinitionNotFoundException, with nothing changed, when one of its rows is
    // missing from the definitions.
    void Unlock(const EraPassData& eraPass);

    void PostInit() override;

private:
    const EraPassRowData* Row(const std::optional<std::size_t>& index) const;
    bool HasClaimedAll(const EraPassRowData* row) const;
    bool HasLocomotive(const EraPassRowData* row, const Identifiers::LocomotiveId& locomotiveId) const;

    std::optional<std::size_t> _pass;
    // The pass whose rows the row positions name; it stays when a refresh finds no current pass.
    std::optional<std::size_t> _rowsPass;
    std::optional<std::size_t> _freeRow;
    std::optional<std::size_t> _premiumRow;
    std::vector<std::int32_t> _milestones;
    std::map<std::int32_t, EraPassRewardEntry> _entries;
    std::int32_t _progress = 0;
    std::int32_t _currentMilestoneIndex = 0;
};

} // namespace Game::Model::EraPass
