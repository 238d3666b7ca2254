/*
 * Shows the durability of one vehicle, a locomotive or a passenger train, and sends the command
 * that uses a consumable on it. Init stores the two reference ids from the parameters, and the
 * later methods choose the vehicle by them. Durability, stat, level and name key are not kept:
 * ReadVehicle fetches them from the models on each call, and the bar, the texts and the full check
 * build on it. The base class drives the refreshes and the collecting, between StartShowing in
 * Init and StopShowing in OnClosed.
 */
#include "Scripts/Game/Presentation/UI/Popups/DurabilityConsumables/DurabilityConsumablesPopupBehaviour.h"

#include <algorithm>

#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveCommands.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainCommands.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/TimeSpan.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
using PassengerTrainModel = Game::Model::PassengerTrain::PassengerTrainModel;

// The cast gives null both when the service is unset and when it is another implementation, so one
// null check at the caller covers both cases.
const PassengerTrainModel* PassengerTrains(const PresentationServices& services) {
    return dynamic_cast<const PassengerTrainModel*>(services.PassengerTrainModel);
}

} // namespace

void DurabilityConsumablesPopupBehaviour::Init() {
    Base::Init();
    const auto& parameters = Parameters();
    // The ids are stored before anything else because ReadVehicle, UseConsumable and the refreshes
    // all depend on them.
    _locomotiveReferenceId = parameters.LocomotiveReferenceId;
    _passengerTrainReferenceId = parameters.PassengerTrainReferenceId;
    PresentationContext* context = Base::Context();
    auto* definitions = Definitions();
    if (context != nullptr && definitions != nullptr && context->HasAssets() && _image) {
        std::string sprite;
        // A locomotive id wins when both ids are set. ReadVehicle and UseConsumable test in the
        // same order, and the three must stay alike, or the picture, the numbers and the command
        // could concern different vehicles.
        if (_locomotiveReferenceId.HasValue()) {
            const auto* locomotives = context->Services().LocomotiveModel;
            const auto* locomotive = locomotives != nullptr ? locomotives->GetLocomotiveData(_locomotiveReferenceId) : nullptr;
            if (locomotive != nullptr) {
                if (const auto row = definitions->Find<::Definitions::LocomotiveDefinition>(locomotive->DefinitionId.Id()))
                    sprite = row->PreviewSpriteId();
            }
        } else if (_passengerTrainReferenceId.HasValue()) {
            const auto* trains = PassengerTrains(context->Services());
            const auto* train = trains != nullptr ? trains->FindPassengerTrain(_passengerTrainReferenceId) : nullptr;
            if (train != nullptr) {
                if (const auto row = definitions->Find<::Definitions::PassengerTrainDefinition>(train->DefinitionId.Id()))
                    sprite = row->PreviewSpriteId();
            }
        }
        // The name stays empty when the vehicle or its definition row isn't found; the image then
        // keeps the sprite it already has.
        if (!sprite.empty()) context->Assets().LoadSprite(_image.Get(), sprite, false);
    }
    // Comes last, so that whatever it refreshes finds the ids already set.
    StartShowing();
}

void DurabilityConsumablesPopupBehaviour::OnClosed() {
    Base::OnClosed();
    StopShowing();
}

// Gives nothing when the context, models or definitions are missing, when neither id is set, or
// when the model doesn't know the id. A missing definition row is milder: the vehicle is still
// returned, with an empty name key. Callers must test the result before reading it.
std::optional<DurabilityConsumablesPopupBehaviour::Vehicle> DurabilityConsumablesPopupBehaviour::ReadVehicle() const {
    PresentationContext* context = Base::Context();
    const auto* models = Models();
    auto* definitions = Definitions();
    if (context == nullptr || models == nullptr || definitions == nullptr) return std::nullopt;
    const PresentationServices& services = context->Services();
    if (_locomotiveReferenceId.HasValue()) {
        const auto* locomotive =
            services.LocomotiveModel != nullptr ? services.LocomotiveModel->GetLocomotiveData(_locomotiveReferenceId) : nullptr;
        if (locomotive == nullptr) return std::nullopt;
        const auto row = definitions->Find<::Definitions::LocomotiveDefinition>(locomotive->DefinitionId.Id());
        // The maximum is the boosted stat worked out from the models, not a figure from the
        // definition row, so it is right even when the row is missing.
        return Vehicle{locomotive->Durability, Game::Model::Locomotive::BoostedStats::GetStatDurability(*models, *locomotive),
                       locomotive->Level, row != nullptr ? row->NameLocaKey : std::string()};
    }
    if (_passengerTrainReferenceId.HasValue()) {
        const auto* trains = PassengerTrains(services);
        const auto* train = trains != nullptr ? trains->FindPassengerTrain(_passengerTrainReferenceId) : nullptr;
        if (train == nullptr) return std::nullopt;
        const auto row = definitions->Find<::Definitions::PassengerTrainDefinition>(train->DefinitionId.Id());
        return Vehicle{train->Durability,
                       Game::Model::PassengerTrain::PassengerTrainBoostedStats::GetStatDurability(*models, *train),
                       train->Level, row != nullptr ? row->NameLocaKey : std::string()};
    }
    return std::nullopt;
}

bool DurabilityConsumablesPopupBehaviour::IsFull() const {
    const auto vehicle = ReadVehicle();
    // Durability above the stat also counts as full: with a stat of 100, both 100 and 120 are full
    // and 99 is not. An unreadable vehicle gives false.
    return vehicle && vehicle->Durability >= vehicle->MaxDurability;
}

// Only sends the command for the vehicle in use; nothing on screen is changed here. With neither
// id set it does nothing.
void DurabilityConsumablesPopupBehaviour::UseConsumable(const Row& row) {
    if (_locomotiveReferenceId.HasValue()) {
        Actions::Process(Base::Context(),
                         Game::Model::Locomotive::LocomotiveUseDurabilityConsumableInput{_locomotiveReferenceId, row->Id()});
    } else if (_passengerTrainReferenceId.HasValue()) {
        Actions::Process(Base::Context(), Game::Model::PassengerTrain::PassengerTrainUseDurabilityConsumableInput{
                                              _passengerTrainReferenceId, row->Id()});
    }
}

void DurabilityConsumablesPopupBehaviour::RefreshEachSecond() {
    PresentationContext* context = Base::Context();
    if (context == nullptr) return;
    // When the vehicle can't be read, the three texts keep what they last showed.
    if (const auto vehicle = ReadVehicle()) {
        if (auto* name = _locomotiveNameText.Get()) name->SetText(Actions::Translate(context, vehicle->NameLocaKey));
        if (auto* level = _locomotiveLevelText.Get()) level->SetText(::Utils::NumberExtensions::ToCV3Format(vehicle->Level));
        if (auto* restored = _durabilityRestoredInText.Get()) {
            const PresentationServices& services = context->Services();
            std::int32_t seconds = 0;
            // ReadVehicle has succeeded by now, so the model belonging to the id in use is there.
            // The train branch is therefore reached only for a passenger train.
            if (_locomotiveReferenceId.HasValue() && services.LocomotiveModel != nullptr) {
                seconds = services.LocomotiveModel->GetTimeToFullyRegenerateDurability(_locomotiveReferenceId);
            } else if (const auto* trains = PassengerTrains(services)) {
                seconds = trains->GetTimeToFullyRegenerateDurability(_passengerTrainReferenceId);
            }
            // Zero or a negative time means there is nothing to wait for and shows "N/A"; from 1
            // second up the time is formatted.
            restored->SetText(seconds < 1 ? std::string("N/A")
                                          : ::Utils::TimeSpanUtils::ToAutoFormattedString(System::TimeSpan::FromSeconds(seconds)));
        }
    }
    // While kits are being collected the bar is left to the running counter. Redrawing it here
    // would jump straight to the model's durability before the count has arrived;
    // OnCompleteCollect catches the bar up.
    if (!IsCollecting()) RefreshProgressBar();
}

void DurabilityConsumablesPopupBehaviour::RefreshProgressBar() {
    const auto vehicle = ReadVehicle();
    if (!vehicle) return;
    // The counter at the collect target shows the durability the used kits count up.
    ShowFill(vehicle->Durability, vehicle->MaxDurability);
}

// The material doesn't matter, since the bar has a single value to show. It is redrawn without
// asking IsCollecting, which makes this the step that brings it level with the model.
void DurabilityConsumablesPopupBehaviour::OnCompleteCollect(const Game::Model::Identifiers::MaterialId&) {
    RefreshProgressBar();
}


} // namespace Game::Presentation::UI::Popups
