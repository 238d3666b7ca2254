#pragma once
// Asks the player to confirm a premium upgrade: the upgraded thing's sprite, the level change, the
// texts as given (not translated) and its cost, 0 for free.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Game::Presentation::UI::Popups {

struct PremiumUpgradePopupParameters {
    static constexpr std::string_view PopupId = "premium_upgrade";
    PremiumUpgradePopupParameters(std::function<void()> onConfirm, std::string iconName, std::int32_t fromLevel,
                                  std::int32_t toLevel, std::string title, std::string description, std::int32_t cost)
        : OnConfirm(std::move(onConfirm)), IconName(std::move(iconName)), FromLevel(fromLevel), ToLevel(toLevel),
          Title(std::move(title)), Description(std::move(description)), Cost(cost) {}

    std::function<void()> OnConfirm;
    std::string IconName;
    std::int32_t FromLevel = 0;
    std::int32_t ToLevel = 0;
    std::string Title;
    std::string Description;
    std::int32_t Cost = 0;
};

} // namespace Game::Presentation::UI::Popups
