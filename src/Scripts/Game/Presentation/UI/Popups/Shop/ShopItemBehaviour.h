#pragma once
// The card of one market offer whose first reward has no card of its own: the scaled first
// reward, the presentation row's colour, a counter of what is left, the price block and, while a
// video price cools down, a timer. A tap on the price block buys the offer with
// "Market:Offer:Purchase" (a real-money price is started by the price block; the card only raises
// BuyClicked). The shop's sections let it play the reward flight at the tap; other owners pass
// collectRewardsAutomatic false and call CollectRewards with their own target.
//
// Init is called once, right after the card is made; the card follows its market, the ad
// availability and (for brand-coin cards) the bonus-coin pending status until it is destroyed.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/BonusCoins/BonusCoinsEvents.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Market/MarketModelEvents.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/Managers/AdTypes.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/AvailableCounterBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/ButtonsOfferManager.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/MaterialItemCardVisualBehaviour.h"
#include "System/Event.h"

namespace Definitions {
class MarketOfferDefinition;
class MarketOfferPresentationDefinition;
} // namespace Definitions
namespace Game::Model::Market {
struct MarketOffer;
}

namespace Game::Presentation::UI::Popups {

class ShopItemBehaviour final
    : public Engine::Cloneable<ShopItemBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    ShopItemBehaviour() = default;
    // The template's slots and flag; a copy is bound to no offer.
    ShopItemBehaviour(const ShopItemBehaviour& other);
    ~ShopItemBehaviour() override;

    Engine::Ref<Cards::MaterialItemCardVisualBehaviour> _cardVisualBehaviour;
    Engine::Ref<Cards::AvailableCounterBehaviour> _availableCounter;
    Engine::Ref<Engine::SceneObject> _timer;
    Engine::Ref<Engine::SceneObject> _bottomHolder;
    Engine::Ref<Cards::ButtonsOfferManager> _offerManager;
    Engine::Ref<Engine::UIRect> _collectSource;
    // Raised with the card on every buy tap, before the purchase command is sent.
    System::Event<ShopItemBehaviour*> BuyClicked;
    bool _isNuvoCoinShopItem = false;

    // Fails with DefinitionNotFoundException for an unknown row and InvalidOperationException when
    // the player's markets hold no offer of that row.
    void Init(const Game::Model::Identifiers::MarketReferenceId& marketReferenceId,
              const Game::Model::Identifiers::MarketOfferId& marketOfferId, bool collectRewardsAutomatic);
    // Without the automatic flight: the scaled rewards fly to the target (null: the HUD).
    void CollectRewards(Engine::Transform* collectTarget);

    const Game::Model::Identifiers::MarketReferenceId& MarketReferenceId() const noexcept { return _marketReferenceId; }
    const std::vector<Game::Model::ValueObjects::Item>& ScaledRewards() const noexcept { return _scaledRewards; }

    void OnMarketChanged(const Game::Model::Market::MarketModelEvents::MarketChangedEvent& evt);
    void OnAdAvailable(const Managers::AdEvents::OnAdAvailable& evt);
    void OnNuvoCoinPendingStatusUpdated(const Game::Model::BonusCoins::BonusCoinsEvents::OnPendingStatusUpdated& evt);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "ShopItemBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void UpdateState();
    bool OfferAvailable() const;
    void BuyItem();
    void CollectRewardAnimations(const std::vector<Game::Model::ValueObjects::Item>& rewardItems,
                                 Engine::Transform* target) const;
    // The model's offer of the row, looked up anew (the model replaces its lists on refreshes).
    const Game::Model::Market::MarketOffer* Offer() const;
    std::int32_t GetOfferAvailabilityCount() const;
    bool IsActiveInScene() const;
    void Unsubscribe();

    std::shared_ptr<const ::Definitions::MarketOfferDefinition> _marketOfferDefinition;
    std::shared_ptr<const ::Definitions::MarketOfferPresentationDefinition> _marketOfferPresentationDefinition;
    Game::Model::Identifiers::MarketOfferId _marketOfferId;
    Game::Model::Identifiers::MarketReferenceId _marketReferenceId;
    bool _collectRewardsAutomatic = false;
    std::vector<Game::Model::ValueObjects::Item> _scaledRewards;
    bool _marketSubscribed = false;
    bool _adSubscribed = false;
    bool _coinsSubscribed = false;
};

} // namespace Game::Presentation::UI::Popups
