#pragma once
// Parameters of the endless chest's claim popup: the end milestone to claim and its rewards.
#include <string_view>

#include "Scripts/Game/Model/EventPass/EventPassSessionData.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Game::Presentation::UI::Popups {

struct EventEndlessChestClaimPopupParameters {
    static constexpr std::string_view PopupId = "event_endless_chest_claim";
    Game::Model::Identifiers::EventPassMilestoneId DefinitionId;
    Game::Model::ValueObjects::ItemCollectionVO Rewards;
    Game::Model::EventPass::EventPassRowData FreeEventPassRow;
    Game::Model::Identifiers::EventPassId EventPassId;
    Game::Model::Identifiers::EventRunId EventRunId;
    // Whether the premium row is bought when the chest was collected; the popup asks the model.
    bool Purchased = false;
};

} // namespace Game::Presentation::UI::Popups
