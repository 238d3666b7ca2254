// The dispatch screens' small panels in the booted client, for a player with the coal job
// (100 to deliver, 500 money as reward) and three locomotives: one worn below the job's
// durability cost, one of capacity 100, one whose wagons may be reassembled. The train info card
// names the first reason a trip would be poor; the cargo job's panel fills its reward tiles as
// the asset manager shows items; the event badge shows its hint for three seconds.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Content/Templates/Popups/DispatchPopupTemplates.h"
#include "Content/Templates/Popups/TrainsPopupTemplates.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Presentation/UI/Popups/TrainList/MegaJobFoldingCardBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/TrainList/TrainListPopupBehaviour.h"
#include "Engine/Instantiate.h"
#include "Engine/Resources.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchTrainPopupBehaviour.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchTrainPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/InfoMegaJobCardBehaviour.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/JobDetailBehaviours.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/JobTrainSelectionBehaviour.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/TrainInfoBehaviour.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/TrainRequirementBadgeBehaviour.h"
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CategorySeparatorBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "System/String.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/RollingStockBlocks.h"

namespace Content {
namespace {

namespace Ids = Game::Model::Identifiers;
namespace Dispatch = Game::Presentation::Popups;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

// Shared setup for the dispatch screen tests. Boot has to run first in a test, because Job, Hold
// and Translate go through the presentation layer of the booted client. The tests then either
// instantiate a single shipped item or open a whole popup, and both ways read their numbers from
// the same player data.
class DispatchPanelsTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // Splices the arguments into JSON text and parses it, so reference must be plain text without
    // quotes or backslashes. The durability argument sets only the top-level value; the
    // "Durability" inside Stats stays at 10 for each locomotive. "worn" therefore has 1 against a
    // stat of 10.
    static nlohmann::ordered_json Locomotive(const std::string& reference, int durability, int capacity, bool reassemble) {
        return nlohmann::ordered_json::parse(R"({"DefinitionId": "loco_steam_1", "Reference": ")" + reference +
                                             R"(", "Level": 1, "Durability": )" + std::to_string(durability) +
                                             R"(, "Stats": {"Power": {"Power": 4, "Level": 1},
            "Durability": {"Durability": 10, "Level": 1}, "Speed": {"Speed": 75, "Level": 1},
            "FuelEfficiency": {"FuelEfficiency": 2, "Level": 1}}, "DurabilityRegeneratedAt": "2026-03-10T10:00:00Z",
            "Wagons": [], "WagonCapacity": )" + std::to_string(capacity) +
                                             R"(, "ReassembleAvailable": )" + (reassemble ? "true" : "false") +
                                             R"(, "WagonsCount": 0, "EraDefinitionId": "era_1", "WasSpedUp": false,
            "StatDefinitionId": "stat_era_1_1"})");
    }
    // The cargo road with three locomotives: "worn" (durability 1), "big" and "reassemble"; the
    // player's mega jobs when given.
    void Boot(const nlohmann::ordered_json& megaJobs = nullptr) {
        // The blocks are edited in a local list and handed over in one go before the boot.
        auto entries = CargoRoadBlocks();
        // The default argument nullptr becomes a JSON null, which means no mega job block is
        // added. An empty array is not null and would add a block with an empty list.
        if (!megaJobs.is_null())
            entries.emplace_back("locomotive_mega_job", nlohmann::ordered_json{{"LocomotiveMegaJobs", megaJobs}});
        // The binding is by reference, so assigning to data changes the entry inside entries. Only
        // the locomotive list is swapped; whatever else that block holds stays as CargoRoadBlocks
        // built it.
        for (auto& [type, data] : entries) {
            if (type == "locomotive") {
                data["Locomotives"] = nlohmann::ordered_json::array(
                    {Locomotive("worn", 1, 100, false), Locomotive("big", 10, 100, false), Locomotive("reassemble", 10, 0, true)});
            }
        }
        // The replacement has to come before BootToGame, since the tests read the models right
        // after it and expect these locomotives and mega jobs there.
        ReplaceBlocks(entries);
        BootToGame();
        // A fatal assertion inside BootToGame ends only that function, so the failure is checked
        // here before any frame is played. Each test repeats the check after Boot for the same
        // reason.
        if (HasFatalFailure()) return;
        RunFrames(3);
    }
    // Returns the job by value. If the model does not know the id, the expectation fails and an
    // empty job is returned, so the caller goes on without dereferencing null.
    Game::Model::Job::JobData Job() {
        const auto* job = Presentation().Services().JobModel->GetJobData(Ids::JobId("job_coal_1"));
        EXPECT_NE(job, nullptr);
        return job != nullptr ? *job : Game::Model::Job::JobData{};
    }
    // Sets the stock to amount instead of adding to it: the material is removed first, so
    // Hold("coal", 50) after Hold("coal", 49) is meant to leave 50 and not 99. With 0 the material
    // is only removed.
    void Hold(const char* material, int amount) {
        auto& warehouse = Presentation().Services().GameModel->Require<Game::Model::Warehouse::WarehouseModel>();
        warehouse.Remove(Ids::MaterialId(material));
        if (amount > 0) warehouse.Add(Ids::MaterialId(material), amount);
    }
    std::string Translate(const std::string& key) { return Presentation().Localization().Translate(key); }
    // Loads an item from the dispatch items folder and returns a fresh instance, which the calling
    // test destroys at its end. A missing item is reported by name and gives null, so callers
    // assert on the result before using it.
    template <class T>
    T* Shipped(const std::string& name) {
        auto* shipped = Engine::Resources::Load<T>(std::string(Templates::Popups::DispatchItemsFolder) + "/" + name);
        EXPECT_NE(shipped, nullptr) << name;
        return shipped != nullptr ? Engine::Instantiate(shipped) : nullptr;
    }
};

// One card is initialised again for each case, so a case also proves that the previous reason has
// been replaced or hidden. The order of the reasons matters here, because several cases meet more
// than one of them.
TEST_F(DispatchPanelsTest, TheTrainInfoCardNamesTheFirstReasonATripWouldBePoor) {
    Boot();
    if (HasFatalFailure()) return;
    auto* info = Shipped<Dispatch::TrainInfoBehaviour>("train_info");
    ASSERT_NE(info, nullptr);
    // An empty Reason means the warning holder has to be inactive; otherwise it has to be active
    // and show exactly that text.
    struct Case {
        const char* Name;
        const char* Locomotive;
        int Coal;
        int Fuel;
        std::optional<std::string> Reason;
    };
    // The first two cases also hold only 49 coal for a capacity of 100, which alone would give the
    // stock warning, so they show that durability and fuel come before stock. The border lies at
    // half the capacity: 49 of 100 warns with both numbers in the text, 50 of 100 does not.
    const std::vector<Case> cases{
        {"durability below the cost", "worn", 49, 50, Translate("GUI241")},
        {"fuel below the cost", "big", 49, 0, Translate("GUI242")},
        {"no stock", "big", 0, 50, Translate("GUI243")},
        {"stock below half the capacity", "big", 49, 50, System::String::Format(Translate("GUI244"), 49, 100)},
        {"stock at half the capacity", "big", 50, 50, std::nullopt},
        {"wagons to reassemble", "reassemble", 50, 50, Translate("GUI245")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both stocks are set before Init, so the card is filled from this case's amounts and not
        // from those left by the previous one.
        Hold("coal", c.Coal);
        Hold("train_fuel", c.Fuel);
        info->Init(Ids::LocomotiveReferenceId(c.Locomotive), std::nullopt, Job());
        EXPECT_EQ(info->_exhaustedInfoHolder->SceneObject()->ActiveSelf(), c.Reason.has_value());
        // The text is compared only when a reason is expected; with the holder inactive, whatever
        // text it still contains does not matter.
        if (c.Reason) {
            EXPECT_EQ(info->_exhaustedInfoText->Text(), *c.Reason);
        }
    }
    // The checks from here on see the card as the last case left it. That case used "reassemble",
    // whose wagon capacity is 0.
    EXPECT_EQ(info->_capacityHolder->Text->Text(), "0") << "the last locomotive carries nothing yet";
    EXPECT_FALSE(info->_timeHolder->Text->Text().empty());
    EXPECT_FALSE(info->_trainNameText->Text().empty());
    EXPECT_NE(info->_timeHolder->Image->Sprite(), nullptr);
    EXPECT_NE(info->_capacityHolder->Image->Sprite(), nullptr);
    Engine::Object::Destroy(info->SceneObject());
}

TEST_F(DispatchPanelsTest, TheCargoPanelFillsItsRewardTilesAsTheAssetManagerShowsItems) {
    Boot();
    if (HasFatalFailure()) return;
    PopupManager::Instance().Open(Dispatch::DispatchTrainPopupParameters(Job(), std::nullopt));
    // Looks the popup up afresh on each call and gives null until it is fully open, so the same
    // lambda serves as the waiting condition and as the accessor afterwards.
    const auto popup = [] {
        auto* found = dynamic_cast<Dispatch::DispatchTrainPopupBehaviour*>(PopupManager::Instance().Get("dispatch_train"));
        return found != nullptr && found->State() == PopupState::Open ? found : nullptr;
    };
    ASSERT_TRUE(PlayUntil([&] { return popup() != nullptr; }, 10));
    RunFrames(2);
    Dispatch::JobCargoDetailBehaviour& detail = *popup()->_jobTrainsSelection->_jobCargoDetail;
    Engine::Transform* rewards = detail._rewardContent->Transform();
    std::vector<Quarrowe::Common::UxLibrary::UXLibBasicComponent*> tiles;
    // Only children that carry the tile component count. A child whose destruction has been
    // requested can still hang under the parent, so it is left out.
    for (int i = 0; i < rewards->ChildCount(); ++i) {
        if (auto* tile = rewards->GetChild(i)->SceneObject()->GetComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
            tile != nullptr && !tile->SceneObject()->IsDestroyRequested())
            tiles.push_back(tile);
    }
    ASSERT_EQ(tiles.size(), 1u) << "the money reward";
    EXPECT_EQ(tiles[0]->Text->Text(), "500");
    ASSERT_NE(tiles[0]->Image->Sprite(), nullptr) << "the tile's picture comes from the item";
    EXPECT_EQ(tiles[0]->Image->Sprite()->name, "icon_money");

    // Rich enough for the money reduction: the tile shows the reduced money and the warning picture.
    Hold("money", 200000);
    // Initialising the open panel again makes it rebuild its rewards from the new money stock,
    // without closing and reopening the popup.
    detail.Init(Ids::JobId("job_coal_1"), std::nullopt);
    RunFrames(1);
    // The collected pointers belong to the first filling, so they are dropped before the children
    // are gathered again.
    tiles.clear();
    for (int i = 0; i < rewards->ChildCount(); ++i) {
        auto* object = rewards->GetChild(i)->SceneObject();
        // The second Init is where leftovers matter: a replaced tile still waiting for its
        // destruction would make the count below two instead of one.
        if (object->IsDestroyRequested()) continue;
        if (auto* tile = object->GetComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>()) tiles.push_back(tile);
    }
    ASSERT_EQ(tiles.size(), 1u);
    // Only the difference from the full 500 is checked, so the test does not depend on the exact
    // size of the reduction.
    EXPECT_NE(tiles[0]->Text->Text(), "500");
    ASSERT_NE(tiles[0]->Image->Sprite(), nullptr);
    EXPECT_NE(tiles[0]->Image->Sprite()->name, "icon_money") << "the money warning's picture";
    PopupManager::Instance().CloseAll();
    // Plays on until the closing popups are gone, so that none is left open when the test ends.
    // The result of the wait is not checked.
    PlayUntil([] { return PopupManager::Instance().IsEmpty(); }, 10);
}

// Time is moved in whole seconds: two frames of one second leave the hint visible at 2 seconds,
// and two more bring it to 4, past the limit of 3.
TEST_F(DispatchPanelsTest, TheEventBadgeShowsTheEventsPictureAndItsHintForThreeSeconds) {
    Boot();
    if (HasFatalFailure()) return;
    auto* badge = Shipped<Dispatch::TrainRequirementBadgeBehaviour>("train_requirement_badge");
    ASSERT_NE(badge, nullptr);
    badge->Init(Ids::EventRunId("spring_run_1"));
    EXPECT_NE(badge->_mainButton->Image->Sprite(), nullptr) << "the event's picture, loaded or loading";
    badge->OnSnowTooltip(false);
    // The tooltip is asked for only after OnSnowTooltip has been called, and the pointer is
    // asserted because the lines below read its texts.
    auto* tooltip = badge->Tooltip();
    ASSERT_NE(tooltip, nullptr) << "an information tooltip of the first kind";
    EXPECT_TRUE(tooltip->IsVisible());
    EXPECT_EQ(tooltip->_text->Text(), Translate("GUI254"));
    EXPECT_EQ(tooltip->_imageTextComponent->Text->Text(), Translate("GUI255"));
    RunFrames(2, 1.0);
    EXPECT_TRUE(tooltip->IsVisible());
    RunFrames(2, 1.0);
    // The badge is asked for its tooltip again because the hint may have been removed by now.
    // Either no tooltip or an invisible one passes.
    EXPECT_FALSE(badge->Tooltip() != nullptr && badge->Tooltip()->IsVisible()) << "hidden after three seconds";
    Engine::Object::Destroy(badge->SceneObject());
}

// A mega job of the player whose one slot holds the locomotive, its trip ending at finishedAt.
nlohmann::ordered_json MegaJob(const std::string& id, const std::string& locomotive, const std::string& finishedAt) {
    // Created explicitly as an array, so a mega job without a locomotive gets an empty list of
    // slots and not a JSON null.
    nlohmann::ordered_json slots = nlohmann::ordered_json::array();
    if (!locomotive.empty()) {
        slots.push_back({{"DefinitionId", "slot_A"},
                         {"Locomotive", {{"LocomotiveReference", locomotive}, {"Power", 4}, {"Speed", 75}, {"FuelEfficiency", 2}}}});
    }
    // FinishedAt is the only time the caller chooses, and it decides the phase of the trip: the
    // tests pass a date in 2099 for a train under way and one in 2020 for a finished trip. Costs
    // and travel time are the same for each job built here.
    return {{"DefinitionId", id},         {"UnlockedAt", "2019-12-31T00:00:00Z"}, {"Slots", slots},
            {"FinishedAt", finishedAt},   {"TravelTime", 600},                     {"FuelCostPerSlot", 10},
            {"SpeedUpFuelCostPerSlot", 10}, {"DurabilityCost", 3},                 {"MinPower", 4},
            {"IsSpedUp", false}};
}

// Adds what the mega job cards need on top of the panel helpers: a way to the popup's train step
// and a clock fine enough for folding. The mega jobs themselves are passed to Boot, which must
// come before OpenTrainStep.
class DispatchMegaJobCardsTest : public DispatchPanelsTest {
protected:
    // Opens the dispatch popup for the coal job and returns its train selection, which belongs to
    // the popup and may be used only while that popup is open. Gives null if the popup does not
    // open in time.
    Dispatch::JobTrainSelectionBehaviour* OpenTrainStep() {
        PopupManager::Instance().Open(Dispatch::DispatchTrainPopupParameters(Job(), std::nullopt));
        const auto popup = [] {
            auto* found = dynamic_cast<Dispatch::DispatchTrainPopupBehaviour*>(PopupManager::Instance().Get("dispatch_train"));
            return found != nullptr && found->State() == PopupState::Open ? found : nullptr;
        };
        // A function that returns a value cannot use the fatal ASSERT macros, so the failure is
        // passed on as null and asserted by the caller.
        if (!PlayUntil([&] { return popup() != nullptr; }, 10)) return nullptr;
        RunFrames(2);
        return popup()->_jobTrainsSelection.Get();
    }
    // Frames of a tenth of a second, enough for the card's folding tweens.
    void Tenths(int count) {
        // Tenths(10) plays one second in ten steps, which the tests take as enough for a card to
        // finish folding or unfolding.
        for (int i = 0; i < count; ++i) RunFrame(0.1);
    }
};

TEST_F(DispatchMegaJobCardsTest, TheTrainStepShowsACardPerMegaJobWithLocomotivesThatUnfoldsToThem) {
    // mega_job_2 holds no locomotive yet: it has no card.
    Boot(nlohmann::ordered_json::array({MegaJob("mega_job_1", "big", "2099-01-01T00:00:00Z"),
                                        MegaJob("mega_job_2", "", "2099-01-01T00:00:00Z")}));
    if (HasFatalFailure()) return;
    Dispatch::JobTrainSelectionBehaviour* step = OpenTrainStep();
    ASSERT_NE(step, nullptr) << "the dispatch popup did not open";
    ASSERT_EQ(step->MegaJobCards().size(), 1u);
    ASSERT_NE(step->MegaJobsHolder(), nullptr);
    EXPECT_TRUE(step->MegaJobsHolder()->SceneObject()->ActiveSelf());
    EXPECT_EQ(step->MegaJobsHolder()->_categorySeparator->_categorySeparatorCount->Text(), "1");
    Dispatch::InfoMegaJobCardBehaviour& card = *step->MegaJobCards().front();
    EXPECT_EQ(card._jobName->Text(), Translate("mega_job_1_name"));
    EXPECT_EQ(card.TrainState(), card._enRouteState);
    // The label is the number of locomotives, a space and the translated word, so one filled slot
    // gives "1 " followed by the text of GUI181.
    EXPECT_EQ(card._trainsCount->Text->Text(), "1 " + Translate("GUI181"));
    EXPECT_FALSE(card._viewButton->Interactable()) << "nothing to collect while the train is away";
    const auto& record = *Presentation().Services().MegaJobModel->GetMegaJobs().front();
    // The expected text comes from the model's own cost calculation and the shared number format,
    // so the check holds when the cost formula changes as long as the button follows the model.
    EXPECT_EQ(card._speedUpButton->SubComponents.front().Text->Text(),
              Utils::NumberExtensions::ToCV3Format(
                  Presentation().Services().MegaJobModel->CalculateTrainSpeedUpCost(record, Presentation().ServerTime()).Amount));

    // One locomotive card, the slot's locomotive: its name, its era and the load it takes.
    Engine::Transform* row = card._trainsParent->Transform();
    // Asserted and not just expected, because the next line takes child 0.
    ASSERT_EQ(row->ChildCount(), 1);
    auto* locomotive = row->GetChild(0)->SceneObject()->GetComponent<Dispatch::InfoMegaJobTrainCardBehaviour>();
    ASSERT_NE(locomotive, nullptr);
    EXPECT_FALSE(locomotive->_trainName->Text().empty());
    EXPECT_TRUE(locomotive->_eraBadge->SceneObject()->ActiveSelf());
    EXPECT_FALSE(locomotive->_eventImage->SceneObject()->ActiveSelf());
    EXPECT_FALSE(locomotive->_power->Text->Text().empty());

    // A tap unfolds the card to its locomotives; a train card's selection folds it again.
    const float folded = card._trainCardsHolder->SizeDelta().x;
    EXPECT_EQ(folded, card._foldInWidth);
    // The selection and the folding flag change with the click itself, before another frame is
    // played; only the width needs time. IsFolding covers the unfolding direction as well.
    card._cardButton->Click();
    EXPECT_TRUE(card.IsSelected());
    EXPECT_TRUE(card.IsFolding());
    EXPECT_EQ(step->SelectedMegaJobCard(), &card);
    Tenths(10);
    EXPECT_FALSE(card.IsFolding()) << "the unfolding ends with its tweens";
    EXPECT_GT(card._trainCardsHolder->SizeDelta().x, folded);
    const auto& available = step->CardsCache().at(Dispatch::JobTrainSelectionBehaviour::JobTrainCardCategoryEnum::available);
    // The list is checked first because the next step clicks its first card.
    ASSERT_FALSE(available.empty());
    available.front()->OnCardClicked();
    EXPECT_FALSE(card.IsSelected());
    EXPECT_EQ(step->SelectedMegaJobCard(), nullptr);
    Tenths(10);
    EXPECT_EQ(card._trainCardsHolder->SizeDelta().x, folded);

    // The speed-up: without the fuel the fuel station's consumables open and nothing is sent; with
    // it the trip ends now.
    Hold("train_fuel", 0);
    // With no fuel the click has to lead to the consumables popup and leave the trip alone, so the
    // count of received commands must still be 0.
    card._speedUpButton->Button->Click();
    ASSERT_TRUE(PlayUntil([] { return PopupManager::Instance().Get("fuel_station_consumables") != nullptr; }, 10));
    EXPECT_EQ(CommandsReceived("LocomotiveMegaJob:SpeedUp"), 0u);
    // Closed by its id and not with CloseAll, because step and card live in the dispatch popup,
    // which has to stay open for the second try.
    PopupManager::Instance().Close("fuel_station_consumables", 0, true);
    Hold("train_fuel", 1000);
    card._speedUpButton->Button->Click();
    // The test plays no frame between the click and this check, so the client's own model must
    // already have ended the trip. The command's arrival is awaited only afterwards. The record is
    // fetched from the model again instead of reusing the earlier reference.
    EXPECT_LE(Presentation().Services().MegaJobModel->GetMegaJobs().front()->FinishedAt, Presentation().ServerTime());
    EXPECT_NE(card.TrainState(), card._enRouteState);
    ASSERT_TRUE(PlayUntil([this] { return CommandsReceived("LocomotiveMegaJob:SpeedUp") == 1; }, 20));
    PopupManager::Instance().CloseAll();
    PlayUntil([] { return PopupManager::Instance().IsEmpty(); }, 10);
}

// The train list's card of a running mega job: it unfolds over its target, at most 2000 wide,
// tells the trip's phase and ignores a folding tap while it unfolds.
TEST_F(DispatchMegaJobCardsTest, ARunningMegaJobsFoldingCardUnfoldsAtMostTwoThousandWideAndTellsItsPhase) {
    Boot(nlohmann::ordered_json::array({MegaJob("mega_job_1", "big", "2099-01-01T00:00:00Z")}));
    if (HasFatalFailure()) return;
    namespace TL = Game::Presentation::UI::Popups;
    // Loaded directly because this card lies in the trains items folder, while Shipped looks in
    // the dispatch one. The loaded item is instantiated once per case below.
    auto* shipped = Engine::Resources::Load<TL::MegaJobFoldingCardBehaviour>(
        std::string(Templates::Popups::TrainsItemsFolder) + "/mega_job_folding_card");
    ASSERT_NE(shipped, nullptr);
    const auto record = Presentation().Services().MegaJobModel->GetMegaJobs().front();
    // Targets as a list lays them out: stretched over a parent of the given width.
    Engine::UIRect* wide = Engine::UIRect::Create("Wide");
    wide->SetSizeDelta({2400.0F, 600.0F});
    Engine::UIRect* narrow = Engine::UIRect::Create("Narrow");
    narrow->SetSizeDelta({1500.0F, 600.0F});
    // Width is the expected unfolded width for a target that fills Parent.
    struct Case {
        const char* Name;
        Engine::UIRect* Parent;
        float Width;
    };
    // The expected width is the smaller of the parent's width and 2000: the parent of 2400 gives
    // 2000, the one of 1500 gives 1500.
    for (const Case& c : {Case{"wider than the largest card", wide, 2000.0F}, Case{"narrower", narrow, 1500.0F}}) {
        SCOPED_TRACE(c.Name);
        Engine::UIRect* target = Engine::UIRect::Create("Target", Engine::Ref<Engine::Transform>(c.Parent));
        // Anchors from 0 to 1 with a size delta of 0 make the target exactly as large as its
        // parent, so its width comes from the layout and its own size delta says nothing about it.
        target->SetAnchorMin({0.0F, 0.0F});
        target->SetAnchorMax({1.0F, 1.0F});
        target->SetSizeDelta({0.0F, 0.0F});
        auto* card = Engine::Instantiate(shipped);
        // Collects the index the card passes on each time its folding starts, so the number of
        // entries tells how many taps were accepted.
        std::vector<int> started;
        card->Init(
            3, record, nullptr, Engine::Ref<Engine::UIRect>(target),
            [&started](int index) { started.push_back(index); }, nullptr);
        // The size is read from the data of the animation graph, where Init has put it, so no
        // frame has to be played to learn the target width.
        const auto size = card->_animations.GraphData()->GetAttribute<Engine::Vector2>("expandCardSize");
        EXPECT_FLOAT_EQ(size.x, c.Width);
        EXPECT_EQ(card->_animations.GraphData()->GetAttribute<int>("cardIndex"), 3);
        EXPECT_EQ(card->TrainState(), card->_enRouteState) << "time is left on the trip";
        EXPECT_EQ(card->_onRouteText->Text(), "1") << "one locomotive under way";
        EXPECT_FALSE(card->_viewButton->Interactable());
        EXPECT_EQ(card->_expandedCardParent->ChildCount(), 1) << "an item per slot's locomotive";
        // The two taps follow each other with no frame between them, so the second one meets a
        // card that is still unfolding. Only the first may reach the callback, with the index 3
        // given to Init.
        card->_foldingButton->OnClick();
        card->_foldingButton->OnClick();
        EXPECT_EQ(started, std::vector<int>{3}) << "the second tap comes while it unfolds";
        Engine::Object::Destroy(card->SceneObject());
    }
    // The parents are destroyed only after the loop because each case hangs its target under one
    // of them.
    Engine::Object::Destroy(wide->SceneObject());
    Engine::Object::Destroy(narrow->SceneObject());
    RunFrames(1);
}

// Both mega jobs hold a locomotive, so both get a card. The selection moves to the second card at
// once, while its width has to wait for the first card.
TEST_F(DispatchMegaJobCardsTest, OpeningASecondCardWaitsForTheFirstToFold) {
    Boot(nlohmann::ordered_json::array({MegaJob("mega_job_1", "big", "2099-01-01T00:00:00Z"),
                                        MegaJob("mega_job_2", "reassemble", "2099-01-01T00:00:00Z")}));
    if (HasFatalFailure()) return;
    Dispatch::JobTrainSelectionBehaviour* step = OpenTrainStep();
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->MegaJobCards().size(), 2u);
    Dispatch::InfoMegaJobCardBehaviour& first = *step->MegaJobCards()[0];
    Dispatch::InfoMegaJobCardBehaviour& second = *step->MegaJobCards()[1];
    first._cardButton->Click();
    Tenths(10);
    ASSERT_FALSE(first.IsFolding());
    // Taken before the second card is tapped, as the width it must keep while the first one folds.
    const float folded = second._trainCardsHolder->SizeDelta().x;

    // The first card was opened with its card button, this one with its fold button; both have to
    // lead to the same selection.
    second._foldButton->Click();
    EXPECT_FALSE(first.IsSelected());
    EXPECT_TRUE(second.IsSelected());
    EXPECT_EQ(step->SelectedMegaJobCard(), &second);
    // The first folds within its fold-in time; only then does the second start to grow.
    RunFrame(second._foldInTime / 2.0F);
    // Half of the fold-in time has passed here. Had the second card started together with the
    // first one's folding, its width would already differ from the folded one.
    EXPECT_EQ(second._trainCardsHolder->SizeDelta().x, folded);
    Tenths(10);
    EXPECT_EQ(first._trainCardsHolder->SizeDelta().x, first._foldInWidth);
    EXPECT_GT(second._trainCardsHolder->SizeDelta().x, folded);
    PopupManager::Instance().CloseAll();
    PlayUntil([] { return PopupManager::Instance().IsEmpty(); }, 10);
}

// The train list's mega-jobs tab: a card unfolding over the list turns the list's scrolling and its
// clipping off, so it may grow past the list's viewport, and both come back once it has folded.
TEST_F(DispatchMegaJobCardsTest, AnUnfoldingMegaJobCardTurnsTheListsScrollingAndClippingOffUntilItFolds) {
    Boot(nlohmann::ordered_json::array({MegaJob("mega_job_1", "big", "2099-01-01T00:00:00Z")}));
    if (HasFatalFailure()) return;
    namespace TL = Game::Presentation::UI::Popups;
    PopupManager::Instance().Open(Game::Presentation::Popups::TrainListPopupParameters{1});
    const auto list = [] {
        auto* found = PopupManager::Instance().Get<TL::TrainListPopupBehaviour>();
        return found != nullptr && found->State() == PopupState::Open ? found : nullptr;
    };
    // Waits for the cards as well as for the open popup, since the first card is taken from the
    // list below.
    ASSERT_TRUE(PlayUntil([&] { return list() != nullptr && !list()->MegaJobCards().empty(); }, 10));
    TL::TrainListPopupBehaviour& popup = *list();
    ASSERT_TRUE(popup._scrollRect);
    ASSERT_TRUE(popup._rectMask) << "the list's viewport clips it";
    // Reads both flags anew on each call, so the same lambda describes the list before, during and
    // after the unfolding.
    const auto scrollingAndClipping = [&] {
        return std::pair{popup._scrollRect->Enabled(), popup._rectMask->Enabled()};
    };
    EXPECT_EQ(scrollingAndClipping(), std::pair(true, true));
    TL::MegaJobFoldingCardBehaviour& card = *popup.MegaJobCards().front();
    card._foldingButton->Button->Click();
    // Checked before any frame is played: scrolling and clipping have to go off at the start of
    // the unfolding, not at its end.
    EXPECT_EQ(scrollingAndClipping(), std::pair(false, false)) << "the card starts to unfold";
    Tenths(10);
    ASSERT_TRUE(card.IsCardExpanded());
    EXPECT_EQ(scrollingAndClipping(), std::pair(false, false));
    // The same button folds the card again. The unfolding has to be over by now, because a tap
    // during it is ignored.
    card._foldingButton->Button->Click();
    Tenths(10);
    ASSERT_FALSE(card.IsCardExpanded());
    EXPECT_EQ(scrollingAndClipping(), std::pair(true, true)) << "the card has folded";
    PopupManager::Instance().CloseAll();
    PlayUntil([] { return PopupManager::Instance().IsEmpty(); }, 10);
}

TEST_F(DispatchMegaJobCardsTest, TheCollectOfAFinishedMegaJobOpensItsCompletePopupWhoseClaimCollects) {
    // The trip ended in 2020, so the card has to offer the collect right after the boot, without a
    // speed-up.
    Boot(nlohmann::ordered_json::array({MegaJob("mega_job_1", "big", "2020-01-01T00:00:00Z")}));
    if (HasFatalFailure()) return;
    Dispatch::JobTrainSelectionBehaviour* step = OpenTrainStep();
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->MegaJobCards().size(), 1u);
    Dispatch::InfoMegaJobCardBehaviour& card = *step->MegaJobCards().front();
    EXPECT_NE(card.TrainState(), card._enRouteState);
    // Fatal, because without an active button the wait for the complete popup below would have no
    // point. The message prints the state the card is in instead.
    ASSERT_TRUE(card._viewButton->Interactable()) << card.TrainState();
    card._viewButton->Button->Click();
    const auto complete = [] {
        auto* popup = PopupManager::Instance().Get("mega_job_complete");
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    };
    ASSERT_TRUE(PlayUntil([&] { return complete() != nullptr; }, 10)) << "the money reward leads to no region";
    // The dispatch popup is gone at this point, and step and card belonged to it, so they must not
    // be used from here on.
    EXPECT_EQ(PopupManager::Instance().Get("dispatch_train"), nullptr) << "every other popup closed first";
    // The waiting lambda returns the general popup type; the cast is asserted on its own so that a
    // wrong type behind the id shows up as a separate failure.
    auto* popup = dynamic_cast<Dispatch::MegaJobCompletePopupBehaviour*>(complete());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_titleText->Text(), Translate("mega_job_1_name"));
    popup->_claimButton->Button->Click();
    // The claim button has to send the collect command, and exactly one is awaited.
    ASSERT_TRUE(PlayUntil([this] { return CommandsReceived("LocomotiveMegaJob:Collect") == 1; }, 20));
}

} // namespace
} // namespace Content
