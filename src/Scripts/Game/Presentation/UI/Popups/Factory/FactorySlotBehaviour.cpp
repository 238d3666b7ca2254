/*
 * Maps one slot index of a factory to a visual state, a sort weight and the action of a tap.
 * RefreshState reads the factory model, caches a copy of the slot in _slotData and picks the
 * state; RefreshProgress and Update then work from that copy. Update notices when a running
 * production has finished, refreshes the slot and tells the owner through the callback.
 * OnSlotClicked reads the model afresh instead, and sends a collect or purchase command without
 * changing the slot's own state.
 */
#include "Scripts/Game/Presentation/UI/Popups/Factory/FactorySlotBehaviour.h"

#include <algorithm>

#include "Quarrowe.Common.Utils/UpdateState.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Factory/FactoryCommands.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
using Game::Model::ValueObjects::Material;

} // namespace

void FactorySlotBehaviour::Init(const Game::Model::Identifiers::FactoryId& factoryId, std::int32_t slotIndex,
                                std::function<void()> refreshSlotListCallback) {
    _factoryId = factoryId;
    _slotIndex = slotIndex;
    _refreshSlotListCallback = std::move(refreshSlotListCallback);
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    _definition = definitions != nullptr && definitions->Has<::Definitions::FactoryDefinition>(factoryId.Id())
                      ? definitions->Get<::Definitions::FactoryDefinition>(factoryId.Id())
                      : nullptr;
    if (auto* button = _gemsBuyButton.Get()) {
        // The button holds a Ref to the slot and resolves it at each tap, so a tap after the slot
        // is gone does nothing.
        button->Initialize([self = Engine::Ref<FactorySlotBehaviour>(this)] {
            if (auto* slot = self.Get()) slot->OnSlotClicked();
        });
        // Has to come before RefreshState, which lifts the block for the extra slot; the other way
        // round, the purchase slot would stay blocked.
        button->IsBlockedGemsConfirmationTooltip = true;
    }
    RefreshState();
    // Needs the _slotData that RefreshState has just cached.
    RefreshProgress();
}

// A returned value also proves that the context and the factory model exist, which is why callers
// use services.FactoryModel without a further check once they have one.
std::optional<Game::Model::Factory::FactoryData> FactorySlotBehaviour::ReadFactory() const {
    PresentationContext* context = Context();
    const auto* factories = context != nullptr ? context->Services().FactoryModel : nullptr;
    if (factories == nullptr) return std::nullopt;
    return factories->GetFactory(_factoryId);
}

void FactorySlotBehaviour::ChangeState(SlotState state, const std::string& stateName) {
    _state = state;
    if (auto* states = _stateManager.Get(); states != nullptr && !states->IsStateCurrent(stateName))
        states->ChangeStateTo(stateName);
}

// Slot indices start at 0 and are compared with the number of owned slots. With SlotsCount 3,
// indices 0 to 2 are owned, 3 is the extra slot on sale, and 4 and above are hidden. The weights
// give each kind its own range: extra 0, empty 1, processing 2 to 3, complete 200, hidden 1000.
void FactorySlotBehaviour::RefreshState() {
    PresentationContext* context = Context();
    const auto factory = ReadFactory();
    if (context == nullptr || !factory) return;
    const auto& services = context->Services();
    const auto* slot = services.FactoryModel->GetSlotByIndex(_factoryId, _slotIndex);
    // A copy, so later changes in the model are not seen until the next RefreshState.
    _slotData = slot != nullptr ? std::optional(*slot) : std::nullopt;
    SceneObject()->SetActive(_slotIndex <= factory->SlotsCount);
    if (_slotIndex > factory->SlotsCount) {
        // Set directly and not through ChangeState, because the object has just been deactivated
        // and its visual state does not matter.
        _state = SlotState::Hidden;
        _sortWeight = 1000.0;
        return;
    }
    if (_slotIndex == factory->SlotsCount) {
        ChangeState(SlotState::ExtraSlot, _extraSlotState);
        if (auto* button = _gemsBuyButton.Get()) {
            button->SetPriceGems(services.FactoryModel->GetSlotGemPriceAmount(_factoryId));
            button->IsBlockedGemsConfirmationTooltip = false;
        }
        _sortWeight = 0.0;
        return;
    }
    if (!_slotData) {
        ChangeState(SlotState::Empty, _emptyState);
        _sortWeight = 1.0;
        return;
    }
    const System::DateTime now = services.ServerNow();
    if (_slotData->FinishAt <= now) {
        ChangeState(SlotState::Complete, _completeState);
        _sortWeight = 200.0;
    } else {
        ChangeState(SlotState::Processing, _processingState);
        const double total = (_slotData->FinishAt - _slotData->StartedAt).TotalSeconds();
        const double elapsed = (now - _slotData->StartedAt).TotalSeconds();
        // The fraction orders running slots by how far along they are: 25 seconds into a 100
        // second production gives 2.25. A production without duration counts as fully elapsed and
        // gives 3.
        _sortWeight = 2.0 + (total > 0.0 ? std::clamp(elapsed / total, 0.0, 1.0) : 1.0);
    }
    // Reached by both processing and complete slots, so a finished product keeps its picture until
    // it is collected.
    auto* definitions = services.Definitions;
    if (definitions != nullptr && context->HasAssets() && _productImage &&
        definitions->Has<::Definitions::FactoryRecipeDefinition>(_slotData->RecipeDefinitionId.Id())) {
        const auto recipe = definitions->Get<::Definitions::FactoryRecipeDefinition>(_slotData->RecipeDefinitionId.Id());
        const std::string product = ::Definitions::FactoryRecipeDefinitionExtensions::GetProductName(*recipe);
        if (definitions->Has<::Definitions::MaterialDefinition>(product))
            context->Assets().LoadSprite(_productImage.Get(),
                                         definitions->Get<::Definitions::MaterialDefinition>(product)->PreviewSpriteId(), false);
    }
}

// Both spans are cut to whole seconds before dividing. At 45.9 seconds into a 90 second production
// the result is 45 / 90 = 0.5. A total below one second is cut to 0 and returns 1, which also
// avoids dividing by zero; a time before the start is clamped to 0.
float FactorySlotBehaviour::Progress(System::DateTime startedAt, System::DateTime finishAt, System::DateTime now) {
    const auto elapsed = static_cast<std::int64_t>((now - startedAt).TotalSeconds());
    const auto total = static_cast<std::int64_t>((finishAt - startedAt).TotalSeconds());
    if (total <= 0) return 1.0F;
    return std::clamp(static_cast<float>(elapsed) / static_cast<float>(total), 0.0F, 1.0F);
}

// Does nothing for a slot without data. Neither RefreshState nor Update calls it, so whoever
// refreshes the state also decides when the indicator is updated.
void FactorySlotBehaviour::RefreshProgress() {
    PresentationContext* context = Context();
    auto* indicator = _productionIndicator.Get();
    if (context == nullptr || indicator == nullptr || !_slotData) return;
    const auto& amounts = _slotData->MaterialAmounts.Items;
    const std::int32_t amount = amounts != nullptr && !amounts->empty() ? amounts->front().Amount : 0;
    indicator->ChangeStateBasedOnProgress(Progress(_slotData->StartedAt, _slotData->FinishAt, context->Services().ServerNow()),
                                          _slotData->FinishAt - _slotData->StartedAt, amount);
}

void FactorySlotBehaviour::Update() {
    if (!Quarrowe::Common::Utils::UpdateState::LowPriorityPrimeUpdate()) return;
    PresentationContext* context = Context();
    if (context == nullptr || !_slotData || _state != SlotState::Processing) return;
    // Waits until the finish time is strictly past, so that the FinishAt <= now test in
    // RefreshState then yields Complete. Leaving Processing also keeps the callback from firing
    // again on later updates.
    if (_slotData->FinishAt >= context->Services().ServerNow()) return;
    RefreshState();
    // Runs after RefreshState, so an owner that sorts by GetSortWeight sees the new weight.
    if (_refreshSlotListCallback) _refreshSlotListCallback();
}

void FactorySlotBehaviour::Shake() {
    PresentationContext* context = Context();
    auto* feedback = context != nullptr ? context->VisualFeedbackManager() : nullptr;
    if (feedback != nullptr && _productImage) feedback->PlayShake(_productImage->Rect());
}

void FactorySlotBehaviour::OnSlotClicked() {
    PresentationContext* context = Context();
    const auto factory = ReadFactory();
    if (context == nullptr || !factory) return;
    const auto& services = context->Services();
    if (_slotIndex < factory->SlotsCount) {
        // Read from the model again, since the cached _slotData may be older than the last
        // command.
        const auto* slot = services.FactoryModel->GetSlotByIndex(_factoryId, _slotIndex);
        const auto& amounts = slot != nullptr ? slot->MaterialAmounts.Items : nullptr;
        // An empty, unfinished or productless slot has nothing to collect, so it only shakes.
        if (slot == nullptr || slot->FinishAt >= services.ServerNow() || amounts == nullptr || amounts->empty()) {
            Shake();
            return;
        }
        const Material held = amounts->front();
        const std::int32_t room =
            services.WarehouseModel != nullptr ? services.WarehouseModel->GetMaxAvailableCapacityToFit(held) : 0;
        // Collects what fits. With 10 held and room for 4, the animation and the command both
        // carry 4; with no room, or no warehouse model, the amount is 0 and the player gets a
        // message.
        const std::int32_t amount = std::min(held.Amount, room);
        if (amount <= 0) {
            Actions::ShowFloatingText(context, "GUI171", 2.0F);
            Shake();
            return;
        }
        if (services.CollectManager != nullptr)
            services.CollectManager->Play(held.DefinitionId, _productImage ? _productImage->Transform() : nullptr,
                                          nullptr, amount, 0.0F);
        Actions::Process(context, Game::Model::Factory::FactoryCollectProductInput{
                                      _factoryId, slot->Id,
                                      Game::Model::ValueObjects::MaterialItems(held.WithAmount(amount))});
        return;
    }
    // Reached by indices at or beyond SlotsCount. The command names only the factory, not the
    // slot. When the gems do not cover the price, the tap sends nothing.
    const std::int32_t price = services.FactoryModel->GetSlotGemPriceAmount(_factoryId);
    if (services.WarehouseModel != nullptr &&
        services.WarehouseModel->HasEnough(Material(Game::Model::Warehouse::MaterialIds::Gems, price)))
        Actions::Process(context, Game::Model::Factory::FactoryPurchaseSlotInput{_factoryId});
}

void FactorySlotBehaviour::OnDestroy() {
    if (auto* button = _gemsBuyButton.Get()) button->CleanUp();
    // Releases whatever the owner's callback has captured.
    _refreshSlotListCallback = nullptr;
}

} // namespace Game::Presentation::UI::Popups
