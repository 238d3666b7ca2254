/*
 * Takes a gem price when it is built and puts it on the gem button once the popup opens.
 */
#pragma once
// A description and the gem button with the price to confirm.
#include <cstdint>

#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationStrategy.h"

namespace Game::Presentation::UI::Popups {

class GemsConfirmationStrategy final : public ConfirmationStrategy {
public:
    GemsConfirmationStrategy(std::string descriptionText, std::int32_t gemsAmount)
        : ConfirmationStrategy(std::move(descriptionText)), _gemsAmount(gemsAmount) {}

    std::int32_t GemsAmount() const noexcept { return _gemsAmount; }

    void Init(PresentationContext* context, ConfirmationReferences& references) override {
        // The base call has to come first: InitGemsButton returns at once while References is
        // null, and it passes Context on to the buying strategy.
        ConfirmationStrategy::Init(context, references);
        InitGemsButton(_gemsAmount);
    }

private:
    std::int32_t _gemsAmount;
};

} // namespace Game::Presentation::UI::Popups
