// The crates of the trainyard's rail platforms in the booted client: the platforms of the shipped
// trainyard register with the crate manager; a crate dropped from rail 1 falls onto a free slot of
// platform 1, waits for its reward from the backend and for its rail to be free, then shows its
// marker; three taps shake it and the fourth claims it: "Crate:Claim", the coal in the warehouse,
// and the crate gone with its slot free again.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/Object.h"
#include "Engine/Random.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Model/CrateAd/CrateModel.h"
#include "Scripts/Game/Model/Trainyard/Station/MainTrains/TrainyardMainRailEvents.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/CrateManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Trainyard/Crates/CrateBehaviours.h"
#include "TestBackend/TrainyardPlay.h"

namespace Content {
namespace {

using Game::Presentation::PresentationContext;
using Game::Presentation::Trainyard::CrateBehaviour;
using Game::Presentation::Trainyard::CrateRailPlatformBehaviour;

class CrateTest : public Testing::BootedGameTest {
protected:
    void TearDown() override {
        Engine::Random::ClearScript();
        BootedGameTest::TearDown();
    }
    template <class T>
    static std::vector<T*> All() {
        return Engine::Object::FindObjectsOfType<T>();
    }
    void Boot() {
        TestBackend::TrainyardPlay::Install(Server(), {});
        BootToGame();
        if (HasFatalFailure()) return;
        RunFrames(3);
    }
    // Short frames until done() holds; the crate's fall, the backend's answers and the two seconds
    // of its opening all fit in far fewer.
    template <class Done>
    bool FramesUntil(Done done, int maxFrames = 2000) {
        return PlayUntil(done, maxFrames, 0.05);
    }
    std::size_t Received(const std::string& command) {
        std::size_t count = 0;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", nlohmann::ordered_json::array())) {
                if (sent.value("Command", std::string()) == command) ++count;
            }
        }
        return count;
    }

};

TEST_F(CrateTest, ADroppedCrateFallsOntoItsSlotWaitsForItsRewardAndRailAndIsClaimedOnTheFourthTap) {
    Boot();
    auto* crates = Presentation().CrateManager();
    ASSERT_NE(crates, nullptr);
    std::vector<int> indexes;
    for (const CrateRailPlatformBehaviour* platform : crates->RailPlatforms()) indexes.push_back(platform->GetRailPlatformIndex());
    EXPECT_EQ(indexes, (std::vector<int>{0, 1})) << "the shipped trainyard's platforms, in the order they woke";

    // The chance passes, platform 1 is the only one beside rail 1, slot 2 of the four.
    Engine::Random::SetScript({0, 0, 2});
    crates->SpawnCrates(Game::Model::Identifiers::RailId("1"), Engine::Vector3(10.0F, 0.0F, 0.0F));
    EXPECT_EQ(Engine::Random::ScriptRemaining(), 0u);
    Engine::Random::ClearScript();
    auto fallen = All<CrateBehaviour>();
    ASSERT_EQ(fallen.size(), 1u);
    Engine::Ref<CrateBehaviour> crate(fallen.front());
    const CrateRailPlatformBehaviour* platform = crates->RailPlatforms().back();
    EXPECT_EQ(platform->OccupiedSlots(), (std::vector<int>{2}));
    // Slot 0 lies 40 units towards -X from the start point, moved by the test data's offset per
    // rail ("0;0;10") times the platform's index; slot 3 three quarters of the way from there to
    // the end point.
    const Engine::Vector3 start = platform->_startPoint->Position();
    const Engine::Vector3 base = start + Engine::Vector3(-40.0F, 0.0F, 10.0F);
    EXPECT_EQ(platform->SlotPosition(0), base);
    EXPECT_EQ(platform->SlotPosition(3), base + (platform->_endPoint->Position() - base) * 0.75F);
    EXPECT_EQ(crate->CrateData()->PositionEnd, platform->SlotPosition(2));
    EXPECT_EQ(crate->Transform()->Position(), Engine::Vector3(10.0F, 0.0F, 0.0F)) << "it starts at its wagon";
    const auto* model = Presentation().GetModel<Game::Model::CrateAd::ICrateModel>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetRailPlatformCratesCount(1), 1);

    // It lands; the backend's answer gives it its coal, but its rail has not been left yet.
    ASSERT_TRUE(FramesUntil([&] { return !crate->IsFalling() && crate->CrateData()->Reward.has_value(); }));
    EXPECT_EQ(crate->Transform()->Position(), platform->SlotPosition(2));
    EXPECT_EQ(Received("Crate:Spawn"), 1u);
    EXPECT_EQ(crate->Marker(), nullptr);
    // A crate of another rail is no matter; its own rail left, the marker shows.
    auto* bus = Presentation().EventAggregator();
    using Occupied = Game::Model::Trainyard::Station::MainTrains::TrainyardMainRailEvents::StationRailOccupiedEvent;
    bus->Trigger(Occupied{false, Game::Model::Identifiers::RailId("2")});
    EXPECT_EQ(crate->Marker(), nullptr);
    bus->Trigger(Occupied{false, Game::Model::Identifiers::RailId("1")});
    auto* marker = crate->Marker();
    ASSERT_NE(marker, nullptr);

    const auto* warehouse = Presentation().Services().WarehouseModel;
    ASSERT_NE(warehouse, nullptr);
    const int coal = warehouse->GetAmount(Game::Model::Identifiers::MaterialId("coal"));
    for (int tap = 1; tap <= 3; ++tap) {
        marker->ManualClick();
        EXPECT_EQ(marker->ClickCounter(), tap);
        EXPECT_FALSE(marker->IsFinished());
    }
    marker->ManualClick();
    EXPECT_TRUE(marker->IsFinished());
    EXPECT_EQ(crate->Marker(), nullptr) << "the claim takes the marker off";
    EXPECT_EQ(warehouse->GetAmount(Game::Model::Identifiers::MaterialId("coal")), coal + 5);
    EXPECT_EQ(model->GetRailPlatformCratesCount(1), 0);
    ASSERT_TRUE(FramesUntil([&] { return Received("Crate:Claim") == 1 && crate.Get() == nullptr; }));
    EXPECT_TRUE(platform->OccupiedSlots().empty()) << "the opened crate's slot is free again";
}

// Which platform a dropped crate may land on: the rail's own number or the next, only while it
// holds no crate, and only when the chance passes (the test data's chance is 0: a draw of 0 passes,
// any other fails).
TEST_F(CrateTest, ACrateLandsOnlyOnAFreePlatformOfItsRailOrTheNextAndOnlyWhenTheChancePasses) {
    Boot();
    auto* crates = Presentation().CrateManager();
    ASSERT_NE(crates, nullptr);
    const auto* model = Presentation().GetModel<Game::Model::CrateAd::ICrateModel>();
    ASSERT_NE(model, nullptr);
    struct Case {
        const char* rail;
        std::vector<double> draws;
        std::size_t cratesAfter;
        int onPlatform;
    };
    const Case cases[] = {
        {"1", {99}, 0, -1},     // the chance fails
        {"1", {0, 0, 0}, 1, 1}, // platform 1 only: there is no platform 2
        {"1", {0}, 1, -1},      // platform 1 holds a crate now, so there is no candidate
        {"2", {0}, 1, -1},      // platforms 2 and 3 do not exist
        {"0", {0, 0, 1}, 2, 0}, // platforms 0 and 1: only 0 is free
        {"x", {0}, 2, -1},      // a rail id that is no number has no platform
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rail);
        Engine::Random::SetScript(c.draws);
        crates->SpawnCrates(Game::Model::Identifiers::RailId(c.rail), Engine::Vector3());
        EXPECT_EQ(Engine::Random::ScriptRemaining(), 0u) << "every draw was used, no other";
        Engine::Random::ClearScript();
        EXPECT_EQ(All<CrateBehaviour>().size(), c.cratesAfter);
        if (c.onPlatform >= 0) {
            EXPECT_EQ(model->GetRailPlatformCratesCount(c.onPlatform), 1);
        }
    }
}

} // namespace
} // namespace Content
