/*
 * Keeps the company's value points and level and derives the level progress and competitor list
 * from them. Both point adders go through PointsChanged, which renews the stored total before it
 * tells listeners. GetLevelProgress and GetCompetitors change nothing and combine the session data
 * with definition rows at each call.
 */
#include "Scripts/Game/Model/Company/CompanyModel.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Company/CompanyEvents.h"
#include "Scripts/Game/Model/Company/Definitions/CompanyDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"

namespace Game::Model::Company {

using ::Definitions::CompanyLevelDefinition;
using ::Definitions::CompanyLevelExtension;
using ::Definitions::CompanyValueCompetitorNamePoolDefinition;

void CompanyModel::AddCompanyEraValuePoints(std::int32_t addPoints) {
    Data().EraCompanyValue += addPoints;
    PointsChanged();
}

void CompanyModel::AddCompanyBonusValuePoints(std::int32_t addPoints) {
    Data().BonusCompanyValue += addPoints;
    PointsChanged();
}

void CompanyModel::PointsChanged() {
    // Summed anew from both parts and stored before the event, so a listener that reads GetData()
    // finds the new total.
    Data().TotalCompanyValue = Data().BonusCompanyValue + Data().EraCompanyValue;
    TriggerEvent(CompanyEvents::CompanyPointsChangedEvent{});
}

void CompanyModel::LevelUp() {
    Data().Level += 1;
    TriggerEvent(CompanyEvents::CompanyChangedEvent{});
}

CompanyLevelProgress CompanyModel::GetLevelProgress() const {
    auto& definitions = Context()->RequireDefinitions();
    const auto current = definitions.Get<CompanyLevelDefinition>(Data().Level);
    // Searched from the current level's minimum, not from the total, so a total that passes
    // several levels is still measured against the next one.
    const auto next = CompanyLevelExtension::GetNextCompanyLevelDefinition(definitions, current->MinCompanyValue);
    const std::int32_t total = Data().TotalCompanyValue;
    if (next == nullptr) return {total - current->MinCompanyValue, total - current->MinCompanyValue, false, true};
    // With minimums 100 and 250, a total of 180 gives 80 of 150 and no level-up; 250 gives 150 of
    // 150 and allows it.
    return {total - current->MinCompanyValue, next->MinCompanyValue - current->MinCompanyValue,
            total >= next->MinCompanyValue, false};
}

std::vector<CompanyCompetitor> CompanyModel::GetCompetitors(const Identifiers::EraYearId& playerEraYear) const {
    auto& definitions = Context()->RequireDefinitions();
    const auto values = CompanyLevelExtension::GetCompanyCompetitionDefinition(definitions, playerEraYear);
    if (values == nullptr) return {};
    const auto names =
        definitions.Get<CompanyValueCompetitorNamePoolDefinition>(Data().NamePoolDefinitionId.Id())->Names();
    const auto amounts = values->Values();
    std::vector<CompanyCompetitor> result;
    result.reserve(amounts.size());
    // Names and amounts share one index that runs from 99.9 down to 0, so counting i from 11 to 0
    // puts percentile 0 first.
    for (std::size_t i = amounts.size(); i-- > 0;) result.push_back({names[i], amounts[i]});
    return result;
}

} // namespace Game::Model::Company
