#pragma once
// A store purchase: the "Purchase" style and the store price, or a state text, by the product's
// purchase state; enabled only while the product is available and the predicate agrees. Listens to
// the product's state from construction to Dispose.
#include <functional>
#include <memory>
#include <string>

#include "Scripts/CV2Application/Services/IProductReference.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/BuyButtonStrategy.h"

namespace Game::Presentation::SharedWidgets {

class InAppStrategy final : public BuyButtonStrategy {
public:
    static constexpr const char* Style = "Purchase";
    static constexpr const char* UnavailableKey = "SYS018";
    static constexpr const char* ProcessingKey = "SYS019";

    using Predicate = std::function<bool()>;
    using PurchaseState = CV2Application::Services::PurchaseState;

    // Subscribes to the reference's state changes at once.
    InAppStrategy(PresentationContext* context, std::shared_ptr<CV2Application::Services::IProductReference> reference,
                  Predicate isAvailable);
    ~InAppStrategy() override;

    // The store's price text; in a debug build followed by " [x<in-app purchase id>]".
    static std::string PriceText(const PresentationContext& context,
                                 const CV2Application::Services::IProductReference& reference);

    void Init(BuyButtonBehaviour& button) override;
    void Dispose() override;
    void OnStateChanged(PurchaseState state);

private:
    void OnPaymentsInitialized(const CV2Application::Services::OnPaymentsInitialized& evt);
    void ShowCurrentState();
    void Unsubscribe();

    std::shared_ptr<CV2Application::Services::IProductReference> _reference;
    Predicate _isAvailable;
    bool _paymentsSubscribed = false;
};

} // namespace Game::Presentation::SharedWidgets
