#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/InAppUXLibButtonStrategy.h"

#include <string>
#include <utility>

#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::SharedWidgets {

InAppUXLibButtonStrategy::InAppUXLibButtonStrategy(PresentationContext* context,
                                                   std::shared_ptr<CV2Application::Services::IProductReference> reference,
                                                   Predicate isAvailable)
    : _context(context), _reference(std::move(reference)), _isAvailable(std::move(isAvailable)) {}

InAppUXLibButtonStrategy::~InAppUXLibButtonStrategy() { Dispose(); }

void InAppUXLibButtonStrategy::Init(Quarrowe::Common::UxLibrary::UXLibButton& button,
                                    Quarrowe::Common::UxLibrary::UXLibButton::ClickAction onClick) {
    _button = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>(&button);
    button.SetOnClickAction(std::move(onClick));
    if (_reference && !_subscribed) {
        _reference->StateChangedEvent() +=
            System::Event<PurchaseState>::Handler::Bind<&InAppUXLibButtonStrategy::OnStateChanged>(this);
        _subscribed = true;
    }
    Refresh();
}

void InAppUXLibButtonStrategy::Dispose() {
    if (_reference && _subscribed) {
        _reference->StateChangedEvent() -=
            System::Event<PurchaseState>::Handler::Bind<&InAppUXLibButtonStrategy::OnStateChanged>(this);
    }
    _subscribed = false;
    _button = {};
}

void InAppUXLibButtonStrategy::OnStateChanged(PurchaseState) { Refresh(); }

void InAppUXLibButtonStrategy::Refresh() {
    auto* button = _button.Get();
    if (button == nullptr || !_reference) return;
    const PurchaseState state = _reference->GetPurchaseState();
    auto* localization =
        _context != nullptr && _context->HasLocalization() ? &_context->Localization() : nullptr;
    const auto translate = [localization](const char* key) {
        return localization != nullptr ? localization->Translate(key) : std::string(key);
    };
    std::string text;
    switch (state) {
    case PurchaseState::Unavailable:
        text = translate(UnavailableKey);
        break;
    case PurchaseState::Processing:
        text = translate(ProcessingKey) + "...";
        break;
    default:
        text = _reference->GetPriceText();
        break;
    }
    if (button->Text) button->Text->SetText(text);
    button->SetInteractable(state == PurchaseState::Available && (!_isAvailable || _isAvailable()));
}

} // namespace Game::Presentation::SharedWidgets
