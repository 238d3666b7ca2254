#pragma once
// A description and the gem button with the price to finish a timer now, priced again every frame
// against the server time, so the price falls as the timer runs; once the timer is over the popup
// closes.
#include <cstdint>

#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationStrategy.h"
#include "System/DateTime.h"

namespace Game::Presentation::UI::Popups {

class SpeedUpConfirmationStrategy final : public ConfirmationStrategy {
public:
    SpeedUpConfirmationStrategy(std::string descriptionText, System::DateTime finishTime, std::int32_t priceCoefficient)
        : ConfirmationStrategy(std::move(descriptionText)), _finishTime(finishTime), _priceCoefficient(priceCoefficient) {}

    void Init(PresentationContext* context, ConfirmationReferences& references) override;
    void Update() override { SpeedUp(true); }
    void Dispose() override { _finishTime = System::DateTime::MinValue; }

private:
    void SpeedUp(bool mayClose);

    System::DateTime _finishTime;
    std::int32_t _priceCoefficient;
};

} // namespace Game::Presentation::UI::Popups
