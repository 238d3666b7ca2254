#pragma once
// The settings popup's tabs and its parameters. A tab's value is also the index of its section.
#include <string_view>

#include "System/Enum.h"

namespace Game::Presentation::UI::Popups {

enum class SettingsTabType : int { General = 0, Advanced = 1, Social = 2 };
SYSTEM_ENUM(SettingsTabType, General, Advanced, Social)

struct SettingsPopupParameters {
    static constexpr std::string_view PopupId = "settings";
    SettingsPopupParameters() = default;
    SettingsPopupParameters(SettingsTabType selectedTab, bool openLastTab)
        : SelectedTab(selectedTab), OpenLastTab(openLastTab) {}

    SettingsTabType SelectedTab = SettingsTabType::General;
    // Carried for the callers; the popup does not read it.
    bool OpenLastTab = false;
};

} // namespace Game::Presentation::UI::Popups
