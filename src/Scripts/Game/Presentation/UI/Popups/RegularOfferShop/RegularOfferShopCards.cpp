/*
 * Fills the shop's cards from offer definitions and runs their purchases. The base class holds the
 * offer, the buy count and the two callbacks. The locomotive and wagon cards call its InitInternal
 * first, then check that the first reward is of their kind, fill in pictures and texts, and let
 * Refresh choose the look. A tap on a price passes through CheckBuy and then RunBuyAction, which
 * hands over to the owner's callback; BuyOffer sends the purchase commands. The recap card stands
 * apart: it shows an era's bought and total counts and leads to the depot.
 */
#include "Scripts/Game/Presentation/UI/Popups/RegularOfferShop/RegularOfferShopCards.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/UISpriteDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/RegularContentOffer/IRegularContentOfferModel.h"
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferCommands.h"
#include "Scripts/Game/Model/ValueObjects/Sounds.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialButton.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupIds.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {
constexpr const char* LogTag = "RegularOfferShop";
using ::Definitions::ItemCategoryEnum;
using ::Utils::NumberExtensions;
namespace UX = Quarrowe::Common::UxLibrary;

// Null when the context or the game model is absent, so callers test a single pointer.
const Game::Model::RegularContentOffer::IRegularContentOfferModel* Offers(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<Game::Model::RegularContentOffer::IRegularContentOfferModel>() : nullptr;
}

// Does nothing without an image, a context or loaded assets, so a card with parts left unset still
// initialises.
void LoadSprite(PresentationContext* context, Engine::Image* image, const std::string& sprite) {
    if (image != nullptr && context != nullptr && context->HasAssets()) context->Assets().LoadSprite(image, sprite, false);
}

void SetText(Engine::TextComponent* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

// Writes to the component's own label; both the component and its label may be absent.
void SetText(UX::UXLibBasicComponent* component, const std::string& value) {
    if (component != nullptr) SetText(component->Text.Get(), value);
}

void Align(UX::UXLibBasicComponent* component) {
    if (component != nullptr && component->Layout) component->Layout->Align();
}

void ClearListeners(UX::UXLibBasicComponent* component) {
    if (component != nullptr) component->RemoveAllListeners();
}

void Unclickable(UX::UXLibButton* button) {
    if (button != nullptr) button->SetInteractable(false);
}

// Without an era model the era counts as not reached, which makes a wagon card locked and keeps a
// locomotive card from being tapped.
bool EraReached(PresentationContext* context, const ::Definitions::RegularContentOfferDefinition& offer) {
    const auto* era = context != nullptr ? context->Services().EraModel : nullptr;
    return era != nullptr && era->VisitedEraYear(offer.RequiredEraYear());
}

// The preview sprite of the first price item's material; empty without one.
std::string PriceSprite(PresentationContext* context, const ::Definitions::RegularContentOfferDefinition& offer) {
    // Only the first price item counts, here and in GetPriceAmount, so the icon and the figure
    // describe the same item. A price that names no known material, or an empty list, gives an
    // empty sprite id.
    const auto& price = offer.Price().Items();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (!price || price->empty() || definitions == nullptr) return {};
    const auto material = definitions->Find<::Definitions::MaterialDefinition>(price->front().Value);
    return material != nullptr ? material->PreviewSpriteId() : std::string();
}
} // namespace

// ---- base

void RegularOfferShopBaseBehaviour::InitInternal(const Game::Model::Identifiers::RegularContentOfferId& offerId,
                                                 std::function<void()> onBuyClicked, std::function<void()> onCardClicked) {
    // Has to run before anything else in a card's Init, as the other methods read
    // _offerDefinition. It throws without a context instead of leaving a half-built card.
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    _onBuyClickedCallback = std::move(onBuyClicked);
    _onCardClickedCallback = std::move(onCardClicked);
    // Each Init starts again at one piece. The label is not touched here; the card's own Init
    // brings it up to date through OnBuyCountChanged.
    _buyCount = 1;
    _offerDefinition = Require(context->Services().Definitions).Get<::Definitions::RegularContentOfferDefinition>(offerId.Id());
    // Init may run again for another offer; the flag keeps the depot handler from being registered
    // twice.
    if (!_subscribed) {
        RegisterEvent<&RegularOfferShopBaseBehaviour::OnDepotChanged>();
        _subscribed = true;
    }
}

// Stores the count without a range check and lets the card rewrite its price label. The same count
// drives GetPriceAmount and BuyOffer, so the shown total and the number of purchases agree.
void RegularOfferShopBaseBehaviour::SetBuyCount(std::int32_t count) {
    _buyCount = count;
    OnBuyCountChanged();
}

// The total for the chosen count: a first price item of 50 with a count of 3 gives 150. An absent
// offer or an empty price gives 0.
std::int32_t RegularOfferShopBaseBehaviour::GetPriceAmount() const {
    if (_offerDefinition == nullptr) return 0;
    const auto& price = _offerDefinition->Price().Items();
    return price && !price->empty() ? price->front().Amount * _buyCount : 0;
}

// Sends one purchase command for each piece, so a count of 3 sends three, and a count of zero or
// less sends none. It does not call CheckBuy itself.
void RegularOfferShopBaseBehaviour::BuyOffer() {
    PresentationContext* context = Context();
    if (_offerDefinition == nullptr) return;
    for (std::int32_t i = 0; i < _buyCount; ++i)
        UI::Popup::PopupActions::Process(context,
                                         Game::Model::RegularContentOffer::RegularContentOfferPurchaseInput{_offerDefinition->Id()});
}

void RegularOfferShopBaseBehaviour::OnCardClicked() {
    if (_onCardClickedCallback) _onCardClickedCallback();
}

// Asks the offer model for a reason against buying. An empty text means the purchase may go ahead;
// any other text is shown to the player as a floating message and the answer is false. A missing
// offer or model also gives false, but silently.
bool RegularOfferShopBaseBehaviour::CheckBuy() const {
    PresentationContext* context = Context();
    const auto* offers = Offers(context);
    if (_offerDefinition == nullptr || offers == nullptr) return false;
    const std::string error = offers->GetBuyErrorMessage(_offerDefinition->Id());
    if (error.empty()) return true;
    // The context needs no check of its own here: Offers returns null without one, and that case
    // has already left the method.
    if (auto* notifications = context->Services().Notifications) notifications->ShowFloatingText(error, 2.0F);
    return false;
}

// Callers make this their last step, because the card may be gone when the action returns.
void RegularOfferShopBaseBehaviour::RunBuyAction() {
    // The action may rebuild the shop and so destroy this card: it runs from a copy.
    const std::function<void()> action = _onBuyClickedCallback;
    // No member may be read after this call; the local copy keeps the function alive even if the
    // card is destroyed while it runs.
    if (action) action();
}

// The derived cards call this at the end of their own OnDestroy. A card that was never initialised
// has nothing registered and returns at once.
void RegularOfferShopBaseBehaviour::OnDestroy() {
    if (!_subscribed) return;
    UnregisterEvent<&RegularOfferShopBaseBehaviour::OnDepotChanged>();
    _subscribed = false;
}

// Copies the template's buttons and state names but not the offer, the callbacks or the
// subscription, so a clone is blank until its Init runs.
RegularOfferShopBaseBehaviour::RegularOfferShopBaseBehaviour(const RegularOfferShopBaseBehaviour& other)
    : NuvoEngineBehavior(), _mainButton(other._mainButton), _videoAdButton(other._videoAdButton),
      _inAppPurchasesButton(other._inAppPurchasesButton), _buyWithMoneyButton(other._buyWithMoneyButton),
      _lockedButton(other._lockedButton), _soldOutButton(other._soldOutButton), _stateManager(other._stateManager),
      _videoAdState(other._videoAdState), _inAppPurchasesState(other._inAppPurchasesState),
      _buyWithGemsState(other._buyWithGemsState), _buyWithMoneyState(other._buyWithMoneyState),
      _lockedState(other._lockedState), _soldOutState(other._soldOutState) {}

// Covers the object references only; the state names copied above are plain settings and need no
// remapping.
void RegularOfferShopBaseBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_mainButton);
    map(_videoAdButton);
    map(_inAppPurchasesButton);
    map(_buyWithMoneyButton);
    map(_lockedButton);
    map(_soldOutButton);
    map(_stateManager);
}

// The locked and sold-out buttons serve as labels. Both cards call this right after InitInternal,
// so it holds even when Init then stops at an unsuitable reward.
void RegularOfferShopBaseBehaviour::SetUnclickableButtons() {
    Unclickable(_lockedButton.Get());
    Unclickable(_soldOutButton.Get());
}

// ---- locomotive and passenger-train card

RegularOfferShopCardBehaviour::RegularOfferShopCardBehaviour(const RegularOfferShopCardBehaviour& other)
    : Cloneable(other), _locomotiveImage(other._locomotiveImage), _locomotiveNameText(other._locomotiveNameText),
      _playerLevelText(other._playerLevelText), _locomotiveStats(other._locomotiveStats),
      _buyWithGemsButton(other._buyWithGemsButton) {}

void RegularOfferShopCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_locomotiveImage);
    map(_locomotiveNameText);
    map(_playerLevelText);
    map(_locomotiveStats);
    map(_buyWithGemsButton);
    // The shared buttons and the state manager belong to the base, so leaving this call out would
    // leave them without remapping.
    RegularOfferShopBaseBehaviour::RemapReferences(map);
}

// Binds the card to an offer whose first reward is a locomotive or a passenger train. Later
// rewards are not looked at.
void RegularOfferShopCardBehaviour::Init(const Game::Model::Identifiers::RegularContentOfferId& offerId,
                                         std::function<void()> onBuyClicked, std::function<void()> onCardClicked) {
    InitInternal(offerId, std::move(onBuyClicked), std::move(onCardClicked));
    SetUnclickableButtons();
    PresentationContext* context = Context();
    const auto& rewards = _offerDefinition->Reward().Items();
    const auto* reward = rewards && !rewards->empty() ? &rewards->front() : nullptr;
    if (reward == nullptr || (reward->Id != ItemCategoryEnum::locomotive && reward->Id != ItemCategoryEnum::passenger_train)) {
        Log::Error("The first reward of 'RegularContentOfferDefinition' ID: " + offerId.Id() +
                       " is neither a locomotive nor a passenger train!",
                   LogTag);
        // The card stays without texts and click actions, but its offer and depot subscription are
        // already set, and OnDestroy still releases the latter.
        return;
    }
    if (auto* price = _buyWithGemsButton.Get()) {
        // The action holds a reference and looks the card up at the time of the tap, so a tap
        // after the card is gone does nothing.
        price->SetOnClickAction([self = Engine::Ref<RegularOfferShopCardBehaviour>(this)](bool isEnabled) {
            if (auto* card = self.Get()) card->OnBuyClicked(isEnabled);
        });
    }
    if (auto* main = _mainButton.Get()) {
        // This listener is bound to the bare pointer, unlike the price button's action, so
        // OnDestroy must remove it before the card goes.
        main->OnClick().AddListener(System::Delegate<void()>::Bind<&RegularOfferShopBaseBehaviour::OnCardClicked>(this));
    }
    auto& definitions = Require(context->Services().Definitions);
    std::string nameKey;
    std::string sprite;
    // The offer's type, not the reward's category, decides which definition is looked up. If
    // nothing is found, the name key and the sprite id stay empty.
    if (_offerDefinition->OfferType() == ::Definitions::RegularContentOfferTypeEnum::passenger_train) {
        if (const auto train = definitions.Find<::Definitions::PassengerTrainDefinition>(reward->Value)) {
            nameKey = train->NameLocaKey;
            sprite = train->PreviewSpriteId();
        }
    } else if (const auto locomotive = definitions.Find<::Definitions::LocomotiveDefinition>(reward->Value)) {
        nameKey = locomotive->NameLocaKey;
        sprite = locomotive->PreviewSpriteId();
    }
    SetText(_locomotiveNameText.Get(), UI::Popup::PopupActions::Translate(context, nameKey));
    LoadSprite(context, _locomotiveImage.Get(), sprite);
    if (auto* price = _buyWithGemsButton.Get()) LoadSprite(context, price->Image.Get(), PriceSprite(context, *_offerDefinition));
    // Needed here because InitInternal has reset the count without writing the label, and this
    // card's Refresh does not write it.
    OnBuyCountChanged();
    Refresh();
    // The tutorial finds the card and its price button by these names, where they can be pointed at.
    if (auto* element = SceneObject()->GetComponent<Tutorial::TutorialButton>()) element->ReName("shop_card_" + offerId.Id());
    if (auto* price = _buyWithGemsButton.Get()) {
        if (auto* element = price->SceneObject()->GetComponent<Tutorial::TutorialButton>())
            element->ReName("shop_card_buy_button_" + offerId.Id());
    }
}

void RegularOfferShopCardBehaviour::OnBuyCountChanged() {
    SetText(_buyWithGemsButton.Get(), NumberExtensions::ToCV3Format(GetPriceAmount()));
}

void RegularOfferShopCardBehaviour::Refresh() {
    if (_offerDefinition == nullptr) return;
    PresentationContext* context = Context();
    const bool reached = EraReached(context, *_offerDefinition);
    _state = reached ? _videoAdState : _buyWithGemsState;
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(_state);
    if (auto* main = _mainButton.Get()) main->SetInteractable(reached);
    const auto* offers = Offers(context);
    // The price button needs both the era reached and no objection from the model. CheckBuy asks
    // the same question again at the tap, as the answer may have changed since the last refresh.
    const bool buyable = reached && offers != nullptr && offers->GetBuyErrorMessage(_offerDefinition->Id()).empty();
    if (auto* price = _buyWithGemsButton.Get()) price->SetInteractable(buyable);
}

// The enabled flag is ignored; CheckBuy alone decides, and it tells the player the reason when it
// refuses.
void RegularOfferShopCardBehaviour::OnBuyClicked(bool) {
    if (!CheckBuy()) return;
    RunBuyAction();
}

void RegularOfferShopCardBehaviour::OnDestroy() {
    // Removal works by building the same binding that Init added: same method, same object.
    if (auto* main = _mainButton.Get())
        main->OnClick().RemoveListener(System::Delegate<void()>::Bind<&RegularOfferShopBaseBehaviour::OnCardClicked>(this));
    ClearListeners(_videoAdButton.Get());
    ClearListeners(_inAppPurchasesButton.Get());
    ClearListeners(_buyWithGemsButton.Get());
    ClearListeners(_buyWithMoneyButton.Get());
    // Comes last, after the card's own listeners are gone, to end the depot subscription.
    RegularOfferShopBaseBehaviour::OnDestroy();
}

// ---- wagon card

ShopWagonCardBehaviour::ShopWagonCardBehaviour(const ShopWagonCardBehaviour& other)
    : Cloneable(other), _wagonImage(other._wagonImage), _wagonNameText(other._wagonNameText), _wagonStats(other._wagonStats),
      _wagonTypeComponent(other._wagonTypeComponent), _eraBadge(other._eraBadge),
      _buyWithGemsButton(other._buyWithGemsButton) {}

void ShopWagonCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_wagonImage);
    map(_wagonNameText);
    map(_wagonStats);
    map(_wagonTypeComponent);
    map(_eraBadge);
    map(_buyWithGemsButton);
    RegularOfferShopBaseBehaviour::RemapReferences(map);
}

// Binds the card to an offer whose first reward is a wagon. A wrong category and an unknown wagon
// id both log the same error and stop before any content is set.
void ShopWagonCardBehaviour::Init(const Game::Model::Identifiers::RegularContentOfferId& offerId,
                                  std::function<void()> onBuyClicked, std::function<void()> onCardClicked,
                                  bool allowOpenStatDetail) {
    InitInternal(offerId, std::move(onBuyClicked), std::move(onCardClicked));
    SetUnclickableButtons();
    _allowOpenStatDetail = allowOpenStatDetail;
    PresentationContext* context = Context();
    const auto& rewards = _offerDefinition->Reward().Items();
    const auto* reward = rewards && !rewards->empty() ? &rewards->front() : nullptr;
    if (reward == nullptr || reward->Id != ItemCategoryEnum::wagon) {
        Log::Error("This is not wagon! In 'RegularContentOfferDefinition' ID: " + offerId.Id(), LogTag);
        return;
    }
    auto& definitions = Require(context->Services().Definitions);
    const auto wagon = definitions.Find<::Definitions::WagonDefinition>(reward->Value);
    if (wagon == nullptr) {
        Log::Error("This is not wagon! In 'RegularContentOfferDefinition' ID: " + offerId.Id(), LogTag);
        return;
    }
    const auto category = definitions.Find<::Definitions::WagonCategoryDefinition>(wagon->CategoryId().Id());
    // The gems control wraps an inner button that may be unset, so both are tested before its
    // picture is loaded.
    if (auto* gems = _buyWithGemsButton.Get(); gems != nullptr && gems->_button) {
        LoadSprite(context, gems->_button->Image.Get(), PriceSprite(context, *_offerDefinition));
    }
    if (auto* money = _buyWithMoneyButton.Get()) LoadSprite(context, money->Image.Get(), PriceSprite(context, *_offerDefinition));
    // The category is optional: without one the type label keeps what it had, and the rest of the
    // card is still filled in.
    if (auto* type = _wagonTypeComponent.Get(); type != nullptr && category != nullptr) {
        SetText(type, UI::Popup::PopupActions::Translate(context, category->NameLocaKey));
        const auto sprite = ::Definitions::UISpriteDefinitionExtension::GetWagonTypeUISpriteDef(definitions, category->WagonCategoryType());
        if (sprite != nullptr) LoadSprite(context, type->Image.Get(), sprite->PreviewSpriteId());
        // Runs after the text and sprite are set, so the layout is aligned to the new content.
        Align(type);
    }
    SetText(_wagonNameText.Get(), UI::Popup::PopupActions::Translate(context, wagon->NameLocaKey));
    // The unit is added after formatting, as a plain "t" that is not translated.
    SetText(_wagonStats.Get(), NumberExtensions::ToCV3Format(wagon->Capacity) + "t");
    LoadSprite(context, _wagonImage.Get(), wagon->PreviewSpriteId());
    if (auto* main = _mainButton.Get())
        main->OnClick().AddListener(System::Delegate<void()>::Bind<&RegularOfferShopBaseBehaviour::OnCardClicked>(this));
    // Comes last because it chooses the look, connects the buy buttons and writes the price label.
    Refresh();
}

// Chooses the look by the first rule that fits: era not reached, then sold out, then the kind of
// price. The order matters: an offer in an unreached era shows as locked with its year badge,
// whatever its price or buy count.
void ShopWagonCardBehaviour::Refresh() {
    if (_offerDefinition == nullptr) return;
    PresentationContext* context = Context();
    const auto* offers = Offers(context);
    const auto& price = _offerDefinition->Price().Items();
    const auto* first = price && !price->empty() ? &price->front() : nullptr;
    std::string state;
    if (!EraReached(context, *_offerDefinition)) {
        state = _lockedState;
        if (auto* badge = _eraBadge.Get()) badge->SetBadge(_offerDefinition->RequiredEraYear());
    } else if (offers == nullptr || offers->GetBuyCount(_offerDefinition->Id()) >= _offerDefinition->MaxPurchaseCount) {
        state = _soldOutState;
    } else if (first != nullptr && first->Id == ItemCategoryEnum::ad) {
        state = _videoAdState;
    } else if (first != nullptr && first->Id == ItemCategoryEnum::material) {
        state = first->Value == Game::Model::Warehouse::MaterialIds::Gems.Id() ? _buyWithGemsState : _buyWithMoneyState;
    }
    // A price of another kind, or none, matches no rule; the card then keeps its earlier look and
    // _state.
    if (!state.empty()) {
        _state = state;
        if (auto* states = _stateManager.Get()) states->ChangeStateTo(state);
    }
    // One action, copied into each of the three buttons below; it looks the card up through a
    // reference at the time of the tap.
    const auto buy = [self = Engine::Ref<ShopWagonCardBehaviour>(this)](bool isEnabled) {
        if (auto* card = self.Get()) card->OnBuyClicked(isEnabled);
    };
    if (auto* gems = _buyWithGemsButton.Get()) {
        gems->Initialize([self = Engine::Ref<ShopWagonCardBehaviour>(this)] {
            if (auto* card = self.Get()) card->OnBuyWithGemsClicked();
        });
    }
    for (UX::UXLibButton* button : {_buyWithMoneyButton.Get(), _lockedButton.Get(), _soldOutButton.Get()}) {
        if (button != nullptr) button->SetOnClickAction(buy);
    }
    // Runs on every refresh, so the price labels are rewritten even when the look did not change.
    OnBuyCountChanged();
}

void ShopWagonCardBehaviour::OnBuyCountChanged() {
    // Both price buttons get the same figure whichever look is active, so switching between them
    // needs no further update.
    const std::string amount = NumberExtensions::ToCV3Format(GetPriceAmount());
    if (auto* gems = _buyWithGemsButton.Get(); gems != nullptr && gems->_button) {
        // The text goes in before Align, as a longer figure changes the space the icon and label
        // need.
        SetText(gems->_button.Get(), amount);
        Align(gems->_button.Get());
    }
    SetText(_buyWithMoneyButton.Get(), amount);
    Align(_buyWithMoneyButton.Get());
}

void ShopWagonCardBehaviour::BuyItem() {
    if (!CheckBuy()) return;
    // Played only once the check has passed, and before RunBuyAction, since that may destroy the
    // card.
    UI::Popup::PopupActions::PlaySound(Context(), Game::Model::ValueObjects::UISoundEffects::ui_pay_moneys);
    RunBuyAction();
}

void ShopWagonCardBehaviour::OnDestroy() {
    if (auto* main = _mainButton.Get())
        main->OnClick().RemoveListener(System::Delegate<void()>::Bind<&RegularOfferShopBaseBehaviour::OnCardClicked>(this));
    ClearListeners(_videoAdButton.Get());
    ClearListeners(_inAppPurchasesButton.Get());
    // The gems control was set up through Initialize, so it is released through its own CleanUp
    // instead of having its listeners cleared here.
    if (auto* gems = _buyWithGemsButton.Get()) gems->CleanUp();
    ClearListeners(_buyWithMoneyButton.Get());
    RegularOfferShopBaseBehaviour::OnDestroy();
}

// ---- recap card

RegularOfferShopRecapEraCardBehaviour::RegularOfferShopRecapEraCardBehaviour(const RegularOfferShopRecapEraCardBehaviour& other)
    : Cloneable(other), _amountLocomotivesText(other._amountLocomotivesText), _playerEraText(other._playerEraText),
      _locomotivesImage(other._locomotivesImage), _depotButton(other._depotButton), _uiStateManager(other._uiStateManager),
      _stateCompleted(other._stateCompleted), _stateDefault(other._stateDefault) {}

// No call to the shop base here, as this card has none of the base's buttons.
void RegularOfferShopRecapEraCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_amountLocomotivesText);
    map(_playerEraText);
    map(_locomotivesImage);
    map(_depotButton);
    map(_uiStateManager);
}

// Fills the card from an era instead of an offer, so InitInternal is not used and there is no
// depot subscription to undo.
void RegularOfferShopRecapEraCardBehaviour::Init(const Game::Model::Identifiers::EraId& eraId,
                                                 ::Definitions::RegularContentOfferTypeEnum type, RecapEraViewEnum view) {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    _eraId = eraId;
    _view = view;
    if (auto* states = _uiStateManager.Get()) states->ChangeStateTo(view == RecapEraViewEnum::COMPLETED ? _stateCompleted : _stateDefault);
    auto& definitions = Require(context->Services().Definitions);
    const auto era = definitions.Find<::Definitions::EraDefinition>(eraId.Id());
    const auto locomotives = ::Definitions::LocomotiveDefinitionExtension::GetLocomotiveDefinitionsByEra(definitions, eraId, true);
    // The era's first locomotive supplies the picture whichever offer type is being counted; an
    // era without any keeps the picture it had.
    if (!locomotives.empty()) LoadSprite(context, _locomotivesImage.Get(), locomotives.front()->PreviewSpriteId());
    const auto* offers = Offers(context);
    // Both counts come from the offer model for this era and type: 3 bought of 8 reads "3/8".
    // Without the model the label reads "0/0".
    const auto [bought, total] = offers != nullptr ? offers->GetBoughtItemsAmountTotalFromEra(eraId, type) : std::pair{0, 0};
    SetText(_amountLocomotivesText.Get(), NumberExtensions::ToCV3Format(bought) + "/" + NumberExtensions::ToCV3Format(total));
    if (era != nullptr) SetText(_playerEraText.Get(), UI::Popup::PopupActions::Translate(context, era->YearLocaKey));
    if (auto* button = _depotButton.Get()) {
        button->SetOnClickAction([self = Engine::Ref<RegularOfferShopRecapEraCardBehaviour>(this)](bool isEnabled) {
            if (auto* card = self.Get()) card->OnClickMore(isEnabled);
        });
    }
}

void RegularOfferShopRecapEraCardBehaviour::OnClickMore(bool isEnabled) {
    if (!isEnabled) return;
    PresentationContext* context = Context();
    auto& popups = Quarrowe::Common::Popups::PopupManager::Instance();
    // Closes the shop and any depot already open, so that the depot opened next is the one for
    // this card's era.
    popups.Close(std::string(UI::Popup::PopupIds::RegularOfferShop));
    popups.Close(std::string(UI::Popup::PopupIds::LocomotiveDepot));
    if (context != nullptr && context->Services().AutoPopupManager != nullptr)
        context->Services().AutoPopupManager->OpenLocoDepot(_eraId);
}

void RegularOfferShopRecapEraCardBehaviour::OnDestroy() { ClearListeners(_depotButton.Get()); }

} // namespace Game::Presentation::UI::Popups
