#pragma once
// The confirmation popup ("confirmation"): the strategy that decides what it shows, and what runs
// when the player confirms or closes it otherwise (either may be empty).
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationStrategy.h"

namespace Game::Presentation::UI::Popups {

struct ConfirmationPopupParameters {
    static constexpr std::string_view PopupId = "confirmation";

    ConfirmationPopupParameters(std::shared_ptr<ConfirmationStrategy> strategy, std::function<void()> confirmAction,
                                std::function<void()> cancelAction)
        : Strategy(std::move(strategy)), ConfirmAction(std::move(confirmAction)),
          CancelAction(std::move(cancelAction)) {}

    std::shared_ptr<ConfirmationStrategy> Strategy;
    std::function<void()> ConfirmAction;
    std::function<void()> CancelAction;
};

} // namespace Game::Presentation::UI::Popups
