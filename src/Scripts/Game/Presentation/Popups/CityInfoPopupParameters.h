#pragma once
// The popup of the city's population and the passengers it produces.
#include <string_view>

namespace Game::Presentation {

struct CityInfoPopupParameters {
    static constexpr std::string_view PopupId = "city_info";
};

} // namespace Game::Presentation
