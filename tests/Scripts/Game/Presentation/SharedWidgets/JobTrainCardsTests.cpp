/*
 * Checks the cards that offer a train for a cargo job: one for a train ready to go, one for a
 * train under repair, one for a train on its way, and the card leading to the event shop. Begin
 * loads a locomotive and a job and fills the services; the test then builds a card, attaches its
 * parts and calls Init, which writes the texts. Stock, power and amount left have to be set before
 * Init. Later changes come from Select and Deselect, the clock or an event, and the results are
 * read from texts, tooltips, the clicked log, popups and recorded graph events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/RollingStock/RollingStockFixture.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/JobTrainCards.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupParameters.h"

namespace {

namespace Ids = Game::Model::Identifiers;
using namespace Game::Presentation::SharedWidgets;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using Quarrowe::Common::UxLibrary::UXLibButton;
using Engine::UIGraph::GraphSystem;
using Json = nlohmann::json;
using Strings = std::vector<std::string>;

// The road's cargo job (coal, wagon category "hopper"; the depot holds a large, a large and a
// medium advanced wagon of 30, 30 and 20 over basic wagons of 10) with the given amount left.
std::string JobBlock(int currentAmount) {
    // The total stays at 100 whatever is left, so an amount of 0 gives a job with nothing more to
    // send that is still in the model.
    return Json{{"Jobs",
                 {{{"DefinitionId", "job_coal_1"},
                   {"DurabilityCost", 3},
                   {"FuelCost", 7},
                   {"MaterialProgress",
                    {{"DefinitionId", "coal"}, {"TotalAmount", 100}, {"CurrentAmount", currentAmount}}}}}}}
        .dump();
}

class JobTrainCardsTest : public Game::Model::Testing::RollingStockTest {
protected:
    // Recording starts before a card exists, so SentEvents sees the first animation event too.
    void SetUp() override {
        RollingStockTest::SetUp();
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        GraphSystem::StartRecording();
    }
    // The recorder is static and shared by the tests. It is stopped and then emptied, or the
    // events of this test would appear in the next one's list.
    void TearDown() override {
        GraphSystem::StopRecording();
        GraphSystem::ClearRecorded();
        RollingStockTest::TearDown();
    }

    // One locomotive of the road's kind with that power and durability (of 10), the job with that
    // amount left, and the services the cards read.
    void Begin(int power, int currentAmount = 100, int durability = 10, const Json& onJob = Json::object()) {
        Json locomotive{{"DefinitionId", "loco_steam_1"},
                        {"Reference", "loco_ref_1"},
                        {"Level", 1},
                        {"Durability", durability},
                        {"Stats",
                         {{"Power", {{"Power", power}, {"Level", 1}}},
                          {"Durability", {{"Durability", 10}, {"Level", 1}}},
                          {"Speed", {{"Speed", 75}, {"Level", 1}}},
                          {"FuelEfficiency", {{"FuelEfficiency", 2}, {"Level", 1}}}}},
                        {"DurabilityRegeneratedAt", Iso(Start())},
                        {"Wagons", Json::array()},
                        {"WagonCapacity", 0},
                        {"ReassembleAvailable", false},
                        {"WagonsCount", 0},
                        {"EraDefinitionId", "era_1"},
                        {"WasSpedUp", false},
                        {"StatDefinitionId", "stat_era_1_1"}};
        // Keys in onJob are added or replace the ones above as a whole. Nested objects are not
        // merged, so passing Stats would drop the stats that are not repeated.
        locomotive.update(onJob);
        LoadRoad({{"locomotive", Json{{"Locomotives", {locomotive}}, {"UnassignedLocomotives", Json::array()}}.dump()},
                  {"job", JobBlock(currentAmount)}});
        // Plenty of coal by default, so stock does not limit a load. Tests about scarce stock
        // overwrite it after Begin and before they build the card.
        Economy().stock["coal"] = 1000;
        auto& services = presentation->Services();
        services.EventAggregator = context->EventAggregator();
        services.CommandProcessor = &context->CommandProcessor();
        services.Definitions = context->Definitions();
        services.GameModel = context;
        services.ServerTime = [this] { return now; };
        services.JobModel = &Jobs();
        services.LocomotiveModel = &Locomotives();
        services.WagonDepotModel = &Depot();
        services.TrainRouteModel = &Routes();
        services.NewPopups = &popups;
        // The cards are created under this object and play on its graph, which holds no nodes: the
        // tests look at the events sent to it, not at what a graph would do with them.
        holder = Engine::SceneObject::Create("Cards");
        graph = holder->AddComponent<Engine::UIGraph::GraphController>();
        graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
        animations.GraphController = Engine::Ref(graph);
    }

    template <class T>
    T* Add(const std::string& name) {
        return Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(holder->Transform()))->AddComponent<T>();
    }
    // Text and image sit on one object, so a test can read the text and its colour through the
    // same component.
    static UXLibBasicComponent* Basic(const std::string& name, Engine::Transform* parent) {
        auto* object = Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(parent));
        auto* component = object->AddComponent<UXLibBasicComponent>();
        component->Text = Engine::Ref(object->AddComponent<Engine::TextComponent>());
        component->Image = Engine::Ref(object->AddComponent<Engine::Image>());
        return component;
    }
    static UXLibButton* Button(const std::string& name, Engine::Transform* parent) {
        auto* object = Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(parent));
        auto* button = object->AddComponent<UXLibButton>();
        button->Button = Engine::Ref(object->AddComponent<Engine::Button>());
        auto* price = Engine::SceneObject::Create("Price", Engine::Ref<Engine::Transform>(object->Transform()));
        // The price is the first and only sub-component, and the Text helper for buttons relies on
        // that by reading index 0.
        button->SubComponents.push_back({"Price", {}, {}, Engine::Ref(price->AddComponent<Engine::TextComponent>())});
        return button;
    }
    static std::string Text(const Engine::Ref<UXLibBasicComponent>& component) { return component->Text->Text(); }
    static std::string Text(const Engine::Ref<UXLibButton>& button) { return button->SubComponents[0].Text->Text(); }

    // These are the parts the train cards have in common. It has to run before Init, which writes
    // the fuel and material texts into them.
    void FillBase(BaseJobTrainCardBehaviour& card) {
        Engine::Transform* under = card.SceneObject()->Transform();
        card._fuel = Engine::Ref(Basic("Fuel", under));
        card._material = Engine::Ref(Basic("Material", under));
        card._cardButton = Engine::Ref(Engine::SceneObject::Create("CardButton", Engine::Ref<Engine::Transform>(under))
                                           ->AddComponent<Engine::Button>());
    }

    // Builds a new card on each call, with the given number of advanced wagons planned. The texts
    // reflect stock and job as they are at this moment, so a test prepares those first.
    JobTrainAvailableCardBehaviour* AvailableCard(int advancedWagons) {
        auto* card = Add<JobTrainAvailableCardBehaviour>("Available");
        FillBase(*card);
        Engine::Transform* under = card->SceneObject()->Transform();
        card->_wagonsDefault = Engine::Ref(Basic("Default", under));
        card->_wagonsAdvanced = Engine::Ref(Basic("Advanced", under));
        card->_durabilityStatus = Engine::Ref(Basic("Durability", under));
        card->_sendButton = Engine::Ref(Button("Send", under));
        card->_editWagonButton = Engine::Ref(Engine::SceneObject::Create("Edit", Engine::Ref<Engine::Transform>(under))
                                                 ->AddComponent<Engine::Button>());
        // Each tooltip is handed over twice: as an object, which is switched on and off, and as a
        // component, which carries the text.
        auto* capacity = Basic("CapacityTooltip", under);
        card->_trainCapacityTooltip = Engine::Ref(capacity->SceneObject());
        card->_trainCapacityTooltipComponent = Engine::Ref(capacity);
        auto* notEnough = Basic("NotEnoughTooltip", under);
        card->_notEnoughMaterialTooltip = Engine::Ref(notEnough->SceneObject());
        card->_notEnoughMaterialTooltipComponent = Engine::Ref(notEnough);
        // The callbacks write to one log, in which a tap is the bare reference and the others
        // start with "edit" or "send". An edit without a wagon count would be logged as -1, so it
        // cannot be mistaken for a plan of 0.
        card->Init(Loco(), std::nullopt, Ids::JobId("job_coal_1"), Ids::WagonCategoryId("hopper"), advancedWagons,
                   &animations, [this](const Ids::LocomotiveReferenceId& reference) { clicked.push_back(reference.Id()); },
                   nullptr,
                   [this](const auto& locomotive, std::optional<std::int32_t> count) {
                       clicked.push_back("edit " + locomotive.Reference.Id() + " " + std::to_string(count.value_or(-1)));
                   },
                   [this](const Ids::LocomotiveReferenceId& reference) { clicked.push_back("send " + reference.Id()); },
                   nullptr);
        return card;
    }

    bool Shown(const Engine::Ref<Engine::SceneObject>& object) const { return object->ActiveSelf(); }
    // The recorder also keeps events of other kinds; just the sent ones are taken, in their order,
    // so playing an animation twice would show as two names.
    Strings SentEvents() const {
        Strings names;
        for (const auto& record : GraphSystem::Recorded()) {
            if (record.Direction == Engine::UIGraph::RecordedGraphEvent::Kind::Sent) names.push_back(record.EventName);
        }
        return names;
    }

    Game::Presentation::PresentationContext* presentation = nullptr;
    Quarrowe::Common::Popups::RecordingPopupManager popups;
    Engine::SceneObject* holder = nullptr;
    Engine::UIGraph::GraphController* graph = nullptr;
    // Cards get the address of this member in Init, so it has to live as long as the fixture and
    // not as a local of a helper.
    Quarrowe::Common::UxLibrary::UXLibAnimations animations;
    Strings clicked;
};

// Power is the number of wagons the locomotive can pull: with 10 of them and 3 planned as
// advanced, 7 remain for the default ones. The durability text is checked after half a second
// because it is written on the tick, not by Init.
TEST_F(JobTrainCardsTest, AnAvailableCardSplitsThePowerIntoDefaultAndPlannedAdvancedWagons) {
    Begin(10);
    JobTrainAvailableCardBehaviour* card = AvailableCard(3);
    EXPECT_EQ(Text(card->_wagonsDefault), "7");
    EXPECT_EQ(Text(card->_wagonsAdvanced), "3");
    EXPECT_EQ(card->_fuel->Text->Text().front(), '-') << "a fuel cost is shown as spent";
    Advance(System::TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(Text(card->_durabilityStatus), "10/10") << "refreshed at the next tick";
    EXPECT_FALSE(Shown(card->_trainCapacityTooltip));
    EXPECT_FALSE(Shown(card->_notEnoughMaterialTooltip));
}

TEST_F(JobTrainCardsTest, StockBelowTheLoadShowsTheStockInTheWarningColourAndOnlyTheNotEnoughTooltip) {
    // Power 4 with two advanced wagons carries 30 + 30 + 2 x 10 = 80 of the 50 still to move.
    Begin(4, 50);
    Economy().stock["coal"] = 30;
    JobTrainAvailableCardBehaviour* card = AvailableCard(2);
    // The stock of 30 is below both the load of 80 and the 50 still needed, so the card shows what
    // there is.
    EXPECT_EQ(Text(card->_material), "-30");
    EXPECT_EQ(card->_material->Text->Color(), Engine::Color32(Game::Presentation::Colors::Warning));
    EXPECT_TRUE(card->NotEnoughMaterialTooltipVisible());
    EXPECT_FALSE(Shown(card->_notEnoughMaterialTooltip)) << "tooltips show only on the selected card";
    // The condition was already true before this call; selecting the card is what makes the
    // tooltip appear. The load of 80 is below the best of 90 as well, yet the capacity tooltip
    // stays hidden, so the two are not shown together.
    card->Select("OnPlaySelectCard");
    EXPECT_TRUE(Shown(card->_notEnoughMaterialTooltip));
    EXPECT_FALSE(Shown(card->_trainCapacityTooltip));
    EXPECT_NE(Text(card->_notEnoughMaterialTooltipComponent).find("30"), std::string::npos);
    EXPECT_NE(Text(card->_notEnoughMaterialTooltipComponent).find("</color>/90"), std::string::npos)
        << "the stock highlighted, then the best load of all three advanced wagons";
    card->Deselect();
    EXPECT_FALSE(Shown(card->_notEnoughMaterialTooltip));
}

// The load is 30 + 30 + 20 + 10 = 90, and its sign turns to plus because nothing has to be taken
// from stock. For the same reason a stock of 0 gives no warning.
TEST_F(JobTrainCardsTest, AJobWithNothingLeftShowsTheLoadAsGainedAndNeverTheNotEnoughTooltip) {
    Begin(4, 0);
    Economy().stock["coal"] = 0;
    JobTrainAvailableCardBehaviour* card = AvailableCard(3);
    EXPECT_EQ(Text(card->_material), "+90");
    card->Select("OnPlaySelectCard");
    EXPECT_FALSE(card->NotEnoughMaterialTooltipVisible());
    EXPECT_FALSE(Shown(card->_notEnoughMaterialTooltip));
    EXPECT_FALSE(Shown(card->_trainCapacityTooltip)) << "all three advanced wagons planned: nothing better";
}

TEST_F(JobTrainCardsTest, TheCapacityTooltipShowsOnlyWhileTheSelectedLoadIsBelowTheBest) {
    using Case = std::tuple<int, bool>;
    // Power 4 and 100 to move: 3 advanced wagons carry 90 (the best), 1 carries 60.
    Begin(4);
    // With 3 planned the four wagons hold 30 + 30 + 20 + 10 = 90, which is the best, so there is
    // nothing to point out. With 1 they hold 30 + 3 x 10 = 60. The condition is known before the
    // selection, while the tooltip itself waits for it.
    for (const auto& [advanced, shown] : {Case{3, false}, Case{1, true}}) {
        SCOPED_TRACE(advanced);
        JobTrainAvailableCardBehaviour* card = AvailableCard(advanced);
        EXPECT_EQ(card->CapacityTooltipVisible(), shown);
        EXPECT_FALSE(Shown(card->_trainCapacityTooltip));
        card->Select("OnPlaySelectCard");
        EXPECT_EQ(Shown(card->_trainCapacityTooltip), shown);
        if (shown) {
            // The space at the end is part of the expected text.
            EXPECT_EQ(Text(card->_trainCapacityTooltipComponent), "60/90 ");
        }
    }
}

TEST_F(JobTrainCardsTest, ASelectedCardIgnoresTapsAndKeepsSendDisabledUntilTheAssetsAreLoaded) {
    Begin(4);
    JobTrainAvailableCardBehaviour* card = AvailableCard(3);
    // A tap reports the locomotive and does not select the card by itself; the test does that
    // below, as the owner of the cards would.
    card->_cardButton->OnClick().Invoke();
    EXPECT_EQ(clicked, (Strings{"loco_ref_1"}));
    card->Select("OnPlaySelectCard");
    card->_cardButton->OnClick().Invoke();
    EXPECT_EQ(clicked, (Strings{"loco_ref_1"})) << "a second tap on the selected card does nothing";
    EXPECT_FALSE(card->_sendButton->Interactable());
    card->_sendButton->OnClick();
    EXPECT_EQ(clicked, (Strings{"loco_ref_1"})) << "a disabled send button sends nothing";

    // The event is what releases the send button of a selected card. The edit button then reports
    // the 3 wagons planned when the card was built.
    context->EventAggregator()->Trigger(Game::Presentation::TrainBuilder::TrainBuilderEvents::OnTrainAssetsLoaded{});
    EXPECT_TRUE(card->_sendButton->Interactable());
    card->_sendButton->OnClick();
    card->_editWagonButton->OnClick().Invoke();
    EXPECT_EQ(clicked, (Strings{"loco_ref_1", "send loco_ref_1", "edit loco_ref_1 3"}));

    card->Deselect();
    // The button is still enabled from the first load, so it is switched off by hand. Otherwise a
    // card that kept listening after Deselect would look the same as one that did not.
    card->_sendButton->SetInteractable(false);
    context->EventAggregator()->Trigger(Game::Presentation::TrainBuilder::TrainBuilderEvents::OnTrainAssetsLoaded{});
    EXPECT_FALSE(card->_sendButton->Interactable()) << "a deselected card no longer listens";
}

// The repeated calls must add nothing: two selections and two deselections give one event each.
// The tooltip flag is set before the first Select, because it travels with the event as an
// attribute of the graph's data.
TEST_F(JobTrainCardsTest, SelectingPlaysOnTheStepsGraphOnceAndDeselectingPlaysTheDeselectEvent) {
    Begin(4);
    JobTrainAvailableCardBehaviour* card = AvailableCard(3);
    card->_animationBehaviour._isTooltip = true;
    card->Select("OnPlaySelectCard");
    card->Select("OnPlaySelectCard");
    card->Deselect();
    card->Deselect();
    EXPECT_EQ(SentEvents(), (Strings{"OnPlaySelectCard", "OnPlayDeselectCard"}));
    bool isTooltip = false;
    ASSERT_TRUE(animations.GraphData()->TryGetAttribute("isTooltip", isTooltip));
    EXPECT_TRUE(isTooltip);
}

TEST_F(JobTrainCardsTest, AMaintenanceCardCountsDownToTheJobsDurabilityAndOpensTheRepairItems) {
    // Durability 1 is below the 3 the job costs, which is what puts this train under repair.
    Begin(4, 100, 1);
    auto* card = Add<JobTrainInMaintenanceCardBehaviour>("Maintenance");
    FillBase(*card);
    Engine::Transform* under = card->SceneObject()->Transform();
    card->_inMaintenanceDurabilityStatus = Engine::Ref(Basic("Durability", under));
    card->_inMaintenanceSelectedTimer = Engine::Ref(Basic("Timer", under));
    card->_fixButton = Engine::Ref(Button("Fix", under));
    card->Init(Loco(), std::nullopt, Ids::JobId("job_coal_1"), Ids::WagonCategoryId("hopper"), 1, &animations,
               nullptr, nullptr, 3);
    // One advanced wagon of 30 and three basic ones of 10. The number has no sign, as the train
    // cannot leave yet and so takes nothing from stock.
    EXPECT_EQ(Text(card->_material), "60") << "the capacity with the planned wagons";
    // The waiting time is asked from the model, so the test does not depend on the regeneration
    // speed. It must be above 0, or the card's end time would equal now and prove nothing. The end
    // time is compared before the clock moves, since now changes with it.
    const auto seconds = Locomotives().GetTimeToRegenerateToDurability(Ids::LocomotiveReferenceId("loco_ref_1"), 3);
    ASSERT_GT(seconds, 0);
    EXPECT_EQ(card->TimeInMaintenance(), now + System::TimeSpan::FromSeconds(seconds));
    Advance(System::TimeSpan::FromSeconds(1));
    EXPECT_EQ(Text(card->_inMaintenanceDurabilityStatus), "1/10");
    EXPECT_FALSE(Text(card->_inMaintenanceSelectedTimer).empty());

    card->_fixButton->OnClick();
    const auto opened = popups.OpenedWith<Game::Presentation::Popups::DurabilityConsumablesPopupParameters>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].LocomotiveReferenceId.Id(), "loco_ref_1");
    EXPECT_FALSE(opened[0].PassengerTrainReferenceId.HasValue());
}

TEST_F(JobTrainCardsTest, AnInUseCardTimesTheWholeTripOfAFutureDepartureAndShowsNAWithoutARoute) {
    // The extra keys put the locomotive on the job with 40 coal aboard, which is the amount the
    // card shows.
    Begin(4, 100, 10,
          Json{{"JobDefinitionId", "job_coal_1"}, {"MaterialResourceAmount", {{"DefinitionId", "coal"}, {"Amount", 40}}}});
    auto* card = Add<JobTrainInUseCardBehaviour>("InUse");
    FillBase(*card);
    Engine::Transform* under = card->SceneObject()->Transform();
    card->_timer = Engine::Ref(Basic("Timer", under));
    card->_speedUpButton = Engine::Ref(Button("SpeedUp", under));
    card->_viewTrainButton = Engine::Ref(Button("View", under));
    card->Init(Loco(), std::nullopt, Ids::JobId("job_coal_1"), Ids::WagonCategoryId("hopper"), 0, &animations,
               nullptr, nullptr);

    EXPECT_EQ(Text(card->_material), "-40") << "the cargo it carries";
    // The seconds tick is called by hand, so the clock stands still and the times below stay
    // exact. Without a route there is no arrival to speed up, so the price is replaced and the
    // button disabled.
    card->UpdateEverySec();
    EXPECT_EQ(Text(card->_speedUpButton), "N/A");
    EXPECT_FALSE(card->_speedUpButton->Interactable());

    // The train leaves in 10 minutes and travels for 150 seconds. Counting from now would give 12m
    // 30s, while the card shows the 2m 30s of the trip alone.
    Game::Model::TrainRoute::TrainRouteData route;
    route.TrainReference = Ids::TrainReference("loco_ref_1", Ids::TrainTypeEnum::Cargo);
    route.JobDefinitionId = Ids::JobId("job_coal_1");
    route.Schedule.DepartureAt = now + System::TimeSpan::FromMinutes(10);
    route.Schedule.ArrivalAt = route.Schedule.DepartureAt + System::TimeSpan::FromSeconds(150);
    Routes().AddTrainRoute(route);
    card->UpdateEverySec();
    EXPECT_EQ(Text(card->_timer), "2m 30s") << "from departure, not from now";
    EXPECT_TRUE(card->_speedUpButton->Interactable());
    // The price comes from the route model for the same moment, so the test holds for whatever the
    // cost formula gives.
    EXPECT_EQ(Text(card->_speedUpButton),
              std::to_string(Routes().CalculateTrainSpeedUpCost(Ids::LocomotiveReferenceId("loco_ref_1"), now).Amount));

    // The route is still there, but without its job the trip cannot be sped up, and the card goes
    // back to the state it had without a route.
    Jobs().RemoveJob(Ids::JobId("job_coal_1"));
    card->UpdateEverySec();
    EXPECT_EQ(Text(card->_speedUpButton), "N/A") << "a trip whose job has closed";
    EXPECT_FALSE(card->_speedUpButton->Interactable());
}

// This card needs neither the common parts nor the animations, just its button and the event run,
// which must arrive unchanged in the popup's parameters. Begin is called for the services, through
// which the popup is opened.
TEST_F(JobTrainCardsTest, TheEventShopCardOpensTheEventsPass) {
    Begin(4);
    auto* card = Add<EventShopCardBehaviour>("Shop");
    card->_eventShopButton = Engine::Ref(Button("Shop", card->SceneObject()->Transform()));
    card->Init(Ids::EventRunId("event_run_1"));
    card->_eventShopButton->Button->OnClick().Invoke();
    const auto opened = popups.OpenedWith<Game::Presentation::UI::Popups::EventPassPopupParameters>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].EventRunId.Id(), "event_run_1");
}

} // namespace
