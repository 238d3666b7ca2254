/*
 * Fills the vehicle shop popup with cards for one offer type at a time, either locomotives,
 * passenger trains or wagons. Init sets up the tabs, subscribes to offer changes and fills the
 * list; later tab clicks and change events lead to the same RefreshItems, which drops the old
 * cards and builds new ones from definitions, purchase counts and server time. The selected type
 * is kept in the popup so that a change event rebuilds the tab in view. Each offer card receives a
 * buy action and a card action as callbacks, and OnClosed ends the subscription.
 */
#include "Scripts/Game/Presentation/UI/Popups/RegularOfferShop/RegularOfferShopPopupBehaviour.h"

#include <utility>

#include "Engine/Instantiate.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerTrain/IPassengerTrainModel.h"
#include "Scripts/Game/Model/RegularContentOffer/IRegularContentOfferModel.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonShopBuyDetail/WagonShopBuyDetailPopupParameters.h"

namespace Game::Presentation::UI::Popups {

namespace {
using ::Definitions::RegularContentOfferTypeEnum;
using Changed = Game::Model::RegularContentOffer::RegularContentOfferEvents::RegularContentOfferChangedEvent;

// Gives null when the context or the game model is absent. RefreshItems then still builds offer
// cards, but without the purchase-limit check and without recap cards.
const Game::Model::RegularContentOffer::IRegularContentOfferModel* Offers(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<Game::Model::RegularContentOffer::IRegularContentOfferModel>() : nullptr;
}

// Button is an index into _tabButtons. An entry whose index is out of range or whose slot is empty
// is left out when the tabs are registered, so a layout may carry fewer tabs.
struct TabEntry {
    RegularContentOfferTypeEnum Type;
    std::size_t Button;
    const char* Caption;
};
// The three tabs in registration order, each on its button with its fixed caption.
constexpr TabEntry Tabs[] = {{RegularContentOfferTypeEnum::locomotive, 0, "Locomotives"},
                             {RegularContentOfferTypeEnum::passenger_train, 1, "Passanger trains"},
                             {RegularContentOfferTypeEnum::wagon, 2, "Wagons"}};
} // namespace

// Copies the references to scene parts and templates only. The tab manager and its ids are left
// out because the manager's click action captures the popup that made it; a clone builds its own
// in Init.
RegularOfferShopPopupBehaviour::RegularOfferShopPopupBehaviour(const RegularOfferShopPopupBehaviour& other)
    : Cloneable(other), _shopItemsContent(other._shopItemsContent),
      _ownAllWagonsInfoSceneObject(other._ownAllWagonsInfoSceneObject), _categoryTemplate(other._categoryTemplate),
      _regularOfferShopCardTemplate(other._regularOfferShopCardTemplate), _shopWagonCardTemplate(other._shopWagonCardTemplate),
      _regularOffersShopRecapEraCardTemplate(other._regularOffersShopRecapEraCardTemplate), _tabButtons(other._tabButtons),
      _shopContentLayout(other._shopContentLayout) {}

// Must list the same references as the copy constructor. One missing here would leave the clone
// pointing at the object the original refers to instead of its own counterpart.
void RegularOfferShopPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_shopItemsContent);
    map(_ownAllWagonsInfoSceneObject);
    map(_categoryTemplate);
    map(_regularOfferShopCardTemplate);
    map(_shopWagonCardTemplate);
    map(_regularOffersShopRecapEraCardTemplate);
    map(_tabButtons);
    map(_shopContentLayout);
}

void RegularOfferShopPopupBehaviour::Init() {
    _regularContentOfferType = Parameters().OfferTypeEnum;
    InitializeTabButtons(_regularContentOfferType);
    // The flag keeps a repeated Init from registering the handler twice, which would rebuild the
    // list twice for one change.
    if (!_subscribed) {
        RegisterEvent<Changed>(Quarrowe::Common::MakeHandler<&RegularOfferShopPopupBehaviour::OnRegularContentOfferChanged>(this));
        _subscribed = true;
    }
    RefreshItems(_regularContentOfferType);
}

void RegularOfferShopPopupBehaviour::InitializeTabButtons(OfferType type) {
    // A fresh manager on each Init discards the earlier registrations, and the id map is cleared
    // to match it.
    _tabButtonsManager = std::make_unique<TabsManager>();
    _tabButtonsManager->OnClickTabAction = [this](const OfferType& id, Quarrowe::Common::UxLibrary::UXLibTabButton& tab) {
        OnTabClicked(id, tab);
    };
    _tabButtonIds.clear();
    for (const TabEntry& entry : Tabs) {
        auto* tab = entry.Button < _tabButtons.size() ? _tabButtons[entry.Button].Get() : nullptr;
        if (tab == nullptr) continue;
        if (tab->Text) tab->Text->SetText(entry.Caption);
        // Runs after the caption is set, so that the tab is laid out around the new text.
        if (tab->Layout) tab->Layout->Align();
        _tabButtonsManager->RegisterTabButton(entry.Type, *tab);
        _tabButtonIds[entry.Type] = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTabButton>(tab);
    }
    // Comes after the loop because the tab to select has to be registered first.
    _tabButtonsManager->SetTab(type);
}

void RegularOfferShopPopupBehaviour::OnTabClicked(const OfferType& type, Quarrowe::Common::UxLibrary::UXLibTabButton&) {
    RefreshItems(type);
}

void RegularOfferShopPopupBehaviour::OnRegularContentOfferChanged(const Changed&) { RefreshItems(_regularContentOfferType); }

// Rebuilds the whole list rather than updating single cards, so pointers to earlier cards must not
// be kept across a call. Offer cards come first, recap cards after them.
void RegularOfferShopPopupBehaviour::RefreshItems(OfferType type) {
    PresentationContext* context = Context();
    if (auto* content = _shopItemsContent.Get()) {
        // Counts down so that a child leaving the list during the loop does not shift the ones
        // still to visit.
        for (int i = content->ChildCount() - 1; i >= 0; --i) {
            Engine::SceneObject* child = content->GetChild(i)->SceneObject();
            // Switched off before destruction because OfferCards and RecapCards skip inactive
            // children; an old card still attached to the content is thus not taken for a current
            // one.
            child->SetActive(false);
            Engine::Object::Destroy(child);
        }
    }
    if (auto* info = _ownAllWagonsInfoSceneObject.Get()) info->SetActive(false);
    // Stored before the early return below, so the next change event refreshes the tab chosen last
    // even if this call could build nothing.
    _regularContentOfferType = type;
    if (context == nullptr || context->Services().Definitions == nullptr || context->Services().EraModel == nullptr) return;
    auto& definitions = *context->Services().Definitions;
    const auto* era = context->Services().EraModel;
    const auto* offers = Offers(context);
    const Game::Model::Identifiers::EraId currentEra = era->GetCurrentEra();
    // Read once, so that every offer in this pass is judged against the same moment.
    const System::DateTime now = context->Services().ServerNow();
    Engine::Ref<Engine::Transform> content(_shopItemsContent.Get());
    int wagonCards = 0;
    for (const auto& offer :
         ::Definitions::RegularContentOfferDefinitionExtension::GetRegularContentOfferDefinitionsByTypeAndEra(definitions, type, currentEra)) {
        if (offer == nullptr) continue;
        // An offer at its purchase limit gets no card: with a maximum of 3, a count of 2 still
        // shows it and a count of 3 drops it.
        if (offers != nullptr && offers->GetBuyCount(offer->Id()) >= offer->MaxPurchaseCount) continue;
        const auto& window = offer->Availability();
        // Both ends of the window are inclusive; an offer is still shown at exactly its from or to
        // time.
        if (now < window.from || now > window.to) continue;
        const auto& rewards = offer->Reward().Items();
        // Only the first reward item describes the vehicle. Without rewards the value is empty and
        // the amount 0, and the card is still created.
        const std::string value = rewards && !rewards->empty() ? rewards->front().Value : std::string();
        const std::int32_t amount = rewards && !rewards->empty() ? rewards->front().Amount : 0;
        if (type == OfferType::locomotive || type == OfferType::passenger_train) {
            auto* card = Engine::Instantiate(_regularOfferShopCardTemplate, content);
            card->SceneObject()->SetActive(true);
            // The card is held through a Ref that is resolved at the moment of buying, and a null
            // result makes the action do nothing. A rebuild can remove the card between its
            // creation and the call.
            card->Init(offer->Id(), [self = Engine::Ref<RegularOfferShopCardBehaviour>(card)] {
                if (auto* live = self.Get()) live->BuyOffer();
            }, LocomotiveCardAction(value, amount));
        } else if (type == OfferType::wagon) {
            auto* card = Engine::Instantiate(_shopWagonCardTemplate, content);
            card->SceneObject()->SetActive(true);
            card->Init(offer->Id(), [self = Engine::Ref<ShopWagonCardBehaviour>(card)] {
                if (auto* live = self.Get()) live->BuyOffer();
            }, WagonCardAction(offer->Id()), true);
            ++wagonCards;
        }
    }
    // Decided by the cards actually created, so offers dropped by the purchase limit or the time
    // window do not count.
    if (type == OfferType::wagon && wagonCards == 0) {
        if (auto* info = _ownAllWagonsInfoSceneObject.Get()) info->SetActive(true);
    }
    if ((type == OfferType::locomotive || type == OfferType::passenger_train) && offers != nullptr) {
        using View = RegularOfferShopRecapEraCardBehaviour::RecapEraViewEnum;
        const auto addRecap = [&](const Game::Model::Identifiers::EraId& recapEra, View view) {
            auto* card = Engine::Instantiate(_regularOffersShopRecapEraCardTemplate, content);
            card->SceneObject()->SetActive(true);
            card->Init(recapEra, type, view);
        };
        // The current era gets a recap only when complete, while earlier eras get one only when
        // incomplete. With 4 of 4 bought now, 3 of 5 in the era before and 5 of 5 in the one
        // before that, two recaps appear: COMPLETED for the current era and PREV_ERA for the 3 of
        // 5.
        const auto [bought, total] = offers->GetBoughtItemsAmountTotalFromEra(currentEra, type);
        if (bought == total) addRecap(currentEra, View::COMPLETED);
        // Walks back from the nearest era until GetPreviousEra yields nothing, so the recaps run
        // from newer to older.
        for (auto earlier = era->GetPreviousEra(currentEra); earlier; earlier = era->GetPreviousEra(*earlier)) {
            const auto [eraBought, eraTotal] = offers->GetBoughtItemsAmountTotalFromEra(*earlier, type);
            if (eraBought != eraTotal) addRecap(*earlier, View::PREV_ERA);
        }
    }
    // Has to follow the last card, as the layout arranges what the content holds at that point.
    if (auto* layout = _shopContentLayout.Get()) layout->Align();
}

// Tries the reward value as a locomotive id first and as a passenger train id second, filling only
// the matching definition and its stats. If neither matches, both stay unset. The stats are looked
// up by era and reward amount.
Game::Presentation::Popups::LocomotiveDetailData RegularOfferShopPopupBehaviour::CreateLocomotiveDetailPopupParameters(
    const Game::Model::Identifiers::EraId& currentEra, const std::string& rewardValue, std::int32_t rewardAmount) const {
    Game::Presentation::Popups::LocomotiveDetailData data;
    PresentationContext* context = Context();
    if (context == nullptr || context->Services().Definitions == nullptr) return data;
    auto& definitions = *context->Services().Definitions;
    const auto* models = context->Services().GameModel;
    if (auto locomotive = definitions.Find<::Definitions::LocomotiveDefinition>(rewardValue)) {
        data.LocomotiveDefinition = locomotive;
        const auto* locomotives = models != nullptr ? models->GetReadOnly<Game::Model::Locomotive::ILocomotiveModel>() : nullptr;
        if (locomotives != nullptr) data.LocomotiveStatDefinition = locomotives->GetLocomotiveStatDefinition(currentEra, rewardAmount);
    } else if (auto train = definitions.Find<::Definitions::PassengerTrainDefinition>(rewardValue)) {
        data.PassengerTrainDefinition = train;
        const auto* trains = models != nullptr ? models->GetReadOnly<Game::Model::PassengerTrain::IPassengerTrainModel>() : nullptr;
        if (trains != nullptr) data.PassengerTrainStatDefinition = trains->GetPassengerTrainStatDefinition(currentEra, rewardAmount);
    }
    data.IsShowcase = false;
    return data;
}

std::function<void()> RegularOfferShopPopupBehaviour::LocomotiveCardAction(const std::string& rewardValue,
                                                                           std::int32_t rewardAmount) const {
    // The reward is captured by value because the locals in RefreshItems are gone by the time of
    // the tap. The current era is read at the tap instead, so it can differ from the one the list
    // was built for.
    return [self = Engine::Ref<RegularOfferShopPopupBehaviour>(const_cast<RegularOfferShopPopupBehaviour*>(this)), rewardValue,
            rewardAmount] {
        auto* popup = self.Get();
        PresentationContext* context = popup != nullptr ? Context() : nullptr;
        if (context == nullptr || context->Services().ScreenNavigatorManager == nullptr || context->Services().EraModel == nullptr)
            return;
        Game::Presentation::Popups::LocomotiveDetailPopupParameters parameters;
        // The list holds just this one vehicle, hence index 0.
        parameters.CurrentIndex = 0;
        parameters.List.push_back(
            popup->CreateLocomotiveDetailPopupParameters(context->Services().EraModel->GetCurrentEra(), rewardValue, rewardAmount));
        parameters.Showcase = false;
        parameters.TrainCinematicStart = false;
        context->Services().ScreenNavigatorManager->NavigateToDepot(
            std::move(parameters),
            [context] {
                if (context->Services().NewPopups != nullptr)
                    context->Services().NewPopups->Open(RegularOfferShopPopupParameters(RegularContentOfferTypeEnum::locomotive));
            },
            {}, false);
    };
}

// Captures only the offer id, so the action does not depend on this popup or its card. Depot
// capacity is checked at the tap: with 0 places left nothing opens, with 1 the detail popup does.
std::function<void()> RegularOfferShopPopupBehaviour::WagonCardAction(const Game::Model::Identifiers::RegularContentOfferId& offerId) const {
    return [offerId] {
        PresentationContext* context = Context();
        if (context == nullptr) return;
        const auto* depot = context->Services().WagonDepotModel;
        if (depot == nullptr || depot->GetRemainingCapacity() <= 0 || context->Services().NewPopups == nullptr) return;
        context->Services().NewPopups->Open(WagonShopBuyDetailPopupParameters{offerId});
    };
}

// Returns non-owning pointers in display order, valid until the next refresh. The lookup by base
// type finds locomotive and wagon cards alike; recap cards do not derive from that base and are
// passed over.
std::vector<RegularOfferShopBaseBehaviour*> RegularOfferShopPopupBehaviour::OfferCards() const {
    std::vector<RegularOfferShopBaseBehaviour*> cards;
    auto* content = _shopItemsContent.Get();
    if (content == nullptr) return cards;
    for (int i = 0; i < content->ChildCount(); ++i) {
        Engine::SceneObject* child = content->GetChild(i)->SceneObject();
        if (!child->ActiveSelf()) continue;
        if (auto* card = child->GetComponent<RegularOfferShopBaseBehaviour>()) cards.push_back(card);
    }
    return cards;
}

// Counterpart of OfferCards for the recap cards, with the same lifetime limit on the pointers.
std::vector<RegularOfferShopRecapEraCardBehaviour*> RegularOfferShopPopupBehaviour::RecapCards() const {
    std::vector<RegularOfferShopRecapEraCardBehaviour*> cards;
    auto* content = _shopItemsContent.Get();
    if (content == nullptr) return cards;
    for (int i = 0; i < content->ChildCount(); ++i) {
        Engine::SceneObject* child = content->GetChild(i)->SceneObject();
        if (!child->ActiveSelf()) continue;
        if (auto* card = child->GetComponent<RegularOfferShopRecapEraCardBehaviour>()) cards.push_back(card);
    }
    return cards;
}

void RegularOfferShopPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (_subscribed) {
        // The handler is built from the same method and object as in Init so that it matches the
        // registered one. Clearing the flag afterwards lets a later Init subscribe again.
        UnregisterEvent<Changed>(Quarrowe::Common::MakeHandler<&RegularOfferShopPopupBehaviour::OnRegularContentOfferChanged>(this));
        _subscribed = false;
    }
}

} // namespace Game::Presentation::UI::Popups
