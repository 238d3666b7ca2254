/*
 * Guards an action behind a gem price. Initialize binds the action and the click handler,
 * SetPriceGems stores the price that IsEnoughGems later compares with the warehouse, and OnClick
 * chooses between the market popup, a confirmation tooltip and the action itself. The price is
 * read at the moment of the tap, so it has to be set before the button is used; until then it is
 * 0.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/GemsBuyButtonBehaviour.h"

#include "Engine/UI/TextComponent.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Utils/NumberExtensions.h"

#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/PresentationExtensions.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/GameTooltips.h"

namespace Game::Presentation::SharedWidgets {

// The flag that blocks the confirmation tooltip is not copied either, so it starts as false in a
// copy.
GemsBuyButtonBehaviour::GemsBuyButtonBehaviour(const GemsBuyButtonBehaviour& other)
    : Cloneable(other), _useReferenceButtonSubComponents(other._useReferenceButtonSubComponents),
      _indexReferenceButtonSubComponent(other._indexReferenceButtonSubComponent), _button(other._button),
      _tooltipPoint(other._tooltipPoint) {}

void GemsBuyButtonBehaviour::Initialize(std::function<void()> onActionWithGems) {
    _onActionWithGems = std::move(onActionWithGems);
    // Reset on each binding, so an owner that wants to skip the confirmation must set the flag
    // after Initialize.
    IsBlockedGemsConfirmationTooltip = false;
    if (auto* button = _button.Get()) {
        // The handler holds a reference that is checked on each tap, so a tap after this component
        // is gone does nothing.
        button->SetOnClickAction([self = Engine::Ref<GemsBuyButtonBehaviour>(this)](bool isInteractable) {
            if (auto* gems = self.Get()) gems->OnClick(isInteractable);
        });
    }
}

void GemsBuyButtonBehaviour::SetPriceGems(std::int32_t priceGems) {
    // Stored before the button is looked up, so the affordability check works even where no text
    // can be drawn.
    _priceGems = priceGems;
    auto* button = _button.Get();
    if (button == nullptr) return;
    Engine::TextComponent* text = button->Text.Get();
    if (_useReferenceButtonSubComponents) {
        const auto index = static_cast<std::size_t>(_indexReferenceButtonSubComponent);
        // With two sub-components, index 1 picks the second one, while 2 or -1 gives null and no
        // text is written. There is no fallback to the button's main text.
        text = _indexReferenceButtonSubComponent >= 0 && index < button->SubComponents.size()
                   ? button->SubComponents[index].Text.Get()
                   : nullptr;
    }
    if (text != nullptr) text->SetText(::Utils::NumberExtensions::ToCV3Format(priceGems));
}

void GemsBuyButtonBehaviour::CleanUp() {
    _onActionWithGems = nullptr;
    if (auto* button = _button.Get()) button->RemoveAllListeners();
}

// A missing context or warehouse counts as not enough gems, so OnClick then never reaches the
// action.
bool GemsBuyButtonBehaviour::IsEnoughGems() const {
    PresentationContext* context = Context();
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    return warehouse != nullptr &&
           warehouse->HasEnough(Game::Model::ValueObjects::Material(Game::Model::Warehouse::MaterialIds::Gems, _priceGems));
}

bool GemsBuyButtonBehaviour::Interactable() const {
    const auto* button = _button.Get();
    return button != nullptr && button->Interactable();
}

void GemsBuyButtonBehaviour::SetInteractable(bool value) {
    if (auto* button = _button.Get()) button->SetInteractable(value);
}

// With enough gems and the confirmation setting on, the confirmation tooltip asks for a second
// tap; where no tooltip can be shown (no tooltip manager or point) the action runs at once.
void GemsBuyButtonBehaviour::OnClick(bool isInteractable) {
    if (!isInteractable) return;
    PresentationContext* context = Context();
    // Checked before the confirmation, so the player is not asked to confirm a price they cannot
    // pay. Without a popup manager the tap just ends here.
    if (!IsEnoughGems()) {
        if (auto* popups = context != nullptr ? context->Services().AutoPopupManager : nullptr) {
            popups->OpenMarketPopupCategoryGems();
        }
        return;
    }
    const Presentation::SettingsManager* settings = context != nullptr ? context->Settings() : nullptr;
    if (!IsBlockedGemsConfirmationTooltip && settings != nullptr && settings->PaymentGemConfirmationEnabled() &&
        context->Services().TooltipManager != nullptr && _tooltipPoint) {
        // If no tooltip comes back, control falls through and the action runs without a second
        // tap.
        if (auto* tooltip = PresentationExtensions::ShowTooltip<GemsConfirmationTooltipBehaviour>(
                context->Services(), _tooltipPoint.Get(), Managers::TooltipTypeId::TypeId01,
                Managers::TooltipLocation::Auto)) {
            tooltip->Init(_button.Get(), _onActionWithGems, _useReferenceButtonSubComponents,
                          _indexReferenceButtonSubComponent);
            return;
        }
    }
    // Runs a local copy, because the action may call CleanUp, which empties the member while the
    // function is still running.
    if (const auto action = _onActionWithGems) action();
}

} // namespace Game::Presentation::SharedWidgets
