/*
 * Resolves the reward and successor of a pass milestone on demand, keeping the converted values in
 * the row, and merges the milestones of two pass rows into one list ordered by progress.
 */
#include "Scripts/Game/Model/EventPass/Definitions/EventPassDefinitions.h"

#include <algorithm>

#include "Scripts/Definitions/GameDefinitions.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

// The reference points into this row's cache, so it must not outlive the row.
const Game::Model::ValueObjects::ItemCollectionVO& EventPassMilestoneDefinition::Reward() const {
    CachedColumns::CachedPrice(_reward, RewardJson);
    return *_reward;
}

std::optional<EventPassMilestoneId> EventPassMilestoneDefinition::NextMilestoneId() const {
    if (!NextMilestoneIdRaw || NextMilestoneIdRaw->empty()) return std::nullopt;
    return CachedColumns::CachedId(_nextMilestoneId, *NextMilestoneIdRaw);
}

EventPassMilestones EventPassExtension::GetSortedEventPassMilestones(GameDefinitions& definitions,
                                                                     const EventPassRowId& freeRowId,
                                                                     const EventPassRowId& premiumRowId) {
    EventPassMilestones milestones;
    for (const auto& row : *definitions.Get<EventPassMilestoneDefinition>()) {
        if (row->EventPassRowId() == freeRowId || row->EventPassRowId() == premiumRowId) milestones.push_back(row);
    }
    // Rows with Progress 20, 10 and 20 come out as 10, the first 20, then the second; a plain sort
    // could swap the equal ones.
    std::stable_sort(milestones.begin(), milestones.end(),
                     [](const auto& a, const auto& b) { return a->Progress < b->Progress; });
    return milestones;
}

} // namespace Definitions
