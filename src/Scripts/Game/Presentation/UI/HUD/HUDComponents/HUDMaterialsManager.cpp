/*
 * Ties each HUD material button to a strategy that draws its amount, and routes warehouse and
 * collect events to the strategy of the material concerned. Start builds the strategies and
 * subscribes, and OnDestroy cleans up in turn. Alongside the counters it tracks the
 * money-reduction index: each material change re-reads it, sets the bank indicator, and schedules
 * the bank tooltip if the index differs from the last one seen. A tooltip that meets an open popup
 * is put off until none is open.
 */
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDMaterialsManager.h"

#include <typeinfo>

#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/BankInfoTooltipBehaviour.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Presentation::UI::HUD {

using Game::Model::Warehouse::MaterialIds;

void HUDMaterialsManager::Add(const Engine::Ref<UXLibButton>& button, const MaterialId& materialId,
                              UXLibButton::ClickAction onClick) {
    // A button that is not set gets no strategy, so StrategyOf returns null for its material and
    // events for it pass without effect.
    if (!button) return;
    _hudMaterialNumericButtons.emplace_back(
        materialId, std::make_shared<HUDNumericButtonStrategy>(button.Get(), materialId, Context(), std::move(onClick)));
}

void HUDMaterialsManager::Start() {
    // Starting from an empty list keeps one entry per material; StrategyOf returns the first
    // match, so a second entry would never be updated.
    _hudMaterialNumericButtons.clear();
    const Engine::Ref<HUDMaterialsManager> self(this);
    Add(_moneyButton, MaterialIds::Money, [self](bool interactable) {
        if (interactable && self) self->ShowBankTooltip();
    });
    Add(_gemsButton, MaterialIds::Gems, [self](bool interactable) {
        if (!interactable || !self) return;
        PresentationContext* context = Context();
        auto* popups = context != nullptr ? context->Services().AutoPopupManager : nullptr;
        if (popups != nullptr) popups->OpenMarketPopupCategoryGems();
    });
    // The part counters do nothing on a tap. The empty action is still passed on, because the
    // strategy's constructor sets it in place of the button's own.
    for (const auto& [button, material] :
         {std::pair{_powerPartButton, MaterialIds::PowerPart}, std::pair{_fuelPartButton, MaterialIds::FuelPart},
          std::pair{_durabilityPartButton, MaterialIds::DurabilityPart}, std::pair{_speedPartButton, MaterialIds::SpeedPart},
          std::pair{_advancedPartButton, MaterialIds::AdvancedPart}})
        Add(button, material, [](bool) {});
    RegisterEvent<&HUDMaterialsManager::OnMaterialChanged>();
    RegisterEvent<&HUDMaterialsManager::OnCollectComplete>();
    RegisterEvent<&HUDMaterialsManager::OnPopupClosed>();
    // The starting index is recorded without a tooltip. If it stayed 0 while the model reports 2,
    // the first material change would look like a new milestone and bring the tooltip up.
    _lastMoneyReductionIndex = ReadMoneyReductionIndex();
    SetBankIndicator(_lastMoneyReductionIndex);
}

void HUDMaterialsManager::OnDestroy() {
    for (auto& entry : _hudMaterialNumericButtons) entry.second->CleanUp();
    _hudMaterialNumericButtons.clear();
    UnregisterEvent<&HUDMaterialsManager::OnMaterialChanged>();
    UnregisterEvent<&HUDMaterialsManager::OnCollectComplete>();
    UnregisterEvent<&HUDMaterialsManager::OnPopupClosed>();
    // Cancels a tooltip call that is still waiting, so that it does not run for a destroyed
    // component.
    Unschedule(Callback<&HUDMaterialsManager::ShowBankTooltipWhenNoPopup>());
}

// The strategy stays owned by the list; the pointer is good only until Start or OnDestroy clears
// it.
HUDNumericButtonStrategy* HUDMaterialsManager::StrategyOf(const MaterialId& materialId) const {
    for (const auto& entry : _hudMaterialNumericButtons) {
        if (entry.first == materialId) return entry.second.get();
    }
    return nullptr;
}

// Without a warehouse the result is 0, the same value that turns the indicator off.
int HUDMaterialsManager::ReadMoneyReductionIndex() const {
    PresentationContext* context = Context();
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    return warehouse != nullptr ? warehouse->GetMoneyReductionIndex() : 0;
}

void HUDMaterialsManager::SetBankIndicator(int index) const {
    UXLibButton* money = _moneyButton.Get();
    if (money == nullptr || money->SubComponents.empty()) return;
    if (Engine::UIRect* indicator = money->SubComponents.front().MainHolder.Get())
        indicator->SceneObject()->SetActive(index != 0);
}

void HUDMaterialsManager::OnMaterialChanged(const Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt) {
    // This runs for a change of any material, not just money; the comparison with the last index
    // keeps the others from raising the tooltip.
    const int index = ReadMoneyReductionIndex();
    SetBankIndicator(index);
    if (index != _lastMoneyReductionIndex) {
        _lastMoneyReductionIndex = index;
        if (NoPopupOpen()) {
            ScheduleOnce(Callback<&HUDMaterialsManager::ShowBankTooltipWhenNoPopup>(), BankTooltipDelaySeconds);
        } else {
            // No call is scheduled here; OnPopupClosed does it once the last popup has gone.
            _showBankTooltipLater = true;
        }
    }
    HUDNumericButtonStrategy* strategy = StrategyOf(evt.MaterialId);
    // During a collect of this material the counter stands still, and OnCollectComplete later sets
    // it from the warehouse.
    if (strategy == nullptr || IsCollectInProgressWithConcreteMaterialId(Context(), evt.MaterialId)) return;
    // The event carries the new total and the change, so the old total is their difference: a
    // total of 120 with an amount of 20 counts from 100 to 120, and 70 with -30 counts down from
    // 100.
    strategy->PlayChangeNumberValue(evt.TotalAmount - evt.Amount, evt.TotalAmount);
}

bool HUDMaterialsManager::NoPopupOpen() const {
    PresentationContext* context = Context();
    const auto* popups = context != nullptr ? context->Services().NewPopups : nullptr;
    // A missing popup manager counts as no popup open, so the tooltip is not held back for good.
    return popups == nullptr || popups->IsEmpty();
}

void HUDMaterialsManager::OnPopupClosed(const Popup::OnPopupClosed&) {
    if (_showBankTooltipLater && NoPopupOpen())
        ScheduleOnce(Callback<&HUDMaterialsManager::ShowBankTooltipWhenNoPopup>(), BankTooltipDelaySeconds);
}

// Scheduling it again replaces the pending call, so at most one waits.
void HUDMaterialsManager::ShowBankTooltipWhenNoPopup() {
    // A popup may have opened during the delay. The call then tries again every second until none
    // is open.
    if (!NoPopupOpen()) {
        ScheduleOnce(Callback<&HUDMaterialsManager::ShowBankTooltipWhenNoPopup>(), BankTooltipDelaySeconds);
        return;
    }
    _showBankTooltipLater = false;
    ShowBankTooltip();
}

SharedWidgets::BankInfoTooltipBehaviour* HUDMaterialsManager::ShowBankTooltip() {
    PresentationContext* context = Context();
    UXLibButton* money = _moneyButton.Get();
    Engine::TextComponent* text = money != nullptr ? money->Text.Get() : nullptr;
    // The tooltip is anchored to the rectangle of the money text, so a button without a text shows
    // no tooltip.
    auto* anchor = text != nullptr ? dynamic_cast<Engine::UIRect*>(text->Transform()) : nullptr;
    if (context == nullptr || anchor == nullptr || context->Services().TooltipManager == nullptr) return nullptr;
    auto* tooltip = dynamic_cast<SharedWidgets::BankInfoTooltipBehaviour*>(context->Services().TooltipManager->ShowTooltip(
        typeid(SharedWidgets::BankInfoTooltipBehaviour), anchor, Managers::TooltipTypeId::TypeId01,
        Managers::TooltipLocation::Auto));
    if (tooltip != nullptr) tooltip->Init(context, context->Services().GameModel);
    return tooltip;
}

void HUDMaterialsManager::OnCollectComplete(const Model::CollectSystemEvents::CollectCompleteEvent& evt) {
    if (HUDNumericButtonStrategy* strategy = StrategyOf(evt.MaterialId)) strategy->RefreshAmount();
}

} // namespace Game::Presentation::UI::HUD
