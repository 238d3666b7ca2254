/*
 * Runs two popups around one regular offer, and the wagon details panel that the second one fills.
 * The buy popup spawns a card by offer type, then each plus, minus or material change passes
 * through one refresh that clamps the count, sets the buttons and hands the count to the card,
 * whose purchase callback closes the popup. The stats popup takes the wagon id from the offer's
 * first reward and passes it to the panel. Event subscriptions are guarded by a flag, set in Init
 * and cleared on closing or in Deinit, so a repeated Init does not register twice.
 */
#include "Scripts/Game/Presentation/UI/Popups/WagonShopBuyDetail/WagonShopDetailPopups.h"

#include <algorithm>
#include <utility>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilityModel.h"
#include "Scripts/Game/Model/RegularContentOffer/IRegularContentOfferModel.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/SceneObjectExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {
using ::Definitions::RegularContentOfferTypeEnum;
using ::Utils::NumberExtensions;
using MaterialChanged = Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent;
using OfferChanged = Game::Model::RegularContentOffer::RegularContentOfferEvents::RegularContentOfferChangedEvent;
using DepotChanged = Game::Model::WagonDepot::WagonDepotEvents::WagonDepotChangedEvent;

// Gives null when the context or the game model is missing, so callers check the result before
// use.
const Game::Model::RegularContentOffer::IRegularContentOfferModel* Offers(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<Game::Model::RegularContentOffer::IRegularContentOfferModel>() : nullptr;
}

// Maximum purchases minus those already made: with a maximum of 5 and 2 bought, 3 are left.
// Without an offer model the bought count is taken as 0, so the full maximum is returned.
std::int32_t PurchasesLeft(PresentationContext* context, const ::Definitions::RegularContentOfferDefinition& offer) {
    const auto* offers = Offers(context);
    return offer.MaxPurchaseCount - (offers != nullptr ? offers->GetBuyCount(offer.Id()) : 0);
}

void SetText(Engine::TextComponent* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}
} // namespace

// ---- buy detail

WagonShopBuyDetailPopupBehaviour::WagonShopBuyDetailPopupBehaviour(const WagonShopBuyDetailPopupBehaviour& other)
    : Cloneable(other), _shopCardContent(other._shopCardContent),
      _regularOfferShopCardTemplate(other._regularOfferShopCardTemplate), _shopWagonCardTemplate(other._shopWagonCardTemplate),
      _selectedCountText(other._selectedCountText), _availableCountText(other._availableCountText),
      _plusButton(other._plusButton), _minusButton(other._minusButton) {}

void WagonShopBuyDetailPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_shopCardContent);
    map(_regularOfferShopCardTemplate);
    map(_shopWagonCardTemplate);
    map(_selectedCountText);
    map(_availableCountText);
    map(_plusButton);
    map(_minusButton);
}

// Rebuilds the popup from its parameters: count back to 1, old card removed, new card made for the
// offer type. The card must be stored before RefreshCountButtonsAndText runs, because that call
// passes the count on to it.
void WagonShopBuyDetailPopupBehaviour::Init() {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    const auto& id = Parameters().RegularContentOfferId;
    _regularContentOfferDefinition = Require(context->Services().Definitions).Get<::Definitions::RegularContentOfferDefinition>(id.Id());
    _count = 1;
    ::Utils::SceneObjectExtensions::HideAndDestroyChildren(_shopCardContent.Get());
    // Dropped before a new card is chosen, so an offer type with no branch below leaves no card
    // rather than the old one.
    _regularOfferShopBase = Engine::Ref<RegularOfferShopBaseBehaviour>();
    Engine::Ref<Engine::Transform> parent(_shopCardContent.Get());
    // Captures a Ref instead of a raw this and checks it on the call, since the card may hold the
    // callback longer than the popup lives. The purchase runs before CloseSelf.
    const auto buy = [self = Engine::Ref<WagonShopBuyDetailPopupBehaviour>(this)] {
        auto* popup = self.Get();
        if (popup == nullptr) return;
        if (auto* card = popup->_regularOfferShopBase.Get()) card->BuyOffer();
        popup->CloseSelf();
    };
    const auto type = _regularContentOfferDefinition->OfferType();
    if (type == RegularContentOfferTypeEnum::locomotive) {
        auto* card = Engine::Instantiate(_regularOfferShopCardTemplate, parent);
        card->SceneObject()->SetActive(true);
        card->Init(id, buy, {});
        _regularOfferShopBase = Engine::Ref<RegularOfferShopBaseBehaviour>(card);
    } else if (type == RegularContentOfferTypeEnum::wagon) {
        auto* card = Engine::Instantiate(_shopWagonCardTemplate, parent);
        card->SceneObject()->SetActive(true);
        card->Init(id, buy, {}, false);
        _regularOfferShopBase = Engine::Ref<RegularOfferShopBaseBehaviour>(card);
    }
    if (auto* plus = _plusButton.Get()) {
        plus->SetOnClickAction([self = Engine::Ref<WagonShopBuyDetailPopupBehaviour>(this)](bool isValid) {
            if (auto* popup = self.Get()) popup->OnPlusClicked(isValid);
        });
    }
    if (auto* minus = _minusButton.Get()) {
        minus->SetOnClickAction([self = Engine::Ref<WagonShopBuyDetailPopupBehaviour>(this)](bool isValid) {
            if (auto* popup = self.Get()) popup->OnMinusClicked(isValid);
        });
    }
    RefreshCountButtonsAndText();
    SetText(_availableCountText.Get(), UI::Popup::PopupActions::Translate(context, AvailableKey) + ": " +
                                           std::to_string(PurchasesLeft(context, *_regularContentOfferDefinition)));
    if (!_subscribed) {
        RegisterEvent<MaterialChanged>(Quarrowe::Common::MakeHandler<&WagonShopBuyDetailPopupBehaviour::OnMaterialChangedEvent>(this));
        _subscribed = true;
    }
}

// Single place where the count, both buttons, the card and the label are brought into line, so a
// handler that changes the count must end here.
void WagonShopBuyDetailPopupBehaviour::RefreshCountButtonsAndText() {
    PresentationContext* context = Context();
    if (context == nullptr || _regularContentOfferDefinition == nullptr) return;
    PresentationServices& services = context->Services();
    const auto& offer = *_regularContentOfferDefinition;
    const std::int32_t room = services.WagonDepotModel != nullptr ? services.WagonDepotModel->GetRemainingCapacity() : 0;
    const std::int32_t limit = std::min(room, PurchasesLeft(context, offer));
    // Room for 4 with 3 purchases left gives a limit of 3, so a count of 5 drops to 3. A limit of
    // 0 takes the count to 0, and then neither button is interactable.
    if (_count > limit) _count = limit;
    // Prices the count plus one, since this decides whether plus may go further: with 2 selected
    // and an item amount of 20 per unit, the stock must hold 60.
    bool canAffordOneMore = false;
    if (services.WarehouseModel != nullptr) {
        std::vector<Game::Model::ValueObjects::Item> price;
        if (const auto& items = offer.Price().Items()) {
            // Iterates by copy, so multiplying the amount does not touch the shared offer
            // definition.
            for (auto item : *items) {
                item.Amount *= _count + 1;
                price.push_back(item);
            }
        }
        canAffordOneMore = services.WarehouseModel->HasEnough(price);
    }
    // Until the player has visited the offer's era year both buttons are hidden, while the count
    // still goes to the card and label.
    const bool reached = services.EraModel != nullptr && services.EraModel->VisitedEraYear(offer.RequiredEraYear());
    for (auto* button : {_plusButton.Get(), _minusButton.Get()}) {
        if (button != nullptr) button->SceneObject()->SetActive(reached);
    }
    if (reached) {
        // At a limit of 3, plus works from 2 (2 + 1 <= 3) and stops at 3.
        if (auto* plus = _plusButton.Get()) plus->SetInteractable(canAffordOneMore && _count + 1 <= limit);
        if (auto* minus = _minusButton.Get()) minus->SetInteractable(_count > 1);
    }
    if (auto* card = _regularOfferShopBase.Get()) card->SetBuyCount(_count);
    SetSelectedCountText(_count);
}

// Uses the singular for exactly 1; 0 and larger counts take the plural, as in "Buy 3 wagons".
void WagonShopBuyDetailPopupBehaviour::SetSelectedCountText(std::int32_t count) {
    SetText(_selectedCountText.Get(), count == 1 ? std::string("Buy 1 wagon") : "Buy " + std::to_string(count) + " wagons");
}

void WagonShopBuyDetailPopupBehaviour::OnPlusClicked(bool isValid) {
    if (!isValid) return;
    ++_count;
    RefreshCountButtonsAndText();
}

// The floor of 1 comes from the refresh, which makes minus interactable only while the count is
// above 1.
void WagonShopBuyDetailPopupBehaviour::OnMinusClicked(bool isValid) {
    if (!isValid) return;
    --_count;
    RefreshCountButtonsAndText();
}

void WagonShopBuyDetailPopupBehaviour::OnMaterialChangedEvent(const MaterialChanged&) { RefreshCountButtonsAndText(); }

void WagonShopBuyDetailPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (_subscribed) {
        // Built from the same method and object as in Init, so that it names the same
        // subscription.
        UnregisterEvent<MaterialChanged>(Quarrowe::Common::MakeHandler<&WagonShopBuyDetailPopupBehaviour::OnMaterialChangedEvent>(this));
        _subscribed = false;
    }
}

// ---- wagon details

WagonDetailInfoBehaviour::WagonDetailInfoBehaviour(const WagonDetailInfoBehaviour& other)
    : Cloneable(other), _nameText(other._nameText), _capacityText(other._capacityText), _availableText(other._availableText),
      _sellInfoText(other._sellInfoText), _sellButton(other._sellButton), _buyButton(other._buyButton),
      _sellHolder(other._sellHolder), _wagonDepotDetailInfoMaterialTemplate(other._wagonDepotDetailInfoMaterialTemplate),
      _materialsContent(other._materialsContent) {}

void WagonDetailInfoBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_nameText);
    map(_capacityText);
    map(_availableText);
    map(_sellInfoText);
    map(_sellButton);
    map(_buyButton);
    map(_sellHolder);
    map(_wagonDepotDetailInfoMaterialTemplate);
    map(_materialsContent);
}

// Loads the wagon, its offer and its category, fills the fixed texts and material rows, and leaves
// the changing parts to Refresh. The wagon definition is fetched with Get and used directly,
// whereas offer and category are looked up with Find and may be null: no category means no
// material rows, no offer means Refresh changes nothing.
void WagonDetailInfoBehaviour::Init(const Game::Model::Identifiers::WagonId& wagonId, ViewTypeEnum viewType) {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    PresentationServices& services = context->Services();
    auto& definitions = Require(services.Definitions);
    _wagonDefinition = definitions.Get<::Definitions::WagonDefinition>(wagonId.Id());
    _viewType = viewType;
    _regularContentOfferDefinition =
        definitions.Find<::Definitions::RegularContentOfferDefinition>(_wagonDefinition->RegularContentOfferId().Id());
    const auto category = definitions.Find<::Definitions::WagonCategoryDefinition>(_wagonDefinition->CategoryId().Id());
    SetText(_nameText.Get(), UI::Popup::PopupActions::Translate(context, _wagonDefinition->NameLocaKey));
    SetText(_capacityText.Get(), NumberExtensions::ToCV3Format(_wagonDefinition->Capacity));
    ::Utils::SceneObjectExtensions::HideAndDestroyChildren(_materialsContent.Get());
    const auto* availability =
        services.GameModel != nullptr
            ? services.GameModel->GetReadOnly<Game::Model::MaterialAvailability::IMaterialAvailabilityModel>()
            : nullptr;
    if (category != nullptr && availability != nullptr) {
        for (const auto& materialId : category->MaterialIds()) {
            // Locked materials are skipped, so a category of 5 materials with 3 unlocked gives 3
            // rows.
            if (!availability->IsMaterialUnlocked(materialId)) continue;
            const auto material = definitions.Find<::Definitions::MaterialDefinition>(materialId.Id());
            auto* row = Engine::Instantiate(_wagonDepotDetailInfoMaterialTemplate, Engine::Ref<Engine::Transform>(_materialsContent.Get()));
            row->SceneObject()->SetActive(true);
            if (material != nullptr) {
                if (row->Text) row->Text->SetText(UI::Popup::PopupActions::Translate(context, material->NameLocaKey));
                if (row->Image && context->HasAssets()) context->Assets().LoadSprite(row->Image.Get(), material->PreviewSpriteId(), false);
            }
        }
    }
    // Init can run again for another wagon; the handlers stay registered and read the current
    // fields, so one registration serves.
    if (!_subscribed) {
        RegisterEvent<&WagonDetailInfoBehaviour::OnRegularContentOfferChanged>();
        RegisterEvent<&WagonDetailInfoBehaviour::OnWagonDepotChanged>();
        _subscribed = true;
    }
    Refresh();
}

// Inactive children are left out, so rows merely hidden and not yet removed do not count; with 4
// children and 1 inactive the result is 3.
int WagonDetailInfoBehaviour::MaterialRows() const {
    auto* content = _materialsContent.Get();
    if (content == nullptr) return 0;
    int rows = 0;
    for (int i = 0; i < content->ChildCount(); ++i) rows += content->GetChild(i)->SceneObject()->ActiveSelf() ? 1 : 0;
    return rows;
}

// Updates what can change while the panel is open: purchases left and the buy button. The SHOP
// view hides the sell area and the buy button and ends early, as only the DEPOT view sets up the
// button.
void WagonDetailInfoBehaviour::Refresh() {
    PresentationContext* context = Context();
    if (context == nullptr || _regularContentOfferDefinition == nullptr) return;
    SetText(_availableText.Get(), NumberExtensions::ToCV3Format(PurchasesLeft(context, *_regularContentOfferDefinition)));
    const bool depot = _viewType == ViewTypeEnum::DEPOT;
    if (auto* holder = _sellHolder.Get()) holder->SceneObject()->SetActive(depot);
    auto* buy = _buyButton.Get();
    if (buy == nullptr) return;
    buy->SceneObject()->SetActive(depot);
    if (!depot) return;
    const auto* offers = Offers(context);
    // An empty error message from the offer model means the purchase is allowed; without that
    // model the button stays off.
    buy->SetInteractable(offers != nullptr && offers->GetBuyErrorMessage(_regularContentOfferDefinition->Id()).empty());
    buy->SetOnClickAction([context, id = _regularContentOfferDefinition->Id()](bool) {
        if (context->Services().NewPopups != nullptr) context->Services().NewPopups->Open(WagonShopBuyDetailPopupParameters{id});
    });
}

void WagonDetailInfoBehaviour::OnRegularContentOfferChanged(const OfferChanged& evt) {
    if (_regularContentOfferDefinition != nullptr && evt.RegularContentOfferId == _regularContentOfferDefinition->Id()) Refresh();
}

void WagonDetailInfoBehaviour::OnWagonDepotChanged(const DepotChanged&) { Refresh(); }

// May be called repeatedly: the stats popup calls it on closing and OnDestroy calls it again, and
// the flag turns the second call into a no-op.
void WagonDetailInfoBehaviour::Deinit() {
    if (!_subscribed) return;
    UnregisterEvent<&WagonDetailInfoBehaviour::OnRegularContentOfferChanged>();
    UnregisterEvent<&WagonDetailInfoBehaviour::OnWagonDepotChanged>();
    _subscribed = false;
}

// ---- stats detail

WagonShopStatsDetailPopupBehaviour::WagonShopStatsDetailPopupBehaviour(const WagonShopStatsDetailPopupBehaviour& other)
    : Cloneable(other), _wagonCardBehaviour(other._wagonCardBehaviour), _wagonDetailInfo(other._wagonDetailInfo),
      _countWagons(other._countWagons) {}

void WagonShopStatsDetailPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_wagonCardBehaviour);
    map(_wagonDetailInfo);
    map(_countWagons);
}

// The card is set up first and does not depend on the reward; an offer with no reward items stops
// after that, leaving the detail panel and owned count unset.
void WagonShopStatsDetailPopupBehaviour::Init() {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    const auto& id = Parameters().RegularContentOfferId;
    auto* card = _wagonCardBehaviour.Get();
    if (card != nullptr) {
        card->Init(id, [self = Engine::Ref<WagonShopStatsDetailPopupBehaviour>(this)] {
            auto* popup = self.Get();
            if (popup == nullptr) return;
            if (auto* wagon = popup->_wagonCardBehaviour.Get()) wagon->BuyOffer();
            popup->CloseSelf();
        }, {}, false);
    }
    const auto offer = Require(context->Services().Definitions).Get<::Definitions::RegularContentOfferDefinition>(id.Id());
    const auto& rewards = offer->Reward().Items();
    if (!rewards || rewards->empty()) return;
    // Only the first reward item is read, and its value is taken as the wagon id.
    const Game::Model::Identifiers::WagonId wagon(rewards->front().Value);
    // The SHOP view hides the panel's own buy and sell parts, so buying goes through the card.
    if (auto* info = _wagonDetailInfo.Get()) info->Init(wagon, WagonDetailInfoBehaviour::ViewTypeEnum::SHOP);
    const auto* depot = context->Services().WagonDepotModel;
    if (auto* count = _countWagons.Get(); count != nullptr && count->Text)
        count->Text->SetText(NumberExtensions::ToCV3Format(depot != nullptr ? depot->GetAdvancedWagonsTotalCount(wagon) : 0));
}

// Detaches the panel's event handlers with the popup, instead of waiting for the panel to be
// destroyed.
void WagonShopStatsDetailPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* info = _wagonDetailInfo.Get()) info->Deinit();
}

} // namespace Game::Presentation::UI::Popups
