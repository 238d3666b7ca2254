#include "Content/Templates/Popups/ShopPopupTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Resources.h"
#include "Engine/UITemplates.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Pages/UXLibPageIndicatorsManager.h"
#include "Quarrowe.Common.UxLibrary/Pages/UXLibPagesManager.h"
#include "Scripts/Game/Presentation/UI/Popups/PiggyBanks/PiggyBanksPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPurchase/SmallPurchasePopups.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;

// The message on the shared panel with its try-again button, and the close button.
void BuildPaymentFailed(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::PaymentFailedPopupBehaviour>(root, "payment_failed");
    popup._modularComponent = Panel(root, 1, 1);
    CloseButton(root, popup);
}

void BuildPurchaseUnavailable(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::PurchaseUnavailablePopupBehaviour>(root, "purchase_unavailable");
    popup._modularComponent = Panel(root, 1, 1);
    CloseButton(root, popup);
}

namespace UX = Quarrowe::Common::UxLibrary;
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
    page->_timer = KitComponent(root, "Timer");
    page->_progressBar = Bar(root, "ProgressBar");
    page->_taskProgressText = Text(root, "TaskProgressText");
    page->_taskDescriptionText = Text(root, "TaskDescriptionText");
    Engine::UIRect* bottomCenter = Rect(root, "BottomCenterHolder");
    page->_bottomCenterHolder = bottomCenter;
    page->_reward = KitComponent(*bottomCenter->SceneObject(), "Reward");
    page->_purchaseButton = KitButton(*bottomCenter->SceneObject(), "PurchaseButton");
    Engine::UIRect* bottomRight = Rect(root, "BottomRightHolder");
    page->_bottomRightHolder = bottomRight;
    page->_milestoneReward01 = MilestoneReward(*bottomRight->SceneObject(), "MilestoneReward01");
    page->_milestoneReward02 = MilestoneReward(*bottomRight->SceneObject(), "MilestoneReward02");
    page->_stateManager = States(root, "States", {page->_offerLockedState, page->_offerUnlockedState,
                                                   page->_offerMaxRewardState, page->_offerLastChangeState});
}

// The carousel's graph: a show completes after its fade; a shift slides the content to its new
// place and completes when it is there; a shift past either end only wobbles.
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

std::unique_ptr<Engine::UIGraph::Graph> CarouselGraph(Engine::UIRect* content) {
    auto graph = std::make_unique<Engine::UIGraph::Graph>();
    graph->On(UX::UXLibPagesManager::EVENT_NAME_SHOW, [](Execution& execution) {
        CompleteAfterAnimation(execution, UX::UXLibPagesManager::EVENT_NAME_COMPLETE_SHOW_PAGES);
    });
    const Engine::Ref<Engine::UIRect> moved(content);
    graph->On(UX::UXLibPagesManager::EVENT_NAME_SHIFT_PAGE, [moved](Execution& execution) {
        Engine::Vector2 to;
        if (auto* rect = moved.Get(); rect != nullptr && execution.Data() && execution.Data()->TryGetAttribute("shiftPos", to))
            rect->SetAnchoredPosition({to.x, rect->AnchoredPosition().y});
        CompleteAfterAnimation(execution, UX::UXLibPagesManager::EVENT_NAME_COMPLETE_SHIFT_PAGE);
    });
    graph->On(UX::UXLibPagesManager::EVENT_NAME_PLAY_IMPOSSIBLE_SHIFT, [](Execution& execution) {
        CompleteAfterAnimation(execution, UX::UXLibPagesManager::EVENT_NAME_COMPLETE_ANIMATION);
    });
    return graph;
}

// The carousel (its content in a row, four page indicators below), the pages' shared animation
// link, the page template and the close button.
void BuildPiggyBanks(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::PiggyBanksPopupBehaviour>(root, "piggy_banks");
    Engine::SceneObject& carousel = *Rect(root, "Pages", {600.0F, 800.0F})->SceneObject();
    auto* pages = carousel.AddComponent<UX::UXLibPagesManager>();
    Engine::UIRect* content = Rect(carousel, "Content", {2400.0F, 800.0F});
    pages->_contentHolder = content;
    pages->_contentLayout = content->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    Engine::UIRect* indicator = Rect(root, "PageIndicators");
    auto* indicators = indicator->SceneObject()->AddComponent<UX::UXLibPageIndicatorsManager>();
    indicators->_indicator = Rect(*indicator->SceneObject(), "Indicator");
    for (int i = 0; i < UI::PiggyBanksPopupBehaviour::PageCount; ++i)
        indicators->_indicatorPoints.emplace_back(Image(*indicator->SceneObject(), "Point" + std::to_string(i)));
    indicators->_layout = indicator->SceneObject()->AddComponent<UX::UXLibHorizontalLayout>();
    pages->_pageIndicatorsManager = indicators;
    pages->_arePageIndicators = true;
    auto* carouselGraph = carousel.AddComponent<Engine::UIGraph::GraphController>();
    carouselGraph->SetGraph(CarouselGraph(content));
    pages->_animations.GraphController = carouselGraph;
    popup._pagesManager = pages;
    auto* shared = Rect(root, "PiggyBankAnimations")->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
    shared->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    popup._piggyBankAnimations.GraphController = shared;
    popup._piggyBankTemplate = ShippedTemplate<UI::PiggyBankBehaviour>(PiggyBankItemPath);
    CloseButton(root, popup);
}

} // namespace

void RegisterShopPopupTemplates(const std::string& folder) {
    const auto add = [&folder](const std::string& id, Engine::Templates::TemplateBuilder builder) {
        Engine::Resources::RegisterTemplate(folder + "/" + id, std::move(builder));
    };
    // The page first: the popup's template instantiates it.
    Engine::UITemplates::RegisterAsset(PiggyBankItemPath, &BuildPiggyBank);
    add("piggy_banks", &BuildPiggyBanks);
    add("payment_failed", &BuildPaymentFailed);
    add("purchase_unavailable", &BuildPurchaseUnavailable);
    RegisterMarketPopupTemplates(folder);
    RegisterRegularOfferShopPopupTemplates(folder);
    RegisterWagonShopDetailPopupTemplates(folder);
}

} // namespace Content::Templates::Popups
