/*
 * Drives the dispatch-train popup through its three steps, choosing a job, a locomotive and its
 * wagons, and then sending. The fixture loads a small road, wires the presentation services to
 * recording doubles and opens the popup through the real PopupManager with the shipped templates.
 * Clicks on cards and buttons raise events on one shared bus, where TrainBuilder notes and answers
 * them, while commands for the server collect in network.sent. A test calls Begin before Open,
 * usually clears the records just before the action of interest, and then compares complete lists,
 * so an extra or misplaced event fails as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Content/Templates/Popups/PopupTemplates.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/FloatingNotificationTextProvider.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Popups/PopupsParent.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/Slider/UXLibSlider.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/RollingStock/RollingStockFixture.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyModel.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchTrainPopupBehaviour.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/JobDetailBehaviours.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/JobSelectionBehaviour.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/JobTrainSelectionBehaviour.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/WagonSelectionBehaviour.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/GamePopupModules.h"

namespace {

namespace Ids = Game::Model::Identifiers;
using namespace Game::Presentation::Popups;
using Game::Presentation::SharedWidgets::BaseJobTrainCardBehaviour;
using Game::Presentation::SharedWidgets::CargoJobCardBehaviour;
using Game::Presentation::SharedWidgets::JobTrainAvailableCardBehaviour;
using Game::Presentation::SharedWidgets::ListCategoryBehaviour;
using Events = Game::Presentation::TrainBuilder::TrainBuilderEvents;
using Quarrowe::Common::Popups::PopupManager;
using Strings = std::vector<std::string>;
using Json = nlohmann::json;

// The fuel station as the send reads it: the warehouse's fuel.
class FuelStation final : public Game::Model::FuelStation::IFuelStationModel {
public:
    // Keeps a pointer it does not own. The fixture builds one with null and replaces it in Begin,
    // so the stored fuel must not be read before that.
    explicit FuelStation(const Game::Model::Testing::EconomyStandIn* economy) : _economy(economy) {}
    int Level() const override { return 1; }
    int StationTotalCapacity() const override { return 0; }
    int StationAvailableCapacity() const override { return 0; }
    // Read from the economy at each call, so a test can change the stock after Begin and the next
    // send sees it.
    int WarehouseStoredFuel() const override { return _economy->Amount("train_fuel"); }
    int WarehouseTotalCapacity() const override { return 0; }
    // Null stands for "no level row"; the send is decided by the stored fuel alone here.
    LevelRow LevelDefinition() const override { return nullptr; }
    LevelRow NextLevelDefinition() const override { return nullptr; }
    System::DateTime NextRefuelAt() const override { return {}; }
    System::TimeSpan TimeLeftToNextRefuel() const override { return {}; }
    System::DateTime UpgradeFinishedAt() const override { return {}; }
    bool CanUpgrade() const override { return false; }
    bool IsUpgrading() const override { return false; }
    bool CanFinishUpgrade() const override { return false; }
    void FinishUpgrade() override {}
    bool TrainShouldLeaveFuelStation() const override { return false; }
    void SetTrainLeftFuelStation() override {}
    float GetSecondsToFullRefuel() const override { return 0.0F; }
    float GetRefuelIntervalDuration() const override { return 0.0F; }
    bool HasAnotherLevel() const override { return false; }
    int GetWagonCount() const override { return 0; }
    bool StationCapacityIsFull() const override { return false; }

private:
    const Game::Model::Testing::EconomyStandIn* _economy;
};

// Serves both as the library's floating text and as the game's notification manager, so a message
// is caught whichever way it is shown.
struct FloatingTexts final : Quarrowe::Common::Popups::IFloatingNotificationText, Game::Presentation::INotificationManager {
    Strings shown;
    // The other three calls end here, so one list holds every message. The duration is cut to
    // whole seconds: 2.5 would be noted as 2.
    void ShowText(std::string_view text, float duration) override {
        shown.push_back(std::string(text) + " " + std::to_string(static_cast<int>(duration)));
    }
    void ShowTextHere(std::string_view text, float duration) override { ShowText(text, duration); }
    void ShowFloatingText(std::string_view text, float duration) override { ShowText(text, duration); }
    void ShowFloatingTextHere(std::string_view text, float duration) override { ShowText(text, duration); }
};

// Notes which popup was asked for instead of opening it, with the id where the call carries one.
struct WagonDepotPopups final : Game::Presentation::Managers::IAutoPopupManager {
    Strings opened;
    void OpenFactory(const Ids::FactoryId& id) override { opened.push_back(id.Id()); }
    void OpenWagonDepot(const Ids::WagonCategoryId& id) override { opened.push_back("wagon_depot " + id.Id()); }
    void OpenWarehouse() override { opened.push_back("warehouse"); }
    void OpenFuelStationUpgrade() override { opened.push_back("fuel_station_upgrade"); }
    void OpenCargoCranePopup() override { opened.push_back("cargo_crane"); }
    void OpenCargoCraneUpgradePopup() override { opened.push_back("cargo_crane_upgrade"); }
    void OpenMarketPopupCategoryGems() override { opened.push_back("market gem"); }
};

// The train builder's side of the conversation: it answers a chosen job at once, with a preview
// train or (with no free rail point) with the failure callback, and notes what it was told.
struct TrainBuilder {
    // Chooses the answer to a selected job: true runs the "created" callback, false the "failed"
    // one.
    bool hasFreeRailPoint = true;
    Strings told;

    void OnJobSelected(const Events::OnJobSelectedEvent& evt) {
        // Noted before a callback runs, so events raised by that callback are listed after this
        // entry. The suffixes "warn" and "failure" show whether a warning was wanted and whether a
        // failure callback was passed.
        told.push_back("JobSelected " + evt.JobDefinition->IdRaw + " " + evt.WagonCategoryId.Id() + " " +
                       evt.MaterialId.Id() + (evt.ShowWarningMessage ? " warn" : "") +
                       (evt.OnBuildTrainFailed ? " failure" : ""));
        if (hasFreeRailPoint) {
            // Answers inside the event, so the popup has already moved to its next step when the
            // click or the open call returns.
            if (evt.OnBuildTrainCreated) evt.OnBuildTrainCreated();
        } else if (evt.OnBuildTrainFailed) {
            // Without this callback, as after a click on a job card, the builder has nobody to
            // tell and the failure passes silently.
            evt.OnBuildTrainFailed();
        }
    }
    // Adds up the amounts of all wagon kinds in the event, so the note gives a total and not the
    // mix.
    void OnWagons(const Events::OnAdvancedWagonCountChangeEvent& evt) {
        int count = 0;
        for (const auto& wagon : evt.WagonData) count += wagon.Amount;
        told.push_back("Wagons " + std::to_string(count) + " max " + std::to_string(evt.MaxAmount) +
                       (evt.FocusOnLastAdvancedWagon ? " focus" : ""));
    }
    void OnJobSelectionStart(const Events::OnJobSelectionStartEvent&) { told.push_back("JobSelectionStart"); }
    void OnWagonSelectionStart(const Events::OnWagonSelectionStartEvent&) { told.push_back("WagonSelectionStart"); }
    void OnWagonSelectionConfirm(const Events::OnWagonSelectionConfirmEvent&) { told.push_back("WagonSelectionConfirm"); }
    void OnDispatch(const Events::OnTrainDispatchEvent&) { told.push_back("TrainDispatch"); }
    void OnCanceled(const Events::OnDispatchTrainCanceledEvent&) { told.push_back("DispatchTrainCanceled"); }
    void OnLocomotiveSelected(const Events::OnLocomotiveSelectedEvent& evt) {
        told.push_back("LocomotiveSelected " + evt.ReferenceId.Id() + " " + evt.LocomotiveAssetName);
    }
    void OnDespawn(const Events::OnLocomotiveDespawnEvent&) { told.push_back("LocomotiveDespawn"); }
    void OnDispatchLocomotive(const Game::Presentation::Train::TrainEvents::DispatchTrainLocomotiveSelectedEvent& evt) {
        told.push_back("DispatchTrainLocomotiveSelected " + evt.LocomotiveId);
    }
    void OnMaintenanceCard(const Game::Presentation::Train::TrainEvents::MaintenanceTrainCardShownEvent&) {
        told.push_back("MaintenanceTrainCardShown");
    }
};

// The road's models and the unlock keys the job step's region reminders read.
const Game::Model::ModelRegistry& DispatchModels() {
    namespace M = Game::Model;
    // Built once and shared by the tests; being static, it stays valid behind the reference that
    // Models() returns.
    static const Game::Model::ModelRegistry registry =
        Game::Model::ModelRegistry::Of<M::WagonDepot::WagonDepotModel, M::TrainRoute::TrainRouteModel,
                                                M::TrainCargo::TrainCargoModel, M::Region::RegionModel,
                                                M::Locomotive::LocomotiveModel, M::Location::LocationModel,
                                                M::Job::JobModel, M::UnlockKey::UnlockKeyModel,
                                                Game::Model::Testing::EconomyStandIn>();
    return registry;
}

class DispatchTrainPopupTest : public Game::Model::Testing::RollingStockTest {
protected:
    // Replaces the base fixture's set of models with the wider one that the job step needs.
    const Game::Model::ModelRegistry& Models() const override { return DispatchModels(); }

    // Used both in the popup settings and when registering the templates. The two must agree, or
    // the popup manager looks in a folder without templates.
    static constexpr const char* PopupsFolder = "DispatchTrainPopupTests/Popups";

    void SetUp() override {
        RollingStockTest::SetUp();
        // The popup manager is a process-wide singleton, so popups and injected services of an
        // earlier test are dropped first.
        PopupManager::ResetInstance();
        Quarrowe::Common::Popups::FloatingNotificationTextProvider::Register(&texts);
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        pool = std::make_unique<Quarrowe::Common::Utils::SceneObjectPool>(Engine::HideFlags::None);
        settings = Engine::Resources::Create<Quarrowe::Common::Popups::PopupsSettings>("DispatchTrainPopupTests/Settings");
        settings->PopupsFolder = PopupsFolder;
        settings->StackCapacity = 10;
        // The shipped templates of the popup, its steps and its cards.
        Content::Templates::Popups::RegisterPopupTemplates(PopupsFolder);
    }
    // Undoes SetUp in an order that leaves no dangling use: the text provider lets go of the
    // fixture's member, the popup manager is reset before the pool it was injected with is freed,
    // and the base class goes last.
    void TearDown() override {
        Quarrowe::Common::Popups::FloatingNotificationTextProvider::Unregister(&texts);
        PopupManager::ResetInstance();
        pool.reset();
        RollingStockTest::TearDown();
    }

    // The road's blocks (a locomotive block replaced where a test names one), the services and the
    // popup library.
    void Begin(const std::map<std::string, std::string>& replaced = {}) {
        // The empty unlock_key block gives the region reminders a model to read, with nothing in
        // it to show.
        LoadRoad(replaced, {{"unlock_key", R"({"UnlockKeys": []})"}});
        // Replaced in place, so the address handed to the services below now refers to a station
        // that reads this test's economy.
        fuel = FuelStation(&Economy());
        // Plenty for a send: a full train takes 90 coal and 5 fuel. Tests about shortages lower
        // these after Begin.
        Economy().stock["coal"] = 1000;
        Economy().stock["train_fuel"] = 50;
        auto& services = presentation->Services();
        services.EventAggregator = context->EventAggregator();
        services.CommandProcessor = &context->CommandProcessor();
        services.Definitions = context->Definitions();
        services.GameModel = context;
        // Reads the fixture's clock at each call, so the services follow it when it moves.
        services.ServerTime = [this] { return now; };
        services.JobModel = &Jobs();
        services.LocomotiveModel = &Locomotives();
        services.WagonDepotModel = &Depot();
        services.FuelStationModel = &fuel;
        services.NewPopups = &otherPopups;
        services.Notifications = &texts;
        services.AutoPopupManager = &depotPopups;
        // The steps raise their events through the presentation context and the builder listens on
        // the game's bus; with two buses the recorded lists would simply stay empty.
        ASSERT_EQ(presentation->EventAggregator(), context->EventAggregator()) << "the steps and the popup share one bus";
        auto& bus = *context->EventAggregator();
        using Quarrowe::Common::MakeHandler;
        // The handlers point at the fixture's builder. Its answers to OnJobSelectedEvent are what
        // take the popup past the job step.
        bus.Register<Events::OnJobSelectedEvent>(MakeHandler<&TrainBuilder::OnJobSelected>(&builder));
        bus.Register<Events::OnAdvancedWagonCountChangeEvent>(MakeHandler<&TrainBuilder::OnWagons>(&builder));
        bus.Register<Events::OnJobSelectionStartEvent>(MakeHandler<&TrainBuilder::OnJobSelectionStart>(&builder));
        bus.Register<Events::OnWagonSelectionStartEvent>(MakeHandler<&TrainBuilder::OnWagonSelectionStart>(&builder));
        bus.Register<Events::OnWagonSelectionConfirmEvent>(MakeHandler<&TrainBuilder::OnWagonSelectionConfirm>(&builder));
        bus.Register<Events::OnTrainDispatchEvent>(MakeHandler<&TrainBuilder::OnDispatch>(&builder));
        bus.Register<Events::OnDispatchTrainCanceledEvent>(MakeHandler<&TrainBuilder::OnCanceled>(&builder));
        bus.Register<Events::OnLocomotiveSelectedEvent>(MakeHandler<&TrainBuilder::OnLocomotiveSelected>(&builder));
        bus.Register<Events::OnLocomotiveDespawnEvent>(MakeHandler<&TrainBuilder::OnDespawn>(&builder));
        bus.Register<Game::Presentation::Train::TrainEvents::DispatchTrainLocomotiveSelectedEvent>(
            MakeHandler<&TrainBuilder::OnDispatchLocomotive>(&builder));
        bus.Register<Game::Presentation::Train::TrainEvents::MaintenanceTrainCardShownEvent>(
            MakeHandler<&TrainBuilder::OnMaintenanceCard>(&builder));

        // The game's own popup list, which names the dispatch popup.
        PopupManager::Instance().Inject(&bus, pool.get(), Game::Presentation::UI::Popup::GamePopupModules());
        auto* parent = Engine::SceneObject::Create("PopupsParent");
        // Inactive until the settings are in place, so PopupsParent starts with a folder and a
        // stack capacity.
        parent->SetActive(false);
        parent->AddComponent<Quarrowe::Common::Popups::PopupsParent>()->SetSettings(
            Engine::Ref<Quarrowe::Common::Popups::PopupsSettings>(settings));
        parent->SetActive(true);
        // Drops whatever loading the road has sent, so the tests see the popup's commands alone.
        network.sent.clear();
    }

    // Locomotives of the road's kind: reference, power and durability each.
    static std::string LocomotivesBlock(const std::vector<std::tuple<std::string, int, int>>& locomotives) {
        Json list = Json::array();
        for (const auto& [reference, power, durability] : locomotives) {
            // Durability is what the locomotive has now, while the stat of 10 below is its
            // maximum. Power limits the number of wagons, and the fuel efficiency of 2 is taken
            // off the job's fuel cost.
            list.push_back(Json{{"DefinitionId", "loco_steam_1"},
                            {"Reference", reference},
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
                            {"StatDefinitionId", "stat_era_1_1"}});
        }
        // Returned as text because Begin takes replaced blocks as text; a test can parse it again
        // to change one value.
        return Json{{"Locomotives", list}, {"UnassignedLocomotives", Json::array()}}.dump();
    }

    // Without a job the popup starts at the job step; with one it goes on to the train step if the
    // builder finds a rail point. The result is null if the topmost popup is of another type.
    DispatchTrainPopupBehaviour* Open(std::optional<Game::Model::Job::JobData> job = std::nullopt,
                                      std::optional<std::string> filter = std::nullopt) {
        PopupManager::Instance().Open(DispatchTrainPopupParameters(std::move(job), std::move(filter)));
        return dynamic_cast<DispatchTrainPopupBehaviour*>(PopupManager::Instance().Peek());
    }
    // Looks the job up anew at each call, so after a send it shows the new progress. The result is
    // not checked: the job must exist.
    const Game::Model::Job::JobData& Job(const std::string& id = "job_coal_1") {
        return *Jobs().GetJobData(Ids::JobId(id));
    }
    // Copies the cards of one block. A block without cards may be absent from the cache, which
    // gives an empty list and not an error.
    static std::vector<BaseJobTrainCardBehaviour*> Cards(const DispatchTrainPopupBehaviour& popup,
                                                         JobTrainSelectionBehaviour::JobTrainCardCategoryEnum category) {
        std::vector<BaseJobTrainCardBehaviour*> cards;
        const auto& cache = popup._jobTrainsSelection->CardsCache();
        if (const auto found = cache.find(category); found != cache.end()) {
            for (const auto& card : found->second) cards.push_back(card.Get());
        }
        return cards;
    }
    // Null when the index is out of range or the card is of another kind, so tests can assert on
    // it before use.
    static JobTrainAvailableCardBehaviour* Available(const DispatchTrainPopupBehaviour& popup, std::size_t index = 0) {
        const auto cards = Cards(popup, JobTrainSelectionBehaviour::JobTrainCardCategoryEnum::available);
        return index < cards.size() ? dynamic_cast<JobTrainAvailableCardBehaviour*>(cards[index]) : nullptr;
    }
    // Names alone, in the order sent, for tests that do not care about the parameters.
    Strings CommandNames() const {
        Strings names;
        for (const auto& command : network.sent) names.push_back(command.Name);
        return names;
    }
    bool IsOpen() const { return PopupManager::Instance().IsVisibleInstance("dispatch_train"); }
    // The frames a close takes: its animation's answer comes in a later frame.
    void Settle() { RunFrames(3); }
    // The job groups of the job step's row, in their order (the reminder cards before them left out).
    static Strings GroupOrder(const DispatchTrainPopupBehaviour& popup) {
        Strings names;
        Engine::Transform* row = popup._jobSelection->_jobCardContent->Transform();
        for (int i = 0; i < row->ChildCount(); ++i) {
            Engine::SceneObject* child = row->GetChild(i)->SceneObject();
            // Reminder cards share this row with the groups; the category component tells a group
            // apart.
            if (child->GetComponent<ListCategoryBehaviour>() != nullptr) names.push_back(child->Name());
        }
        return names;
    }

    Game::Presentation::PresentationContext* presentation = nullptr;
    std::unique_ptr<Quarrowe::Common::Utils::SceneObjectPool> pool;
    Quarrowe::Common::Popups::PopupsSettings* settings = nullptr;
    // Receives the popups that the dispatch popup asks for, so they are recorded and never cover
    // it.
    Quarrowe::Common::Popups::RecordingPopupManager otherPopups;
    FloatingTexts texts;
    WagonDepotPopups depotPopups;
    // Without an economy until Begin assigns the real one.
    FuelStation fuel{nullptr};
    TrainBuilder builder;
};

TEST_F(DispatchTrainPopupTest, AChosenJobGetsAPreviewTrainTheWizardStepAndTheTrainStep) {
    Begin();
    DispatchTrainPopupBehaviour* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PopupId(), "dispatch_train");
    EXPECT_EQ(popup->Priority(), 100u);
    EXPECT_FALSE(popup->_jobTrainsSelection->SceneObject()->ActiveSelf()) << "the job step hides the other two";
    EXPECT_FALSE(popup->_wagonSelection->SceneObject()->ActiveSelf());
    // Opening without a job raises no event; the builder hears of the popup only once a job is
    // chosen.
    EXPECT_TRUE(builder.told.empty());

    // The road's one job, as its card in the cargo group.
    Engine::UIRect* cargoCards = popup->_jobSelection->_cargoHolder->CardsParent();
    ASSERT_EQ(cargoCards->ChildCount(), 1);
    auto* card = cargoCards->GetChild(0)->SceneObject()->GetComponent<CargoJobCardBehaviour>();
    ASSERT_NE(card, nullptr);
    // One click runs the whole chain: the card raises the event, the builder answers with a
    // preview, and the popup queues the wizard command and switches to the train step.
    card->OnClickCard();

    // Reads as job, wagon category, material, then "warn". A trailing "failure" would mean the
    // card had passed a failure callback.
    EXPECT_EQ(builder.told, (Strings{"JobSelected job_coal_1 hopper coal warn"})) << "no failure callback from a card";
    ASSERT_TRUE(popup->CurrentJob());
    EXPECT_EQ(popup->CurrentJob()->DefinitionId.Id(), "job_coal_1");
    EXPECT_EQ(popup->WagonCategory().Id(), "hopper");
    EXPECT_EQ(network.Lines(), (Strings{R"(CargoJobDispatchingWizard:SetupJobDefinition {"JobDefinitionId":"job_coal_1"})"}));
    EXPECT_FALSE(network.sent.front().SendImmediately) << "queued with the collection";
    EXPECT_FALSE(popup->_jobSelection->SceneObject()->ActiveSelf());
    ASSERT_NE(Available(*popup), nullptr);
    // The train step has already filled its list, so the road's locomotive is offered without a
    // frame having run.
    EXPECT_EQ(Available(*popup)->Locomotive()->Reference.Id(), "loco_ref_1");
}

TEST_F(DispatchTrainPopupTest, APreselectedJobWithoutAFreeRailPointFallsBackToTheJobStepWithItsFilter) {
    Begin();
    // Has to be set before Open, because a preselected job is announced to the builder during the
    // opening.
    builder.hasFreeRailPoint = false;
    DispatchTrainPopupBehaviour* popup = Open(Job(), "materials");
    EXPECT_EQ(builder.told, (Strings{"JobSelected job_coal_1 hopper coal warn failure"}));
    // The failure callback has cleared the job again, and no wizard command was sent for it.
    EXPECT_FALSE(popup->CurrentJob());
    EXPECT_EQ(popup->_jobSelection->SelectedFilterItemId(), std::optional<std::string>("materials"));
    EXPECT_TRUE(network.sent.empty());

    // The filter decides only the groups' order.
    Strings groups = GroupOrder(*popup);
    // Guards the index accesses up to groups[2]; the filter reorders the groups and removes none,
    // so this also covers the lists read later.
    ASSERT_GE(groups.size(), 3u);
    EXPECT_EQ(groups[0], "RawMaterial");
    EXPECT_EQ(groups[1], "Cargo");
    popup->_jobSelection->OnClickFilterButton("story");
    groups = GroupOrder(*popup);
    EXPECT_EQ(groups[0], "Cargo");
    EXPECT_EQ(groups[2], "Event1");
    popup->_jobSelection->OnClickFilterButton("event");
    EXPECT_EQ(GroupOrder(*popup), (Strings{"Event1", "Event2", "Cargo", "RawMaterial"})) << "every event group first";
}

// With a CurrentAmount of 0 nothing of the 100 is left to deliver. The card is still listed, but
// it refuses clicks.
TEST_F(DispatchTrainPopupTest, ACargoJobWithNothingLeftShowsACardThatDoesNotReact) {
    Begin({{"job", R"({"Jobs": [{"DefinitionId": "job_coal_1", "DurabilityCost": 3, "FuelCost": 7,
                      "MaterialProgress": {"DefinitionId": "coal", "TotalAmount": 100, "CurrentAmount": 0}}]})"}});
    DispatchTrainPopupBehaviour* popup = Open();
    Engine::UIRect* cargoCards = popup->_jobSelection->_cargoHolder->CardsParent();
    ASSERT_EQ(cargoCards->ChildCount(), 1);
    auto* card = cargoCards->GetChild(0)->SceneObject()->GetComponent<CargoJobCardBehaviour>();
    EXPECT_FALSE(card->IsClickable());
    // Called directly, so the card itself must ignore the click and not rely on a disabled button.
    card->OnClickCard();
    EXPECT_TRUE(builder.told.empty());
}

TEST_F(DispatchTrainPopupTest, ChoosingALocomotivePlansItsDefaultWagonsBehindIt) {
    Begin();
    DispatchTrainPopupBehaviour* popup = Open(Job());
    // Drops the JobSelected entry from opening, so the list below holds just what the click
    // raised.
    builder.told.clear();
    // Selecting a card raises three events in a fixed order: the locomotive, its wagons, then the
    // locomotive for the dispatch view.
    Available(*popup)->OnCardClicked();
    // 100 to carry: two large and one medium wagon and one basic carry 90, the most the depot allows.
    EXPECT_EQ(builder.told, (Strings{"LocomotiveSelected loco_ref_1 loco_steam_asset", "Wagons 3 max 100",
                                     "DispatchTrainLocomotiveSelected loco_steam_1"}));
    ASSERT_NE(popup->CurrentDispatchTrainData(), nullptr);
    // Three advanced wagons by default; the basic wagon that fills up the train is not counted
    // here.
    EXPECT_EQ(popup->CurrentDispatchTrainData()->DefaultAdvancedWagonsCount, 3);
    EXPECT_TRUE(Available(*popup)->IsSelected());
    const auto* timer = popup->_jobTrainsSelection->_jobCargoDetail->_timer->Text.Get();
    // The dashes are what the timer shows while no locomotive is chosen.
    EXPECT_NE(timer->Text(), "-- : --") << "the chosen locomotive's travel time";
}

TEST_F(DispatchTrainPopupTest, TheWagonStepRunsToTheUsableMaximumAndReportsTheConfirmedCount) {
    Begin();
    DispatchTrainPopupBehaviour* popup = Open(Job());
    Available(*popup)->OnCardClicked();
    builder.told.clear();
    // Opens the wagon step for this locomotive with a card count of 5, more than the train can
    // use, so the count has to be cut down.
    popup->OnEditWagonsClicked(*Available(*popup)->Locomotive(), 5);
    WagonSelectionBehaviour& wagons = *popup->_wagonSelection;
    // Power 4, three advanced wagons in the depot: the slider stops at 3; a card count of 5 with a
    // default of 3 opens at 3.
    EXPECT_EQ(wagons.AvailableWagonsAmountByCategory(), 3);
    // The smaller of power 4 and the 3 advanced wagons in the depot.
    EXPECT_EQ(wagons._slider->MaxValue(), 3.0F);
    EXPECT_EQ(wagons._slider->ValueWholeNumber(), 3);
    // Advanced wagons still in the depot: 3 - 3 = 0. With the slider at 1 below it becomes 3 - 1 =
    // 2.
    EXPECT_EQ(wagons._countWagonsButton->Text->Text(), "0");
    EXPECT_EQ(wagons._advancedWagonAmountText->Text(), "3");
    EXPECT_EQ(wagons._progressBar->Text->Text(), "0 + 90 / 100");
    // The wagon event comes before the step's start event, so the preview already has its wagons
    // when the step begins.
    EXPECT_EQ(builder.told, (Strings{"Wagons 3 max 100 focus", "WagonSelectionStart"}));

    builder.told.clear();
    // Moving the slider updates the texts and the preview at once. With power 4 and one advanced
    // wagon, three places are left for basic ones.
    wagons._slider->SetValue(1.0F);
    EXPECT_EQ(wagons._countWagonsButton->Text->Text(), "2");
    EXPECT_EQ(wagons._progressBar->Text->Text(), "0 + 60 / 100") << "one large wagon and three basic";
    EXPECT_EQ(builder.told, (Strings{"Wagons 1 max 100 focus"}));

    builder.told.clear();
    // The confirmed count is stored under the locomotive's reference, so each locomotive can keep
    // its own.
    wagons._confirmButton->OnClick();
    EXPECT_EQ(builder.told, (Strings{"WagonSelectionConfirm"}));
    EXPECT_EQ(popup->CustomWagonsCount().at(Ids::LocomotiveReferenceId("loco_ref_1")), 1);
    EXPECT_EQ(popup->GetAdvancedWagonsCount(Ids::LocomotiveReferenceId("loco_ref_1")), 1);
    // The card is updated in place, without rebuilding the list, which is why the selection
    // survives as well.
    EXPECT_EQ(Available(*popup)->AdvancedWagonsCount(), 1) << "the kept card shows the new count";
    EXPECT_TRUE(Available(*popup)->IsSelected()) << "the list is kept";
}

// The counterpart of the card count of 5 above: 1 lies below both the default and the maximum of
// 3, so it is taken as it is.
TEST_F(DispatchTrainPopupTest, ACardCountBelowTheDefaultOpensTheWagonStepAtTheCardCount) {
    Begin();
    DispatchTrainPopupBehaviour* popup = Open(Job());
    Available(*popup)->OnCardClicked();
    popup->OnEditWagonsClicked(*Available(*popup)->Locomotive(), 1);
    EXPECT_EQ(popup->_wagonSelection->_slider->ValueWholeNumber(), 1);
}

TEST_F(DispatchTrainPopupTest, BackFromTheWagonStepBuildsANewPreviewAndForgetsTheConfirmedCounts) {
    Begin();
    DispatchTrainPopupBehaviour* popup = Open(Job());
    Available(*popup)->OnCardClicked();
    // Without a card count the popup has to work out the opening count itself.
    popup->OnEditWagonsClicked(*Available(*popup)->Locomotive(), std::nullopt);
    popup->_wagonSelection->_slider->SetValue(2.0F);
    // Stores a count of 2, so that there is something for the back button to forget.
    popup->_wagonSelection->_confirmButton->OnClick();
    // Enters the wagon step again after the confirmation, since its back button is what is tested.
    popup->OnEditWagonsClicked(*Available(*popup)->Locomotive(), std::nullopt);
    builder.told.clear();
    network.sent.clear();

    popup->_wagonSelection->_backButton->OnClick();
    // Going back asks the builder for a new preview, and the locomotive and its wagons are then
    // announced again. "Wagons 3" and not 2 shows that the confirmed count is gone.
    EXPECT_EQ(builder.told, (Strings{"JobSelectionStart", "JobSelected job_coal_1 hopper coal warn",
                                     "LocomotiveSelected loco_ref_1 loco_steam_asset", "Wagons 3 max 100",
                                     "DispatchTrainLocomotiveSelected loco_steam_1"}))
        << "the same locomotive is chosen again, with its default count";
    EXPECT_TRUE(popup->CustomWagonsCount().empty());
    // The new preview also sets the job up again on the server.
    EXPECT_EQ(CommandNames(), (Strings{"CargoJobDispatchingWizard:SetupJobDefinition"}));
}

TEST_F(DispatchTrainPopupTest, SendingDispatchesTheTrainWithEveryChoiceAndClosesWhenNoLocomotiveIsLeft) {
    Begin();
    DispatchTrainPopupBehaviour* popup = Open(Job());
    Available(*popup)->OnCardClicked();
    builder.told.clear();
    network.sent.clear();
    Available(*popup)->OnSendClick(true);

    // SetupTrain has to come before Complete, since the wizard needs the train before it is
    // finished.
    EXPECT_EQ(CommandNames(),
              (Strings{"CargoJobDispatchingWizard:SetupTrain", "CargoJobDispatchingWizard:Complete"}));
    const Json& setup = network.sent[0].Parameters;
    EXPECT_EQ(setup["LocomotiveReference"], "loco_ref_1");
    EXPECT_EQ(setup["WagonCategoryDefinitionId"], "hopper");
    const Json& complete = network.sent[1].Parameters;
    // Complete is not left waiting for the next collection, unlike the job set-up, which is
    // queued.
    EXPECT_TRUE(network.sent[1].SendImmediately);
    EXPECT_EQ(complete["JobDefinitionId"], "job_coal_1");
    EXPECT_EQ(complete["Material"]["DefinitionId"], "coal");
    // The smallest of the 100 to deliver, the train's 90 and the 1000 in stock.
    EXPECT_EQ(complete["Material"]["Amount"], 90);
    EXPECT_EQ(complete["WagonDefaultLevelId"], "hopper_level_1");
    // Both commands must describe the same wagons.
    EXPECT_EQ(complete["WagonsData"], setup["WagonAmounts"]);
    // 100 - 90 = 10: the model is updated at once, without waiting for the server.
    EXPECT_EQ(Job().MaterialProgress.CurrentAmount, 10);
    // The cancel event comes with the end of the close, a few frames later, so the list is
    // compared after that.
    Settle();
    EXPECT_EQ(builder.told, (Strings{"TrainDispatch", "DispatchTrainCanceled"}))
        << "10 still to deliver, but no other locomotive: the popup closes";
    EXPECT_FALSE(IsOpen());
}

TEST_F(DispatchTrainPopupTest, ASendOffersTheSameJobAgainWhileAnotherLocomotiveCanGo) {
    // Two locomotives with full durability, so one can still go after the first has left.
    Begin({{"locomotive", LocomotivesBlock({{"loco_ref_1", 4, 10}, {"loco_ref_2", 4, 10}})}});
    DispatchTrainPopupBehaviour* popup = Open(Job());
    Available(*popup)->OnCardClicked();
    builder.told.clear();
    // Carries 90 of the 100. The job stays open, and the popup asks for a preview for the
    // remaining 10.
    popup->OnSendClicked(Ids::LocomotiveReferenceId("loco_ref_1"));
    EXPECT_EQ(builder.told, (Strings{"TrainDispatch", "JobSelected job_coal_1 hopper coal failure"}))
        << "no warning, and a failure closes the popup";
    EXPECT_TRUE(IsOpen());
    // The new offer starts with no locomotive chosen; the first train's data must not be carried
    // over.
    EXPECT_EQ(popup->CurrentDispatchTrainData(), nullptr);

    builder.hasFreeRailPoint = false;
    popup->OnSendClicked(Ids::LocomotiveReferenceId("loco_ref_2"));
    Settle();
    // The second train needs to carry just 10 of its 90, which finishes the job and leaves nothing
    // to offer again.
    EXPECT_FALSE(IsOpen()) << "the remaining 10 went with the second train";
}

// Coal in stock before the send, and the amount that the Complete command should carry.
struct StockCase {
    int Stock;
    int Sent;
};

// Adds the stock parameter to the popup fixture, so the cases run with the same set-up as the
// other tests.
class DispatchTrainStockTest : public DispatchTrainPopupTest, public ::testing::WithParamInterface<StockCase> {};

// 100 to deliver and a train of 90: below that the stock decides.
TEST_P(DispatchTrainStockTest, TheTrainTakesTheSmallestOfRemainingCapacityAndStock) {
    Begin();
    // Set after Begin, which fills the stock with 1000.
    Economy().stock["coal"] = GetParam().Stock;
    DispatchTrainPopupBehaviour* popup = Open(Job());
    network.sent.clear();
    popup->OnSendClicked(Ids::LocomotiveReferenceId("loco_ref_1"));
    // An assertion that stops the test, because the next line reads the second command.
    ASSERT_EQ(network.sent.size(), 2u);
    EXPECT_EQ(network.sent[1].Parameters["Material"]["Amount"], GetParam().Sent);
}

// 40 is below the train's 90, so the stock decides; 2000 is far above, so the train does; 90 is
// the boundary where both agree.
INSTANTIATE_TEST_SUITE_P(Stocks, DispatchTrainStockTest,
                         ::testing::Values(StockCase{40, 40}, StockCase{2000, 90}, StockCase{90, 90}));

TEST_F(DispatchTrainPopupTest, ASendThatAFailedCheckStopsLeavesEverythingAsItWas) {
    // One resource is lowered per case, and the popup expected to open is the one where the player
    // can get more of it.
    struct Case {
        const char* What;
        const char* Material;
        int Stock;
        Strings Popups;
    };
    // 4 fuel is one short of the cost of 5, the job's 7 less the efficiency of 2.
    const Case cases[] = {
        {"no coal in stock", "coal", 0, {"material coal"}},
        {"fuel below the cost", "train_fuel", 4, {"fuel_station_consumables"}},
    };
    Begin();
    DispatchTrainPopupBehaviour* popup = Open(Job());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Both cases use the same open popup, so the stock is put back at the end of each;
        // otherwise the missing coal would stop the fuel case first.
        const int before = Economy().Amount(c.Material);
        Economy().stock[c.Material] = c.Stock;
        network.sent.clear();
        builder.told.clear();
        // Without this, the second case would also find the material popup of the first.
        otherPopups.ClearRequests();
        popup->OnSendClicked(Ids::LocomotiveReferenceId("loco_ref_1"));
        EXPECT_TRUE(network.sent.empty());
        EXPECT_TRUE(builder.told.empty());
        EXPECT_TRUE(texts.shown.empty());
        Strings opened;
        // Rebuilds the requests as short texts; " warehouse" would mark a popup opened as if from
        // the warehouse, which is not expected here.
        for (const auto& p : otherPopups.OpenedWith<MaterialPopupParameters>()) {
            opened.push_back("material " + p.MaterialId.Id() + (p.OpenFromWarehouse ? " warehouse" : ""));
        }
        if (!otherPopups.OpenedWith<FuelStationConsumablesPopupParameters>().empty()) {
            opened.push_back("fuel_station_consumables");
        }
        EXPECT_EQ(opened, c.Popups);
        EXPECT_TRUE(IsOpen());
        // The popup keeps its job, so the player can try again after getting more.
        EXPECT_TRUE(popup->CurrentJob());
        Economy().stock[c.Material] = before;
    }
}

TEST_F(DispatchTrainPopupTest, ALocomotiveThatMissesTheJobsConditionsIsRefusedWithAShortText) {
    // Speed 30 is below the job's 40.
    auto block = Json::parse(LocomotivesBlock({{"loco_ref_1", 4, 10}, {"loco_slow", 4, 10}}));
    // Index 1 is loco_slow, the second of the two listed above. loco_ref_1 keeps its speed of 75,
    // so it is just this locomotive that fails the condition.
    block["Locomotives"][1]["Stats"]["Speed"]["Speed"] = 30;
    Begin({{"locomotive", block.dump()}});
    DispatchTrainPopupBehaviour* popup = Open(Job());
    network.sent.clear();
    popup->OnSendClicked(Ids::LocomotiveReferenceId("loco_slow"));
    // The text followed by its duration of 2 seconds, as FloatingTexts notes it.
    EXPECT_EQ(texts.shown, (Strings{"GUI438 2"}));
    EXPECT_TRUE(network.sent.empty());
}

// The upper side of the boundary: 5 fuel is enough, while 4 is refused in the test of failed
// checks.
TEST_F(DispatchTrainPopupTest, FuelExactlyAtTheCostLetsTheTrainGo) {
    Begin();
    Economy().stock["train_fuel"] = 5;  // 7 for the job less the locomotive's efficiency of 2
    DispatchTrainPopupBehaviour* popup = Open(Job());
    network.sent.clear();
    popup->OnSendClicked(Ids::LocomotiveReferenceId("loco_ref_1"));
    EXPECT_EQ(CommandNames(),
              (Strings{"CargoJobDispatchingWizard:SetupTrain", "CargoJobDispatchingWizard:Complete"}));
}

// Both amounts are -1, which marks a job without material. It must not be mistaken for a finished
// one, nor for one that lacks stock.
TEST_F(DispatchTrainPopupTest, AJobThatTakesNoMaterialSkipsTheStockCheckAndLoadsNothing) {
    Begin({{"job", R"({"Jobs": [{"DefinitionId": "job_coal_1", "DurabilityCost": 3, "FuelCost": 7,
                      "MaterialProgress": {"DefinitionId": "coal", "TotalAmount": -1, "CurrentAmount": -1}}]})"}});
    // No coal at all, so a stock check that still ran would open the material popup and send
    // nothing.
    Economy().stock["coal"] = 0;
    DispatchTrainPopupBehaviour* popup = Open(Job());
    network.sent.clear();
    popup->OnSendClicked(Ids::LocomotiveReferenceId("loco_ref_1"));
    ASSERT_EQ(CommandNames(),
              (Strings{"CargoJobDispatchingWizard:SetupTrain", "CargoJobDispatchingWizard:Complete"}));
    // The fallback of -1 makes a missing Amount fail as well; the command has to carry an explicit
    // 0.
    EXPECT_EQ(network.sent[1].Parameters["Material"].value("Amount", -1), 0);
    EXPECT_TRUE(otherPopups.Requests().empty());
}

TEST_F(DispatchTrainPopupTest, SendingForAJobNoLongerOpenTellsTheBuilderNoTrainLeft) {
    Begin();
    DispatchTrainPopupBehaviour* popup = Open(Job());
    Available(*popup)->OnCardClicked();
    // Removes the job from the model while the popup still holds its own copy, as if it had ended
    // elsewhere in the meantime.
    Jobs().RemoveJob(Ids::JobId("job_coal_1"));
    network.sent.clear();
    builder.told.clear();
    popup->OnSendClicked(Ids::LocomotiveReferenceId("loco_ref_1"));
    EXPECT_TRUE(network.sent.empty()) << "the Complete command would have done nothing";
    Settle();
    // No TrainDispatch entry may appear: the builder would otherwise send off a preview for which
    // no command went out.
    EXPECT_EQ(builder.told, (Strings{"DispatchTrainCanceled"})) << "the preview is released, not sent";
    EXPECT_FALSE(IsOpen());
}

TEST_F(DispatchTrainPopupTest, TheTrainStepSortsLocomotivesIntoBlocksByTheJobsDurabilityCost) {
    // The job costs 3: 3 is enough, 2 is not.
    Begin({{"locomotive", LocomotivesBlock({{"loco_weak", 2, 3}, {"loco_tired", 6, 2}, {"loco_spent", 9, 0}})}});
    DispatchTrainPopupBehaviour* popup = Open(Job());
    using C = JobTrainSelectionBehaviour::JobTrainCardCategoryEnum;
    // Lists the locomotives of one block in card order, so the comparisons below check the sorting
    // too.
    const auto references = [&](C category) {
        Strings found;
        for (auto* card : Cards(*popup, category)) found.push_back(card->Locomotive()->Reference.Id());
        return found;
    };
    EXPECT_EQ(popup->_jobTrainsSelection->DurabilityCost(), 3);
    EXPECT_EQ(references(C::available), (Strings{"loco_weak"}));
    // loco_spent has the highest power of the three, and its durability of 0 still puts it behind
    // loco_tired.
    EXPECT_EQ(references(C::maintenance), (Strings{"loco_tired", "loco_spent"})) << "a spent locomotive goes last";
    // One event for each of the two maintenance cards, raised while the list is built.
    EXPECT_EQ(std::count(builder.told.begin(), builder.told.end(), "MaintenanceTrainCardShown"), 2);

    builder.told.clear();
    Cards(*popup, C::maintenance)[0]->OnCardClicked();
    // The preview drops its locomotive, and none of the three selection events follows.
    EXPECT_EQ(builder.told, (Strings{"LocomotiveDespawn"})) << "a locomotive in maintenance cannot be sent";
}

TEST_F(DispatchTrainPopupTest, TheTrainListShowsTwentyLocomotivesAPage) {
    std::vector<std::tuple<std::string, int, int>> locomotives;
    // 45 locomotives make two full pages of 20 and a last one of 5.
    for (int i = 0; i < 45; ++i) locomotives.emplace_back("loco_" + std::to_string(100 + i), 4, 10);
    Begin({{"locomotive", LocomotivesBlock(locomotives)}});
    DispatchTrainPopupBehaviour* popup = Open(Job());
    using C = JobTrainSelectionBehaviour::JobTrainCardCategoryEnum;
    JobTrainSelectionBehaviour& trains = *popup->_jobTrainsSelection;
    EXPECT_EQ(Cards(*popup, C::available).size(), 20u);
    ASSERT_NE(trains.ShowMoreButton(), nullptr);
    // The button is fetched again for each page, because it is gone once nothing is left to show.
    trains.ShowMoreButton()->OnClick();
    EXPECT_EQ(Cards(*popup, C::available).size(), 40u);
    ASSERT_NE(trains.ShowMoreButton(), nullptr);
    Engine::Transform* content = trains._jobTrainContent->Transform();
    // New cards are added to the same container, so the button has to be moved behind them each
    // time.
    EXPECT_EQ(content->GetChild(content->ChildCount() - 1), trains.ShowMoreButton()->Transform()) << "at the end";
    trains.ShowMoreButton()->OnClick();
    EXPECT_EQ(Cards(*popup, C::available).size(), 45u);
    // 45 of 45 are shown, so no button remains, not even a disabled one.
    EXPECT_EQ(trains.ShowMoreButton(), nullptr);
}

// A locomotive is chosen first, so there is dispatch data to discard. A single event tells the
// builder to return to the job step; no cancel is raised, since the popup stays open.
TEST_F(DispatchTrainPopupTest, BackFromTheTrainStepDiscardsThePreviewAndReturnsToTheJobs) {
    Begin();
    DispatchTrainPopupBehaviour* popup = Open(Job());
    Available(*popup)->OnCardClicked();
    builder.told.clear();
    popup->_jobTrainsSelection->_backButton->OnClick();
    EXPECT_EQ(builder.told, (Strings{"JobSelectionStart"}));
    EXPECT_EQ(popup->CurrentDispatchTrainData(), nullptr);
    EXPECT_FALSE(popup->_jobTrainsSelection->SceneObject()->ActiveSelf());
}

TEST_F(DispatchTrainPopupTest, ClosingTellsTheBuilderAndLeavesTheInstanceReadyForTheNextOpen) {
    Begin();
    DispatchTrainPopupBehaviour* popup = Open(Job());
    builder.told.clear();
    PopupManager::Instance().Close("dispatch_train");
    // The popup's state is checked only after the close has run to its end.
    Settle();
    EXPECT_EQ(builder.told, (Strings{"DispatchTrainCanceled"}));
    // The popup object is still there after closing, so its job and wagon counts must be cleared
    // for whoever opens it next.
    EXPECT_FALSE(popup->CurrentJob());
    EXPECT_TRUE(popup->CustomWagonsCount().empty());

    builder.told.clear();
    DispatchTrainPopupBehaviour* again = Open();
    ASSERT_NE(again, nullptr);
    // A job left over from the first open would have been announced to the builder here.
    EXPECT_TRUE(builder.told.empty()) << "a fresh open starts at the job step";
}

TEST_F(DispatchTrainPopupTest, AStepCallbackOfADestroyedPopupDoesNothing) {
    Begin();
    DispatchTrainPopupBehaviour* popup = Open(Job());
    JobTrainAvailableCardBehaviour* card = Available(*popup);
    // The callbacks and the locomotive are copied before the popup is destroyed, since the card
    // goes with it and must not be touched afterwards.
    const auto onSelected = card->OnLocomotiveCardClicked();
    const auto onSend = card->OnLocomotiveSendClicked();
    const auto locomotive = *card->Locomotive();
    Engine::Object::Destroy(popup->SceneObject());
    // Lets the destruction take effect before the callbacks run.
    RunFrame();
    builder.told.clear();
    network.sent.clear();
    // The copied callbacks outlive the popup, so they have to notice that it is gone; neither an
    // event nor a command may come of them.
    onSelected(locomotive.Reference);
    onSend(locomotive.Reference);
    EXPECT_TRUE(builder.told.empty());
    EXPECT_TRUE(network.sent.empty());
}

}  // namespace
