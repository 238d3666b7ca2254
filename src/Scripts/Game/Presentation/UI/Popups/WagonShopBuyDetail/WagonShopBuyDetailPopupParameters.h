#pragma once
// The buy detail of a wagon sold by a regular offer ("wagon_shop_buy_detail").
#include <string_view>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::UI::Popups {

struct WagonShopBuyDetailPopupParameters {
    static constexpr std::string_view PopupId = "wagon_shop_buy_detail";
    Game::Model::Identifiers::RegularContentOfferId RegularContentOfferId;
};

} // namespace Game::Presentation::UI::Popups
