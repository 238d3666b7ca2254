/*
 * Merges the milestones of two pass rows into one list by filtering the whole milestone table and
 * then sorting the matches by progress.
 */
#include "Scripts/Game/Model/EraPass/Definitions/EraPassDefinitions.h"

#include <algorithm>

#include "Scripts/Definitions/GameDefinitions.h"

namespace Definitions {

EraPassMilestones EraPassExtensions::GetSortedEventPassMilestones(
    GameDefinitions& definitions, const Game::Model::Identifiers::EraPassRowId& freeRowId,
    const Game::Model::Identifiers::EraPassRowId& premiumRowId) {
    EraPassMilestones milestones;
    for (const auto& row : *definitions.Get<EraPassMilestoneDefinition>()) {
        if (row->EraPassRowId() == freeRowId || row->EraPassRowId() == premiumRowId) milestones.push_back(row);
    }
    // If both rows have a milestone at 100, the one earlier in the table stays first; std::sort
    // could swap them.
    std::stable_sort(milestones.begin(), milestones.end(),
                     [](const auto& a, const auto& b) { return a->Progress < b->Progress; });
    return milestones;
}

} // namespace Definitions
