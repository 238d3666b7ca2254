#pragma once
// The popup of one region of the map.
#include <string_view>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation {

struct RegionPopupParameters {
    static constexpr std::string_view PopupId = "region";
    Game::Model::Identifiers::RegionId RegionId;
};

} // namespace Game::Presentation
