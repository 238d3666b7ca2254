#pragma once
// The player's event passes, and per event run the milestone tables the pass screens show. The
// tables are rebuilt when the run is stored, on the backend's activation and progress, on a
// premium unlock and on a booster purchase, never on a claim. A run's rows are kept as positions
// in the data block, which only ever grows.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/EventPass/IEventPassModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/RewardTargets.h"

namespace Game::Model::Event {
struct EventData;
}

namespace Game::Model::EventPass {

class EventPassModel final : public ModelBase<EventPassSessionData>,
                             public IEventPassModel,
                             public Rewards::IEventPassRewardTarget {
public:
    QUARROWE_TYPE_NAME(EventPassModel, "Game.Model.EventPass.EventPassModel");
    static constexpr ModelAttribute Model{"event_pass"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IEventPassModel, Rewards::IEventPassRewardTarget>;

    const EventPassData* GetEventPassData(const Identifiers::EventPassId& eventPassId) const override;
    std::pair<const EventPassRowData*, const EventPassRowData*> GetEventPasses(
        const Identifiers::EventRunId& eventRunId) const override;
    std::vector<std::int32_t> GetMilestones(const Identifiers::EventRunId& eventRunId) const override;
    const EventPassRewardEntries* GetMilestoneEntries(const Identifiers::EventRunId& eventRunId) const override;
    std::int32_t GetProgress(const Identifiers::EventRunId& eventRunId) const override;
    std::pair<std::int32_t, std::int32_t> GetProgressBarValues(
        const Identifiers::EventRunId& eventRunId) const override;
    std::pair<ValueObjects::MaterialItems, ValueObjects::MaterialItems> GetNextMilestoneReward(
        const Identifiers::EventRunId& eventRunId) const override;
    std::int32_t GetCurrentMilestoneIndex(const Identifiers::EventRunId& eventRunId) const override;
    std::vector<std::int32_t> GetEndMilestones(const Identifiers::EventRunId& eventRunId) const override;
    const EventPassRewardEntries* GetEndMilestoneEntries(const Identifiers::EventRunId& eventRunId) const override;
    std::int32_t GetCurrentEndMilestoneIndex(const Identifiers::EventRunId& eventRunId) const override;
    std::int32_t GetLastClaimedEndMilestoneIndex(const Identifiers::EventRunId& eventRunId) const override;
    bool HasUnlockedEndRewards(const Identifiers::EventRunId& eventRunId) const override;
    std::int32_t GetUncollectedEndRewards(const Identifiers::EventRunId& eventRunId) const override;
    bool HasEndRewardsToClaim(const Identifiers::EventRunId& eventRunId) const override;
    bool HasClaimedAllRewards(const Identifiers::EventRunId& eventRunId) const override;
    bool HasPremiumPass(const Identifiers::EventRunId& eventRunId) const override;
    EventPassRowPurchaseType GetPremiumPassPurchaseType(const Identifiers::EventRunId& eventRunId) const override;
    std::pair<std::optional<std::string>, std::int32_t> GetBestRewardFromPremiumPass(
        const Identifiers::EventRunId& eventRunId) const override;
    std::int32_t GetNumberOfUnclaimedRewards(const Identifiers::EventRunId& eventRunId) const override;

    // The pass of the row; the definitions' not-found error for a missing row.
    Identifiers::EventPassId GetEventPassOfRow(const Identifiers::EventPassRowId& rowId) const override;
    // Marks that row of the pass purchased; nothing at all when the player lacks the pass.
    void UnlockPremiumPass(const Identifiers::EventPassId& eventPassId,
                           const Identifiers::EventPassRowId& eventPassRowId) override;
    // Marks the booster bought on every pass that sells it with that pack; other packs change nothing.
    void UnlockBooster(const Identifiers::SpecialOfferPackId& boosterPackId);

    const EventPassSessionData& GetData() const { return Data(); }
    EventPassData* GetEventPassData(const Identifiers::EventPassId& eventPassId);
    // Rebuilds the tables of the run; without pass data the run keeps the tables it had.
    void RefreshEventDataProgress(const Event::EventData& eventData);
    // The model's own row record of that id, in that pass first, else in any; null when none.
    EventPassRowData* FindRowData(const Identifiers::EventPassId& eventPassId,
                                  const Identifiers::EventPassRowId& rowId);
    // The backend's new pass: appended, its run's tables rebuilt, EventPassChangedEvent.
    void Activate(const EventPassData& eventPass);
    // Adds to the first pass of that id (none: no change); its run's tables rebuilt, EventPassChangedEvent.
    void IncreaseProgress(const Identifiers::EventPassId& eventPassId, std::int32_t progressBy);

    bool HasEndRewards(const Identifiers::EventRunId& eventRunId) const;
    bool HasClaimedAllRegularRewards(const Identifiers::EventRunId& eventRunId) const;
    std::pair<ValueObjects::MaterialItems, ValueObjects::MaterialItems> GetNextDefaultMilestoneRewards(
        const Identifiers::EventRunId& eventRunId) const;
    std::pair<ValueObjects::MaterialItems, ValueObjects::MaterialItems> GetNextEndMilestoneRewards(
        const Identifiers::EventRunId& eventRunId) const;
    std::pair<std::int32_t, std::int32_t> GetEndProgressBarValues(const Identifiers::EventRunId& eventRunId) const;
    // The index of the first entry whose premium milestone's reward holds an item of the category; -1 when none.
    static std::int32_t GetIndexOfRewardWithType(const EventPassRewardEntries& entries,
                                                 ::Definitions::ItemCategoryEnum itemCategoryEnum);

    void PostInit() override;

private:
    // What one refresh of a run keeps.
    struct RunTables {
        std::size_t Pass = 0;
        std::optional<std::size_t> FreeRow;
        std::optional<std::size_t> PremiumRow;
        EventPassRowPurchaseType PremiumPassType = EventPassRowPurchaseType::NotPurchased;
        std::int32_t Progress = 0;
        std::optional<std::vector<std::int32_t>> Milestones;
        std::optional<EventPassRewardEntries> MilestoneEntries;
        std::int32_t CurrentMilestoneIndex = 0;
        std::optional<std::vector<std::int32_t>> EndMilestones;
        std::optional<EventPassRewardEntries> EndMilestoneEntries;
        std::int32_t CurrentEndMilestoneIndex = 0;
    };

    const RunTables* Tables(const Identifiers::EventRunId& eventRunId) const;
    const EventPassRowData* Row(const RunTables& tables, const std::optional<std::size_t>& row) const;
    void CreateMilestonesData(RunTables& tables);
    void CreateEndMilestonesData(RunTables& tables);
    // The tables of the run of the event that the pass belongs to, when the player has started it.
    void RefreshRunOfPass(const Identifiers::EventPassId& eventPassId);
    std::shared_ptr<const ::Definitions::EventPassMilestoneDefinition> LastClaimed(const EventPassRowData* row) const;

    std::map<Identifiers::EventRunId, RunTables> _runs;
};

} // namespace Game::Model::EventPass
