/*
 * Binds the buy button to the pack of a pass's premium row and closes the popup when the purchase
 * is reported. Init finds the pass by the id in the parameters, binds the product and starts
 * listening; a click only starts the purchase, and the closing comes from the event. OnClose ends
 * the listening and disposes the button strategy.
 */
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassOfferPopupBehaviour.h"

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/EraPass/Definitions/EraPassDefinitions.h"

namespace Game::Presentation::UI::Popups {

namespace {
using Quarrowe::Common::MakeHandler;
using PassEvents = Game::Model::EraPass::EraPassEvents;
} // namespace

void EraPassOfferPopupBehaviour::Init() {
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(_inactiveState);
    PresentationContext* context = Base::Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto pass = definitions != nullptr
                          ? definitions->Find<::Definitions::EraPassDefinition>(this->Parameters().EraPassId.Id())
                          : nullptr;
    // If the definitions or the pass are not found, the button stays unbound and the popup opens
    // without a product.
    if (pass != nullptr) {
        const Engine::Ref<EraPassOfferPopupBehaviour> self(this);
        _product.Bind(context, _buyButton.Get(), pass->PassPremiumRowPackId(),
                      [self](bool isEnabled) {
                          if (auto* popup = self.Get()) popup->OnBuyButtonClicked(isEnabled);
                      },
                      nullptr);
    }
    // Unregistering first leaves a single handler when Init runs again without a close in between.
    this->template UnregisterEvent<PassEvents::EraPassBoughtEvent>(MakeHandler<&EraPassOfferPopupBehaviour::OnEraPassBought>(this));
    this->template RegisterEvent<PassEvents::EraPassBoughtEvent>(MakeHandler<&EraPassOfferPopupBehaviour::OnEraPassBought>(this));
}

void EraPassOfferPopupBehaviour::OnBuyButtonClicked(bool isEnabled) {
    if (isEnabled && _product.Product) _product.Product->Buy();
}

// The click handler does not close the popup, so a purchase that ends without this event leaves
// the offer open.
void EraPassOfferPopupBehaviour::OnEraPassBought(const PassEvents::EraPassBoughtEvent&) { this->CloseSelf(); }

void EraPassOfferPopupBehaviour::OnClose() {
    Base::OnClose();
    this->template UnregisterEvent<PassEvents::EraPassBoughtEvent>(MakeHandler<&EraPassOfferPopupBehaviour::OnEraPassBought>(this));
    // The product stays for the next opening; its listener on the button goes.
    if (_product.Strategy) _product.Strategy->Dispose();
}

void EraPassOfferPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_buyButton);
    map(_reward01);
    map(_reward02);
    map(_reward03);
    map(_stateManager);
}

} // namespace Game::Presentation::UI::Popups
