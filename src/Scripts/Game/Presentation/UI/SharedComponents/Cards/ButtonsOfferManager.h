#pragma once
// The price block of a shop card: six buttons of which the state manager shows exactly one,
// chosen by the kind of price of the offer last set (free, rewarded video, real money, gems,
// another material, sold out). The card supplies the predicate that keeps the shown button's
// interactable flag, and the buy callback that taps reach. A disabled tap on the free, currency
// or gems button first checks the player's means and shows "GUI230" when they fall short; with
// enough means it reaches the callback with false, so the card can tell why it is blocked.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.Utils/UIStates/BaseUIStateManager.h"
#include "Scripts/CV2Application/Services/IProductReference.h"
#include "Scripts/Game/Model/BonusCoins/BonusCoinsEvents.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/GemsBuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/InAppUXLibButtonStrategy.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/VideoAdButtonManager.h"
#include "System/Enum.h"

namespace Definitions {
class RegularContentOfferDefinition;
}
namespace Game::Model::Market {
struct MarketOffer;
}
namespace Game::Model::SpecialOffer {
class SpecialOfferPackData;
}

namespace Game::Presentation::UI::Cards {

// The translation of the key as a floating text; nothing without a notification service.
void ShowText(PresentationContext& context, const char* key, float seconds);

class ButtonsOfferManager final
    : public Engine::Cloneable<ButtonsOfferManager, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    enum class OfferType : int { Free = 0, Video = 1, IAP = 2, Gem = 3, Currency = 4, SoldOut = 5 };
    SYSTEM_NESTED_ENUM(OfferType, Free, Video, IAP, Gem, Currency, SoldOut)
    using Predicate = std::function<bool()>;
    using Callback = std::function<void(bool isEnabled)>;

    static constexpr const char* NotEnoughKey = "GUI230";
    static constexpr float NotificationSeconds = 2.0F;
    // The price value of an offer paid with a rewarded video; its amount is the ad placement.
    static constexpr const char* AdPriceValue = "ad";

    ButtonsOfferManager() = default;
    // The template's settings; a copy holds no offer, callbacks or product.
    ButtonsOfferManager(const ButtonsOfferManager& other);
    ~ButtonsOfferManager() override;

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _freeButton;
    Engine::Ref<VideoAdButtonManager> _videoAdButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _inAppPurchasesButton;
    Engine::Ref<SharedWidgets::GemsBuyButtonBehaviour> _gemsBuyButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _currencyBuyButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _soldOutButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUIStateManager> _stateManager;
    std::string _freeState = "Free";
    std::string _videoAdState = "VideoAd";
    std::string _inAppPurchasesState = "InAppPurchase";
    std::string _gemsBuyState = "Gems";
    std::string _currencyBuyState = "Currency";
    std::string _soldOutState = "SoldOut";

    void SetMarketOffer(const Game::Model::Market::MarketOffer& marketOffer, Predicate buttonInteractable,
                        Callback onButtonClicked);
    void SetRegularContentOffer(const ::Definitions::RegularContentOfferDefinition& offer, Predicate buttonInteractable,
                                Callback onButtonClicked);
    void SetSpecialOffer(const Game::Model::SpecialOffer::SpecialOfferPackData& pack, Predicate buttonInteractable,
                         Callback onButtonClicked);
    void RefreshButtonInteractable();
    bool HasVideoRewardAvailable() const;
    void SetOnVideoAdAvailableAction(std::function<void()> action);
    OfferType Type() const noexcept { return _type; }

    // Tap handlers (the kit reports every tap with the button's interactable flag).
    void OnClick(bool isEnabled);
    void OnAdClicked();
    void OnIAPClick(bool isEnabled);
    void OnEmptyClick(bool) {}
    void OnNuvoCoinPendingStatusUpdated(const Game::Model::BonusCoins::BonusCoinsEvents::OnPendingStatusUpdated& evt);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_freeButton);
        map(_videoAdButton);
        map(_inAppPurchasesButton);
        map(_gemsBuyButton);
        map(_currencyBuyButton);
        map(_soldOutButton);
        map(_stateManager);
    }
    std::string TypeName() const override { return "ButtonsOfferManager"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ChangeState(const std::string& state);
    bool Interactable() const;
    // The price item's icon and grouped amount on the currency button.
    void ShowCurrencyPrice(const Game::Model::ValueObjects::Item& price);
    void BindProduct(const Game::Model::Identifiers::PaymentReferenceId& referenceId);
    // The player cannot pay the price: "GUI230" shown, or a pending coin transaction.
    bool LacksMeans() const;
    void ReleaseProduct();

    OfferType _type = OfferType::Free;
    Callback _onButtonClickedAction;
    Predicate _buttonInteractableFunc;
    std::optional<Game::Model::ValueObjects::Item> _offerPrice;
    std::shared_ptr<CV2Application::Services::IProductReference> _productReference;
    std::unique_ptr<SharedWidgets::UXLibButtonStrategy> _buttonStrategy;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Cards
