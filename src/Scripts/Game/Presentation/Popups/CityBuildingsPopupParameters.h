#pragma once
// The city buildings' shop and inventory popups: no fields.
#include <string_view>

namespace Game::Presentation {

struct ShopServiceBuildingsPopupParameters {
    static constexpr std::string_view PopupId = "shop_service_buildings";
};

struct ShopResidentialBuildingsPopupParameters {
    static constexpr std::string_view PopupId = "shop_residential_buildings";
};

struct BuildingsInventoryPopupParameters {
    static constexpr std::string_view PopupId = "buildings_inventory";
};

} // namespace Game::Presentation
