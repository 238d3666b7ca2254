#pragma once
// One bar of the company value graph: a competitor or the player's company.
#include <cstdint>
#include <string>
#include <utility>

namespace Game::Presentation::UI::Popups {

struct CompanyValueEntry {
    CompanyValueEntry(std::string companyName, std::int32_t companyValue, std::string sprite, bool isPlayer)
        : CompanyName(std::move(companyName)), CompanyValue(companyValue), IsPlayer(isPlayer), Sprite(std::move(sprite)) {}

    std::string CompanyName;
    std::int32_t CompanyValue = 0;
    bool IsPlayer = false;
    // The sprite drawn as the company's logo.
    std::string Sprite;
};

} // namespace Game::Presentation::UI::Popups
