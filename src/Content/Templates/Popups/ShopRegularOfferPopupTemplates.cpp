// The vehicle shop: its three tabs over the row of cards, the own-all-wagons message and the card
// templates.
#include <string>

#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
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

// The tab strip's height, the step from tab to tab and the top of the card area all derive from
// this size, so a change here moves all three together.
constexpr Engine::Vector2 TabSize{420.0F, 90.0F};

void BuildRegularOfferShop(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::RegularOfferShopPopupBehaviour>(root, "regular_offer_shop");
    TitleBar(root, &popup, "vehicle_shop_title");
    // The three tabs side by side under the title, the row of cards over the rest of the body.
    Engine::UIRect* tabsRect = Rect(root, "Tabs");
    Band(*tabsRect, {.Inset = BodyTop, .Height = TabSize.y, .SideInset = SideInset});
    Engine::SceneObject& tabs = *tabsRect->SceneObject();
    // The row's left alignment and EdgeMargin spacing match the positions set by hand in the loop
    // below; change one and the other must follow.
    tabs.AddComponent<UX::UXLibHorizontalLayout>()->SetChildAlignment(UX::TextAnchor::MiddleLeft).SetSpacing(EdgeMargin);
    // Left edge of the next tab: 0 for the first, then 420 + EdgeMargin, then 840 + 2 *
    // EdgeMargin.
    float tabX = 0.0F;
    for (const char* name : {"LocomotivesTab", "PassengerTrainsTab", "WagonsTab"}) {
        auto* tab = KitSwitch<UX::UXLibTabButton>(tabs, name);
        At(tab, Spot::Left, {tabX, 0.0F}, TabSize);
        tabX += TabSize.x + EdgeMargin;
        // The name over the tab, its two looks behind it.
        Stretch(tab->Text.Get(), {.Left = EdgeMargin, .Right = EdgeMargin});
        FitToRect(*tab->Text);
        for (const auto& look : tab->SubComponents) Stretch(*look.MainHolder.Get());
        // The list keeps the order of the names above, so index 0 is LocomotivesTab and index 2 is
        // WagonsTab.
        popup._tabButtons.emplace_back(tab);
    }
    ScrollParts cards = Scroll(root, "ShopItems", true, {1600.0F, 800.0F});
    // The top inset adds the tab height and one margin to BodyTop, which starts the cards exactly
    // one EdgeMargin below the tabs.
    ScrollBody(cards, {.Left = SideInset, .Right = SideInset, .Top = BodyTop + TabSize.y + EdgeMargin, .Bottom = BodyBottom});
    popup._shopItemsContent = cards.Content;
    // The layout sits on the scroll's content itself, so a card has to be a child of that content
    // to be placed in the row. No card is added here.
    popup._shopContentLayout = cards.Content->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    Engine::UIRect* infoRect = Rect(root, "OwnAllWagonsInfo");
    At(*infoRect, Spot::Centre, {0.0F, -60.0F}, {1200.0F, 120.0F});
    Engine::SceneObject& info = *infoRect->SceneObject();
    Engine::TextComponent* infoText = Text(info, "OwnAllWagonsInfoText");
    infoText->SetText("You own every wagon on sale.");
    Stretch(infoText);
    Sentence(Centre(*infoText));
    // The message starts hidden, and the popup keeps the whole object rather than its text, so one
    // switch shows or hides both.
    info.SetActive(false);
    popup._ownAllWagonsInfoSceneObject = Engine::Ref<Engine::SceneObject>(&info);
    // The card templates hang under their own holder instead of the scroll content, so they take
    // no place in the row.
    Engine::SceneObject& templates = *Rect(root, "Templates")->SceneObject();
    popup._regularOfferShopCardTemplate =
        CardTemplate<UI::RegularOfferShopCardBehaviour>(templates, LiveOps::RegularOfferShopCardKey, "RegularOfferShopCard");
    popup._shopWagonCardTemplate = CardTemplate<UI::ShopWagonCardBehaviour>(templates, LiveOps::ShopWagonCardKey, "ShopWagonCard");
    popup._regularOffersShopRecapEraCardTemplate =
        CardTemplate<UI::RegularOfferShopRecapEraCardBehaviour>(templates, LiveOps::RecapEraCardKey, "RecapEraCard");
}

} // namespace

void RegisterRegularOfferShopPopupTemplates(const std::string& folder) {
    // The last part of the path repeats the id the builder gives to PopupRoot; a folder "A" gives
    // "A/regular_offer_shop".
    RegisterLaidOut(folder + "/regular_offer_shop", &BuildRegularOfferShop);
}

} // namespace Content::Templates::Popups
