#pragma once
// The full-screen transition popup ("screen_transition") shown while a screen switch waits: its
// caption.
#include <string>
#include <utility>

namespace Game::Presentation {

struct ScreenTransitionPopupParameters {
    static constexpr const char* PopupId = "screen_transition";

    explicit ScreenTransitionPopupParameters(std::string text) : Text(std::move(text)) {}

    std::string Text;
};

} // namespace Game::Presentation
