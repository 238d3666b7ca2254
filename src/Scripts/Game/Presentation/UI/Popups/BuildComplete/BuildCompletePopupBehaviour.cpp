/*
 * Shows the result of a finished construction and, on the claim, completes it on the matching
 * model. Init chooses between a single building picture and a list of unlocked materials,
 * depending on whether the parameters carry such a list. OnClaimClicked takes the factory path or
 * the building path according to FactoryId, raises the matching claimed event and closes;
 * FinishBuilding maps a building id to its model. The _isClaimed flag, reset on each opening,
 * keeps one opening from finishing a construction twice.
 */
#include "Scripts/Game/Presentation/UI/Popups/BuildComplete/BuildCompletePopupBehaviour.h"

#include <algorithm>

#include "Engine/Instantiate.h"
#include "Quarrowe.Common.UxLibrary/Extensions/TransformExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationCommands.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotModel.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/FactoryEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
using Ids = Game::Model::Trainyard::TrainYardBuildingIds;

// Null when the context, the model container or the model itself is missing; callers then skip the
// finish.
template <class TModel>
TModel* ModelOf(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<TModel>() : nullptr;
}

// Finishes the upgrade on the building's model when there is one.
template <class TModel>
void Finish(PresentationContext* context) {
    if (auto* model = ModelOf<TModel>(context)) model->FinishUpgrade();
}

} // namespace

void BuildCompletePopupBehaviour::Init() {
    // An instance can be opened again, and a flag left from the previous claim would turn the
    // first tap into a mere close.
    _isClaimed = false;
    if (auto* button = _actionButton.Get()) {
        button->SetOnClickAction([self = Engine::Ref<BuildCompletePopupBehaviour>(this)](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnClaimClicked(isEnabled);
        });
    }
    PresentationContext* context = Base::Context();
    const auto& parameters = Parameters();
    auto* states = _stateManager.Get();
    // Without an unlock list the popup shows just the building's picture and name. A list that is
    // present but empty still goes on to the materials view, with no items in it.
    if (!parameters.CustomUnlockMaterials.has_value()) {
        if (states != nullptr) states->ChangeStateTo(_defaultState);
        if (auto* building = _buildingItem.Get()) {
            Actions::LoadUISprite(context, building->Image.Get(), parameters.BuildingImage);
            if (auto* text = building->Text.Get()) text->SetText(parameters.BuildingName);
        }
        return;
    }
    auto* holder = _unlocksHolder.Get();
    // Items made for an earlier opening are removed first; otherwise the new ones would be added
    // behind them.
    if (holder != nullptr) Quarrowe::Common::UxLibrary::TransformExtensions::DestroyChildObjects(*holder->Transform());
    if (states != nullptr) states->ChangeStateTo(_factoryState);
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto& materials = *parameters.CustomUnlockMaterials;
    // Caps the list: 6 materials show the first 4, 2 materials show both.
    const std::size_t count = std::min(materials.size(), MaxUnlockItems);
    // The holder, the template and the definitions are all needed to make an item; if one is
    // missing the loop does not run and the popup still opens, without items.
    for (std::size_t i = 0; i < count && holder != nullptr && _unlockItemTemplate && definitions != nullptr; ++i) {
        auto* item = Engine::Instantiate(_unlockItemTemplate, Engine::Ref<Engine::Transform>(holder->Transform()));
        // The copy is switched on explicitly, so the template itself can stay inactive in the
        // scene.
        item->SceneObject()->SetActive(true);
        const auto material = definitions->Get<::Definitions::MaterialDefinition>(materials[i].Id());
        if (item->Image && context->HasAssets())
            context->Assets().LoadSprite(item->Image.Get(), material->PreviewSpriteId(), false);
        if (auto* text = item->Text.Get()) text->SetText(Actions::Translate(context, material->NameLocaKey));
    }
    // Runs after the loop so that the new items are there to be laid out.
    if (holder != nullptr) holder->LateAlign();
}

void BuildCompletePopupBehaviour::OnClaimClicked(bool isEnabled) {
    if (!isEnabled) return;
    // A further tap after the claim finishes nothing and raises no event; it just closes.
    if (_isClaimed) {
        CloseSelf();
        return;
    }
    // Set before any model or event call, so a tap arriving while those run already finds the
    // claim made.
    _isClaimed = true;
    PresentationContext* context = Base::Context();
    const auto& parameters = Parameters();
    // A set FactoryId decides the path, and BuildingId is then not looked at. In both paths the
    // model is finished before the event goes out, so listeners that query it find the upgrade
    // completed. The event is raised even if the model was missing.
    if (parameters.FactoryId.HasValue()) {
        if (auto* factories = ModelOf<Game::Model::Factory::IFactoryModel>(context)) factories->FinishUpgrade(parameters.FactoryId);
        TriggerEvent(Trainyard::Buildings::FactoryEvents::FactoryUpgradeClaimedEvent{parameters.FactoryId});
    } else {
        FinishBuilding(parameters.BuildingId);
        TriggerEvent(Trainyard::Buildings::BuildingEvents::BuildingUpgradeClaimedEvent{parameters.BuildingId});
        Actions::PlaySound(context, Game::Model::ValueObjects::UISoundEffects::ui_build_claim);
    }
    // Closing comes after the last use of the parameters, which are held by reference and not
    // copied.
    CloseSelf();
}

// Each building type has its own model, so the id is matched branch by branch and a new type needs
// a branch here. An id that matches none finishes nothing, while the caller still raises its event
// and closes.
void BuildCompletePopupBehaviour::FinishBuilding(const Game::Model::Identifiers::TrainYardBuildingId& buildingId) {
    PresentationContext* context = Base::Context();
    if (buildingId == Ids::Warehouse) {
        Finish<Game::Model::Warehouse::IWarehouseModel>(context);
    } else if (buildingId == Ids::WagonDepot) {
        Finish<Game::Model::WagonDepot::IWagonDepotModel>(context);
    } else if (buildingId == Ids::LocomotiveDepot) {
        Finish<Game::Model::LocomotiveDepot::ILocomotiveDepotModel>(context);
    } else if (buildingId == Ids::CargoCrane) {
        Finish<Game::Model::CargoCrane::ICargoCraneModel>(context);
    } else if (buildingId == Ids::PassengerStation) {
        // The station's read-only view has no finish; its command is the same one the model sends.
        Actions::Process(context, Game::Model::PassengerStation::PassengerStationFinishUpgradeInput{});
    } else if (buildingId == Ids::FuelingStation) {
        Finish<Game::Model::FuelStation::IFuelStationModel>(context);
    } else if (buildingId == Ids::SupplyDepot) {
        Finish<Game::Model::SupplyDepot::ISupplyDepotModel>(context);
    }
}

void BuildCompletePopupBehaviour::OnClosed() {
    Base::OnClosed();
    // Init sets the click action again on the next opening.
    if (auto* button = _actionButton.Get()) button->RemoveAllListeners();
}

} // namespace Game::Presentation::UI::Popups
