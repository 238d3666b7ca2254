#pragma once
// What the cards of a running mega job share: where its train stands in the trainyard, the
// speed-up price shown on a button, and the speed-up itself.
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::Popups {

// The phase tests of the mega job's train; all false without a trainyard station.
struct MegaJobTrainFacts {
    bool Leaving = false;
    bool Waiting = false;
    bool Arriving = false;
    bool Unloading = false;
};
MegaJobTrainFacts ReadMegaJobTrainFacts(PresentationContext& context,
                                        const Game::Model::MegaJob::LocomotiveMegaJobData& megaJob);

// The price of ending the trip now on the button's first sub-component: the amount in the grouped
// format and the material's sprite ("missing" for an unknown material).
void ShowMegaJobSpeedUpPrice(PresentationContext& context, Quarrowe::Common::UxLibrary::UXLibButton& button,
                             const Game::Model::MegaJob::LocomotiveMegaJobData& megaJob);

// Sends the speed-up when the warehouse holds its price and answers true; otherwise opens the fuel
// station's consumables and answers false.
bool SpeedUpMegaJob(PresentationContext& context, const Game::Model::MegaJob::LocomotiveMegaJobData& megaJob);

} // namespace Game::Presentation::Popups
