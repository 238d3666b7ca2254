#pragma once
// The player's era and year. The era order is the chain of next-era ids from the first era, built
// once when the model starts; the era changes only through "Era:UnlockNext" and the year only
// when a year reward is applied (and once inside "Era:UnlockNext").
#include <memory>
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/Era/EraSessionData.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyServices.h"

namespace Game::Model::Era {

struct EraIds {
    EraIds() = delete;
    // The head of the era chain.
    static inline const Identifiers::EraId FirstEra{"1930"};
};

class EraModel final : public ModelBase<EraSessionData>,
                       public IEraModel,
                       public Rewards::IEraRewardTarget,
                       public RollingStock::IRollingStockEraModel,
                       public UnlockKey::IUnlockKeyEraModel {
public:
    QUARROWE_TYPE_NAME(EraModel, "Game.Model.Era.EraModel");
    static constexpr ModelAttribute Model{"era"};
    using RegistryBases =
        Quarrowe::Common::Utils::TypeList<IEraModel, Rewards::IEraRewardTarget, RollingStock::IRollingStockEraModel,
                                          UnlockKey::IUnlockKeyEraModel>;

    std::vector<Identifiers::EraId> GetCurrentAndPreviousEras() const override;
    Identifiers::EraId GetCurrentEra() const override { return Data().DefinitionId; }
    Identifiers::EraYearId GetCurrentEraYear() const override { return Data().YearDefinitionId; }
    bool IsEraUnlocked(const Identifiers::EraId& eraId) const override;
    std::optional<Identifiers::EraId> GetPreviousEra(const Identifiers::EraId& eraId) const override;
    std::pair<std::int32_t, std::int32_t> GetMapPointProgressInEra(const Identifiers::EraId& eraId) const override;
    bool HasCollectedAllMapPoints(const Identifiers::EraId& eraId) const override;
    std::int32_t GetEraIdOrderIndex(const Identifiers::EraId& eraId) const override;
    // False while the player's data names no year.
    bool VisitedEraYear(const Identifiers::EraYearId& requiredEraYear) const override;
    std::optional<Identifiers::EraId> GetNextEra(const Identifiers::EraId& eraId) const override;
    std::optional<std::string> GetNextEraName(const Identifiers::EraId& eraId) const override;
    std::string GetEraMapAsset(const Identifiers::EraId& eraId) const override;
    std::string GetCurrentEraMapAsset() const override;

    // The next era after the current one; an absent id in the last era.
    Identifiers::EraId GetNextEraId() const override;
    std::vector<Identifiers::EraId> GetEraAndAllPreviousEras(const Identifiers::EraId& eraId) const override;
    // The year named by the current year's next id becomes current, then EraYearChangedEvent. A
    // year without a next id (the end of the chain) is logged and kept.
    void ProceedToNextEraYear() override;
    // Into the next era: its rewards, the unlock time, the next year, the map points cleared, the
    // era pass refreshed, then EraChangedEvent. InvalidOperationException in the last era, before
    // anything changes.
    void UnlockNextEra() override;

    const std::vector<Identifiers::EraId>& EraOrder() const noexcept { return _eraOrder; }
    // Null while the player's data names no year.
    const std::shared_ptr<const ::Definitions::EraYearDefinition>& CurrentEraYearDefinition() const noexcept {
        return _currentYear;
    }

protected:
    void Init() override;

private:
    std::vector<Identifiers::EraId> _eraOrder;
    std::shared_ptr<const ::Definitions::EraYearDefinition> _currentYear;
};

} // namespace Game::Model::Era
