#pragma once
// The popup ("unsaved_changes") asking the player to leave a screen without saving: the already
// translated question and what leaving does.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Game::Presentation::UI::Popups {

struct UnsavedChangesPopupParameters {
    static constexpr std::string_view PopupId = "unsaved_changes";

    UnsavedChangesPopupParameters(std::function<void()> confirmCallback, std::string text)
        : ConfirmCallback(std::move(confirmCallback)), Text(std::move(text)) {}

    std::function<void()> ConfirmCallback;
    std::string Text;
};

} // namespace Game::Presentation::UI::Popups
