/*
 * Shows a store product's purchase state on a UXLibButton. Init, the product's state event and the
 * payments event all end in Refresh, which reads the current state and sets the text and
 * interactability together. The product is listened to from construction and payments from the
 * first Init; Unsubscribe ends both and drops the product, after which Refresh does nothing.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/InAppUXLibButtonStrategy.h"

#include <string>
#include <utility>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/InAppStrategy.h"
#include "System/Exception.h"

namespace Game::Presentation::SharedWidgets {

namespace {
using Quarrowe::Common::MakeHandler;
using StateHandler = System::Event<CV2Application::Services::PurchaseState>::Handler;
} // namespace

InAppUXLibButtonStrategy::InAppUXLibButtonStrategy(
    PresentationContext* context, std::shared_ptr<CV2Application::Services::IProductReference> reference,
    Predicate isAvailable)
    : UXLibButtonStrategy(context), _reference(std::move(reference)), _isAvailable(std::move(isAvailable)) {
    // State events that come before Init reach Refresh while there is no button and are ignored
    // there.
    if (_reference)
        _reference->StateChangedEvent() += StateHandler::Bind<&InAppUXLibButtonStrategy::OnStateChanged>(this);
}

InAppUXLibButtonStrategy::~InAppUXLibButtonStrategy() { Unsubscribe(); }

// The base Init comes first so that Refresh finds the button. A null product does not throw here,
// as Refresh just returns, but a context with an event aggregator is required for the first
// registration.
void InAppUXLibButtonStrategy::Init(Quarrowe::Common::UxLibrary::UXLibButton& button, ClickAction onClickAction) {
    UXLibButtonStrategy::Init(button, std::move(onClickAction));
    Refresh();
    if (!_paymentsSubscribed) {
        PresentationContext* context = Context();
        if (context == nullptr || context->EventAggregator() == nullptr) throw System::NullReferenceException();
        context->EventAggregator()->Register<CV2Application::Services::OnPaymentsInitialized>(
            MakeHandler<&InAppUXLibButtonStrategy::OnPaymentsInitialized>(this));
        // Marks the registration as made, both to skip it on a repeated Init and to tell
        // Unsubscribe that there is one to remove.
        _paymentsSubscribed = true;
    }
}

void InAppUXLibButtonStrategy::Dispose() {
    Unsubscribe();
    UXLibButtonStrategy::Dispose();
}

void InAppUXLibButtonStrategy::OnPaymentsInitialized(const CV2Application::Services::OnPaymentsInitialized&) {
    Refresh();
}

// The state passed in is ignored; Refresh asks the product again, so every trigger takes the same
// path.
void InAppUXLibButtonStrategy::OnStateChanged(PurchaseState) { Refresh(); }

void InAppUXLibButtonStrategy::Refresh() {
    auto* button = Button();
    if (button == nullptr || !_reference) return;
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    std::string text;
    // Only an available product can change this to true; the other states leave the button not
    // interactable.
    bool interactable = false;
    switch (_reference->GetPurchaseState()) {
    case PurchaseState::Unavailable: text = context->Localization().Translate(UnavailableKey); break;
    case PurchaseState::Available:
        text = InAppStrategy::PriceText(*context, *_reference);
        // A missing predicate counts as consent.
        interactable = !_isAvailable || _isAvailable();
        break;
    case PurchaseState::Processing: text = context->Localization().Translate(ProcessingKey) + "..."; break;
    case PurchaseState::Blocked: text = InAppStrategy::PriceText(*context, *_reference); break;
    // Returns before the setters, so an unknown state keeps the previous text and interactability
    // instead of blanking the text.
    default: return;
    }
    // The text component is optional; without it only the interactability is updated.
    if (button->Text) button->Text->SetText(text);
    button->SetInteractable(interactable);
}

// Safe to repeat, since the reference is null and the flag false after the first run. The handlers
// are bound to this object, so both must be removed before it is destroyed.
void InAppUXLibButtonStrategy::Unsubscribe() {
    if (_reference)
        _reference->StateChangedEvent() -= StateHandler::Bind<&InAppUXLibButtonStrategy::OnStateChanged>(this);
    _reference.reset();
    _isAvailable = nullptr;
    if (!_paymentsSubscribed) return;
    _paymentsSubscribed = false;
    // The payments registration lives in the application's event aggregator, so it is removed only
    // while that application is still running.
    if (PresentationContext* context = LiveContext()) {
        if (Quarrowe::Common::EventAggregator* bus = context->EventAggregator()) {
            bus->Unregister<CV2Application::Services::OnPaymentsInitialized>(
                MakeHandler<&InAppUXLibButtonStrategy::OnPaymentsInitialized>(this));
        }
    }
}

} // namespace Game::Presentation::SharedWidgets
