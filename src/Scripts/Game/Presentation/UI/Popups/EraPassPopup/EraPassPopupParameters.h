#pragma once
// Parameters of the era pass offer; the era pass popup's own parameters are shared with the
// routing that opens it (TrainPopupParameters.h).
#include <string_view>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"

namespace Game::Presentation::UI::Popups {

using EraPassPopupParameters = Game::Presentation::Popups::EraPassPopupParameters;

struct EraPassOfferPopupParameters {
    static constexpr std::string_view PopupId = "era_pass_offer";
    Game::Model::Identifiers::EraPassId EraPassId;
};

} // namespace Game::Presentation::UI::Popups
