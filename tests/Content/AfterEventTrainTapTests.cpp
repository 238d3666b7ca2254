// The tap on a cargo train standing at its unload point after the live event its job belonged to
// has ended, in the booted client against the test backend's trainyard: the first train of the
// play comes back on the job of each case, with or without its cargo on board. A cargo job's
// train with cargo is taken apart, a raw-material job's train unloads into the warehouse, and every
// other train goes on with the normal tap (here the cargo camera view).
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "TestBackend/TrainyardPlay.h"

namespace Content {
namespace {

using Game::Model::Train::VehicleState;
using Game::Presentation::Managers::CameraPresetTypeEnum;
using Game::Presentation::Trainyard::TrainyardTrain;
using TestBackend::TrainyardPlay;

enum class Outcome { Dismantled, Unloaded, NormalTap };

struct AfterEventCase {
    const char* Name;
    // The job the train comes back from: spring jobs belong to the spring run, over for the player;
    // harbour jobs to the harbour run, over or running.
    const char* Job;
    bool CargoOnBoard;
    bool HarbourRunRunning;
    Outcome Expected;
};

class AfterEventTrainTapTest : public Testing::BootedGameTest, public ::testing::WithParamInterface<AfterEventCase> {
protected:
    // A run the player joined, its progression ending as it expires at expireAt.
    static nlohmann::ordered_json Run(const std::string& event, const std::string& run, const std::string& expireAt) {
        return {{"EventDefinitionId", event},           {"EventRunDefinitionId", run},
                {"StartedAt", "2026-01-01T00:00:00Z"},  {"PrepareFinishAt", "2026-01-01T00:10:00Z"},
                {"ProgressionFinishAt", expireAt},      {"ExpireAt", expireAt},
                {"JoinedAt", "2026-01-01T01:00:00Z"}};
    }
    // The play's first train on the case's job, its cargo record kept or dropped.
    void Boot(const AfterEventCase& c) {
        TrainyardPlay::Install(Server(), {});
        auto blocks = Server().InitialData().Part("1");
        for (auto& block : blocks) {
            const std::string type = block.value("Type", std::string());
            auto& data = block["Data"];
            if (type == "locomotive") {
                for (auto& locomotive : data["Locomotives"]) {
                    if (locomotive.value("Reference", std::string()) == TrainyardPlay::FirstTrain)
                        locomotive["JobDefinitionId"] = c.Job;
                }
            } else if (type == "train_route") {
                for (auto& route : data["TrainRoutes"]) {
                    if (route["TrainReference"] == TrainyardPlay::FirstTrain) route["JobDefinitionId"] = c.Job;
                }
            } else if (type == "train_cargo" && !c.CargoOnBoard) {
                auto& cargos = data["TrainCargos"];
                for (auto it = cargos.begin(); it != cargos.end(); ++it) {
                    if (it->value("Reference", std::string()) != TrainyardPlay::FirstTrain) continue;
                    cargos.erase(it);
                    break;
                }
            } else if (type == "cargo_crane") {
                // Past the auto-detach's level: neither the arrival nor the normal tap detaches.
                data["LevelDefinitionId"] = 2;
            } else if (type == "event") {
                // Both runs joined: the spring run long over, the harbour run over or running.
                const std::string harbourEnd = c.HarbourRunRunning ? "2036-01-01T00:00:00Z" : "2026-01-03T00:00:00Z";
                data["Events"] = nlohmann::ordered_json::array(
                    {Run("event_spring", "spring_run_1", "2026-01-03T00:00:00Z"), Run("event_harvest", "harbour_run", harbourEnd)});
            }
        }
        Server().InitialData().SetPart("1", blocks);
        BootToGame();
    }
    TrainyardTrain* FirstTrain() {
        auto* station = Presentation().TrainyardManager()->GetTrainyardStation();
        auto* cargo = station != nullptr ? station->CargoTrainManager() : nullptr;
        return cargo != nullptr ? cargo->GetTrainByLocomotiveReferenceId(
                                      Game::Model::Identifiers::LocomotiveReferenceId(TrainyardPlay::FirstTrain))
                                : nullptr;
    }
    bool StandsAtItsUnloadPoint() {
        TrainyardTrain* train = FirstTrain();
        return train != nullptr && train->ConvoyData() != nullptr && train->ConvoyData()->State() == VehicleState::OnStation;
    }
};

TEST_P(AfterEventTrainTapTest, TheTapResolvesTheTrainByItsJobsType) {
    const AfterEventCase& c = GetParam();
    Boot(c);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PlayUntil([this] { return StandsAtItsUnloadPoint(); }, 240, 0.25)) << "the train never stood at its unload point";
    RunFrames(2);
    TrainyardTrain& train = *FirstTrain();
    auto* camera = Presentation().CameraManager();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->LastCameraPresetType(), CameraPresetTypeEnum::cargo);
    const Game::Model::Identifiers::MaterialId coal(TrainyardPlay::Material);
    const auto* warehouse = Presentation().Services().WarehouseModel;
    const std::int32_t stockBefore = warehouse->GetAmount(coal);
    const std::size_t dismantlesBefore = CommandsReceived("Locomotive:DisassembleTrain");

    train.ClickOnTrain();
    const bool unloaded = warehouse->GetAmount(coal) == stockBefore + TrainyardPlay::FirstCargo;
    const bool normalTap = camera->LastCameraPresetType() == CameraPresetTypeEnum::cargo;
    const bool dismantled =
        PlayUntil([&] { return CommandsReceived("Locomotive:DisassembleTrain") > dismantlesBefore; }, 5);
    EXPECT_EQ(dismantled, c.Expected == Outcome::Dismantled);
    EXPECT_EQ(unloaded, c.Expected == Outcome::Unloaded);
    EXPECT_EQ(normalTap, c.Expected == Outcome::NormalTap) << "the normal tap moves the camera to the cargo view";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AfterEventTrainTapTest,
    ::testing::Values(
        AfterEventCase{"EndedEventsCargoJobWithCargo", "job_spring_farm", true, false, Outcome::Dismantled},
        AfterEventCase{"EndedEventsCargoJobWithoutCargo", "job_spring_farm", false, false, Outcome::NormalTap},
        AfterEventCase{"EndedEventsRawMaterialJobWithCargo", "job_spring_ore", true, false, Outcome::Unloaded},
        AfterEventCase{"EndedEventsPassengerJobWithCargo", "job_d_passengers", true, false, Outcome::NormalTap},
        AfterEventCase{"RunningEventsCargoJobWithCargo", "job_d_cargo", true, true, Outcome::NormalTap}),
    [](const ::testing::TestParamInfo<AfterEventCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Content
