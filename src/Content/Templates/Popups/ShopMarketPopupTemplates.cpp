// The market popup: its tab row, the horizontal strip of sections and the three section templates
// with the cards each makes.
#include <memory>
#include <string>
#include <utility>

#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Content/Templates/Popups/ShopPopupTemplates.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/MarketPopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;
namespace UC = Game::Presentation::UI::Cards;
namespace UX = Quarrowe::Common::UxLibrary;
using LiveOps::CardTemplate;

// Two cards of the shop side by side.
constexpr float SectionWidth = 700.0F;
constexpr float SectionHeight = 800.0F;
constexpr float SectionHeaderHeight = 80.0F;
constexpr float SectionTimerWidth = 220.0F;
constexpr float TabRowHeight = 100.0F;
constexpr float TabWidth = 360.0F;
constexpr float TabIconSize = 64.0F;
constexpr Engine::Vector2 TwoItemsSize{340.0F, 680.0F};

// What every section holds: the header row (title, timer), the cards' parent with its row layout
// and the section's show graph.
void SectionBase(UI::BaseShopCategory& section, Engine::SceneObject& root) {
    // The header along the section's top, its title at the left and its timer at the right; the
    // cards in a row under it.
    Engine::UIRect* headerRect = Rect(root, "Header");
    Band(*headerRect, {.Height = SectionHeaderHeight});
    Engine::SceneObject& header = *headerRect->SceneObject();
    section._headerLayout = header.AddComponent<UX::UXLibHorizontalLayout>();
    section._headerLayout->SetSpacing(EdgeMargin);
    section._categoryText = Text(header, "CategoryText");
    At(section._categoryText.Get(), Spot::Left, {0.0F, 0.0F}, {SectionWidth - SectionTimerWidth, SectionHeaderHeight});
    FitToRect(*section._categoryText.Get());
    section._timer = KitComponent(header, "Timer");
    At(section._timer.Get(), Spot::Right, {0.0F, 0.0F}, {SectionTimerWidth, SectionHeaderHeight});
    section._timer->Layout = section._timer->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    // The cards side by side from the section's left edge under the header.
    Engine::UIRect* items = Rect(root, "Items");
    Stretch(*items, {.Top = SectionHeaderHeight + EdgeMargin});
    section._itemsParent = items;
    section._itemsLayout = items->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    section._itemsLayout->SetChildAlignment(UX::TextAnchor::UpperLeft).SetSpacing(EdgeMargin);
    auto* graph = root.AddComponent<Engine::UIGraph::GraphController>();
    graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    section._graphController = graph;
}

// One owned market: its cards and the holder that stacks two small ones.
void MarketSection(Engine::SceneObject& root) {
    auto* section = root.AddComponent<UI::ShopCategoryBehaviour>();
    SectionBase(*section, root);
    Engine::SceneObject& templates = *Rect(root, "CardTemplates")->SceneObject();
    // Two small cards one above the other in the height of the section's cards, each filling its
    // half.
    Engine::SceneObject& holderObject = *Rect(templates, "TwoItemsParent", TwoItemsSize)->SceneObject();
    auto* holder = holderObject.AddComponent<UI::ShopTwoItemsParentBehaviour>();
    Engine::UIRect* top = Rect(holderObject, "TopItemParent");
    Engine::UIRect* bottom = Rect(holderObject, "BottomItemParent");
    holder->_topItemParent = top;
    holder->_bottomItemParent = bottom;
    const Engine::Vector2 half{TwoItemsSize.x, (TwoItemsSize.y - EdgeMargin) / 2.0F};
    At(*top, Spot::Top, {0.0F, 0.0F}, half);
    At(*bottom, Spot::Bottom, {0.0F, 0.0F}, half);
    for (Engine::UIRect* slot : {top, bottom}) {
        auto* fill = slot->SceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
        fill->SetChildControlWidth(true);
        fill->SetChildControlHeight(true);
        fill->SetChildForceExpandWidth(true);
        fill->SetChildForceExpandHeight(true);
    }
    holderObject.SetActive(false);
    section->_twoItemsParentTemplate = holder;
    section->_bigShopItemTemplate = CardTemplate<UI::ShopItemBehaviour>(templates, LiveOps::ShopItemKey, "BigShopItem");
    section->_smallShopItemTemplate = CardTemplate<UI::ShopItemBehaviour>(templates, LiveOps::ShopItemKey, "SmallShopItem");
    section->_wideShopItemTemplate = CardTemplate<UI::ShopItemBehaviour>(templates, LiveOps::ShopItemKey, "WideShopItem");
    section->_buildingCardTemplate =
        CardTemplate<UC::CityBuildingCardBehaviour>(templates, LiveOps::CityBuildingCardKey, "BuildingCard");
    section->_wagonCardTemplate = CardTemplate<UC::WagonCardBehaviour>(templates, LiveOps::WagonCardKey, "WagonCard");
    section->_trainCardTemplate = CardTemplate<UC::TrainCardBehaviour>(templates, LiveOps::TrainCardKey, "TrainCard");
}

// One in-store special offer: its four card kinds, its badge and the offer id for testers.
void SpecialOfferSection(Engine::SceneObject& root) {
    auto* section = root.AddComponent<UI::SpecialOfferShopCategoryBehaviour>();
    SectionBase(*section, root);
    section->_debugOfferIdText = Text(root, "DebugOfferIdText");
    Engine::UIRect* badge = Rect(root, "Notification");
    auto* notification = badge->SceneObject()->AddComponent<Game::Presentation::SharedWidgets::GameNotificationBehaviour>();
    section->_notification = notification;
    Engine::SceneObject& templates = *Rect(root, "CardTemplates")->SceneObject();
    section->_singleCardTemplate =
        CardTemplate<UC::ShopOfferCardBehaviour>(templates, LiveOps::SingleOfferCardKey, "SingleCard");
    section->_singleBonusCardTemplate =
        CardTemplate<UC::ShopOfferCardBehaviour>(templates, LiveOps::SingleBonusOfferCardKey, "SingleBonusCard");
    section->_bundleCardTemplate =
        CardTemplate<UC::ShopOfferCardBehaviour>(templates, LiveOps::BundleOfferCardKey, "BundleCard");
    section->_multipleItemsCardTemplate =
        CardTemplate<UC::ShopOfferCardBehaviour>(templates, LiveOps::MultipleItemsOfferCardKey, "MultipleItemsCard");
}

void SurveySection(Engine::SceneObject& root) {
    auto* section = root.AddComponent<UI::SurveyShopCategoryBehaviour>();
    SectionBase(*section, root);
    Engine::SceneObject& templates = *Rect(root, "CardTemplates")->SceneObject();
    section->_demographicSurveyCardTemplate =
        CardTemplate<UC::DemographicSurveyCardBehaviour>(templates, LiveOps::DemographicSurveyCardKey, "DemographicSurveyCard");
    section->_gameplaySurveyCardTemplate =
        CardTemplate<UC::GameplaySurveyCardBehaviour>(templates, LiveOps::GameplaySurveyCardKey, "GameplaySurveyCard");
}

// A section template of the strip: an inactive column two cards wide.
template <class TSection>
TSection* SectionTemplate(Engine::SceneObject& parent, const std::string& name, void (*build)(Engine::SceneObject&)) {
    Engine::SceneObject& object = *Rect(parent, name, {SectionWidth, SectionHeight})->SceneObject();
    object.SetActive(false);
    build(object);
    return object.GetComponent<TSection>();
}

// The title bar, the tab row and its tab template, the strip of sections and the section
// templates.
void BuildMarket(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::MarketPopupBehaviour>(root, "market");
    // The market's name, as the HUD's market button says it.
    TitleBar(root, &popup, "GUI184");
    // The tabs in a row under the title, the strip of sections over the rest of the screen.
    Engine::UIRect* tabsRect = Rect(root, "Tabs");
    Band(*tabsRect, {.Inset = TitleBarHeight, .Height = TabRowHeight, .SideInset = SideInset});
    Engine::SceneObject& tabs = *tabsRect->SceneObject();
    popup._tabParent = tabs.Transform();
    popup._tabLayout = tabs.AddComponent<UX::UXLibHorizontalLayout>();
    // The templates the popup copies stand where nothing is laid out over them.
    Engine::UIRect* templatesRect = Rect(root, "Templates");
    Stretch(*templatesRect);
    Engine::SceneObject& templates = *templatesRect->SceneObject();
    auto* tab = KitSwitch<UX::UXLibTabButton>(templates, "TabButtonTemplate");
    // The tab's icon and name side by side, its two looks over the whole tab.
    RectOf(tab).SetSizeDelta({TabWidth, TabRowHeight - EdgeMargin});
    tab->Image = Image(*tab->SceneObject(), "TabButtonTemplateIcon");
    RectOf(tab->Image.Get()).SetSizeDelta({TabIconSize, TabIconSize});
    RectOf(tab->Text.Get()).SetSizeDelta({TabWidth - TabIconSize - 2.0F * EdgeMargin, TabRowHeight - EdgeMargin});
    tab->Text->Transform()->SetAsLastSibling();
    for (const auto& look : tab->SubComponents) {
        Stretch(*look.MainHolder.Get());
        look.MainHolder->SceneObject()->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    }
    tab->Layout = tab->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    tab->Layout->SetSpacing(IconTextGap);
    tab->SceneObject()->SetActive(false);
    popup._tabButtonTemplate = tab;
    ScrollParts strip = Scroll(root, "Strip", true, {1600.0F, 800.0F});
    ScrollBody(strip, {.Left = SideInset, .Right = SideInset, .Top = TitleBarHeight + TabRowHeight + EdgeMargin, .Bottom = BodyBottom});
    popup._scrollRect = strip.Scroll;
    popup._content = strip.Content;
    popup._stripLayout = strip.Content->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    popup._marketSectionTemplate = SectionTemplate<UI::ShopCategoryBehaviour>(templates, "MarketSection", &MarketSection);
    popup._specialOfferSectionTemplate =
        SectionTemplate<UI::SpecialOfferShopCategoryBehaviour>(templates, "SpecialOfferSection", &SpecialOfferSection);
    popup._surveySectionTemplate = SectionTemplate<UI::SurveyShopCategoryBehaviour>(templates, "SurveySection", &SurveySection);
}

} // namespace

void RegisterMarketPopupTemplates(const std::string& folder) {
    RegisterLaidOut(folder + "/market", &BuildMarket);
}

} // namespace Content::Templates::Popups
