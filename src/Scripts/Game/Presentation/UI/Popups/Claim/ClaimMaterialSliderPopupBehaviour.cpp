/*
 * Lets the player choose how much of a material to claim into the warehouse. Init sets the
 * slider's range from the claimable amount and the free capacity, wires the claim button and fills
 * the capacity bar. On confirmation the chosen amount is read, the popup closes, and the amount
 * goes to the caller's callback and to the collect animation. The popup itself does not change the
 * warehouse.
 */
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimMaterialSliderPopupBehaviour.h"

#include <algorithm>

#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponentExtensions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

void ClaimMaterialSliderPopupBehaviour::Init() {
    const ClaimMaterialSliderPopupParameters& parameters = Parameters();
    PresentationContext* context = Base::Context();
    PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    // Stored for RefreshProgressBar, which Init calls last and which does nothing while this is
    // null.
    _warehouseModel = services != nullptr ? services->WarehouseModel : nullptr;
    std::shared_ptr<const ::Definitions::MaterialDefinition> material;
    if (services != nullptr && services->Definitions != nullptr) {
        material = services->Definitions->Find<::Definitions::MaterialDefinition>(parameters.MaterialId.Id());
    }
    if (auto* available = _availableRegularSupplyMaterial.Get()) {
        Quarrowe::Common::UxLibrary::UXLibBasicComponentExtensions::SetTextAndAlign(
            *available, ::Utils::NumberExtensions::ToCV3Format(parameters.AmountClaimable));
    }
    // Either limit below 1 blocks the claim: no supply, or no room in the warehouse. The slider,
    // the text and the button below all follow this one flag.
    const bool nothingToClaim = parameters.AmountCapacityInWarehouse < 1 || parameters.AmountClaimable < 1;
    if (auto* slider = _slider.Get()) {
        if (nothingToClaim) {
            slider->SetValues(0, 0, 0);
            slider->ChangeStateToDisabled();
        } else {
            // The smaller limit is the maximum, and the slider starts at half of it, rounded down.
            // With 50 claimable and room for 31, the range is 1 to 31 and the start is 15.
            const std::int32_t maximum = std::min(parameters.AmountClaimable, parameters.AmountCapacityInWarehouse);
            slider->SetValues(1, maximum, maximum / 2);
            slider->ChangeStateToEnabled();
        }
    }
    if (auto* chosen = _regularSupplyMaterial.Get(); chosen != nullptr && chosen->Text) {
        // Read back from the slider, so this has to come after SetValues.
        chosen->Text->SetText(nothingToClaim ? std::string("0") : std::to_string(ChosenAmount()));
    }
    if (auto* button = _claimButton.Get()) {
        button->SetInteractable(!nothingToClaim);
        Engine::Ref<ClaimMaterialSliderPopupBehaviour> self(this);
        button->SetOnClickAction([self](bool interactable) {
            if (auto* popup = self.Get()) popup->OnConfirmClicked(interactable);
        });
    }
    if (context != nullptr && context->HasAssets() && material != nullptr) {
        // Both amount displays show the same material sprite; either may be absent or have no
        // image.
        for (auto* component : {_availableRegularSupplyMaterial.Get(), _regularSupplyMaterial.Get()}) {
            if (component != nullptr && component->Image) {
                context->Assets().LoadSprite(component->Image.Get(), material->PreviewSpriteId(), false);
            }
        }
    }
    RefreshProgressBar();
}

// The slider is the single source of the amount; without one the result is 0.
std::int32_t ClaimMaterialSliderPopupBehaviour::ChosenAmount() const {
    return _slider ? _slider->ValueWholeNumber() : 0;
}

void ClaimMaterialSliderPopupBehaviour::RefreshProgressBar() {
    auto* bar = _capacityProgressBar.Get();
    if (bar == nullptr || _warehouseModel == nullptr) return;
    const std::int32_t occupancy = _warehouseModel->Occupancy();
    const std::int32_t capacity = _warehouseModel->Capacity();
    // The full state is switched only on a bar that has sub-components; the progress is set in
    // either case.
    if (!bar->SubComponents.empty()) {
        Quarrowe::Common::UxLibrary::UXLibProgressBarExtensions::SetFullStateOrRestore(*bar, occupancy, capacity);
    }
    bar->SetProgress(occupancy, capacity);
}

// A tap with interactable false leaves the popup open and shows a floating text instead of
// claiming.
void ClaimMaterialSliderPopupBehaviour::OnConfirmClicked(bool interactable) {
    PresentationContext* context = Base::Context();
    PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    if (!interactable) {
        if (services != nullptr && services->Notifications != nullptr) {
            // Context is non-null here because services is taken from it. Without localization the
            // key itself is shown.
            const std::string text = context->HasLocalization() ? context->Localization().Translate(NothingToClaimLocaKey)
                                                                : std::string(NothingToClaimLocaKey);
            services->Notifications->ShowFloatingText(text, NothingToClaimSeconds);
        }
        return;
    }
    // Parameters are copied and the amount is read before CloseSelf, so the callback and the
    // animation do not rely on the popup's state after closing.
    const ClaimMaterialSliderPopupParameters parameters = Parameters();
    const std::int32_t amount = ChosenAmount();
    CloseSelf();
    if (parameters.ConfirmAmountCallback) parameters.ConfirmAmountCallback(amount);
    if (services != nullptr && services->CollectManager != nullptr) {
        // The animation starts at the chosen-amount display, or at the popup itself if that
        // display is missing.
        Engine::Transform* source = _regularSupplyMaterial ? _regularSupplyMaterial->Transform() : Transform();
        services->CollectManager->Play(parameters.MaterialId, source, nullptr, amount, 0.0F);
    }
}

void ClaimMaterialSliderPopupBehaviour::OnClosed() {
    Base::OnClosed();
    // Removes the click action set in Init once the popup has closed.
    if (auto* button = _claimButton.Get()) button->RemoveAllListeners();
}

} // namespace Game::Presentation::UI::Popups
