#pragma once
#include <string_view>

namespace Game::Model {

// Names a model's block in the player's data. A model class carries it as
//   static constexpr ModelAttribute Model{"player"};
struct ModelAttribute {
    constexpr explicit ModelAttribute(std::string_view dataName) noexcept : DataName(dataName) {}
    std::string_view DataName;
};

} // namespace Game::Model
