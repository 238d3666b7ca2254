// The HUD's bars and material panel in the running game, booted against the test backend: the
// warehouse bar, the city's population bar and the universal panel show the player's models, and
// each waits for the flight of what it shows before it counts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystem.h"
#include "Scripts/Game/Model/City/CityModel.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/CollectManager.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PopulationInfoTooltipBehaviour.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDButtons.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDMaterialsManager.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDPopulationProgress.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDUniversalPanelManager.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDWarehouseCollectBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/RegularOfferShop/RegularOfferShopPopupParameters.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Content {
namespace {

using Game::Model::Identifiers::MaterialId;
using Game::Model::Warehouse::MaterialIds;
using Game::Model::Warehouse::WarehouseModel;
namespace Hud = Game::Presentation::UI::HUD;

// Each test boots the game, finds a live HUD component in it, changes the player's models or
// starts a flight, and then compares what the component shows with the model. Boot comes first in
// every test, because the helpers reach the warehouse and the collect manager through the running
// game's presentation context. A started flight can hold a number back, so the tests read the
// shown value once while it is under way and again after LandFlights has played it out.
class HudBarsTest : public Testing::BootedGameTest {
protected:
    void Boot() {
        BootToGame();
        // A fatal assertion inside BootToGame returns from that function alone, so without this
        // check the frames below would run on a game that did not boot.
        if (HasFatalFailure()) return;
        // The HUD shows itself a moment after the game scenes load.
        for (int second = 0; second < 3; ++second) RunFrame(1.0);
    }
    // Returned by reference: an Add in a test changes the game's own warehouse, not a copy.
    WarehouseModel& Warehouse() { return Presentation().Services().GameModel->Require<WarehouseModel>(); }
    Game::Presentation::Managers::CollectManager& Collects() { return *Presentation().CollectManager(); }
    // Frames of a tenth of a second until every flight has landed.
    bool LandFlights() {
        // Asks about flights of any material, not one in particular. The limit is 50 frames of
        // 0.1, five seconds of game time, and callers assert the result so that a flight that
        // never lands fails the test.
        return PlayUntil([this] { return !Collects().IsCollectInProgress(); }, 50, 0.1);
    }
    // Expected texts go through the game's own formatter, so the comparisons test which amount is
    // shown, not how its digits are grouped.
    static std::string Grouped(int amount) { return Utils::NumberExtensions::ToCV3Format(amount); }
};

TEST_F(HudBarsTest, TheWarehouseBarShowsTheResourcesHeldAndItsFullLookAtTheCapacity) {
    Boot();
    auto* warehouseBar = Find<Hud::HUDWarehouseCollectBehaviour>();
    ASSERT_NE(warehouseBar, nullptr) << "the HUD has no warehouse bar";
    auto* bar = warehouseBar->_progressBar.Get();
    ASSERT_NE(bar, nullptr);
    WarehouseModel& warehouse = Warehouse();
    EXPECT_EQ(bar->InternalData().currentValue, warehouse.Occupancy());
    EXPECT_EQ(bar->InternalData().maxValue, warehouse.Capacity());
    const MaterialId coal("coal");
    struct Case {
        int belowCapacity;
        bool full;
    };
    // The cases build on each other in one warehouse: the first fills it to one below capacity,
    // the second adds the last unit. The order matters, since the second leaves no room for the
    // first.
    for (const Case c : {Case{1, false}, Case{0, true}}) {
        SCOPED_TRACE(c.belowCapacity);
        // With a capacity of 100 and 20 held, the first case adds 100 - 1 - 20 = 79 and the second
        // 100 - 0 - 99 = 1. The starting stock must leave at least two units free, or the
        // assertion below stops the test.
        const int add = warehouse.Capacity() - c.belowCapacity - warehouse.Occupancy();
        ASSERT_GT(add, 0);
        warehouse.Add(coal, add);
        RunFrame();
        // Makes sure the whole amount was taken in before the bar is judged by it.
        ASSERT_EQ(warehouse.Occupancy(), warehouse.Capacity() - c.belowCapacity);
        EXPECT_EQ(bar->InternalData().currentValue, warehouse.Occupancy());
        EXPECT_EQ(bar->SubComponents.front().MainHolder->SceneObject()->ActiveSelf(), c.full);
        EXPECT_EQ(bar->Image->SceneObject()->ActiveSelf(), !c.full) << "the fill gives way to the full look";
    }
}

TEST_F(HudBarsTest, TheWarehouseBarStandsStillWhileAnyFlightIsOnItsWay) {
    Boot();
    auto* warehouseBar = Find<Hud::HUDWarehouseCollectBehaviour>();
    ASSERT_NE(warehouseBar, nullptr);
    auto* bar = warehouseBar->_progressBar.Get();
    const int before = bar->InternalData().currentValue;
    // Gems fly while coal is added, so the bar is shown to wait for a flight of a different
    // material too.
    Collects().Play(MaterialIds::Gems, bar->Transform(), nullptr, 3, 0.0F);
    ASSERT_TRUE(Collects().IsCollectInProgress());
    Warehouse().Add(MaterialId("coal"), 3);
    // One short frame gives the bar its chance to update while the gems are still on their way.
    RunFrame(0.01);
    EXPECT_EQ(bar->InternalData().currentValue, before) << "the gems are still flying";
    ASSERT_TRUE(LandFlights());
    EXPECT_EQ(bar->InternalData().currentValue, Warehouse().Occupancy());
    // Only the three coal count here: the flight of three gems adds nothing to the bar's number.
    EXPECT_EQ(bar->InternalData().currentValue, before + 3);
}

// A popup fills the panel with a currency: its slot shows the amount, a reward of it flies into
// that slot, and only its own flight holds its number (money counts on meanwhile).
TEST_F(HudBarsTest, TheUniversalPanelShowsItsCurrencyAndWaitsForThatCurrencysFlightOnly) {
    Boot();
    auto* panel = Find<Hud::HUDUniversalPanelManager>();
    auto* materials = Find<Hud::HUDMaterialsManager>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(materials, nullptr);
    const MaterialId coin("event_coin");
    // Has to come before the strategy is looked up, as this call is what gives the coin its slot.
    // As the only currency asked for, it takes the first one.
    Presentation().HUDManager()->SetUniversalPanel({coin});
    Hud::HUDNumericButtonStrategy* strategy = panel->StrategyOf(coin);
    ASSERT_NE(strategy, nullptr);
    Hud::UXLibButton* slot = strategy->Button();
    ASSERT_EQ(slot, panel->MaterialButtons.front().Get());
    EXPECT_TRUE(slot->SceneObject()->ActiveSelf());
    WarehouseModel& warehouse = Warehouse();
    EXPECT_EQ(slot->Text->Text(), Grouped(warehouse.GetAmount(coin)));

    Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig* config = nullptr;
    ASSERT_TRUE(panel->TryGetCollectSystemConfig(coin, config));
    EXPECT_EQ(config, panel->MaterialCollectConfigs.front().Get());
    // Starts out non-null, so the null check below proves that a failed lookup clears the pointer.
    Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig* none = config;
    EXPECT_FALSE(panel->TryGetCollectSystemConfig(MaterialIds::Money, none));
    EXPECT_EQ(none, nullptr);

    // The coin flies into its slot, through the slot's configuration.
    Engine::UIGraph::GraphSystem::StartRecording();
    // Recording is on for this call alone, so the event found below was sent while the flight was
    // being started.
    Collects().Play(coin, slot->Transform(), nullptr, 5, 0.0F);
    Engine::UIGraph::GraphSystem::StopRecording();
    const Engine::UIGraph::RecordedGraphEvent* play = nullptr;
    for (const auto& recorded : Engine::UIGraph::GraphSystem::Recorded()) {
        if (recorded.EventName == "OnPlayCollectAnim") play = &recorded;
    }
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->Data.GetAttribute<Engine::Ref<Engine::Transform>>(
                  Quarrowe::Common::UxLibrary::UXLibCollectSystem::ATTR_TARGET_OBJECT)
                  .Get(),
              slot->Transform());

    // Read after the flight has started but before the coins are added, because the flight and the
    // change of the amount are separate steps.
    const std::string coinsShown = slot->Text->Text();
    warehouse.Add(coin, 5);
    RunFrame(0.01);
    EXPECT_EQ(slot->Text->Text(), coinsShown) << "the coins are still flying";
    // Added while the coins are still in the air, to show that their flight holds back no other
    // counter.
    warehouse.Add(MaterialIds::Money, 100);
    RunFrame(0.01);
    EXPECT_EQ(materials->StrategyOf(MaterialIds::Money)->Button()->Text->Text(),
              Grouped(warehouse.GetAmount(MaterialIds::Money)))
        << "no money flies: its counter counts on";
    ASSERT_TRUE(LandFlights());
    EXPECT_EQ(slot->Text->Text(), Grouped(warehouse.GetAmount(coin)));
}

TEST_F(HudBarsTest, TheRegularShopButtonOpensTheVehicleShopOnItsLocomotivesWhileInteractable) {
    Boot();
    auto* shop = Find<Hud::HUDRegularShopButton>();
    ASSERT_NE(shop, nullptr) << "the HUD has no vehicle shop button";
    Hud::UXLibButton* button = shop->ImageButton.Get();
    ASSERT_NE(button, nullptr);
    using Parameters = Game::Presentation::UI::Popups::RegularOfferShopPopupParameters;
    // The refused click comes first, while no shop request has been made. The count of exactly one
    // after the second click then belongs to that click alone.
    button->SetInteractable(false);
    button->Button->Click();
    EXPECT_TRUE(popups->OpenedWith<Parameters>().empty());
    button->SetInteractable(true);
    button->Button->Click();
    const auto opened = popups->OpenedWith<Parameters>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().OfferTypeEnum, ::Definitions::RegularContentOfferTypeEnum::locomotive);
}

// The test data's milestones run 0-100, 100-200 and 201-500.
TEST_F(HudBarsTest, ThePopulationBarShowsThePopulationWithinItsMilestoneAndATapOpensItsTooltip) {
    Boot();
    WaitForHud();
    auto* population = Find<Hud::HUDPopulationProgress>();
    ASSERT_NE(population, nullptr) << "the HUD has no population bar";
    auto* bar = population->_progressBar.Get();
    ASSERT_NE(bar, nullptr);
    auto& city = Presentation().Services().GameModel->Require<Game::Model::City::CityModel>();
    struct Case {
        int population;
        int current;
        int max;
        const char* label;
    };
    // 150 lies in 100-200, so the bar holds 150 - 100 = 50 of 200 - 100 = 100, while the label
    // keeps the absolute numbers. For 700 the last milestone, 201-500, still applies: 700 - 201 =
    // 499 of 500 - 201 = 299, so the current value is not cut to the maximum.
    for (const Case c : {Case{150, 50, 100, "150 / 200"},
                         // Past the last milestone: a full bar, the last end after the slash.
                         Case{700, 499, 299, "700 / 500"}}) {
        SCOPED_TRACE(c.population);
        city.CityMapSessionData().Population = c.population;
        // The bar is read right after this with no frame in between, so it has to refresh while
        // the event is being handled.
        Presentation().EventAggregator()->Trigger(Game::Model::City::CityEvents::CityPopulationChangedEvent{});
        EXPECT_EQ(bar->InternalData().currentValue, c.current);
        EXPECT_EQ(bar->InternalData().maxValue, c.max);
        EXPECT_EQ(bar->SubComponents.at(Hud::HUDPopulationProgress::LabelSubComponent).Text->Text(), c.label);
    }

    // A tap, interactable or not, opens the population tooltip (the bar shows in the city).
    ShowCityHud();
    // Unlike the shop button, which ignores a click in this state, the bar must still react.
    bar->SetInteractable(false);
    bar->Button->Click();
    RunFrame();
    auto* tooltip = Find<Game::Presentation::SharedWidgets::PopulationInfoTooltipBehaviour>();
    ASSERT_NE(tooltip, nullptr);
    // Being found is not enough: the tooltip and all its parents have to be active for it to be on
    // show.
    EXPECT_TRUE(tooltip->SceneObject()->ActiveInHierarchy());
}

} // namespace
} // namespace Content
