#pragma once
// The cards of the vehicle shop. A shop card shows one regular content offer and buys it: the
// buy check asks the offer model for the first obstacle (shown for 2 s) and otherwise runs the
// owner's buy action, which sends "RegularContentOffer:Purchase" once per unit of the buy count.
// The locomotive card serves locomotive and passenger-train offers, the wagon card wagon offers;
// the recap card sums up what the player bought of an era and leads to the locomotive depot.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Quarrowe.Common.Utils/UIStates/BaseUIStateManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/RegularContentOffer/Definitions/RegularContentOfferDefinition.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/GemsBuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"

namespace Game::Presentation::UI::Popups {

class RegularOfferShopBaseBehaviour : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext> {
public:
    // The card's parts every shop card has; the gems button is each card's own.
    Engine::Ref<Engine::Button> _mainButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _videoAdButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _inAppPurchasesButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _buyWithMoneyButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _lockedButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _soldOutButton;
    // The card's looks; the shipped cards carry a ContentShopCardUIStateManager.
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUIStateManager> _stateManager;
    std::string _videoAdState = "VideoAd";
    std::string _inAppPurchasesState = "InAppPurchase";
    std::string _buyWithGemsState = "Gems";
    std::string _buyWithMoneyState = "Money";
    std::string _lockedState = "Locked";
    std::string _soldOutState = "SoldOut";

    // The locked and sold-out buttons take no taps.
    void SetUnclickableButtons();
    const std::string& CurrentState() const noexcept { return _state; }
    void RemapReferences(const Engine::ReferenceMap& map) override;

    // Stores both actions, a buy count of 1 and the offer's row, and follows the wagon depot.
    void InitInternal(const Game::Model::Identifiers::RegularContentOfferId& offerId, std::function<void()> onBuyClicked,
                      std::function<void()> onCardClicked);
    void SetBuyCount(std::int32_t count);
    std::int32_t BuyCount() const noexcept { return _buyCount; }
    // The first price item's amount times the buy count.
    std::int32_t GetPriceAmount() const;
    // "RegularContentOffer:Purchase" once per unit of the buy count.
    void BuyOffer();
    // The opener's card action (the natural trigger is the card's main button).
    void OnCardClicked();
    const std::shared_ptr<const ::Definitions::RegularContentOfferDefinition>& OfferDefinition() const noexcept {
        return _offerDefinition;
    }

protected:
    RegularOfferShopBaseBehaviour() = default;
    // The template's parts; the offer and the actions are the instance's own.
    RegularOfferShopBaseBehaviour(const RegularOfferShopBaseBehaviour& other);

    void OnDestroy() override;
    virtual void OnBuyCountChanged() = 0;
    virtual void OnWagonDepotChanged(const Game::Model::WagonDepot::WagonDepotEvents::WagonDepotChangedEvent& evt) = 0;
    // The offer model's first obstacle shown for 2 s; true when there is none.
    bool CheckBuy() const;
    void RunBuyAction();

    std::function<void()> _onBuyClickedCallback;
    std::function<void()> _onCardClickedCallback;
    std::shared_ptr<const ::Definitions::RegularContentOfferDefinition> _offerDefinition;
    std::int32_t _buyCount = 1;
    std::string _state;

private:
    void OnDepotChanged(const Game::Model::WagonDepot::WagonDepotEvents::WagonDepotChangedEvent& evt) {
        OnWagonDepotChanged(evt);
    }
    bool _subscribed = false;
};

class RegularOfferShopCardBehaviour final : public Engine::Cloneable<RegularOfferShopCardBehaviour, RegularOfferShopBaseBehaviour> {
public:
    RegularOfferShopCardBehaviour() = default;
    RegularOfferShopCardBehaviour(const RegularOfferShopCardBehaviour& other);

    Engine::Ref<Engine::Image> _locomotiveImage;
    Engine::Ref<Engine::TextComponent> _locomotiveNameText;
    Engine::Ref<Engine::TextComponent> _playerLevelText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _locomotiveStats;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _buyWithGemsButton;

    void Init(const Game::Model::Identifiers::RegularContentOfferId& offerId, std::function<void()> onBuyClicked,
              std::function<void()> onCardClicked);
    void Refresh();
    void OnBuyClicked(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "RegularOfferShopCardBehaviour"; }

protected:
    void OnBuyCountChanged() override;
    void OnWagonDepotChanged(const Game::Model::WagonDepot::WagonDepotEvents::WagonDepotChangedEvent&) override { Refresh(); }
    void OnDestroy() override;

};

class ShopWagonCardBehaviour final : public Engine::Cloneable<ShopWagonCardBehaviour, RegularOfferShopBaseBehaviour> {
public:
    ShopWagonCardBehaviour() = default;
    ShopWagonCardBehaviour(const ShopWagonCardBehaviour& other);

    Engine::Ref<Engine::Image> _wagonImage;
    Engine::Ref<Engine::TextComponent> _wagonNameText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _wagonStats;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _wagonTypeComponent;
    Engine::Ref<SharedWidgets::EraBadgeBehaviour> _eraBadge;
    Engine::Ref<SharedWidgets::GemsBuyButtonBehaviour> _buyWithGemsButton;

    void Init(const Game::Model::Identifiers::RegularContentOfferId& offerId, std::function<void()> onBuyClicked,
              std::function<void()> onCardClicked, bool allowOpenStatDetail);
    void Refresh();
    void BuyItem();
    void OnBuyWithGemsClicked() { BuyItem(); }
    void OnBuyClicked(bool) { BuyItem(); }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "ShopWagonCardBehaviour"; }

protected:
    void OnBuyCountChanged() override;
    void OnWagonDepotChanged(const Game::Model::WagonDepot::WagonDepotEvents::WagonDepotChangedEvent&) override { Refresh(); }
    void OnDestroy() override;

private:
    bool _allowOpenStatDetail = false;
};

class RegularOfferShopRecapEraCardBehaviour final
    : public Engine::Cloneable<RegularOfferShopRecapEraCardBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    enum class RecapEraViewEnum : int { COMPLETED = 0, PREV_ERA = 1 };

    RegularOfferShopRecapEraCardBehaviour() = default;
    RegularOfferShopRecapEraCardBehaviour(const RegularOfferShopRecapEraCardBehaviour& other);

    Engine::Ref<Engine::TextComponent> _amountLocomotivesText;
    Engine::Ref<Engine::TextComponent> _playerEraText;
    Engine::Ref<Engine::Image> _locomotivesImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _depotButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _uiStateManager;
    std::string _stateCompleted = "Completed";
    std::string _stateDefault = "Default";

    void Init(const Game::Model::Identifiers::EraId& eraId, ::Definitions::RegularContentOfferTypeEnum type,
              RecapEraViewEnum view);
    void OnClickMore(bool isEnabled);
    const Game::Model::Identifiers::EraId& EraId() const noexcept { return _eraId; }
    RecapEraViewEnum View() const noexcept { return _view; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "RegularOfferShopRecapEraCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    Game::Model::Identifiers::EraId _eraId;
    RecapEraViewEnum _view = RecapEraViewEnum::PREV_ERA;
};

} // namespace Game::Presentation::UI::Popups
