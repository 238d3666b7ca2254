/*
 * Gives the mega job cards three stateless helpers over the presentation context: reading the
 * train's phases from the trainyard station, writing a speed-up price on a button, and paying for
 * the speed-up. The price is not stored here; display and purchase each ask the mega job model for
 * it with the server time of that moment. A purchase the warehouse can't cover leads to the fuel
 * station's consumables instead.
 */
#include "Scripts/Game/Presentation/Popups/MegaJob/MegaJobCardOperations.h"

#include <string>

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/MegaJob/MegaJobCommands.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::Popups {

MegaJobTrainFacts ReadMegaJobTrainFacts(PresentationContext& context,
                                        const Game::Model::MegaJob::LocomotiveMegaJobData& megaJob) {
    MegaJobTrainFacts facts;
    Managers::TrainyardManager* trainyard = context.TrainyardManager();
    TrainAI::TrainyardStation* station = trainyard != nullptr ? trainyard->GetTrainyardStation() : nullptr;
    if (station == nullptr) return facts;
    const auto& id = megaJob.DefinitionId;
    // The train may be null, which leaves Leaving false. The other three tests ask the station by
    // id and so still run without a train object. Nothing here makes the four flags exclusive, so
    // a caller that wants a single phase must choose its own order of tests.
    Trainyard::TrainyardTrain* train = station->GetMegaJobTrain(id);
    facts.Leaving = train != nullptr && train->IsTrainLeavingStation();
    facts.Waiting = station->IsMegaJobWaitingForRail(id);
    facts.Arriving = station->IsMegaJobArrivingOnStation(id);
    facts.Unloading = station->IsMegaJobAtUnloadPoint(id);
    return facts;
}

void ShowMegaJobSpeedUpPrice(PresentationContext& context, Quarrowe::Common::UxLibrary::UXLibButton& button,
                             const Game::Model::MegaJob::LocomotiveMegaJobData& megaJob) {
    const PresentationServices& services = context.Services();
    // The empty check must come before front(), which is undefined on an empty vector.
    if (services.MegaJobModel == nullptr || button.SubComponents.empty()) return;
    const auto price = services.MegaJobModel->CalculateTrainSpeedUpCost(megaJob, services.ServerNow());
    auto& part = button.SubComponents.front();
    if (part.Text) part.Text->SetText(::Utils::NumberExtensions::ToCV3Format(price.Amount));
    // Without assets or definitions the amount is still written and the image is left as it is.
    if (part.Image && context.HasAssets() && services.Definitions != nullptr) {
        const auto material = services.Definitions->Find<::Definitions::MaterialDefinition>(price.DefinitionId.Id());
        context.Assets().LoadSprite(part.Image.Get(), material != nullptr ? material->SpriteId : std::string("missing"),
                                    false);
    }
}

bool SpeedUpMegaJob(PresentationContext& context, const Game::Model::MegaJob::LocomotiveMegaJobData& megaJob) {
    const PresentationServices& services = context.Services();
    // The cost is worked out afresh at this moment, so it can differ from the amount
    // ShowMegaJobSpeedUpPrice wrote earlier.
    const auto price = Require(services.MegaJobModel).CalculateTrainSpeedUpCost(megaJob, services.ServerNow());
    const auto* warehouse = services.GameModel != nullptr
                                ? services.GameModel->GetReadOnly<Game::Model::Warehouse::IWarehouseModel>()
                                : nullptr;
    if (warehouse != nullptr && warehouse->HasEnough(price)) {
        UI::Popup::PopupActions::Process(&context,
                                         Game::Model::MegaJob::LocomotiveMegaJobSpeedUpCommandInput{megaJob.DefinitionId});
        return true;
    }
    // A missing warehouse counts as too little and also ends here. False means that no command was
    // sent, even if there was no popup manager to open anything.
    if (services.NewPopups != nullptr) services.NewPopups->Open(FuelStationConsumablesPopupParameters{});
    return false;
}

} // namespace Game::Presentation::Popups
