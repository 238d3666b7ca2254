// The shop's cards: the price buttons every offer card holds, and the market's shop item.
#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/LiveOpsPopupTemplates.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/GemsBuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CountdownBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Shop/ShopItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/AvailableCounterBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/ButtonsOfferManager.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/MaterialItemCardVisualBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/VideoAdButtonManager.h"

namespace Content::Templates::Popups::LiveOps {

namespace {

namespace UX = Quarrowe::Common::UxLibrary;
namespace UC = Game::Presentation::UI::Cards;
namespace UP = Game::Presentation::UI::Popups;
namespace SW = Game::Presentation::SharedWidgets;

// A price button: its text shows the price, its icon the currency.
UX::UXLibButton* PriceButton(Engine::SceneObject& parent, const std::string& name) {
    UX::UXLibButton* button = KitButton(parent, name);
    button->Image = Popups::Image(*button->SceneObject(), name + "Icon");
    return button;
}

// One price button per way to pay, one shown at a time by the state manager.
void BuildOfferPriceButtons(Engine::SceneObject& card) {
    auto* block = card.AddComponent<UC::ButtonsOfferManager>();
    block->_freeButton = PriceButton(card, "FreeButton");
    Engine::SceneObject& videoObject = *Popups::Rect(card, "VideoAdButton")->SceneObject();
    auto* video = videoObject.AddComponent<UC::VideoAdButtonManager>();
    video->_button = PriceButton(videoObject, "VideoButton");
    Engine::SceneObject& timerObject = *Popups::Rect(videoObject, "Timer")->SceneObject();
    auto* timer = timerObject.AddComponent<SW::CountdownBehaviour>();
    timer->_timer = KitComponent(timerObject, "TimerLabel");
    video->_timer = timer;
    block->_videoAdButton = video;
    block->_inAppPurchasesButton = PriceButton(card, "InAppPurchasesButton");
    block->_gemsBuyButton = GemsButton(card, "GemsBuyButton");
    block->_gemsBuyButton->_button->Image = Popups::Image(*block->_gemsBuyButton->_button->SceneObject(), "GemsIcon");
    block->_currencyBuyButton = PriceButton(card, "CurrencyBuyButton");
    block->_soldOutButton = PriceButton(card, "SoldOutButton");
    block->_stateManager = States(card, "StateManager",
                                  {block->_freeState, block->_videoAdState, block->_inAppPurchasesState,
                                   block->_gemsBuyState, block->_currencyBuyState, block->_soldOutState});
}

// A market offer: its reward tile in the offer's colour, the bottom row with its timer and the
// purchases left, the price buttons and the point the bought rewards fly from.
void BuildShopItem(Engine::SceneObject& card) {
    auto* item = card.AddComponent<UP::ShopItemBehaviour>();
    Engine::SceneObject& visualObject = *Popups::Rect(card, "CardVisual")->SceneObject();
    auto* visual = visualObject.AddComponent<UC::MaterialItemCardVisualBehaviour>();
    visual->_materialItemComponentBehaviour =
        Card<SW::MaterialItemComponentBehaviour>(visualObject, MaterialTileKey, "MaterialItemComponent");
    visual->_colorStateManager = States(visualObject, "ColorStateManager",
                                        {visual->_default, visual->_blue, visual->_green, visual->_orange, visual->_red,
                                         visual->_purple});
    item->_cardVisualBehaviour = visual;
    Engine::SceneObject& bottom = *Popups::Rect(card, "BottomHolder")->SceneObject();
    item->_bottomHolder = Engine::Ref<Engine::SceneObject>(&bottom);
    item->_timer = Engine::Ref<Engine::SceneObject>(Popups::Rect(bottom, "Timer")->SceneObject());
    Engine::SceneObject& counterObject = *Popups::Rect(bottom, "AvailableCounter")->SceneObject();
    auto* counter = counterObject.AddComponent<UC::AvailableCounterBehaviour>();
    counter->_availableText = Text(counterObject, "AvailableText");
    item->_availableCounter = counter;
    item->_offerManager = Card<UC::ButtonsOfferManager>(card, OfferPriceButtonsKey, "OfferManager");
    item->_collectSource = Popups::Rect(card, "CollectSource");
}

} // namespace

void RegisterShopCardTemplates() {
    RegisterCard(OfferPriceButtonsKey, &BuildOfferPriceButtons);
    RegisterCard(ShopItemKey, &BuildShopItem);
}

} // namespace Content::Templates::Popups::LiveOps
