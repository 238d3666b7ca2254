/*
 * Keeps a buy button in step with the purchase state of a store product. The product's own event
 * leads to OnStateChanged directly, while Init and the payments event read the current state and
 * pass it to the same method. Unsubscribe ends both subscriptions and lets go of the product, so a
 * disposed strategy cannot be initialised again: Init would throw on the missing reference.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/InAppStrategy.h"

#include <string>
#include <utility>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/BuyButtonBehaviour.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Game::Presentation::SharedWidgets {

namespace {
using CV2Application::Services::PurchaseState;
using Quarrowe::Common::MakeHandler;
using StateHandler = System::Event<PurchaseState>::Handler;
} // namespace

InAppStrategy::InAppStrategy(PresentationContext* context,
                             std::shared_ptr<CV2Application::Services::IProductReference> reference,
                             Predicate isAvailable)
    : BuyButtonStrategy(context), _reference(std::move(reference)), _isAvailable(std::move(isAvailable)) {
    // Uses the member because the parameter has been moved from. A null reference is accepted here
    // and throws only in Init.
    if (_reference) _reference->StateChangedEvent() += StateHandler::Bind<&InAppStrategy::OnStateChanged>(this);
}

InAppStrategy::~InAppStrategy() { Unsubscribe(); }

void InAppStrategy::Init(BuyButtonBehaviour& button) {
    BuyButtonStrategy::Init(button);
    button.SetStyle(Style);
    ShowCurrentState();
    // Registers once, however often Init is called.
    if (!_paymentsSubscribed) {
        PresentationContext* context = Context();
        if (context == nullptr || context->EventAggregator() == nullptr) throw System::NullReferenceException();
        context->EventAggregator()->Register<CV2Application::Services::OnPaymentsInitialized>(
            MakeHandler<&InAppStrategy::OnPaymentsInitialized>(this));
        _paymentsSubscribed = true;
    }
}

// In debug, an id of 42 adds " [x42]" to the price. It is static and public so that
// InAppUXLibButtonStrategy shows the same text.
std::string InAppStrategy::PriceText(const PresentationContext& context,
                                     const CV2Application::Services::IProductReference& reference) {
    std::string text = reference.GetPriceText();
    if (context.IsDebug()) text += System::String::Format(" [x{0}]", reference.ReferenceId().InAppPurchaseId());
    return text;
}

// Throws without a product, which is why the payments handler tests the reference before calling
// it.
void InAppStrategy::ShowCurrentState() {
    if (!_reference) throw System::NullReferenceException();
    OnStateChanged(_reference->GetPurchaseState());
}

void InAppStrategy::OnPaymentsInitialized(const CV2Application::Services::OnPaymentsInitialized&) {
    if (_reference) ShowCurrentState();
}

void InAppStrategy::OnStateChanged(PurchaseState state) {
    BuyButtonBehaviour* button = Button();
    // The product can report a state before Init has set a button; such a report is dropped, and
    // Init then reads the state itself.
    if (button == nullptr || !_reference) return;
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    const std::string priceText = PriceText(*context, *_reference);
    switch (state) {
    case PurchaseState::Unavailable:
        button->SetContent(context->Localization().Translate(UnavailableKey), BuyButtonBehaviour::SpritePtr());
        button->SetEnabled(false);
        break;
    case PurchaseState::Available:
        button->SetContent(priceText, BuyButtonBehaviour::SpritePtr());
        // Without a predicate, an available product is enough to enable the button. The predicate
        // is asked only on a state update, so a change in its answer shows at the next one.
        button->SetEnabled(!_isAvailable || _isAvailable());
        break;
    case PurchaseState::Processing:
        button->SetContent(context->Localization().Translate(ProcessingKey), BuyButtonBehaviour::SpritePtr());
        button->SetEnabled(false);
        break;
    case PurchaseState::Blocked:
        // A blocked product keeps its price visible while the button is disabled.
        button->SetContent(priceText, BuyButtonBehaviour::SpritePtr());
        button->SetEnabled(false);
        break;
    // An unknown state leaves the content and the enabled state as they were.
    default: break;
    }
}

void InAppStrategy::Dispose() {
    Unsubscribe();
    BuyButtonStrategy::Dispose();
}

// Runs from both Dispose and the destructor; the second run finds no reference and a cleared flag
// and does nothing.
void InAppStrategy::Unsubscribe() {
    if (_reference) _reference->StateChangedEvent() -= StateHandler::Bind<&InAppStrategy::OnStateChanged>(this);
    _reference.reset();
    // Releases whatever the predicate captured along with the product.
    _isAvailable = nullptr;
    if (!_paymentsSubscribed) return;
    _paymentsSubscribed = false;
    if (PresentationContext* context = LiveContext()) {
        if (Quarrowe::Common::EventAggregator* bus = context->EventAggregator()) {
            bus->Unregister<CV2Application::Services::OnPaymentsInitialized>(
                MakeHandler<&InAppStrategy::OnPaymentsInitialized>(this));
        }
    }
}

} // namespace Game::Presentation::SharedWidgets
