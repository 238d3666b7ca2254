#pragma once
// The player's era goals, as the backend measures them; changed only by "EraGoal:CollectLevel"
// and the backend's "EraGoal:UpdateProgress".
#include <cstdint>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/EraGoal/IEraGoalModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"

namespace Game::Model::EraGoal {

class EraGoalModel final : public ModelBase<EraGoalSessionData>, public IEraGoalModel {
public:
    QUARROWE_TYPE_NAME(EraGoalModel, "Game.Model.EraGoal.EraGoalModel");
    static constexpr ModelAttribute Model{"era_goal"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IEraGoalModel>;

    const EraGoalSessionData& GetData() const override { return Data(); }
    const EraGoalData* GetEraGoal(const Identifiers::EraGoalId& eraGoalId) const override;
    bool IsEraGoalReadyToClaim(const Identifiers::EraGoalId& eraGoalId) const override;
    bool IsAnyEraGoalReadyToClaim() const override;
    bool IsEraGoalReadyToClaim(const Identifiers::EraGoalCategoryId& eraGoalCategoryId) const override;
    Identifiers::EraGoalLevelId GetCurrentEraGoalLevel(const Identifiers::EraGoalId& eraGoalId) const override;

    // The record of the level's goal; null when the backend has not reported the goal.
    EraGoalData* GetEraGoalByLevelId(const Identifiers::EraGoalLevelId& eraGoalLevelId);
    // Grants the level's reward and records it as the goal's last collected level, then
    // EraGoalChangedEvent. A level without a row, or of a goal not reported, throws before anything
    // changes.
    void CollectLevel(const Identifiers::EraGoalLevelId& eraGoalLevelId);
    // The backend's measure; a goal not seen before is added with no collected level.
    void UpdateProgress(const Identifiers::EraGoalId& eraGoalId, std::int32_t progress, System::DateTime lastUpdatedAt);

private:
    EraGoalData* FindGoal(const Identifiers::EraGoalId& eraGoalId);
};

} // namespace Game::Model::EraGoal
