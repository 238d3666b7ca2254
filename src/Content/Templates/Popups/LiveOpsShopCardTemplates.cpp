// The shop's cards: the price buttons every offer card holds, and the market's shop item.
#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/LiveOpsPopupTemplates.h"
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
UX::UXLibButton* PriceButton(Engine::Transform* parent, const std::string& name) {
    UX::UXLibButton* button = KitButton(parent, name);
    button->Image = ImageChild(button->Transform(), name + "Icon");
    return button;
}

// One price button per way to pay, one shown at a time by the state manager.
void BuildOfferPriceButtons(Engine::SceneObject& card) {
    Engine::Transform* at = card.Transform();
    auto* block = card.AddComponent<UC::ButtonsOfferManager>();
    block->_freeButton = PriceButton(at, "FreeButton");
    Engine::UIRect* videoRect = Rect(at, "VideoAdButton");
    auto* video = videoRect->SceneObject()->AddComponent<UC::VideoAdButtonManager>();
    video->_button = PriceButton(videoRect, "VideoButton");
    Engine::UIRect* timerRect = Rect(videoRect, "Timer");
    auto* timer = timerRect->SceneObject()->AddComponent<SW::CountdownBehaviour>();
    timer->_timer = Component(timerRect, "TimerLabel");
    video->_timer = timer;
    block->_videoAdButton = video;
    block->_inAppPurchasesButton = PriceButton(at, "InAppPurchasesButton");
    Engine::UIRect* gemsRect = Rect(at, "GemsBuyButton");
    auto* gems = gemsRect->SceneObject()->AddComponent<SW::GemsBuyButtonBehaviour>();
    gems->_button = PriceButton(gemsRect, "GemsButton");
    gems->_tooltipPoint = Rect(gemsRect, "TooltipPoint");
    block->_gemsBuyButton = gems;
    block->_currencyBuyButton = PriceButton(at, "CurrencyBuyButton");
    block->_soldOutButton = PriceButton(at, "SoldOutButton");
    block->_stateManager = States(at, "StateManager",
                                  {block->_freeState, block->_videoAdState, block->_inAppPurchasesState,
                                   block->_gemsBuyState, block->_currencyBuyState, block->_soldOutState});
}

// A market offer: its reward tile in the offer's colour, the bottom row with its timer and the
// purchases left, the price buttons and the point the bought rewards fly from.
void BuildShopItem(Engine::SceneObject& card) {
    Engine::Transform* at = card.Transform();
    auto* item = card.AddComponent<UP::ShopItemBehaviour>();
    Engine::UIRect* visualRect = Rect(at, "CardVisual");
    auto* visual = visualRect->SceneObject()->AddComponent<UC::MaterialItemCardVisualBehaviour>();
    visual->_materialItemComponentBehaviour =
        Card<SW::MaterialItemComponentBehaviour>(visualRect, MaterialTileKey, "MaterialItemComponent");
    visual->_colorStateManager = States(visualRect, "ColorStateManager",
                                        {visual->_default, visual->_blue, visual->_green, visual->_orange, visual->_red,
                                         visual->_purple});
    item->_cardVisualBehaviour = visual;
    Engine::UIRect* bottom = Rect(at, "BottomHolder");
    item->_bottomHolder = Engine::Ref<Engine::SceneObject>(bottom->SceneObject());
    item->_timer = Engine::Ref<Engine::SceneObject>(Rect(bottom, "Timer")->SceneObject());
    Engine::UIRect* counterRect = Rect(bottom, "AvailableCounter");
    auto* counter = counterRect->SceneObject()->AddComponent<UC::AvailableCounterBehaviour>();
    counter->_availableText = Text(counterRect, "AvailableText");
    item->_availableCounter = counter;
    item->_offerManager = Card<UC::ButtonsOfferManager>(at, OfferPriceButtonsKey, "OfferManager");
    item->_collectSource = Rect(at, "CollectSource");
}

} // namespace

void RegisterShopCardTemplates() {
    RegisterCard(OfferPriceButtonsKey, &BuildOfferPriceButtons);
    RegisterCard(ShopItemKey, &BuildShopItem);
}

} // namespace Content::Templates::Popups::LiveOps
