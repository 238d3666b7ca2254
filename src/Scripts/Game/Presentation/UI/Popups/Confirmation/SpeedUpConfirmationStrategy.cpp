#include "Scripts/Game/Presentation/UI/Popups/Confirmation/SpeedUpConfirmationStrategy.h"

#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

void SpeedUpConfirmationStrategy::Init(PresentationContext* context, ConfirmationReferences& references) {
    ConfirmationStrategy::Init(context, references);
    SpeedUp(false);
}

void SpeedUpConfirmationStrategy::SpeedUp(bool mayClose) {
    if (Context == nullptr || References == nullptr || !Context->Services().ServerTime) return;
    const System::TimeSpan remaining = _finishTime - Context->Services().ServerNow();
    if (remaining.Ticks() <= 0) {
        // The timer is over: nothing is left to pay for. The popup is still opening inside Init;
        // its first frame closes it.
        if (mayClose && References->Close) References->Close();
        return;
    }
    Game::Model::GameModelContext* model = Context->GameModel();
    if (model == nullptr) return;
    const auto price = Game::Model::GameModelExtensions::GetSpeedUpPrice(*model, remaining.TotalSeconds(),
                                                                          _priceCoefficient);
    InitGemsButton(price.Amount);
}

} // namespace Game::Presentation::UI::Popups
