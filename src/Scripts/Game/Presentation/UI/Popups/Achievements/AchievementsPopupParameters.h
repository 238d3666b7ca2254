/*
 * Declares the parameters that open the achievements and the challenges popup, each type carrying
 * its popup's id; only the achievements take a value, the tab to start on.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "System/Enum.h"

namespace Game::Presentation::UI::Popups {

enum class AchievementsPopupTabTypeEnum : std::int32_t { CITY = 0, FLEET = 1, HOMEBASE = 2 };
SYSTEM_ENUM(AchievementsPopupTabTypeEnum, CITY, FLEET, HOMEBASE)

struct AchievementsPopupParameters {
    static constexpr std::string_view PopupId = "achievements";
    AchievementsPopupParameters() = default;
    explicit AchievementsPopupParameters(AchievementsPopupTabTypeEnum tab) : AchievementsPopupTabType(tab) {}
    // Stays CITY unless the caller names a tab.
    AchievementsPopupTabTypeEnum AchievementsPopupTabType = AchievementsPopupTabTypeEnum::CITY;
};

struct ChallengesPopupParameters {
    static constexpr std::string_view PopupId = "challenges";
};

} // namespace Game::Presentation::UI::Popups
