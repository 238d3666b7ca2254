#pragma once
// Parameters of the two event pass offers: the premium row (with or without the booster) and the
// booster alone.
#include <functional>
#include <string_view>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::UI::Popups {

struct EventPassOfferPopupParameters {
    static constexpr std::string_view PopupId = "event_pass_offer";
    Game::Model::Identifiers::EventPassId EventPassId;
    // Run when the purchase arrives; may be empty.
    std::function<void()> OnEventPassBought;
    bool HasJoinedEvent = false;
};

struct EventPassSuperPremiumPassOfferPopupParameters {
    static constexpr std::string_view PopupId = "event_pass_super_premium_pass_offer";
    Game::Model::Identifiers::EventPassId EventPassId;
    std::function<void()> OnEventPassBought;
    bool HasJoinedEvent = false;
};

} // namespace Game::Presentation::UI::Popups
