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
#include "Engine/Instantiate.h"
#include "Engine/Resources.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchTrainPopupBehaviour.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchTrainPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/JobDetailBehaviours.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/JobTrainSelectionBehaviour.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/TrainInfoBehaviour.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/TrainRequirementBadgeBehaviour.h"
#include "System/String.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/RollingStockBlocks.h"

namespace Content {
namespace {

namespace Ids = Game::Model::Identifiers;
namespace Dispatch = Game::Presentation::Popups;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

class DispatchPanelsTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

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
    void Boot() {
        auto blocks = Server().InitialData().Part("1");
        for (auto& entry : TestBackend::RollingStockBlocks::CargoRoad("2026-03-10T10:00:00Z")) {
            if (entry.Type == "locomotive") {
                entry.Data["Locomotives"] = nlohmann::ordered_json::array(
                    {Locomotive("worn", 1, 100, false), Locomotive("big", 10, 100, false), Locomotive("reassemble", 10, 0, true)});
            }
            bool replaced = false;
            for (auto& block : blocks) {
                if (block.value("Type", std::string()) != entry.Type) continue;
                block["Data"] = entry.Data;
                replaced = true;
            }
            if (!replaced) blocks.push_back(TestBackend::InitialDataEndpoints::Block(entry.Type, entry.Data));
        }
        Server().InitialData().SetPart("1", std::move(blocks));
        BootToGame();
        if (HasFatalFailure()) return;
        RunFrames(3);
    }
    Game::Model::Job::JobData Job() {
        const auto* job = Presentation().Services().JobModel->GetJobData(Ids::JobId("job_coal_1"));
        EXPECT_NE(job, nullptr);
        return job != nullptr ? *job : Game::Model::Job::JobData{};
    }
    void Hold(const char* material, int amount) {
        auto& warehouse = Presentation().Services().GameModel->Require<Game::Model::Warehouse::WarehouseModel>();
        warehouse.Remove(Ids::MaterialId(material));
        if (amount > 0) warehouse.Add(Ids::MaterialId(material), amount);
    }
    std::string Translate(const std::string& key) { return Presentation().Localization().Translate(key); }
    template <class T>
    T* Shipped(const std::string& name) {
        auto* shipped = Engine::Resources::Load<T>(std::string(Templates::Popups::DispatchItemsFolder) + "/" + name);
        EXPECT_NE(shipped, nullptr) << name;
        return shipped != nullptr ? Engine::Instantiate(shipped) : nullptr;
    }
};

TEST_F(DispatchPanelsTest, TheTrainInfoCardNamesTheFirstReasonATripWouldBePoor) {
    Boot();
    if (HasFatalFailure()) return;
    auto* info = Shipped<Dispatch::TrainInfoBehaviour>("train_info");
    ASSERT_NE(info, nullptr);
    struct Case {
        const char* Name;
        const char* Locomotive;
        int Coal;
        int Fuel;
        std::optional<std::string> Reason;
    };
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
        Hold("coal", c.Coal);
        Hold("train_fuel", c.Fuel);
        info->Init(Ids::LocomotiveReferenceId(c.Locomotive), std::nullopt, Job());
        EXPECT_EQ(info->_exhaustedInfoHolder->SceneObject()->ActiveSelf(), c.Reason.has_value());
        if (c.Reason) {
            EXPECT_EQ(info->_exhaustedInfoText->Text(), *c.Reason);
        }
    }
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
    const auto popup = [] {
        auto* found = dynamic_cast<Dispatch::DispatchTrainPopupBehaviour*>(PopupManager::Instance().Get("dispatch_train"));
        return found != nullptr && found->State() == PopupState::Open ? found : nullptr;
    };
    ASSERT_TRUE(PlayUntil([&] { return popup() != nullptr; }, 10));
    RunFrames(2);
    Dispatch::JobCargoDetailBehaviour& detail = *popup()->_jobTrainsSelection->_jobCargoDetail;
    Engine::Transform* rewards = detail._rewardContent->Transform();
    std::vector<Quarrowe::Common::UxLibrary::UXLibBasicComponent*> tiles;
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
    detail.Init(Ids::JobId("job_coal_1"), std::nullopt);
    RunFrames(1);
    tiles.clear();
    for (int i = 0; i < rewards->ChildCount(); ++i) {
        auto* object = rewards->GetChild(i)->SceneObject();
        if (object->IsDestroyRequested()) continue;
        if (auto* tile = object->GetComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>()) tiles.push_back(tile);
    }
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_NE(tiles[0]->Text->Text(), "500");
    ASSERT_NE(tiles[0]->Image->Sprite(), nullptr);
    EXPECT_NE(tiles[0]->Image->Sprite()->name, "icon_money") << "the money warning's picture";
    PopupManager::Instance().CloseAll();
    PlayUntil([] { return PopupManager::Instance().IsEmpty(); }, 10);
}

TEST_F(DispatchPanelsTest, TheEventBadgeShowsTheEventsPictureAndItsHintForThreeSeconds) {
    Boot();
    if (HasFatalFailure()) return;
    auto* badge = Shipped<Dispatch::TrainRequirementBadgeBehaviour>("train_requirement_badge");
    ASSERT_NE(badge, nullptr);
    badge->Init(Ids::EventRunId("spring_run_1"));
    EXPECT_NE(badge->_mainButton->Image->Sprite(), nullptr) << "the event's picture, loaded or loading";
    badge->OnSnowTooltip(false);
    auto* tooltip = badge->Tooltip();
    ASSERT_NE(tooltip, nullptr) << "an information tooltip of the first kind";
    EXPECT_TRUE(tooltip->IsVisible());
    EXPECT_EQ(tooltip->_text->Text(), Translate("GUI254"));
    EXPECT_EQ(tooltip->_imageTextComponent->Text->Text(), Translate("GUI255"));
    RunFrames(2, 1.0);
    EXPECT_TRUE(tooltip->IsVisible());
    RunFrames(2, 1.0);
    EXPECT_FALSE(badge->Tooltip() != nullptr && badge->Tooltip()->IsVisible()) << "hidden after three seconds";
    Engine::Object::Destroy(badge->SceneObject());
}

} // namespace
} // namespace Content
