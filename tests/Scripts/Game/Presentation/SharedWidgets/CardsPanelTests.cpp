#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/RollingStock/SecondHalfFixture.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationStandIns.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Region/RegionEvents.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CategorySeparatorBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/CardsPanelBehaviour.h"

namespace {

namespace Ids = Game::Model::Identifiers;
using namespace Game::Presentation::SharedWidgets;
using Game::Presentation::Region::RegionEvents;
using Quarrowe::Common::UxLibrary::UXLibButton;
using Json = nlohmann::json;
using Strings = std::vector<std::string>;

// Total, material and costs are fixed, so jobs within a test differ just by id and current amount.
// That amount is what is still to be sent: 0 means everything is already on its way, not that the
// job is gone.
Json JobEntry(const std::string& id, int current) {
    return Json{{"DefinitionId", id},
                {"MaterialProgress", {{"DefinitionId", "coal"}, {"TotalAmount", 100}, {"CurrentAmount", current}}},
                {"CreatedAt", "2026-01-01T00:00:00Z"},
                {"FuelCost", 7},
                {"SpeedUpFuelCost", 100},
                {"DurabilityCost", 3}};
}

// The default finish time is the smallest date, the same value as DateTime::MinValue, and stands
// for a mega job that has not set off. Another date makes it one under way. MinPower 4 is the
// number the card test expects in the power text.
Json MegaJobEntry(const std::string& id, const std::string& finishedAt = "0001-01-01T00:00:00Z") {
    return Json{{"DefinitionId", id},       {"UnlockedAt", "2026-01-01T00:00:00Z"}, {"Slots", Json::array()},
                {"FinishedAt", finishedAt}, {"TravelTime", 0},                      {"FuelCostPerSlot", 5},
                {"SpeedUpFuelCostPerSlot", 20}, {"DurabilityCost", 3},             {"MinPower", 4},
                {"IsSpedUp", false}};
}

class CardsPanelTest : public Game::Model::Testing::SecondHalfTest {
protected:
    void SetUp() override {
        SecondHalfTest::SetUp();
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        navigator.screens = &screens;
        navigator.popups = &popups;
    }

    // The given jobs and mega jobs; location_start enabled or not.
    void Begin(const Json& jobs, const Json& megaJobs = Json::array(), bool startEnabled = true) {
        const Json location{{"DefinitionId", "location_start"},
                            {"UnlockedAt", Iso(Start())},
                            {"Enabled", startEnabled},
                            {"VisualIndex", 1}};
        LoadAll({{"job", Json{{"Jobs", jobs}}.dump()},
                 {"location", Json{{"Locations", {location}}}.dump()},
                 {"locomotive_mega_job", Json{{"LocomotiveMegaJobs", megaJobs}}.dump()}});
        // The popup manager is built from these services, so it comes after they are filled and is
        // put back into them last. Time is read through the fixture's clock at the moment of the
        // call, so moving now is enough to move the time the cards see.
        auto& services = presentation->Services();
        services.EventAggregator = context->EventAggregator();
        services.CommandProcessor = &context->CommandProcessor();
        services.Definitions = context->Definitions();
        services.GameModel = context;
        services.ServerTime = [this] { return now; };
        services.JobModel = &Jobs();
        services.TrainRouteModel = &Routes();
        services.MegaJobModel = context->GetReadOnly<Game::Model::MegaJob::ILocomotiveMegaJobModel>();
        services.NewPopups = &popups;
        services.ScreenManager = &screens;
        services.ScreenNavigatorManager = &navigator;
        services.TrainBuilderManager = &trainBuilder;
        services.TrainyardManager = &trainyard;
        router = std::make_unique<Game::Presentation::Managers::AutoPopupManager>(services);
        services.AutoPopupManager = router.get();
        // The recorders are in place before a test calls Init, since the panel raises these events
        // while it fills. Each one adds its name to events in the order of arrival.
        Record<RegionEvents::JobClaimedEvent>("claimed");
        Record<RegionEvents::RegionJobShownEvent>("shown");
        BuildPanel();
    }
    // The pointer in the services is cleared before the manager it points to is destroyed, and
    // both happen before the base takes down the app that holds the services.
    void TearDown() override {
        auto& services = presentation->Services();
        services.AutoPopupManager = nullptr;
        router.reset();
        SecondHalfTest::TearDown();
    }

    // Sizes and snapping are left alone here: these tests look at cards and visibility, not at the
    // label's place.
    static ListCategoryBehaviour* Group(const std::string& name, Engine::Transform* parent) {
        auto* rect = Engine::UIRect::Create(name, Engine::Ref<Engine::Transform>(parent));
        auto* object = rect->SceneObject();
        auto* category = object->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
        auto* cards = Engine::UIRect::Create("Cards", Engine::Ref<Engine::Transform>(rect));
        category->SubComponents.push_back({"Cards", Engine::Ref(cards), {}, {}});
        auto* label = Engine::UIRect::Create("Separator", Engine::Ref<Engine::Transform>(rect));
        auto* separator = label->SceneObject()->AddComponent<CategorySeparatorBehaviour>();
        separator->_categorySeparatorName = Engine::Ref(label->SceneObject()->AddComponent<Engine::TextComponent>());
        auto* count = Engine::SceneObject::Create("Count", Engine::Ref<Engine::Transform>(label));
        separator->_categorySeparatorCount = Engine::Ref(count->AddComponent<Engine::TextComponent>());
        separator->_separatorUIRect = Engine::Ref(label);
        separator->_parentUIRect = Engine::Ref(rect);
        auto* group = object->AddComponent<ListCategoryBehaviour>();
        group->_category = Engine::Ref(category);
        group->_categorySeparator = Engine::Ref(separator);
        return group;
    }
    // Works for card types that have a _cardButton. The button is created on a child of the card,
    // so it belongs to the card's own hierarchy.
    template <class T>
    static T* Template(const std::string& name, Engine::Transform* under) {
        auto* card = Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(under))->AddComponent<T>();
        Engine::Transform* inside = card->SceneObject()->Transform();
        card->_cardButton = Engine::Ref(Engine::SceneObject::Create("Body", Engine::Ref<Engine::Transform>(inside))
                                            ->AddComponent<Engine::Button>());
        return card;
    }
    static UXLibButton* Button(const std::string& name, Engine::Transform* parent) {
        auto* object = Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(parent));
        auto* button = object->AddComponent<UXLibButton>();
        button->Button = Engine::Ref(object->AddComponent<Engine::Button>());
        return button;
    }

    // The templates hang under an inactive object outside the groups, so they are neither active
    // in the scene nor counted by CardCount. Just the cargo and mega job templates get a second
    // button, because those are the ones the tests press.
    void BuildPanel() {
        auto* templates = Engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        Engine::Transform* under = templates->Transform();
        auto* cargo = Template<CargoJobCardBehaviour>("CargoCard", under);
        cargo->_actionButton = Engine::Ref(Button("Action", cargo->SceneObject()->Transform()));
        auto* material = Template<MaterialJobCardBehaviour>("MaterialCard", under);
        auto* passengers = Template<PassengersJobCardBehaviour>("PassengerCard", under);
        auto* mega = Template<MegaJobCardBehaviour>("MegaJobCard", under);
        mega->_trainYardButton = Engine::Ref(Button("Trainyard", mega->SceneObject()->Transform()));

        auto* root = Engine::UIRect::Create("Panel");
        panel = root->SceneObject()->AddComponent<CardsPanelBehaviour>();
        auto* content = Engine::UIRect::Create("Content", Engine::Ref<Engine::Transform>(root));
        panel->_scrollContent = Engine::Ref(content);
        panel->_cardParentLayout =
            Engine::Ref(content->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>());
        panel->_locationCategory = Engine::Ref(Group("Location", content));
        panel->_megaJobsCategory = Engine::Ref(Group("MegaJobs", content));
        panel->_cargoJobsCategory = Engine::Ref(Group("Cargo", content));
        panel->_rawMaterialJobsCategory = Engine::Ref(Group("RawMaterial", content));
        panel->_passengerJobsCategory = Engine::Ref(Group("Passenger", content));
        // The location card is a fixed child of its group's cards rect, not made from a template,
        // so the group has to be built before it.
        auto* locationCard = Engine::SceneObject::Create("LocationCard", Engine::Ref<Engine::Transform>(
                                                                             panel->_locationCategory->CardsParent()));
        panel->_locationCard = Engine::Ref(locationCard->AddComponent<Game::Presentation::Region::LocationCardBehaviour>());
        panel->_cargoJobCardTemplate = Engine::Ref(cargo);
        panel->_materialJobCardTemplate = Engine::Ref(material);
        panel->_passengersJobCardTemplate = Engine::Ref(passengers);
        panel->_megaJobCardTemplate = Engine::Ref(mega);
    }

    // ActiveSelf looks at the card alone, so cards in a hidden group still count; Active has to be
    // asked separately for the group.
    int CardCount(const Engine::Ref<ListCategoryBehaviour>& category) const {
        int count = 0;
        Engine::UIRect* parent = category->CardsParent();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            if (parent->GetChild(i)->SceneObject()->ActiveSelf()) ++count;
        }
        return count;
    }
    static bool Active(const Engine::Ref<ListCategoryBehaviour>& category) { return category->SceneObject()->ActiveSelf(); }

    Game::Presentation::PresentationContext* presentation = nullptr;
    Quarrowe::Common::Popups::RecordingPopupManager popups;
    PresentationStandIns::Screens screens;
    PresentationStandIns::Navigator navigator;
    PresentationStandIns::TrainBuilder trainBuilder;
    PresentationStandIns::Trainyard trainyard;
    // Owned here while the services hold a plain pointer to it, which is why TearDown resets it by
    // hand instead of leaving it to the destructor.
    std::unique_ptr<Game::Presentation::Managers::AutoPopupManager> router;
    CardsPanelBehaviour* panel = nullptr;
};

// Two jobs go in and one card comes out: the raw material job is dropped because its location is
// disabled. The events still come for both, claimed then shown for one job before the next, so
// they follow the jobs and not the cards. In this mode the single card starts out selected.
TEST_F(CardsPanelTest, ALocationListsItsCargoAndLeavesOutRawMaterialOfADisabledLocationAndExchangeJobs) {
    Begin(Json::array({JobEntry("job_coal_1", 100), JobEntry("job_ore_raw", 50)}), Json::array(), false);
    panel->Init(Ids::LocationId("location_start"), true);
    EXPECT_TRUE(Active(panel->_cargoJobsCategory));
    EXPECT_EQ(CardCount(panel->_cargoJobsCategory), 1);
    EXPECT_FALSE(Active(panel->_rawMaterialJobsCategory)) << "location_start is disabled";
    EXPECT_FALSE(Active(panel->_passengerJobsCategory));
    EXPECT_FALSE(Active(panel->_locationCategory));
    EXPECT_TRUE(panel->AreAnyJobsListed());
    EXPECT_EQ(events, (Strings{"claimed", "shown", "claimed", "shown"})) << "every job, shown or not";
    ASSERT_EQ(panel->Cards().size(), 1u);
    EXPECT_EQ(dynamic_cast<JobCardBehaviour*>(panel->Cards()[0])->SelectionState(), "Selected");
}

// The job is reported although no card is made for it. With false as the second argument the
// claimed event stays away and just the shown one arrives.
TEST_F(CardsPanelTest, ALocationWithOnlyAnExchangeJobListsNothingButStillReportsTheJobShown) {
    Begin(Json::array({JobEntry("job_exchange_1", 10)}));
    panel->Init(Ids::LocationId("location_c"), false);
    EXPECT_FALSE(panel->AreAnyJobsListed());
    EXPECT_EQ(events, (Strings{"shown"}));
    EXPECT_TRUE(panel->Cards().empty());
}

// The card is already selected after Init, so the tap on its body has nothing to change and must
// not start a dispatch either. The action button is the one way on, and it passes the job itself
// to the train builder.
TEST_F(CardsPanelTest, InLocationModeABodyTapDoesNothingAndTheActionButtonOpensTheDispatch) {
    Begin(Json::array({JobEntry("job_coal_1", 100)}));
    panel->Init(Ids::LocationId("location_start"), false);
    auto* card = dynamic_cast<CargoJobCardBehaviour*>(panel->Cards().at(0));
    card->_cardButton->OnClick().Invoke();
    EXPECT_EQ(card->SelectionState(), "Selected");
    EXPECT_TRUE(trainBuilder.started.empty());
    card->_actionButton->OnClick();
    ASSERT_EQ(trainBuilder.started.size(), 1u);
    EXPECT_EQ(trainBuilder.started[0].first->DefinitionId.Id(), "job_coal_1");
}

// A current amount of 0 leaves nothing to dispatch, so the same button leads to the trains already
// sent. The null check first makes sure the job is still in the model, as a dropped job would make
// the rest meaningless. Tab 0 belongs to cargo; the mega job test expects tab 1.
TEST_F(CardsPanelTest, ACargoJobWithEverythingEnRouteOpensTheTrainListInsteadOfTheDispatch) {
    Begin(Json::array({JobEntry("job_coal_1", 0)}));
    panel->Init(Ids::LocationId("location_start"), false);
    ASSERT_NE(Jobs().GetJobData(Ids::JobId("job_coal_1")), nullptr);
    auto* card = dynamic_cast<CargoJobCardBehaviour*>(panel->Cards().at(0));
    card->_actionButton->OnClick();
    EXPECT_TRUE(trainBuilder.started.empty());
    const auto opened = popups.OpenedWith<Game::Presentation::Popups::TrainListPopupParameters>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].InitialTab, 0);
}

// The index runs over all groups as one list, so 0 is the mega job, 1 the cargo job and 2 the raw
// material job, which is listed here because its location is enabled. The three separators match
// the three groups with cards. Cards not picked at the start are deselected at once.
TEST_F(CardsPanelTest, InRegionModeTheIndexedCardIsSelectedAndAnotherTapMovesTheSelection) {
    Begin(Json::array({JobEntry("job_coal_1", 100), JobEntry("job_ore_raw", 50)}), Json::array({MegaJobEntry("mega_job_1")}));
    panel->Init(Ids::RegionId("region_1"), 0);
    const auto cards = panel->Cards();
    ASSERT_EQ(cards.size(), 3u);
    auto* mega = dynamic_cast<MegaJobCardBehaviour*>(cards[0]);
    auto* cargo = dynamic_cast<CargoJobCardBehaviour*>(cards[1]);
    ASSERT_NE(mega, nullptr) << "mega jobs come first";
    EXPECT_EQ(mega->SelectionState(), "Selected");
    EXPECT_EQ(cargo->SelectionState(), "DeselectedImmediately");
    EXPECT_TRUE(events.empty()) << "region mode raises no region events";
    EXPECT_FALSE(Active(panel->_locationCategory)) << "region_1 has no graphics";
    EXPECT_EQ(panel->GetSeparatorTransforms().size(), 3u);

    // After the tap the old card reads Deselected rather than DeselectedImmediately, which tells a
    // change of selection apart from the first fill.
    cargo->_cardButton->OnClick().Invoke();
    EXPECT_EQ(cargo->SelectionState(), "Selected");
    EXPECT_EQ(mega->SelectionState(), "Deselected");
}

// With one card the valid index is 0, so -1 lies before the list and 5 behind it. A frame runs
// after the second Init and before the count, so work put off until then is included: one card
// must remain, not two.
TEST_F(CardsPanelTest, AnIndexOutsideTheListSelectsNothing) {
    Begin(Json::array({JobEntry("job_coal_1", 100)}));
    panel->Init(Ids::RegionId("region_1"), -1);
    ASSERT_EQ(panel->Cards().size(), 1u);
    EXPECT_EQ(dynamic_cast<JobCardBehaviour*>(panel->Cards()[0])->SelectionState(), "DeselectedImmediately");
    panel->Init(Ids::RegionId("region_1"), 5);
    RunFrame();
    ASSERT_EQ(panel->Cards().size(), 1u) << "a refill replaces the cards";
}

// The finish date is not the smallest one, so the job counts as under way and the button opens the
// train list, on tab 1 instead of the cargo jobs' tab 0.
TEST_F(CardsPanelTest, AMegaJobUnderWayOpensTheTrainListOnItsTabAndOneNotAtTheStationNavigatesThere) {
    Begin(Json::array(), Json::array({MegaJobEntry("mega_job_1", "2026-06-01T00:00:00Z")}));
    panel->Init(Ids::LocationId("location_start"), false);
    auto* mega = dynamic_cast<MegaJobCardBehaviour*>(panel->Cards().at(0));
    mega->_trainYardButton->OnClick();
    const auto opened = popups.OpenedWith<Game::Presentation::Popups::TrainListPopupParameters>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].InitialTab, 1);

    // A copy of the card's data is set back to not started and handed straight to the panel's
    // handler, so the model and the card stay as they were. The train is not at the unload point
    // yet, hence the trip to the station.
    Game::Model::MegaJob::LocomotiveMegaJobSessionData::LocomotiveMegaJobData waiting = mega->MegaJobData;
    waiting.FinishedAt = System::DateTime::MinValue;
    panel->OnMegaJobTrainyardButtonClicked(waiting);
    EXPECT_EQ(navigator.journal, (Strings{"station"}));

    // Now the same data meets a train at the unload point, and the start event is raised. The
    // comparison covers the whole events vector, so it also shows that filling the panel raised no
    // claimed or shown event for the mega job.
    trainyard.megaJobsAtUnloadPoint.insert("mega_job_1");
    Record<Game::Model::MegaJob::LocomotiveMegaJobEvents::StartMegaJobFromRegionMapEvent>("start mega job");
    panel->OnMegaJobTrainyardButtonClicked(waiting);
    EXPECT_EQ(events, (Strings{"start mega job"}));
}

// The card stands on its own here, outside the panel, with its labels attached by hand before Init
// writes to them. Begin is still needed for the services and the mega job record.
TEST_F(CardsPanelTest, TheMegaJobCardShowsItsSlotsPowerAndRunningState) {
    Begin(Json::array(), Json::array({MegaJobEntry("mega_job_1")}));
    auto* card = Engine::SceneObject::Create("Card")->AddComponent<MegaJobCardBehaviour>();
    Engine::Transform* under = card->SceneObject()->Transform();
    const auto label = [&](const char* name) {
        return Engine::Ref(Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(under))
                               ->AddComponent<Engine::TextComponent>());
    };
    card->_powerText = label("Power");
    card->_locomotiveCountText = label("Count");
    card->_megajobNameText = label("Name");
    card->DEBUG_Text = label("Debug");
    auto* button = Button("Trainyard", under);
    button->Text = label("ButtonText");
    card->_trainYardButton = Engine::Ref(button);
    // Dereferencing makes a copy, so changing the finish time below affects what the card is given
    // and not the model.
    auto record = *presentation->Services().MegaJobModel->GetMegaJobData(
        Ids::MegaJobIdentifiers::LocomotiveMegaJobId("mega_job_1"));
    card->Init(record, nullptr, true, nullptr);
    EXPECT_EQ(card->_powerText->Text(), "GUI240 4");
    EXPECT_EQ(card->_trainYardButton->Text->Text(), "GUI093");
    EXPECT_EQ(card->_megajobNameText->Text(), "mega_job_1_name");
    EXPECT_EQ(card->TypeState(), "Default");
    // A finish time equal to now still differs from the smallest date, so the card already shows
    // the running texts. The second Init on the same card must replace both texts of the first.
    record.FinishedAt = now;
    card->Init(record, nullptr, true, nullptr);
    EXPECT_EQ(card->_powerText->Text(), "GUI226");
    EXPECT_EQ(card->_trainYardButton->Text->Text(), "GUI117");
}

} // namespace
