#pragma once
// The parameters of the account popup, which hosts the maker's account screens.
#include <functional>
#include <string_view>
#include <utility>

namespace Game::Presentation::Popups {

struct NuvoIdPopupParameters {
    static constexpr std::string_view PopupId = "nuvo_id";
    explicit NuvoIdPopupParameters(std::function<void()> onClose) : OnClose(std::move(onClose)) {}

    // May be empty.
    std::function<void()> OnClose;
};

} // namespace Game::Presentation::Popups
