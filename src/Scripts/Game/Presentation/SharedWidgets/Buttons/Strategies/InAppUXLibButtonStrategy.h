#pragma once
// A kit button bound to a store product: the price text while the product can be bought (also
// while it is blocked, then not interactable), "SYS018" when it is unavailable, "GUI541" and "..."
// while a purchase is processing; interactable only while the product is available and the
// predicate, when given, agrees. Listens to the product's state from construction to Dispose and
// shows it again once the payments are initialized. Every interactable tap goes through at once.
#include <functional>
#include <memory>

#include "Scripts/CV2Application/Services/IProductReference.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/UXLibButtonStrategy.h"

namespace Game::Presentation::SharedWidgets {

class InAppUXLibButtonStrategy final : public UXLibButtonStrategy {
public:
    static constexpr const char* UnavailableKey = "SYS018";
    static constexpr const char* ProcessingKey = "GUI541";

    using PurchaseState = CV2Application::Services::PurchaseState;
    using Predicate = std::function<bool()>;

    InAppUXLibButtonStrategy(PresentationContext* context,
                             std::shared_ptr<CV2Application::Services::IProductReference> reference,
                             Predicate isAvailable);
    ~InAppUXLibButtonStrategy() override;

    void Init(Quarrowe::Common::UxLibrary::UXLibButton& button, ClickAction onClickAction) override;
    void Dispose() override;
    // The button's look for the product's current state.
    void Refresh();

private:
    void OnStateChanged(PurchaseState state);
    void OnPaymentsInitialized(const CV2Application::Services::OnPaymentsInitialized& evt);
    void Unsubscribe();

    std::shared_ptr<CV2Application::Services::IProductReference> _reference;
    Predicate _isAvailable;
    bool _paymentsSubscribed = false;
};

} // namespace Game::Presentation::SharedWidgets
