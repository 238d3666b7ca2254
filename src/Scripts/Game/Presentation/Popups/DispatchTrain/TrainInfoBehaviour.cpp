/*
 * Fills the card for one train and one job in a single pass. Init resolves the job and its
 * location, then reads either the locomotive or the passenger train for picture, name, capacity,
 * travel time, durability and fuel cost. Those values, with the player's stock of the job's
 * material, feed one if-chain that keeps the first matching reason. Nothing is stored between
 * calls beyond what the widgets display, so the card has to be initialised again when the train,
 * the job or the stock changes.
 */
#include "Scripts/Game/Presentation/Popups/DispatchTrain/TrainInfoBehaviour.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchRules.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/String.h"

namespace Game::Presentation::Popups {

namespace Ids = Game::Model::Identifiers;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;

namespace {

// A missing text leaves the label as it was, while the icon is still loaded; Init relies on this
// for the time when no train is given. Holder, asset manager and label may each be null.
void Show(UXLibBasicComponent* holder, Game::Presentation::AssetManager* assets, const Ids::UISpriteId& sprite,
          const std::optional<std::string>& text) {
    if (holder == nullptr) return;
    if (assets != nullptr) assets->LoadSprite(holder->Image.Get(), sprite);
    if (auto* label = holder->Text.Get(); label != nullptr && text) label->SetText(*text);
}

std::string TravelTime(double seconds) {
    return ::Utils::TimeSpanUtils::ToAutoFormattedString(System::TimeSpan::FromSeconds(seconds));
}

} // namespace

// When both references are given the locomotive wins, because the passenger train is looked at
// only in the else branch. A reference that matches no owned train throws KeyNotFoundException.
void TrainInfoBehaviour::Init(const std::optional<Ids::LocomotiveReferenceId>& locomotiveReferenceId,
                              const std::optional<Ids::PassengerTrainReferenceId>& passengerTrainReferenceId,
                              const Game::Model::Job::JobData& jobData) {
    const PresentationServices& services = Require(DispatchRules::Services());
    auto& definitions = Require(services.Definitions);
    const auto& gameModel = Require(services.GameModel);
    PresentationContext* context = Context();
    Game::Presentation::AssetManager* assets = context != nullptr ? context->AssetManager() : nullptr;
    const auto job = definitions.Get<::Definitions::JobDefinition>(jobData.DefinitionId.Id());
    const auto location = definitions.Get<::Definitions::LocationDefinition>(job->LocationId().Id());

    // At most one of these two is set below. The locomotive is a pointer obtained from the model
    // and is used only within this call; the passenger train is a copy.
    const Game::Model::Locomotive::LocomotiveSessionData::LocomotiveData* locomotive = nullptr;
    std::optional<Game::Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData> passengerTrain;
    std::optional<std::string> travelTime;
    std::optional<std::int32_t> durability;
    std::int32_t fuelCost = 0;
    if (locomotiveReferenceId) {
        const auto& locomotives = Require(services.LocomotiveModel);
        locomotive = locomotives.GetLocomotiveData(*locomotiveReferenceId);
        if (locomotive == nullptr)
            throw System::KeyNotFoundException("No locomotive '" + locomotiveReferenceId->Id() + "' is owned.");
        const auto row = definitions.Get<::Definitions::LocomotiveDefinition>(locomotive->DefinitionId.Id());
        if (assets != nullptr) assets->LoadSprite(_trainImage.Get(), *row, false);
        if (auto* name = _trainNameText.Get()) name->SetText(DispatchRules::Translate(&services, row->NameLocaKey));
        Show(_capacityHolder.Get(), assets, ::Definitions::UISpriteIds::AttributeWagonCargoId,
             ::Utils::NumberExtensions::ToCV3Format(locomotive->WagonCapacity));
        // Travel time is asked for by reference, not worked out from the data read above, so the
        // model decides which of the train's stats count.
        travelTime = TravelTime(locomotives.GetTravelTimeInSeconds(location->Distance, *locomotiveReferenceId));
        durability = locomotive->Durability;
        fuelCost = Game::Model::GameModelExtensions::CalculateFuelCost(gameModel, jobData.DefinitionId, *locomotiveReferenceId);
    } else if (passengerTrainReferenceId) {
        const auto& trains = gameModel.Require<Game::Model::PassengerTrain::PassengerTrainModel>();
        // The model is searched by reference over all owned passenger trains, and the match is
        // copied out of the loop variable.
        for (const auto& owned : trains.GetPassengerTrains()) {
            if (owned.Reference == *passengerTrainReferenceId) passengerTrain = owned;
        }
        if (!passengerTrain)
            throw System::KeyNotFoundException("No passenger train '" + passengerTrainReferenceId->Id() + "' is owned.");
        const auto row = definitions.Get<::Definitions::PassengerTrainDefinition>(passengerTrain->DefinitionId.Id());
        if (assets != nullptr) assets->LoadSprite(_trainImage.Get(), *row, false);
        if (auto* name = _trainNameText.Get()) name->SetText(DispatchRules::Translate(&services, row->NameLocaKey));
        Show(_capacityHolder.Get(), assets, ::Definitions::UISpriteIds::AttributePassengerCapacityId,
             ::Utils::NumberExtensions::ToCV3Format(passengerTrain->PassengersAmount));
        travelTime = TravelTime(trains.GetTravelTimeInSeconds(location->Distance, *passengerTrainReferenceId));
        durability = passengerTrain->Durability;
        fuelCost = Game::Model::GameModelExtensions::CalculateFuelCost(gameModel, jobData.DefinitionId, *passengerTrainReferenceId);
    }
    // Without a train travelTime is empty, so only the icon is set here.
    Show(_timeHolder.Get(), assets, ::Definitions::UISpriteIds::TrainTravelTimerId, travelTime);

    const std::int32_t stock = Game::Model::GameModelExtensions::GetMaterialAmount(gameModel, jobData.MaterialProgress.DefinitionId);
    const std::int32_t cost = DispatchRules::DurabilityCost(gameModel, jobData, *job);
    const auto type = job->JobType();
    const bool isCargo = type == ::Definitions::JobTypeEnum::cargo || type == ::Definitions::JobTypeEnum::generated_cargo;
    // True exactly when one of the branches above ran to its end, which also means durability
    // holds a value. The chain below tests it before dereferencing durability.
    const bool hasTrain = locomotive != nullptr || passengerTrain.has_value();
    // The order of the tests is the priority: a train short of both durability and fuel shows only
    // the durability text. Without a train only the empty-stock reason can arise. The empty branch
    // for a null locomotive ends the chain there, so the tests after it may dereference the
    // pointer.
    std::optional<std::string> reason;
    // Durability equal to the cost is enough: with a cost of 5, a train at 5 passes and one at 4
    // gets this reason.
    if (hasTrain && *durability < cost) {
        reason = DispatchRules::Translate(&services, "GUI241");
    } else if (hasTrain && Game::Model::GameModelExtensions::GetMaterialAmount(gameModel, Game::Model::Warehouse::MaterialIds::Fuel) < fuelCost) {
        reason = DispatchRules::Translate(&services, "GUI242");
    } else if (stock == 0 && isCargo) {
        reason = DispatchRules::Translate(&services, "GUI243");
    } else if (locomotive == nullptr) {
    } else if (static_cast<float>(locomotive->WagonCapacity) * 0.5F > static_cast<float>(stock) && isCargo) {
        // Half the capacity is compared as a float, so odd capacities are not rounded down: 41
        // wagons' worth gives 20.5, and a stock of 20 shows this text. With a capacity of 40 a
        // stock of 20 passes and 19 does not.
        reason = System::String::Format(DispatchRules::Translate(&services, "GUI244"), stock, locomotive->WagonCapacity);
    } else if (locomotive->ReassembleAvailable) {
        reason = DispatchRules::Translate(&services, "GUI245");
    }
    // Set in both directions, so a reason shown by an earlier Init disappears when the new train
    // has none. The old text then stays in the label, inside the hidden holder.
    if (auto* holder = _exhaustedInfoHolder.Get()) holder->SceneObject()->SetActive(reason.has_value());
    if (auto* text = _exhaustedInfoText.Get(); text != nullptr && reason) text->SetText(*reason);
}

} // namespace Game::Presentation::Popups
