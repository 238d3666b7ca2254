#pragma once
#include <string_view>

namespace Game::Presentation::UI::Popups {

// The weekly and daily tasks popup reads everything from the two task models.
struct WeeklyTasksPopupParameters {
    static constexpr std::string_view PopupId = "weekly_tasks";
};

} // namespace Game::Presentation::UI::Popups
