#pragma once
// The player's company: its value, made of era and bonus value points that rewards bring in, and
// its level, which the player raises by hand with "Company:LevelUp".
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/Company/CompanySessionData.h"
#include "Scripts/Game/Model/Company/ICompanyModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/RewardTargets.h"

namespace Game::Model::Company {

// One fictitious competitor of the company value list.
struct CompanyCompetitor {
    std::string Name;
    std::int32_t CompanyValue = 0;
    friend bool operator==(const CompanyCompetitor&, const CompanyCompetitor&) = default;
};

// What the company value screen shows of the level: progress from the current level's minimum
// towards the next one.
struct CompanyLevelProgress {
    std::int32_t Progress = 0;
    std::int32_t Required = 0;
    // The total value has reached the next level's minimum.
    bool CanLevelUp = false;
    // No level above: the bar is full and nothing is offered.
    bool IsTopLevel = false;
    friend bool operator==(const CompanyLevelProgress&, const CompanyLevelProgress&) = default;
};

class CompanyModel final : public ModelBase<CompanySessionData>,
                           public ICompanyModel,
                           public Rewards::ICompanyRewardTarget {
public:
    QUARROWE_TYPE_NAME(CompanyModel, "Game.Model.Company.CompanyModel");
    static constexpr ModelAttribute Model{"company"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<ICompanyModel, Rewards::ICompanyRewardTarget>;

    const CompanySessionData& GetData() const override { return Data(); }

    // With the amount that reached the warehouse; then CompanyPointsChangedEvent.
    void AddCompanyEraValuePoints(std::int32_t addPoints) override;
    void AddCompanyBonusValuePoints(std::int32_t addPoints) override;
    // One level up whatever the value (the backend decides); then CompanyChangedEvent.
    void LevelUp();

    // The level's own row must exist; the progress runs from its minimum to the next row's.
    CompanyLevelProgress GetLevelProgress() const;
    // One competitor per percentile, from percentile 0 up to 99.9: names from the player's pool,
    // values from the row of the player's era year. Empty when no row covers the year.
    std::vector<CompanyCompetitor> GetCompetitors(const Identifiers::EraYearId& playerEraYear) const;

private:
    void PointsChanged();
};

} // namespace Game::Model::Company
