/*
 * Fills one shop section from a market's data and carries out the purchases started on its cards.
 * Init stores the market, sorts a copy of its offers and hands them one by one to AddOffer, where
 * the first reward picks the kind of card. Counters and buy callbacks hold a slot number, not an
 * offer, and look the offer up again through OfferOfSlot at each call. A purchase checks the
 * price, plays the collect effects and then passes a command to the command processor. Timed
 * markets also keep a repeating refresh of the time label, which Deinit stops.
 */
#include "Scripts/Game/Presentation/UI/Popups/Market/ShopCategoryBehaviour.h"

#include <algorithm>
#include <utility>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/LocomotiveStatDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/BonusCoins/IBonusCoinsModel.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/City/ICityModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Market/Definitions/MarketDefinitions.h"
#include "Scripts/Game/Model/Market/IMarketModel.h"
#include "Scripts/Game/Model/Market/MarketCommands.h"
#include "Scripts/Game/Model/PassengerTrain/IPassengerTrainModel.h"
#include "Scripts/Game/Model/ValueObjects/Sounds.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Utils/TimeSpanUtils.h"

namespace Game::Presentation::UI::Popups {

namespace {
constexpr const char* LogTag = "ShopCategoryBehaviour";
using Definitions::ItemCategoryEnum;
using Game::Model::Market::MarketOffer;

// Gives nullptr when the context or its game model is absent, so callers test one pointer instead
// of the whole chain.
template <class T>
T* Model(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<T>() : nullptr;
}

void PlaceUnder(Engine::Transform& child, Engine::Transform* parent) {
    child.SetParent(Engine::Ref<Engine::Transform>(parent), false);
}
} // namespace

// Moves two cards that already exist into the holder's slots; nothing is created or copied here.
void ShopTwoItemsParentBehaviour::Init(ShopItemBehaviour& top, ShopItemBehaviour& bottom) {
    PlaceUnder(*top.Transform(), _topItemParent.Get());
    PlaceUnder(*bottom.Transform(), _bottomItemParent.Get());
}

// The market data, its definition and the timer handle are left out and start empty, so stopping
// the timer of one section does not touch that of the section it was copied from.
ShopCategoryBehaviour::ShopCategoryBehaviour(const ShopCategoryBehaviour& other)
    : Cloneable(other), _twoItemsParentTemplate(other._twoItemsParentTemplate),
      _bigShopItemTemplate(other._bigShopItemTemplate), _smallShopItemTemplate(other._smallShopItemTemplate),
      _wideShopItemTemplate(other._wideShopItemTemplate), _buildingCardTemplate(other._buildingCardTemplate),
      _wagonCardTemplate(other._wagonCardTemplate), _trainCardTemplate(other._trainCardTemplate) {}

// Covers the same seven templates as the copy constructor, after the base class has handled its
// own references. A new template field needs a line in both places.
void ShopCategoryBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    BaseShopCategory::RemapReferences(map);
    map(_twoItemsParentTemplate);
    map(_bigShopItemTemplate);
    map(_smallShopItemTemplate);
    map(_wideShopItemTemplate);
    map(_buildingCardTemplate);
    map(_wagonCardTemplate);
    map(_trainCardTemplate);
}

// The result points into the model or into _marketData, so use it at once and do not store it. It
// is nullptr when neither has the slot.
const MarketOffer* ShopCategoryBehaviour::OfferOfSlot(std::int32_t slot) const {
    // The model's live offer first: purchases change it, not the section's copy.
    if (const auto* markets = Model<Game::Model::Market::IMarketModel>(Context())) {
        if (const auto* live = markets->GetMarketDataByReferenceAndSlot(_marketData.MarketReference, slot)) return live;
    }
    // Reached when there is no market model or it has no offer for this market and slot.
    for (const auto& offer : _marketData.Offers)
        if (offer.Slot == slot) return &offer;
    return nullptr;
}

// With a limit of 5 and 2 purchases the result is 3, and with 5 purchases it is 0. A limit of 0,
// or a row that is not found, gives -1. A result below 1 therefore does not by itself mean sold
// out; HasAvailabilityLimit tells the two cases apart.
std::int32_t ShopCategoryBehaviour::GetOfferAvailabilityCount(const MarketOffer& offer) const {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto row = definitions != nullptr ? definitions->Find<::Definitions::MarketOfferDefinition>(offer.DefinitionId.Id())
                                            : nullptr;
    if (row == nullptr || row->AvailabilityCount < 1) return -1;
    return row->AvailabilityCount - offer.PurchasedCount;
}

// Must keep the same threshold as GetOfferAvailabilityCount, since AddOffer combines both answers
// to recognise a sold-out offer.
bool ShopCategoryBehaviour::HasAvailabilityLimit(const MarketOffer& offer) const {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto row = definitions != nullptr ? definitions->Find<::Definitions::MarketOfferDefinition>(offer.DefinitionId.Id())
                                            : nullptr;
    return row != nullptr && row->AvailabilityCount > 0;
}

Cards::AvailableCounterBehaviour::CountFunction ShopCategoryBehaviour::CountFunction(std::int32_t slot) {
    // Section and offer are resolved on every call, so the counter follows purchases without being
    // set up again. If either is gone it reports 0, while an offer without a limit reports -1.
    return [self = Engine::Ref<ShopCategoryBehaviour>(this), slot] {
        const auto* section = self.Get();
        const auto* offer = section != nullptr ? section->OfferOfSlot(slot) : nullptr;
        return offer != nullptr ? section->GetOfferAvailabilityCount(*offer) : 0;
    };
}

Cards::ButtonsOfferManager::Callback ShopCategoryBehaviour::BuyCallback(std::int32_t slot, Engine::Component* card) {
    // The card's rectangle is looked up now, once, and later handed to the purchase as the source
    // of the collect effect. A null card gives an empty reference.
    return [self = Engine::Ref<ShopCategoryBehaviour>(this), slot,
            source = Engine::Ref<Engine::UIRect>(card != nullptr ? card->SceneObject()->GetComponent<Engine::UIRect>() : nullptr)](
               bool isEnabled) {
        auto* section = self.Get();
        const auto* offer = section != nullptr ? section->OfferOfSlot(slot) : nullptr;
        if (offer == nullptr) return;
        // The offer found may lie inside the live model, which a purchase changes. The copy keeps
        // its price, rewards and slot steady until the purchase method returns.
        const MarketOffer copy = *offer;
        section->OnMarketOfferPurchase(isEnabled, copy, source.Get());
    };
}

void ShopCategoryBehaviour::Init(Quarrowe::Common::UxLibrary::UXLibHorizontalLayout* parentLayout,
                                 const Game::Model::Market::MarketData& marketData, bool useAnimations, bool isInitPopup,
                                 std::function<void()> navigateToDepotPostInitAction, bool isEventShop) {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    PresentationServices& services = context->Services();
    ::Definitions::GameDefinitions& definitions = Require(services.Definitions);
    // Stored before any card is made: shop item cards take the market reference from here, and
    // OfferOfSlot needs it for both of its lookups.
    _marketData = marketData;
    _marketDefinition = definitions.Get<::Definitions::MarketDefinition>(marketData.DefinitionId.Id());

    // Without a localization service the key itself is shown as the text.
    const auto translate = [&services](std::string_view key) {
        return services.Localization != nullptr ? services.Localization->Translate(key) : std::string(key);
    };
    if (auto* title = _categoryText.Get())
        title->SetText(translate(isEventShop ? std::string_view(EventShopTitleKey) : _marketDefinition->NameLocaKey));
    if (auto* header = _headerLayout.Get()) header->Align();

    if (auto* layout = _itemsLayout.Get(); layout != nullptr && parentLayout != nullptr) layout->RegisterParentLayout(parentLayout);
    if (auto* parent = _itemsParent.Get()) {
        // Going from the last child to the first keeps the remaining indexes valid, whether or not
        // Destroy detaches a child at once.
        for (int i = parent->ChildCount() - 1; i >= 0; --i) Engine::Object::Destroy(parent->GetChild(i)->SceneObject());
    }

    // Sorting works on a copy, so the offers in _marketData keep the order in which the market
    // delivered them.
    std::vector<MarketOffer> offers = marketData.Offers;
    std::stable_sort(offers.begin(), offers.end(), [this, &definitions](const MarketOffer& a, const MarketOffer& b) {
        const std::int32_t countA = GetOfferAvailabilityCount(a);
        const std::int32_t countB = GetOfferAvailabilityCount(b);
        if (countA > 0 && countB < 1) return true;
        if (countA < 1 && countB > 0) return false;
        // Reached only when the counts do not decide. The lower priority number comes first, so 10
        // goes before 20, and a missing row counts as 0. Offers that tie keep their order because
        // the sort is stable.
        const auto rowA = definitions.Find<::Definitions::MarketOfferDefinition>(a.DefinitionId.Id());
        const auto rowB = definitions.Find<::Definitions::MarketOfferDefinition>(b.DefinitionId.Id());
        return (rowA != nullptr ? rowA->Priority : 0) < (rowB != nullptr ? rowB->Priority : 0);
    });
    // Carries an unpaired small card from one AddOffer call to the next. If it is still set after
    // the loop, that card simply stays directly under the items parent, without a holder.
    ShopItemBehaviour* waiting = nullptr;
    for (const MarketOffer& offer : offers) AddOffer(offer, waiting, navigateToDepotPostInitAction);

    if (auto* layout = _itemsLayout.Get()) layout->LateAlign();

    const std::string category = _marketDefinition->MarketCategoryIdRaw;
    // Daily and event markets show the remaining time, and so does the nuvo_coin category, except
    // for the one market whose id is nuvo_coin_era_reset.
    const bool timed = category == "daily" || category == "event" ||
                       (category == "nuvo_coin" && _marketDefinition->IdRaw != "nuvo_coin_era_reset");
    if (timed) {
        // The direct call writes the time at once rather than leaving the label to the scheduled
        // callback.
        RefreshTimer();
        // An earlier schedule is stopped before its handle is overwritten; otherwise it would go
        // on running with nothing left to dispose it.
        if (_timeScheduler) _timeScheduler->Dispose();
        _timeScheduler = Schedule(Callback<&ShopCategoryBehaviour::RefreshTimer>(), 1.0, 1.0);
    }
    if (auto* timer = _timer.Get()) timer->SceneObject()->SetActive(timed);
    // Aligned a second time because the timer's text and visibility were settled after the first
    // alignment.
    if (auto* header = _headerLayout.Get()) header->Align();
    ShowAnimations(useAnimations, isInitPopup);
}

// Only the first reward decides which card is built; further rewards have no influence on that
// choice. An offer with no rewards is logged and gets no card.
void ShopCategoryBehaviour::AddOffer(const MarketOffer& offer, ShopItemBehaviour*& waitingSmallCard,
                                     const std::function<void()>& navigateToDepotPostInitAction) {
    PresentationServices& services = Context()->Services();
    ::Definitions::GameDefinitions& definitions = Require(services.Definitions);
    const auto& rewards = offer.Rewards.Items();
    if (!rewards || rewards->empty()) {
        Log::Warning("Market offer without rewards " + offer.DefinitionId.Id(), LogTag);
        return;
    }
    Game::Model::ValueObjects::Item item = rewards->front();
    // Has to happen before the switch, which has no case for wagon_scaled. Without a depot model
    // the item keeps that id and falls through to the shop item cards.
    if (item.Id == ItemCategoryEnum::wagon_scaled && services.WagonDepotModel != nullptr)
        item = services.WagonDepotModel->ScaleItem(item, false);
    const auto* era = services.EraModel;
    const Game::Model::Identifiers::EraId currentEra = era != nullptr ? era->GetCurrentEra() : Game::Model::Identifiers::EraId();
    // Both tests are needed: an offer without a limit also has a count below 1, namely -1, but it
    // is not sold out.
    const bool soldOut = GetOfferAvailabilityCount(offer) < 1 && HasAvailabilityLimit(offer);

    switch (item.Id) {
    case ItemCategoryEnum::locomotive:
    case ItemCategoryEnum::passenger_train:
        AddTrainOffer(offer, item, currentEra, soldOut, navigateToDepotPostInitAction);
        break;
    case ItemCategoryEnum::wagon: {
        auto* card = NewCard(_wagonCardTemplate);
        const auto wagon = definitions.Get<::Definitions::WagonDefinition>(item.Value);
        const auto category = definitions.Get<::Definitions::WagonCategoryDefinition>(wagon->CategoryId().Id());
        if (auto* visual = card->WagonCardVisual()) visual->SetVisual(*wagon, *category);
        PutOnSale(*card, offer, soldOut);
        break;
    }
    case ItemCategoryEnum::residential_building:
    case ItemCategoryEnum::service_building:
        AddBuildingOffer(offer, item, currentEra, soldOut);
        break;
    default: AddShopItemOffer(offer, waitingSmallCard); break;
    }
}

// The card is switched on explicitly, so it shows even when its template is kept inactive.
template <class Card>
Card* ShopCategoryBehaviour::NewCard(const Engine::Ref<Card>& cardTemplate) {
    auto* card = Engine::Instantiate(cardTemplate, Engine::Ref<Engine::Transform>(_itemsParent.Get()));
    card->SceneObject()->SetActive(true);
    return card;
}

// The counter is set up in both cases, so a sold-out card has one too. The false result lets train
// cards leave out their preview button.
template <class Card>
bool ShopCategoryBehaviour::PutOnSale(Card& card, const MarketOffer& offer, bool soldOut) {
    if (auto* counter = card.AvailableCounter()) counter->Init(CountFunction(offer.Slot));
    if (soldOut) {
        card.SetSoldOut();
        return false;
    }
    card.SetMarketOffer(offer, BuyCallback(offer.Slot, &card));
    return true;
}

// The card is created before the definitions are read. The item's Value names the vehicle, while
// its Amount, together with the current era, selects the stat row.
void ShopCategoryBehaviour::AddTrainOffer(const MarketOffer& offer, const Game::Model::ValueObjects::Item& item,
                                          const Game::Model::Identifiers::EraId& currentEra, bool soldOut,
                                          const std::function<void()>& navigateToDepotPostInitAction) {
    PresentationContext* context = Context();
    ::Definitions::GameDefinitions& definitions = Require(context->Services().Definitions);
    auto* card = NewCard(_trainCardTemplate);
    if (item.Id == ItemCategoryEnum::locomotive) {
        const auto locomotive = definitions.Get<::Definitions::LocomotiveDefinition>(item.Value);
        const auto* locomotives = Model<Game::Model::Locomotive::ILocomotiveModel>(context);
        const auto stat = locomotives != nullptr ? locomotives->GetLocomotiveStatDefinition(currentEra, item.Amount) : nullptr;
        // Without a stat row the visual stays as the template has it, yet the card is still put on
        // sale.
        if (auto* visual = card->TrainVisual(); visual != nullptr && stat != nullptr) visual->SetTrain(*locomotive, *stat);
        if (PutOnSale(*card, offer, soldOut)) card->SetLocomotivePreviewButton(locomotive, stat, navigateToDepotPostInitAction);
    } else {
        const auto train = definitions.Get<::Definitions::PassengerTrainDefinition>(item.Value);
        const auto* trains = Model<Game::Model::PassengerTrain::IPassengerTrainModel>(context);
        const auto stat = trains != nullptr ? trains->GetPassengerTrainStatDefinition(currentEra, item.Amount) : nullptr;
        if (auto* visual = card->TrainVisual(); visual != nullptr && stat != nullptr) visual->SetTrain(*train, *stat);
        if (PutOnSale(*card, offer, soldOut)) card->SetPassengerTrainPreviewButton(train, stat, navigateToDepotPostInitAction);
    }
}

// Works like the train cards, except that the item's Amount is wrapped as a stat category id, and
// the visual is set only if the city model supplies a stat row for the current era.
void ShopCategoryBehaviour::AddBuildingOffer(const MarketOffer& offer, const Game::Model::ValueObjects::Item& item,
                                             const Game::Model::Identifiers::EraId& currentEra, bool soldOut) {
    PresentationContext* context = Context();
    ::Definitions::GameDefinitions& definitions = Require(context->Services().Definitions);
    auto* card = NewCard(_buildingCardTemplate);
    const auto* city = Model<Game::Model::City::ICityModel>(context);
    if (item.Id == ItemCategoryEnum::residential_building) {
        const auto building = definitions.Get<::Definitions::BuildingResidentialDefinition>(item.Value);
        const auto stat = city != nullptr ? city->GetBuildingResidentialStatDefinition(
                                                currentEra, Game::Model::Identifiers::BuildingResidentialStatCategoryId(item.Amount))
                                          : nullptr;
        if (stat != nullptr) card->SetCardVisual(*building, *stat);
    } else {
        const auto building = definitions.Get<::Definitions::BuildingServiceDefinition>(item.Value);
        const auto stat = city != nullptr ? city->GetBuildingServiceStatDefinition(
                                                currentEra, Game::Model::Identifiers::BuildingServiceStatCategoryId(item.Amount))
                                          : nullptr;
        if (stat != nullptr) card->SetCardVisual(*building, *stat);
    }
    PutOnSale(*card, offer, soldOut);
}

// A market item: its card's size comes from the offer's presentation row; two small cards share one
// holder, the first waiting for the second.
void ShopCategoryBehaviour::AddShopItemOffer(const MarketOffer& offer, ShopItemBehaviour*& waitingSmallCard) {
    ::Definitions::GameDefinitions& definitions = Require(Context()->Services().Definitions);
    const auto row = definitions.Get<::Definitions::MarketOfferDefinition>(offer.DefinitionId.Id());
    const auto presentation =
        definitions.Get<::Definitions::MarketOfferPresentationDefinition>(row->OfferPresentationId().Id());
    const std::string& element = presentation->ShopElementRaw;
    // The size is matched by its raw text. A value other than small, big or wide creates no card.
    if (element == "small") {
        ShopItemBehaviour* card = CreateShopItem(_smallShopItemTemplate, offer);
        // The waiting card survives other sizes in between: with small, big, small the first and
        // third offers end up sharing a holder.
        if (waitingSmallCard == nullptr) {
            waitingSmallCard = card;
            return;
        }
        // Both cards were created under the items parent and are moved from there into the new
        // holder. Clearing the waiting pointer afterwards lets a third small card start a new
        // pair.
        auto* holder = NewCard(_twoItemsParentTemplate);
        holder->Init(*waitingSmallCard, *card);
        waitingSmallCard = nullptr;
    } else if (element == "big") {
        CreateShopItem(_bigShopItemTemplate, offer);
    } else if (element == "wide") {
        CreateShopItem(_wideShopItemTemplate, offer);
    }
}

ShopItemBehaviour* ShopCategoryBehaviour::CreateShopItem(const Engine::Ref<ShopItemBehaviour>& cardTemplate,
                                                         const MarketOffer& offer) {
    auto* card = NewCard(cardTemplate);
    // These cards do not go through PutOnSale; they get the market reference and the offer's id
    // instead of a counter and a buy callback.
    card->Init(_marketData.MarketReference, offer.DefinitionId, true);
    return card;
}

// The price checks come first and leave with a message on failure, so neither effects nor command
// follow a price that cannot be paid. An offer without a price list passes them.
void ShopCategoryBehaviour::OnMarketOfferPurchase(bool isEnabled, const MarketOffer& offer, Engine::UIRect* collectSource) {
    if (!isEnabled) return;
    PresentationContext* context = Context();
    if (context == nullptr) return;
    PresentationServices& services = context->Services();
    const auto& price = offer.Price.Items();
    const auto notEnough = [context] { Cards::ShowText(*context, NotEnoughKey, 2.0F); };
    // Only the first price entry is compared with the coin id. The balance comes from its own
    // model, and a missing model is treated as not enough.
    if (price && !price->empty() && price->front().Value == Game::Model::Warehouse::MaterialIds::NuvoCoin.Id()) {
        auto* coins = Model<Game::Model::BonusCoins::IBonusCoinsModel>(context);
        if (coins == nullptr || coins->BalanceAmount() < price->front().Amount) {
            notEnough();
            return;
        }
        coins->SetActivePendingStatus();
    }
    const auto& warehouse = Require(services.WarehouseModel);
    // The whole price list is tested here, including a coin entry that has already passed the
    // check above.
    if (price && !warehouse.HasEnough(*price)) {
        notEnough();
        return;
    }
    const auto& rewards = offer.Rewards.Items();
    if (rewards && services.CollectManager != nullptr) {
        // Amounts are scaled first, so the effect shows the scaled numbers. Only materials fly to
        // their counters; other rewards are passed over.
        for (const auto& item : warehouse.ScaleItems(*rewards, false)) {
            if (item.Id != ItemCategoryEnum::material) continue;
            const auto row = services.Definitions != nullptr
                                 ? services.Definitions->Find<::Definitions::MaterialDefinition>(item.Value)
                                 : nullptr;
            // A material whose row is not found is still shown; only a row marked hidden
            // suppresses it.
            if (row != nullptr && row->Hidden) continue;
            services.CollectManager->Play(Game::Model::Identifiers::MaterialId(item.Value), collectSource, nullptr,
                                          item.Amount, 0.0F);
        }
    }
    if (services.GamePopups.PlayUISound) services.GamePopups.PlayUISound(Game::Model::ValueObjects::UISoundEffects::ui_pay_moneys);
    // Only the market reference and the slot are sent, not the price or rewards read above.
    Require(services.CommandProcessor)
        .Process(Game::Model::Market::MarketOfferPurchaseInput{_marketData.MarketReference, offer.Slot});
}

void ShopCategoryBehaviour::ShowAnimations(bool useAnimations, bool isInitPopup) {
    if (!useAnimations) return;
    // The event differs between a popup that is just opening and a change of category within it.
    if (auto* graph = _graphController.Get()) graph->SendEvent(isInitPopup ? ShowOnOpenEvent : ShowOnCategoryChangeEvent);
}

// Measures against the server's time, not the device clock, and takes the end time from the
// section's own copy of the market.
void ShopCategoryBehaviour::RefreshTimer() {
    auto* timer = _timer.Get();
    PresentationContext* context = Context();
    if (timer == nullptr || !timer->Text || context == nullptr) return;
    timer->Text->SetText(::Utils::TimeSpanUtils::ToAutoFormattedString(_marketData.AvailableTo -
                                                                      context->Services().ServerNow()));
}

// Resetting the handle makes a repeated call do nothing, which matters because OnDestroy calls
// this again after an explicit Deinit.
void ShopCategoryBehaviour::Deinit() {
    if (_timeScheduler) _timeScheduler->Dispose();
    _timeScheduler.reset();
}

void ShopCategoryBehaviour::OnDestroy() { Deinit(); }

} // namespace Game::Presentation::UI::Popups
