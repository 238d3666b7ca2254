#pragma once
// The section of one market the player owns: each offer becomes a card (vehicle and building
// cards, or shop item cards by the presentation row's size), sorted with what can still be bought
// first and then by the rows' priority. Two small cards in a row share one holder. The section is
// filled once; a changed market makes the popup build its sections anew.
#include <functional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UpdateScheduler/AnnonymousDisposable.h"
#include "Scripts/Game/Model/Market/MarketSessionData.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/BaseShopCategory.h"
#include "Scripts/Game/Presentation/UI/Popups/Shop/ShopItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/OfferCards/OfferCardBehaviours.h"

namespace Definitions {
class MarketDefinition;
}

namespace Game::Presentation::UI::Popups {

// Stacks two small shop item cards in one column slot.
class ShopTwoItemsParentBehaviour final
    : public Engine::Cloneable<ShopTwoItemsParentBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    ShopTwoItemsParentBehaviour() = default;
    ShopTwoItemsParentBehaviour(const ShopTwoItemsParentBehaviour&) = default;

    Engine::Ref<Engine::Transform> _topItemParent;
    Engine::Ref<Engine::Transform> _bottomItemParent;

    void Init(ShopItemBehaviour& top, ShopItemBehaviour& bottom);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_topItemParent);
        map(_bottomItemParent);
    }
    std::string TypeName() const override { return "ShopTwoItemsParentBehaviour"; }
};

class ShopCategoryBehaviour final : public Engine::Cloneable<ShopCategoryBehaviour, BaseShopCategory> {
public:
    static constexpr const char* EventShopTitleKey = "GUI775";
    static constexpr const char* NotEnoughKey = "GUI230";
    static constexpr const char* ShowOnOpenEvent = "OnShowShopItems";
    static constexpr const char* ShowOnCategoryChangeEvent = "OnShowShopItemsWhenChangeCategory";

    ShopCategoryBehaviour() = default;
    // The template's slots and card templates; a copy shows no market.
    ShopCategoryBehaviour(const ShopCategoryBehaviour& other);

    Engine::Ref<ShopTwoItemsParentBehaviour> _twoItemsParentTemplate;
    Engine::Ref<ShopItemBehaviour> _bigShopItemTemplate;
    Engine::Ref<ShopItemBehaviour> _smallShopItemTemplate;
    Engine::Ref<ShopItemBehaviour> _wideShopItemTemplate;
    Engine::Ref<Cards::CityBuildingCardBehaviour> _buildingCardTemplate;
    Engine::Ref<Cards::WagonCardBehaviour> _wagonCardTemplate;
    Engine::Ref<Cards::TrainCardBehaviour> _trainCardTemplate;

    void Init(Quarrowe::Common::UxLibrary::UXLibHorizontalLayout* parentLayout,
              const Game::Model::Market::MarketData& marketData, bool useAnimations, bool isInitPopup,
              std::function<void()> navigateToDepotPostInitAction, bool isEventShop);
    void Deinit() override;
    void OnCategoryVisible() override {}
    void OnCategoryHide() override {}
    const Game::Model::Market::MarketData& MarketData() const noexcept { return _marketData; }

    // -1 when the row sets no limit (below 1); else the limit minus the purchases.
    std::int32_t GetOfferAvailabilityCount(const Game::Model::Market::MarketOffer& offer) const;
    bool HasAvailabilityLimit(const Game::Model::Market::MarketOffer& offer) const;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "ShopCategoryBehaviour"; }

protected:
    void ShowAnimations(bool useAnimations, bool isInitPopup) override;
    void RefreshTimer() override;
    void OnDestroy() override;

private:
    void AddOffer(const Game::Model::Market::MarketOffer& offer, ShopItemBehaviour*& waitingSmallCard,
                  const std::function<void()>& navigateToDepotPostInitAction);
    ShopItemBehaviour* CreateShopItem(const Engine::Ref<ShopItemBehaviour>& cardTemplate,
                                      const Game::Model::Market::MarketOffer& offer);
    // A card from its template, shown under the section's items.
    template <class Card>
    Card* NewCard(const Engine::Ref<Card>& cardTemplate);
    // The card's purchases-left counter, then its sold-out look or the offer's buy buttons; true when
    // it is for sale.
    template <class Card>
    bool PutOnSale(Card& card, const Game::Model::Market::MarketOffer& offer, bool soldOut);
    void AddTrainOffer(const Game::Model::Market::MarketOffer& offer, const Game::Model::ValueObjects::Item& item,
                       const Game::Model::Identifiers::EraId& currentEra, bool soldOut,
                       const std::function<void()>& navigateToDepotPostInitAction);
    void AddBuildingOffer(const Game::Model::Market::MarketOffer& offer, const Game::Model::ValueObjects::Item& item,
                          const Game::Model::Identifiers::EraId& currentEra, bool soldOut);
    void AddShopItemOffer(const Game::Model::Market::MarketOffer& offer, ShopItemBehaviour*& waitingSmallCard);
    void OnMarketOfferPurchase(bool isEnabled, const Game::Model::Market::MarketOffer& offer, Engine::UIRect* collectSource);
    // The section's own copy of the offer of that slot.
    const Game::Model::Market::MarketOffer* OfferOfSlot(std::int32_t slot) const;
    Cards::ButtonsOfferManager::Callback BuyCallback(std::int32_t slot, Engine::Component* card);
    Cards::AvailableCounterBehaviour::CountFunction CountFunction(std::int32_t slot);

    Game::Model::Market::MarketData _marketData;
    std::shared_ptr<const ::Definitions::MarketDefinition> _marketDefinition;
    Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr _timeScheduler;
};

} // namespace Game::Presentation::UI::Popups
