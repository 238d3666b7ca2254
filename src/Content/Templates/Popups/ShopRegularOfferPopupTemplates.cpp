// The vehicle shop: its three tabs over the row of cards, the own-all-wagons message and the card
// templates.
#include <string>

#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/ShopPopupTemplates.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Presentation/UI/Popups/RegularOfferShop/RegularOfferShopPopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;
namespace UX = Quarrowe::Common::UxLibrary;
using LiveOps::CardTemplate;

void BuildRegularOfferShop(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::RegularOfferShopPopupBehaviour>(root, "regular_offer_shop");
    TitleBar(root, &popup, "vehicle_shop_title");
    Engine::SceneObject& tabs = *Rect(root, "Tabs", {1200.0F, 100.0F})->SceneObject();
    tabs.AddComponent<UX::UXLibHorizontalLayout>();
    for (const char* name : {"LocomotivesTab", "PassengerTrainsTab", "WagonsTab"}) {
        auto* tab = KitSwitch<UX::UXLibTabButton>(tabs, name);
        tab->Layout = tab->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
        popup._tabButtons.emplace_back(tab);
    }
    ScrollParts cards = Scroll(root, "ShopItems", true, {1600.0F, 800.0F});
    popup._shopItemsContent = cards.Content;
    popup._shopContentLayout = cards.Content->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    Engine::SceneObject& info = *Rect(root, "OwnAllWagonsInfo")->SceneObject();
    Text(info, "OwnAllWagonsInfoText")->SetText("You own every wagon on sale.");
    info.SetActive(false);
    popup._ownAllWagonsInfoSceneObject = Engine::Ref<Engine::SceneObject>(&info);
    Engine::SceneObject& templates = *Rect(root, "Templates")->SceneObject();
    popup._regularOfferShopCardTemplate =
        CardTemplate<UI::RegularOfferShopCardBehaviour>(templates, LiveOps::RegularOfferShopCardKey, "RegularOfferShopCard");
    popup._shopWagonCardTemplate = CardTemplate<UI::ShopWagonCardBehaviour>(templates, LiveOps::ShopWagonCardKey, "ShopWagonCard");
    popup._regularOffersShopRecapEraCardTemplate =
        CardTemplate<UI::RegularOfferShopRecapEraCardBehaviour>(templates, LiveOps::RecapEraCardKey, "RecapEraCard");
}

} // namespace

void RegisterRegularOfferShopPopupTemplates(const std::string& folder) {
    RegisterLaidOut(folder + "/regular_offer_shop", &BuildRegularOfferShop);
}

} // namespace Content::Templates::Popups
