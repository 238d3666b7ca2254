#include "Content/Templates/Popups/ShopPopupTemplates.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Content/Templates/Icons.h"
#include "Content/Templates/Popups/BuildingsPopupParts.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupLayout.h"
#include "Engine/Resources.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UITemplates.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Pages/UXLibPageIndicatorsManager.h"
#include "Quarrowe.Common.UxLibrary/Pages/UXLibPagesManager.h"
#include "Scripts/Game/Presentation/UI/Popups/PiggyBanks/PiggyBanksPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPurchase/SmallPurchasePopups.h"
#include "Content/Templates/Popups/LiveOpsBuilders.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SpecialOffers/SpecialOffersPopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;

// The label of the buttons that try a failed purchase again; no code writes it.
constexpr std::string_view TryAgainKey = "purchase_try_again";

// The message on the shared panel with its try-again button, and the close button: its title and
// its message are the template's own words "<popup id>_title" and "<popup id>_text".
Game::Presentation::SharedWidgets::ModularComponent* TryAgainPanel(Engine::SceneObject& root, const std::string& popupId) {
    auto* panel = Panel(root, 1, 1);
    Localized(panel->TitleText.Get(), popupId + "_title");
    Localized(panel->Texts.front().Get(), popupId + "_text");
    Localized(panel->Buttons.front()->Text.Get(), TryAgainKey);
    return panel;
}

void BuildPaymentFailed(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::PaymentFailedPopupBehaviour>(root, "payment_failed");
    popup._modularComponent = TryAgainPanel(root, "payment_failed");
    CloseButton(root, popup);
}

void BuildPurchaseUnavailable(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::PurchaseUnavailablePopupBehaviour>(root, "purchase_unavailable");
    popup._modularComponent = TryAgainPanel(root, "purchase_unavailable");
    CloseButton(root, popup);
}

namespace UX = Quarrowe::Common::UxLibrary;
namespace SW = Game::Presentation::SharedWidgets;
using Engine::UIGraph::Execution;

// A carousel page: 600 x 800 at the middle of the screen, its parts on a dark panel.
constexpr Engine::Vector2 PageSize{600.0F, 800.0F};
constexpr Engine::Color PagePanelColour = DarkFaceColour;
constexpr Engine::Color RibbonColour{0.62F, 0.38F, 0.16F, 1.0F};
constexpr Engine::Color GemFillColour{0.30F, 0.75F, 0.55F, 1.0F};
constexpr Engine::Color TooltipColour{0.22F, 0.28F, 0.37F, 1.0F};
constexpr Engine::Color TooltipFaceColour{0.96F, 0.93F, 0.82F, 1.0F};
constexpr float RibbonHeight = 90.0F;
// The room between the page's edges and its foot's holders.
constexpr float FootMargin = 30.0F;
// The room of one page point under the carousel.
constexpr float PagePointStep = 40.0F;
constexpr float CarouselDrop = 30.0F;

// The piggy bank page's own words; it shows one bank by way of example, which no code fills.
constexpr std::string_view PiggyBankTitleKey = "piggy_bank_title";
constexpr std::string_view PiggyBankTimeLeftKey = "piggy_bank_time_left";
constexpr std::string_view PiggyBankBuyKey = "piggy_bank_buy";
constexpr std::string_view PiggyBankDescriptionKey = "GUI617";
// The example bank's figures: its fill, the gems it holds and its two milestones.
constexpr float PiggyBankFill = 0.4F;
constexpr const char* PiggyBankFillText = "400 / 1 000";
constexpr const char* PiggyBankGemsText = "1 000";
constexpr const char* PiggyBankFirstMilestoneText = "500";
constexpr const char* PiggyBankSecondMilestoneText = "1 000";

// The ribbon "<ribbon>" along a page's top and the title "<title>" on it, centred and fitted.
struct TitleRibbon {
    Engine::UIRect* Ribbon = nullptr;
    Engine::TextComponent* Title = nullptr;
};
TitleRibbon PageTitle(Engine::SceneObject& root, const std::string& ribbonName, const std::string& titleName) {
    Engine::UIRect* ribbon = Rect(root, ribbonName);
    Band(*ribbon, {.Height = RibbonHeight});
    ribbon->SceneObject()->AddComponent<Engine::Image>()->SetColor(RibbonColour);
    Engine::TextComponent* title = Text(*ribbon->SceneObject(), titleName);
    Stretch(title, {.Left = 20.0F, .Right = 20.0F});
    FitToRect(Centre(*title));
    return {ribbon, title};
}

// A milestone reward "<name>" (its gem and how many, 100 x 140) with its tooltip "<name>Tooltip"
// above it from its left edge, and the tooltip's two texts one over the other.
constexpr Engine::Vector2 MilestoneSize{100.0F, 140.0F};
constexpr Engine::Vector2 TooltipSize{220.0F, 90.0F};
UI::PiggyBankMilestoneRewardBehaviour* MilestoneReward(Engine::SceneObject& parent, const std::string& name,
                                                       const char* amount) {
    auto* reward = KitComponent<UI::PiggyBankMilestoneRewardBehaviour>(parent, name);
    reward->Image = Icon(*reward->SceneObject(), name + "Image", Icons::Gems);
    At(reward->Image.Get(), Spot::Top, {0.0F, -10.0F}, {72.0F, 72.0F});
    reward->Text->SetText(amount);
    Band(reward->Text, {.Inset = 10.0F, .Height = 44.0F, .AtBottom = true, .SideInset = 6.0F});
    FitToRect(*reward->Text);
    Engine::UIRect* tooltip = Rect(*reward->SceneObject(), name + "Tooltip");
    At(*tooltip, Spot::TopLeft, {0.0F, TooltipSize.y + 10.0F}, TooltipSize);
    tooltip->SceneObject()->AddComponent<Engine::Image>()->SetColor(TooltipFaceColour);
    reward->_tooltipRT = tooltip;
    reward->_topText = Text(*tooltip->SceneObject(), "TopText");
    Band(reward->_topText, {.Inset = 4.0F, .Height = 40.0F, .SideInset = 8.0F});
    reward->_bottomText = Text(*tooltip->SceneObject(), "BottomText");
    Band(reward->_bottomText, {.Inset = 4.0F, .Height = 40.0F, .AtBottom = true, .SideInset = 8.0F});
    for (Engine::TextComponent* line : {reward->_topText.Get(), reward->_bottomText.Get()}) FitToRect(Centre(*line));
    tooltip->SceneObject()->SetActive(false);
    return reward;
}

// The kit component where it stands, given the face a finger presses (its kit takes taps).
template <class T>
T* Touchable(T* component) {
    component->SceneObject()->template AddComponent<Engine::Image>();
    return component;
}

// One piggy bank page, top down on its panel: the ribbon with the bank's name, the time left, the
// bank's fill with its amount and what it is, then at its foot the gems it holds over the buy
// button with its price, and the two milestones side by side at its right. The holders and the
// ribbon are what the graph moves; the four states are the bank's looks. Its own animation link
// marks it as a page that animates.
void BuildPiggyBank(Engine::SceneObject& root) {
    root.SetName("PiggyBank");
    if (auto* rect = dynamic_cast<Engine::UIRect*>(root.Transform())) rect->SetSizeDelta(PageSize);
    auto* page = root.AddComponent<UI::PiggyBankBehaviour>();
    page->_animations.GraphController = root.AddComponent<Engine::UIGraph::GraphController>();
    page->_activateEventName = "OnActivate";
    page->_deactivateEventName = "OnDeactivate";
    page->_backgroundImage = Image(root, "BackgroundImage");
    Stretch(page->_backgroundImage);
    page->_backgroundImage->SetColor(PagePanelColour);
    const TitleRibbon header = PageTitle(root, "HeaderRibbon", "Title");
    Localized(header.Title, PiggyBankTitleKey);
    page->_headerRibbonRT = header.Ribbon;
    page->_timer = Touchable(KitComponent(root, "Timer"));
    At(page->_timer, Spot::Top, {0.0F, -(RibbonHeight + 16.0F)}, {300.0F, 56.0F});
    Localized(page->_timer->Text.Get(), PiggyBankTimeLeftKey);
    Stretch(page->_timer->Text, {.Left = 10.0F, .Right = 10.0F});
    page->_progressBar = Bar(root, "ProgressBar");
    Band(page->_progressBar, {.Inset = 190.0F, .Height = 44.0F, .SideInset = 50.0F});
    BarFace(*page->_progressBar);
    page->_progressBar->SceneObject()->AddComponent<Engine::Image>()->SetColor(TooltipColour);
    page->_progressBar->Image->SetColor(GemFillColour);
    page->_progressBar->Image->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    page->_progressBar->Image->SetFillAmount(PiggyBankFill);
    page->_taskProgressText = Text(root, "TaskProgressText");
    page->_taskProgressText->SetText(PiggyBankFillText);
    Band(page->_taskProgressText, {.Inset = 244.0F, .Height = 44.0F, .SideInset = 50.0F});
    FitToRect(Centre(*page->_taskProgressText));
    page->_taskDescriptionText = OwnText(root, "TaskDescriptionText", PiggyBankDescriptionKey);
    Band(page->_taskDescriptionText, {.Inset = 300.0F, .Height = 100.0F, .SideInset = 40.0F});
    Sentence(Centre(*page->_taskDescriptionText));
    // The gems the bank holds over the buy button in the left of the foot, the two milestone
    // rewards side by side at its right, their tooltips above them.
    Engine::UIRect* bottomCenter = Rect(root, "BottomCenterHolder");
    At(*bottomCenter, Spot::BottomLeft, {FootMargin, FootMargin}, {300.0F, 250.0F});
    page->_bottomCenterHolder = bottomCenter;
    page->_reward = Touchable(KitComponent(*bottomCenter->SceneObject(), "Reward"));
    At(page->_reward, Spot::Top, {0.0F, 0.0F}, {240.0F, 100.0F});
    page->_reward->Image = Icon(*page->_reward->SceneObject(), "RewardIcon", Icons::Gems);
    page->_reward->Text->SetText(PiggyBankGemsText);
    IconFigure(page->_reward->Image.Get(), page->_reward->Text.Get(), 72.0F);
    page->_purchaseButton = Touchable(KitButton(*bottomCenter->SceneObject(), "PurchaseButton"));
    At(page->_purchaseButton, Spot::Bottom, {0.0F, 0.0F}, {300.0F, 110.0F});
    Localized(page->_purchaseButton->Text.Get(), PiggyBankBuyKey);
    Stretch(page->_purchaseButton->Text, {.Left = 12.0F, .Right = 12.0F});
    Engine::UIRect* bottomRight = Rect(root, "BottomRightHolder");
    At(*bottomRight, Spot::BottomRight, {-FootMargin, FootMargin}, {2.0F * MilestoneSize.x + EdgeMargin, MilestoneSize.y});
    page->_bottomRightHolder = bottomRight;
    page->_milestoneReward01 = Touchable(MilestoneReward(*bottomRight->SceneObject(), "MilestoneReward01", PiggyBankFirstMilestoneText));
    At(page->_milestoneReward01, Spot::Left, {0.0F, 0.0F}, MilestoneSize);
    page->_milestoneReward02 = Touchable(MilestoneReward(*bottomRight->SceneObject(), "MilestoneReward02", PiggyBankSecondMilestoneText));
    At(page->_milestoneReward02, Spot::Right, {0.0F, 0.0F}, MilestoneSize);
    page->_stateManager = States(root, "States", {page->_offerLockedState, page->_offerUnlockedState,
                                                   page->_offerMaxRewardState, page->_offerLastChangeState});
}

// The carousel's graph: a show shows the content and completes after its fade; a shift slides
// the content to its new place and completes when it is there; a shift past either end only
// wobbles. The content is looked up under the graph's own carousel, so that each copy of the
// template moves its own.
constexpr float CarouselAnimationSeconds = 0.25F;

void CompleteAfterAnimation(Execution& execution, const char* completion) {
    const std::weak_ptr<Execution> running = execution.weak_from_this();
    execution.StartTimer(CarouselAnimationSeconds, [running, completion] {
        if (const auto live = running.lock()) {
            live->Raise(completion, nullptr);
            live->End();
        }
    });
}

Engine::UIRect* CarouselContent(Execution& execution) {
    Engine::Transform* content = execution.Controller().Transform()->Find("Content");
    return content != nullptr ? dynamic_cast<Engine::UIRect*>(content) : nullptr;
}

std::unique_ptr<Engine::UIGraph::Graph> CarouselGraph() {
    auto graph = std::make_unique<Engine::UIGraph::Graph>();
    // The pages manager keeps the content hidden until a show.
    graph->On(UX::UXLibPagesManager::EVENT_NAME_SHOW, [](Execution& execution) {
        if (Engine::UIRect* content = CarouselContent(execution)) content->SceneObject()->SetActive(true);
        CompleteAfterAnimation(execution, UX::UXLibPagesManager::EVENT_NAME_COMPLETE_SHOW_PAGES);
    });
    graph->On(UX::UXLibPagesManager::EVENT_NAME_SHIFT_PAGE, [](Execution& execution) {
        Engine::Vector2 to;
        if (Engine::UIRect* content = CarouselContent(execution);
            content != nullptr && execution.Data() && execution.Data()->TryGetAttribute("shiftPos", to))
            content->SetAnchoredPosition({to.x, content->AnchoredPosition().y});
        CompleteAfterAnimation(execution, UX::UXLibPagesManager::EVENT_NAME_COMPLETE_SHIFT_PAGE);
    });
    graph->On(UX::UXLibPagesManager::EVENT_NAME_PLAY_IMPOSSIBLE_SHIFT, [](Execution& execution) {
        CompleteAfterAnimation(execution, UX::UXLibPagesManager::EVENT_NAME_COMPLETE_ANIMATION);
    });
    return graph;
}

// A kit row of the object's children from its left end, spaced apart, and the engine line that
// keeps what is added to it later in the same places.
UX::UXLibHorizontalLayout* RowFromLeft(Engine::SceneObject& object, float spacing) {
    auto* row = object.AddComponent<UX::UXLibHorizontalLayout>();
    row->SetChildAlignment(UX::TextAnchor::MiddleLeft);
    row->SetSpacing(spacing);
    Line(object, false, spacing)->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    return row;
}

// A carousel of pages ("Pages") with its page indicators, one point a page, and its sliding graph.
UX::UXLibPagesManager* Carousel(Engine::SceneObject& root, int pageCount) {
    // The pages a little below the screen's middle, clear of the close button, their points under them.
    Engine::UIRect* pagesRect = Rect(root, "Pages");
    At(*pagesRect, Spot::Centre, {0.0F, -CarouselDrop}, PageSize);
    Engine::SceneObject& carousel = *pagesRect->SceneObject();
    // One page shows at a time: the others are clipped away beside it.
    carousel.AddComponent<Engine::RectMask2D>();
    auto* pages = carousel.AddComponent<UX::UXLibPagesManager>();
    Engine::UIRect* content = Rect(carousel, "Content", {PageSize.x * static_cast<float>(pageCount), PageSize.y});
    pages->_contentHolder = content;
    // The pages side by side from the left, as the pages manager steps through them.
    pages->_contentLayout = RowFromLeft(*content->SceneObject(), 0.0F);
    // The page points in a row under the pages ("Points"), the mark of the page shown over its
    // point: the mark stands where the row places its points, so the manager moves it onto one.
    constexpr Engine::Vector2 point{PagePointStep - 16.0F, PagePointStep - 16.0F};
    Engine::UIRect* indicator = Rect(root, "PageIndicators");
    At(*indicator, Spot::Centre, {0.0F, -(CarouselDrop + PageSize.y / 2.0F + PagePointStep / 2.0F + 4.0F)},
       {PagePointStep * static_cast<float>(pageCount) - (PagePointStep - point.x), PagePointStep});
    auto* indicators = indicator->SceneObject()->AddComponent<UX::UXLibPageIndicatorsManager>();
    Engine::UIRect* points = Rect(*indicator->SceneObject(), "Points");
    Stretch(*points);
    for (int i = 0; i < pageCount; ++i) {
        Engine::Image* dot = Image(*points->SceneObject(), "Point" + std::to_string(i));
        RectOf(dot).SetSizeDelta(point);
        dot->SetColor(TooltipColour);
        indicators->_indicatorPoints.emplace_back(dot);
    }
    indicators->_layout = RowFromLeft(*points->SceneObject(), PagePointStep - point.x);
    Engine::UIRect* mark = Rect(*indicator->SceneObject(), "Indicator");
    At(*mark, Spot::Left, {0.0F, 0.0F}, point);
    mark->SceneObject()->AddComponent<Engine::Image>()->SetColor(RibbonColour);
    indicators->_indicator = mark;
    pages->_pageIndicatorsManager = indicators;
    pages->_arePageIndicators = true;
    auto* carouselGraph = carousel.AddComponent<Engine::UIGraph::GraphController>();
    carouselGraph->SetGraph(CarouselGraph());
    pages->_animations.GraphController = carouselGraph;
    return pages;
}

// The animation link the pages of a carousel share.
Engine::UIGraph::GraphController* SharedAnimations(Engine::SceneObject& root, const std::string& name) {
    auto* shared = Rect(root, name)->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
    shared->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    return shared;
}

// The carousel (its content in a row, four page indicators below), the pages' shared animation
// link, the page template and the close button.
void BuildPiggyBanks(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::PiggyBanksPopupBehaviour>(root, "piggy_banks");
    auto* pages = Carousel(root, UI::PiggyBanksPopupBehaviour::PageCount);
    popup._pagesManager = pages;
    popup._piggyBankAnimations.GraphController = SharedAnimations(root, "PiggyBankAnimations");
    popup._piggyBankTemplate = ShippedTemplate<UI::PiggyBankBehaviour>(PiggyBankItemPath);
    CloseButton(root, popup);
}

// A special-offer page's parts every kind shares, on the page's panel: the time left under the
// title ribbon with the badge (its number over its caption) at its left and the attention mark in
// the top corner, the purchase button at the page's foot, the developer texts above it, the badge
// and page states (the badge shown only in its look), and its own animation link, which marks it as a page that animates.
template <class TPage>
TPage* SpecialOfferPage(Engine::SceneObject& root, const std::string& name) {
    root.SetName(name);
    if (auto* rect = dynamic_cast<Engine::UIRect*>(root.Transform())) rect->SetSizeDelta(PageSize);
    auto* page = root.AddComponent<TPage>();
    page->_animations.GraphController = root.AddComponent<Engine::UIGraph::GraphController>();
    page->_activateEventName = "OnActivate";
    page->_deactivateEventName = "OnDeactivate";
    // The pack's background, darkened so that the page's words read on it.
    page->_backgroundImage = Image(root, "BackgroundImage");
    Stretch(page->_backgroundImage);
    page->_backgroundImage->SetColor(PagePanelColour);
    page->_purchaseButton = Touchable(KitButton(root, "PurchaseButton"));
    At(page->_purchaseButton, Spot::Bottom, {0.0F, FootMargin}, {320.0F, 110.0F});
    Stretch(page->_purchaseButton->Text, {.Left = 12.0F, .Right = 12.0F});
    page->_timer = Touchable(KitComponent(root, "Timer"));
    At(page->_timer, Spot::Top, {0.0F, -(RibbonHeight + 16.0F)}, {300.0F, 56.0F});
    RectOf(page->_timer->Text.Get()).SetSizeDelta({280.0F, 56.0F});
    // The time left is re-aligned each second.
    page->_timer->Layout = page->_timer->SceneObject()->template AddComponent<UX::UXLibHorizontalLayout>();
    page->_notification = Rect(root, "Notification")->SceneObject()->AddComponent<Game::Presentation::SharedWidgets::GameNotificationBehaviour>();
    At(page->_notification, Spot::TopRight, {-12.0F, -12.0F}, {48.0F, 48.0F});
    page->_debugText = Text(root, "DebugText");
    Band(page->_debugText, {.Inset = FootMargin + 116.0F, .Height = 28.0F, .AtBottom = true, .SideInset = 20.0F});
    page->_debugLocoPackId = Text(root, "DebugLocoPackId");
    Band(page->_debugLocoPackId, {.Inset = FootMargin + 146.0F, .Height = 28.0F, .AtBottom = true, .SideInset = 20.0F});
    page->_badgeHolder = Touchable(KitComponent(root, "Badge", 2));
    At(page->_badgeHolder, Spot::TopLeft, {12.0F, -(RibbonHeight + 10.0F)}, {120.0F, 80.0F});
    for (std::size_t part = 0; part < page->_badgeHolder->SubComponents.size(); ++part) {
        const auto& holder = page->_badgeHolder->SubComponents[part];
        Band(holder.MainHolder, {.Inset = 4.0F, .Height = 36.0F, .AtBottom = part == 1, .SideInset = 4.0F});
        Stretch(holder.Text);
        FitToRect(Centre(*holder.Text));
    }
    // A pack without a badge leaves it hidden: only the badge's own look shows it.
    page->_badgeStateManager = ShowingStates(root, "BadgeStates",
                                             {{page->_deactivatedState, {}}, {"badge_gold", {&RectOf(page->_badgeHolder.Get())}}});
    page->_badgeHolder->SceneObject()->SetActive(false);
    page->_stateManager = States(root, "States", {page->_activeState, page->_expiredState});
    return page;
}

// The mixed page: the pack's name on the title ribbon, the character's picture, and the reward
// tiles in a row under it.
constexpr Engine::Vector2 RewardTileSize{145.0F, 160.0F};
void BuildMixItemsOffer(Engine::SceneObject& root) {
    auto* page = SpecialOfferPage<UI::MixItemsOfferBehaviour>(root, "MixItemsOffer");
    page->_offerNameText = PageTitle(root, "TitleRibbon", "OfferNameText").Title;
    page->_rawImage = Rect(root, "Character")->SceneObject()->AddComponent<Engine::RawImage>();
    At(page->_rawImage, Spot::Top, {0.0F, -200.0F}, {300.0F, 200.0F});
    StandInFace(*page->_rawImage);
    Engine::UIRect* items = Rect(root, "Items");
    At(*items, Spot::Top, {0.0F, -420.0F}, {PageSize.x, RewardTileSize.y});
    page->_itemsParent = items;
    page->_itemsLayout = items->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    page->_itemsLayout->SetSpacing(5.0F);
    for (int i = 0; i < 4; ++i) {
        page->_items.emplace_back(LiveOps::Card<SW::MaterialItemComponentBehaviour>(*items->SceneObject(), LiveOps::MaterialTileKey,
                                                                                     "Item" + std::to_string(i)));
        RectOf(page->_items.back().Get()).SetSizeDelta(RewardTileSize);
    }
}

// The vehicle page: the pack's name on the title ribbon, the vehicle's picture with the preview
// button beside it, the vehicle's name, description and stat, and the pack's materials under them
// three to a row.
constexpr float VehicleLineHeight = 44.0F;
constexpr Engine::Vector2 GridTileSize{150.0F, 80.0F};
void BuildLocomotiveOffer(Engine::SceneObject& root) {
    auto* page = SpecialOfferPage<UI::LocomotiveOfferBehaviour>(root, "LocomotiveOffer");
    page->_headerText = PageTitle(root, "TitleRibbon", "HeaderText").Title;
    page->_rawImage = Rect(root, "Vehicle")->SceneObject()->AddComponent<Engine::RawImage>();
    At(page->_rawImage, Spot::Top, {0.0F, -200.0F}, {320.0F, 150.0F});
    StandInFace(*page->_rawImage);
    page->_previewButton = Touchable(KitButton(root, "PreviewButton"));
    At(page->_previewButton, Spot::TopRight, {-16.0F, -200.0F}, {120.0F, 56.0F});
    Localized(page->_previewButton->Text.Get(), "GUI520");
    Stretch(page->_previewButton->Text, {.Left = 6.0F, .Right = 6.0F});
    Engine::UIRect* statsHolder = Rect(root, "LocomotiveStatsHolder");
    At(*statsHolder, Spot::Top, {0.0F, -360.0F}, {560.0F, 3.0F * VehicleLineHeight});
    page->_locomotiveStatsHolder = statsHolder;
    auto* panel = statsHolder->SceneObject()->AddComponent<UI::SpecialOfferItemStatsPanelBehaviour>();
    // The name over its description, then the stat's icon and figure.
    panel->_item = KitComponent(*statsHolder->SceneObject(), "Item", 1);
    At(panel->_item, Spot::Top, {0.0F, 0.0F}, {560.0F, 2.0F * VehicleLineHeight});
    Band(panel->_item->Text, {.Height = VehicleLineHeight});
    FitToRect(Centre(*panel->_item->Text));
    const auto& description = panel->_item->SubComponents.front();
    Band(description.MainHolder, {.Height = VehicleLineHeight, .AtBottom = true});
    Stretch(description.Text);
    FitToRect(Centre(*description.Text));
    auto* stat = KitComponent(*statsHolder->SceneObject(), "Stat0");
    At(stat, Spot::Bottom, {0.0F, 0.0F}, {560.0F, VehicleLineHeight});
    stat->Image = Image(*stat->SceneObject(), "Stat0Icon");
    RectOf(stat->Image.Get()).SetSizeDelta({40.0F, 40.0F});
    stat->Text->Transform()->SetAsLastSibling();
    RectOf(stat->Text.Get()).SetSizeDelta({200.0F, VehicleLineHeight});
    stat->Layout = stat->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    panel->_stats.emplace_back(stat);
    page->_locomotiveStatsPanel = panel;
    page->_containsTextRT = Rect(root, "ContainsText");
    At(page->_containsTextRT, Spot::Top, {0.0F, -500.0F}, {560.0F, 10.0F});
    Engine::UIRect* gridParent = Rect(root, "ItemsGridLayoutParent");
    At(*gridParent, Spot::Top, {0.0F, -510.0F}, {560.0F, 2.0F * GridTileSize.y + 10.0F});
    page->_itemsGridLayoutParent = gridParent;
    auto* grid = gridParent->SceneObject()->AddComponent<UI::ItemsGridLayoutBehaviour>();
    Engine::UIRect* rows = Rect(*gridParent->SceneObject(), "Rows");
    Stretch(*rows);
    grid->_parentLayout = rows->SceneObject()->AddComponent<UX::UXLibVerticalLayout>();
    grid->_parentLayout->SetChildAlignment(UX::TextAnchor::UpperCenter);
    grid->_parentLayout->SetSpacing(10.0F);
    Engine::UIRect* rowRect = Rect(*gridParent->SceneObject(), "RowTemplate", {560.0F, GridTileSize.y});
    auto* row = rowRect->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    row->SetSpacing(10.0F);
    row->SceneObject()->SetActive(false);
    grid->_rowTemplate = row;
    auto* tile = LiveOps::Card<SW::MaterialItemComponentBehaviour>(*gridParent->SceneObject(), LiveOps::MaterialTileKey, "TileTemplate");
    RectOf(tile).SetSizeDelta(GridTileSize);
    tile->SceneObject()->SetActive(false);
    grid->_materialItemTemplate = tile;
    page->_itemsGridLayoutBehaviour = grid;
    page->_tooltipRT = Rect(root, "Tooltip");
    page->_tooltipMainHolder = Rect(root, "TooltipMainHolder");
}

// The carousel of pages with its indicators, the two page templates, the pages' shared animation
// link and the close button.
void BuildSpecialOffers(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::SpecialOffersPopupBehaviour>(root, "special_offers");
    auto* pages = Carousel(root, 4);
    popup._pagesManager = pages;
    popup._specialOfferAnimations.GraphController = SharedAnimations(root, "SpecialOfferAnimations");
    popup._mixItemsOfferTemplate = ShippedTemplate<UI::MixItemsOfferBehaviour>(MixItemsOfferPath);
    popup._locomotiveOfferTemplate = ShippedTemplate<UI::LocomotiveOfferBehaviour>(LocomotiveOfferPath);
    CloseButton(root, popup);
}

} // namespace

void RegisterShopPopupTemplates(const std::string& folder) {
    // The page first: the popup's template instantiates it.
    Engine::UITemplates::RegisterAsset(PiggyBankItemPath, Laid(&BuildPiggyBank));
    RegisterPopups(folder, {
        {"piggy_banks", &BuildPiggyBanks},
    });
    Engine::UITemplates::RegisterAsset(MixItemsOfferPath, Laid(&BuildMixItemsOffer));
    Engine::UITemplates::RegisterAsset(LocomotiveOfferPath, Laid(&BuildLocomotiveOffer));
    RegisterPopups(folder, {
        {"special_offers", &BuildSpecialOffers},
        {"payment_failed", &BuildPaymentFailed},
        {"purchase_unavailable", &BuildPurchaseUnavailable},
    });
    RegisterMarketPopupTemplates(folder);
    RegisterRegularOfferShopPopupTemplates(folder);
    RegisterWagonShopDetailPopupTemplates(folder);
}

} // namespace Content::Templates::Popups
