#include "Content/Templates/Popups/ShopPopupTemplates.h"

#include <memory>
#include <string>
#include <utility>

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

// The message on the shared panel with its try-again button, and the close button.
void BuildPaymentFailed(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::PaymentFailedPopupBehaviour>(root, "payment_failed");
    popup._modularComponent = Panel(root, 1, 1);
    Localized(popup._modularComponent->Buttons.front()->Text.Get(), TryAgainKey);
    CloseButton(root, popup);
}

void BuildPurchaseUnavailable(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::PurchaseUnavailablePopupBehaviour>(root, "purchase_unavailable");
    popup._modularComponent = Panel(root, 1, 1);
    Localized(popup._modularComponent->Buttons.front()->Text.Get(), TryAgainKey);
    CloseButton(root, popup);
}

namespace UX = Quarrowe::Common::UxLibrary;
namespace SW = Game::Presentation::SharedWidgets;
using Engine::UIGraph::Execution;

// A milestone reward "<name>" with its tooltip "<name>Tooltip" and the tooltip's two texts.
UI::PiggyBankMilestoneRewardBehaviour* MilestoneReward(Engine::SceneObject& parent, const std::string& name) {
    auto* reward = KitComponent<UI::PiggyBankMilestoneRewardBehaviour>(parent, name);
    reward->Image = Image(*reward->SceneObject(), name + "Image");
    Engine::UIRect* tooltip = Rect(*reward->SceneObject(), name + "Tooltip");
    reward->_tooltipRT = tooltip;
    reward->_topText = Text(*tooltip->SceneObject(), "TopText");
    reward->_bottomText = Text(*tooltip->SceneObject(), "BottomText");
    tooltip->SceneObject()->SetActive(false);
    return reward;
}

// The kit component where it stands, given the face a finger presses (its kit takes taps).
template <class T>
T* Touchable(T* component) {
    component->SceneObject()->template AddComponent<Engine::Image>();
    return component;
}

// One piggy bank page, 600 wide: background, timer, progress with its two texts, the reward, the
// purchase button, the two milestone rewards, the holders the graph moves, the ribbon and the four
// states. Its own animation link marks it as a page that animates.
void BuildPiggyBank(Engine::SceneObject& root) {
    root.SetName("PiggyBank");
    if (auto* rect = dynamic_cast<Engine::UIRect*>(root.Transform())) rect->SetSizeDelta({600.0F, 800.0F});
    auto* page = root.AddComponent<UI::PiggyBankBehaviour>();
    page->_animations.GraphController = root.AddComponent<Engine::UIGraph::GraphController>();
    page->_activateEventName = "OnActivate";
    page->_deactivateEventName = "OnDeactivate";
    page->_backgroundImage = Image(root, "BackgroundImage");
    page->_headerRibbonRT = Rect(root, "HeaderRibbon");
    page->_timer = Touchable(KitComponent(root, "Timer"));
    At(page->_timer, Spot::Top, {0.0F, -60.0F}, {260.0F, 60.0F});
    page->_progressBar = Bar(root, "ProgressBar");
    page->_taskProgressText = Text(root, "TaskProgressText");
    page->_taskDescriptionText = Text(root, "TaskDescriptionText");
    // The reward over the purchase button in the middle of the foot, the two milestone rewards
    // side by side at its right.
    Engine::UIRect* bottomCenter = Rect(root, "BottomCenterHolder");
    At(*bottomCenter, Spot::Bottom, {-100.0F, 20.0F}, {300.0F, 260.0F});
    page->_bottomCenterHolder = bottomCenter;
    page->_reward = Touchable(KitComponent(*bottomCenter->SceneObject(), "Reward"));
    At(page->_reward, Spot::Top, {0.0F, 0.0F}, {160.0F, 120.0F});
    page->_purchaseButton = Touchable(KitButton(*bottomCenter->SceneObject(), "PurchaseButton"));
    At(page->_purchaseButton, Spot::Bottom, {0.0F, 0.0F}, {260.0F, 100.0F});
    Engine::UIRect* bottomRight = Rect(root, "BottomRightHolder");
    At(*bottomRight, Spot::BottomRight, {0.0F, 20.0F}, {200.0F, 260.0F});
    page->_bottomRightHolder = bottomRight;
    page->_milestoneReward01 = Touchable(MilestoneReward(*bottomRight->SceneObject(), "MilestoneReward01"));
    At(page->_milestoneReward01, Spot::TopLeft, {0.0F, 0.0F}, {95.0F, 120.0F});
    page->_milestoneReward02 = Touchable(MilestoneReward(*bottomRight->SceneObject(), "MilestoneReward02"));
    At(page->_milestoneReward02, Spot::TopRight, {0.0F, 0.0F}, {95.0F, 120.0F});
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

// A carousel of pages ("Pages") with its page indicators, one point a page, and its sliding graph.
UX::UXLibPagesManager* Carousel(Engine::SceneObject& root, int pageCount) {
    Engine::SceneObject& carousel = *Rect(root, "Pages", {600.0F, 800.0F})->SceneObject();
    // One page shows at a time: the others are clipped away beside it.
    carousel.AddComponent<Engine::RectMask2D>();
    auto* pages = carousel.AddComponent<UX::UXLibPagesManager>();
    Engine::UIRect* content = Rect(carousel, "Content", {2400.0F, 800.0F});
    pages->_contentHolder = content;
    pages->_contentLayout = content->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    Engine::UIRect* indicator = Rect(root, "PageIndicators");
    auto* indicators = indicator->SceneObject()->AddComponent<UX::UXLibPageIndicatorsManager>();
    indicators->_indicator = Rect(*indicator->SceneObject(), "Indicator");
    for (int i = 0; i < pageCount; ++i)
        indicators->_indicatorPoints.emplace_back(Image(*indicator->SceneObject(), "Point" + std::to_string(i)));
    indicators->_layout = indicator->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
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

// A special-offer page's parts every kind shares: background, purchase button, timer, attention
// mark, developer texts, the badge with its number and caption, the badge and page states, and its
// own animation link, which marks it as a page that animates.
template <class TPage>
TPage* SpecialOfferPage(Engine::SceneObject& root, const std::string& name) {
    root.SetName(name);
    if (auto* rect = dynamic_cast<Engine::UIRect*>(root.Transform())) rect->SetSizeDelta({600.0F, 800.0F});
    auto* page = root.AddComponent<TPage>();
    page->_animations.GraphController = root.AddComponent<Engine::UIGraph::GraphController>();
    page->_activateEventName = "OnActivate";
    page->_deactivateEventName = "OnDeactivate";
    page->_backgroundImage = Image(root, "BackgroundImage");
    // At the page's foot, clear of the pictures and tiles above it, with the face a finger presses.
    page->_purchaseButton = Pressable(KitButton(root, "PurchaseButton"), {0.0F, -320.0F}, {300.0F, 100.0F});
    page->_timer = Touchable(KitComponent(root, "Timer"));
    // The time left is re-aligned each second.
    page->_timer->Layout = page->_timer->SceneObject()->template AddComponent<UX::UXLibHorizontalLayout>();
    page->_notification = Rect(root, "Notification")->SceneObject()->AddComponent<Game::Presentation::SharedWidgets::GameNotificationBehaviour>();
    page->_debugText = Text(root, "DebugText");
    page->_debugLocoPackId = Text(root, "DebugLocoPackId");
    page->_badgeHolder = Touchable(KitComponent(root, "Badge", 2));
    page->_badgeStateManager = States(root, "BadgeStates", {page->_deactivatedState, "badge_gold"});
    page->_stateManager = States(root, "States", {page->_activeState, page->_expiredState});
    return page;
}

// The mixed page: the pack's name over four reward tiles and the character's picture.
void BuildMixItemsOffer(Engine::SceneObject& root) {
    auto* page = SpecialOfferPage<UI::MixItemsOfferBehaviour>(root, "MixItemsOffer");
    page->_offerNameText = Text(root, "OfferNameText");
    Engine::UIRect* items = Rect(root, "Items", {600.0F, 200.0F});
    page->_itemsParent = items;
    page->_itemsLayout = items->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    for (int i = 0; i < 4; ++i)
        page->_items.emplace_back(LiveOps::Card<SW::MaterialItemComponentBehaviour>(*items->SceneObject(), LiveOps::MaterialTileKey,
                                                                                     "Item" + std::to_string(i)));
    page->_rawImage = Rect(root, "Character")->SceneObject()->AddComponent<Engine::RawImage>();
    At(page->_rawImage, Spot::Top, {0.0F, -100.0F}, {300.0F, 160.0F});
}

// The vehicle page: header, the vehicle's name, description and stat, the preview button, the
// pack's materials three to a row and the vehicle's picture.
void BuildLocomotiveOffer(Engine::SceneObject& root) {
    auto* page = SpecialOfferPage<UI::LocomotiveOfferBehaviour>(root, "LocomotiveOffer");
    page->_headerText = Text(root, "HeaderText");
    Engine::UIRect* statsHolder = Rect(root, "LocomotiveStatsHolder");
    page->_locomotiveStatsHolder = statsHolder;
    auto* panel = statsHolder->SceneObject()->AddComponent<UI::SpecialOfferItemStatsPanelBehaviour>();
    panel->_item = KitComponent(*statsHolder->SceneObject(), "Item", 1);
    auto* stat = KitComponent(*statsHolder->SceneObject(), "Stat0");
    stat->Image = Image(*stat->SceneObject(), "Stat0Icon");
    stat->Layout = stat->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    panel->_stats.emplace_back(stat);
    page->_locomotiveStatsPanel = panel;
    page->_previewButton = KitButton(root, "PreviewButton");
    Engine::UIRect* gridParent = Rect(root, "ItemsGridLayoutParent");
    page->_itemsGridLayoutParent = gridParent;
    auto* grid = gridParent->SceneObject()->AddComponent<UI::ItemsGridLayoutBehaviour>();
    grid->_parentLayout = Rect(*gridParent->SceneObject(), "Rows")->SceneObject()->AddComponent<UX::UXLibVerticalLayout>();
    auto* row = Rect(*gridParent->SceneObject(), "RowTemplate")->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    row->SceneObject()->SetActive(false);
    grid->_rowTemplate = row;
    auto* tile = LiveOps::Card<SW::MaterialItemComponentBehaviour>(*gridParent->SceneObject(), LiveOps::MaterialTileKey, "TileTemplate");
    tile->SceneObject()->SetActive(false);
    grid->_materialItemTemplate = tile;
    page->_itemsGridLayoutBehaviour = grid;
    page->_rawImage = Rect(root, "Vehicle")->SceneObject()->AddComponent<Engine::RawImage>();
    page->_containsTextRT = Rect(root, "ContainsText");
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
