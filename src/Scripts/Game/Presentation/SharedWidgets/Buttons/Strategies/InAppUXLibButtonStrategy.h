#pragma once
// A kit button bound to a store product: the price text while the product can be bought, "SYS018"
// when it is unavailable, "GUI541" and "..." while a purchase is processing; interactable only
// while the product is available and the predicate agrees. Listens to the product's state from
// Init to Dispose. Taps reach the click action with the button's interactable flag.
#include <functional>
#include <memory>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/CV2Application/Services/IProductReference.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::SharedWidgets {

class InAppUXLibButtonStrategy final {
public:
    static constexpr const char* UnavailableKey = "SYS018";
    static constexpr const char* ProcessingKey = "GUI541";

    using PurchaseState = CV2Application::Services::PurchaseState;
    using Predicate = std::function<bool()>;

    InAppUXLibButtonStrategy(PresentationContext* context,
                             std::shared_ptr<CV2Application::Services::IProductReference> reference,
                             Predicate isAvailable);
    ~InAppUXLibButtonStrategy();
    InAppUXLibButtonStrategy(const InAppUXLibButtonStrategy&) = delete;
    InAppUXLibButtonStrategy& operator=(const InAppUXLibButtonStrategy&) = delete;

    void Init(Quarrowe::Common::UxLibrary::UXLibButton& button,
              Quarrowe::Common::UxLibrary::UXLibButton::ClickAction onClick);
    void Dispose();
    // The button's look for the product's current state.
    void Refresh();

private:
    void OnStateChanged(PurchaseState state);

    PresentationContext* _context;
    std::shared_ptr<CV2Application::Services::IProductReference> _reference;
    Predicate _isAvailable;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _button;
    bool _subscribed = false;
};

} // namespace Game::Presentation::SharedWidgets
