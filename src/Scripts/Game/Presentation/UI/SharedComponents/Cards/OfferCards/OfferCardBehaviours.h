#pragma once
// The shop cards that sell one city building, one train or one wagon. Each holds a price block
// and an availability counter; it supplies the block's predicate (the warehouse holds the price,
// no brand-coin transaction is pending, plus the card's own condition) and passes its owner's buy
// callback through: the owner decides what a purchase does. Owners instantiate a card, set its
// visual, initialise the counter, then either SetSoldOut or set the offer. A card never leaves
// "SoldOut" by itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Market/MarketModelEvents.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/AvailableCounterBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/ButtonsOfferManager.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/OfferCards/OfferCardVisuals.h"

namespace Definitions {
class RegularContentOfferDefinition;
}
namespace Game::Model::Market {
struct MarketOffer;
}

namespace Game::Presentation::UI::Cards {

struct OfferCardRules {
    OfferCardRules() = delete;
    // The warehouse holds every price item and, for a price in the brand coin (its first item),
    // no bonus-coin transaction is pending.
    static bool CanPay(PresentationContext* context, const Game::Model::ValueObjects::ItemCollectionVO& price);
};

// What the three offer cards share: the price block, the availability counter, the sold-out plate
// and the state manager's buy and sold-out states. Once the offer is set, each market change
// recounts and refreshes the price block.
class OfferCardBase : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext> {
public:
    Engine::Ref<ButtonsOfferManager> _offerSetter;
    Engine::Ref<AvailableCounterBehaviour> _availableCounter;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _soldOutButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _buyState = "Buy";
    std::string _soldOutState = "SoldOut";

    AvailableCounterBehaviour* AvailableCounter() const { return _availableCounter.Get(); }
    // Counts anew; none left shows "SoldOut".
    void UpdateCounter();
    void SetSoldOut();
    void OnMarketChanged(const Game::Model::Market::MarketModelEvents::MarketChangedEvent& evt);
    void OnEmptyClick(bool) {}

    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    OfferCardBase() = default;
    OfferCardBase(const OfferCardBase& other);

    void ChangeState(const std::string& state);
    // The price block on a market offer, buyable while its price is held, and "Buy".
    void ShowMarketOffer(const Game::Model::Market::MarketOffer& marketOffer,
                         ButtonsOfferManager::Callback onOfferBuyButtonClickedAction);
    // The market's changes from now until the card goes (once, and only with a context).
    void SubscribeToMarket();
    void UnsubscribeFromMarket();

private:
    bool _marketSubscribed = false;
};

class CityBuildingCardBehaviour final
    : public Engine::Cloneable<CityBuildingCardBehaviour, OfferCardBase> {
public:
    CityBuildingCardBehaviour() = default;
    CityBuildingCardBehaviour(const CityBuildingCardBehaviour& other);

    Engine::Ref<CityBuildingCardVisualBehaviour> _cardVisual;
    Engine::Ref<SharedWidgets::EraBadgeBehaviour> _eraBadge;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _placeButton;
    std::string _lockedState = "Locked";
    std::string _placeState = "Place";

    void SetCardVisual(const ::Definitions::BuildingServiceDefinition& building,
                       const ::Definitions::BuildingServiceStatDefinition& stat);
    void SetCardVisual(const ::Definitions::BuildingResidentialDefinition& building,
                       const ::Definitions::BuildingResidentialStatDefinition& stat);
    void SetRegularOffer(std::shared_ptr<const ::Definitions::RegularContentOfferDefinition> offer,
                         ButtonsOfferManager::Callback onOfferBuyButtonClickedAction);
    void SetMarketOffer(const Game::Model::Market::MarketOffer& marketOffer,
                        ButtonsOfferManager::Callback onOfferBuyButtonClickedAction);
    // Stored buildings of this kind: the place button's taps run the action.
    void SetPlace(std::int32_t availableCount, std::function<void()> placeBuildingAction);
    void OnOfferCurrencyChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "CityBuildingCardBehaviour"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe();

    bool _currencySubscribed = false;
};

class TrainCardBehaviour final
    : public Engine::Cloneable<TrainCardBehaviour, OfferCardBase> {
public:
    TrainCardBehaviour() = default;
    TrainCardBehaviour(const TrainCardBehaviour& other);

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _previewTrainButton;
    Engine::Ref<TrainCardVisualBehaviour> _trainVisual;

    TrainCardVisualBehaviour* TrainVisual() const { return _trainVisual.Get(); }
    void SetMarketOffer(const Game::Model::Market::MarketOffer& marketOffer,
                        ButtonsOfferManager::Callback onOfferBuyButtonClickedAction);
    void SetLocomotivePreviewButton(std::shared_ptr<const ::Definitions::LocomotiveDefinition> locomotive,
                                    std::shared_ptr<const ::Definitions::LocomotiveStatDefinition> stat,
                                    std::function<void()> navigateToDepotPostInitAction);
    void SetPassengerTrainPreviewButton(std::shared_ptr<const ::Definitions::PassengerTrainDefinition> passengerTrain,
                                        std::shared_ptr<const ::Definitions::PassengerTrainStatDefinition> stat,
                                        std::function<void()> navigateToDepotPostInitAction);
    void OpenLocomotivePreview(std::shared_ptr<const ::Definitions::LocomotiveDefinition> locomotive,
                               std::shared_ptr<const ::Definitions::LocomotiveStatDefinition> stat,
                               std::function<void()> navigateToDepotPostInitAction);
    void OpenPassengerTrainPreview(std::shared_ptr<const ::Definitions::PassengerTrainDefinition> passengerTrain,
                                   std::shared_ptr<const ::Definitions::PassengerTrainStatDefinition> stat,
                                   std::function<void()> navigateToDepotPostInitAction);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "TrainCardBehaviour"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BindPreview(std::function<void()> open);
};

class WagonCardBehaviour final
    : public Engine::Cloneable<WagonCardBehaviour, OfferCardBase> {
public:
    static constexpr const char* DepotFullKey = "GUI777";
    static constexpr float NotificationSeconds = 2.0F;

    WagonCardBehaviour() = default;
    WagonCardBehaviour(const WagonCardBehaviour& other);

    Engine::Ref<WagonCardVisualBehaviour> _wagonCardVisual;

    WagonCardVisualBehaviour* WagonCardVisual() const { return _wagonCardVisual.Get(); }
    void SetMarketOffer(const Game::Model::Market::MarketOffer& marketOffer,
                        ButtonsOfferManager::Callback onOfferBuyButtonClickedAction);
    // The wagon depot's filled capacity is below its level's capacity.
    bool DepotHasRoom() const;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "WagonCardBehaviour"; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Game::Presentation::UI::Cards
