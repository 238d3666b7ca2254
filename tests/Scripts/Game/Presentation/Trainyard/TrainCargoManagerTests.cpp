#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardFixture.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainCargoManager.h"
#include "TestSupport/EngineTest.h"

namespace TrainyardTests {
namespace {

using Game::Presentation::Trainyard::TrainCargoManager;

class WagonTimesTest : public TestSupport::EngineTest {
protected:
    // A convoy of wagons with these load entries, one view each.
    AIConvoyData& Convoy(const std::vector<int>& loads) {
        convoy =
            std::make_unique<AIConvoyData>(std::vector<std::shared_ptr<Game::Model::Train::RailroadVehicleAssetData>>{},
                                           nullptr, Ids::MaterialId("coal"), 0.0f, 21.0f);
        views.clear();
        for (std::size_t i = 0; i < loads.size(); ++i) {
            views.push_back(Engine::SceneObject::Create("wagon_" + std::to_string(i))->AddComponent<VehicleView>());
            convoy->Wagons.push_back(views.back());
        }
        convoy->WagonsCapacity = loads;
        return *convoy;
    }
    // "seconds@wagon index" per entry.
    std::vector<std::string> Describe(const std::vector<TrainCargoManager::WagonTime>& times) const {
        std::vector<std::string> lines;
        for (const auto& time : times) {
            const auto found = std::find(views.begin(), views.end(), time.Wagon);
            lines.push_back(std::to_string(static_cast<int>(time.Seconds * 100)) + "@" +
                            std::to_string(found - views.begin()));
        }
        return lines;
    }

    std::unique_ptr<AIConvoyData> convoy;
    std::vector<VehicleView*> views;
};

TEST_F(WagonTimesTest, LoadingGivesEachWagonFromTheFrontTheTotalOverTheLoadedWagonsRoundedHalfToEven) {
    struct Case {
        std::string name;
        float total;
        std::vector<int> loads;
        std::vector<std::string> times; // hundredths of a second @ wagon
    };
    const std::vector<Case> cases = {
        {"10 s over 3: 3 s each, 9 s in all", 10.0f, {20, 20, 20}, {"300@0", "300@1", "300@2"}},
        {"5 s over 2: 2.5 rounds to 2", 5.0f, {20, 20}, {"200@0", "200@1"}},
        {"7 s over 2: 3.5 rounds to 4", 7.0f, {20, 20}, {"400@0", "400@1"}},
        {"up to the first wagon loaded with less than 1", 8.0f, {20, 0, 20}, {"400@0"}},
        {"no loaded wagon", 8.0f, {0, 0}, {}},
        {"a total of 0 fills every wagon at once", 0.0f, {20, 20}, {"0@0", "0@1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Describe(TrainCargoManager::CalculateLoadingWagonTimes(c.total, Convoy(c.loads))), c.times);
    }
}

TEST_F(WagonTimesTest, UnloadingGivesTheLoadedWagonsFromTheLastTheTotalOverThoseThePlatformTakesUnrounded) {
    struct Case {
        std::string name;
        float total;
        std::vector<int> loads;
        int platform;
        std::vector<std::string> times;
    };
    const std::vector<Case> cases = {
        {"3 loaded of 5, 9 s, a platform for 4: 3 s each, the last loaded first",
         9.0f,
         {20, 20, 20, 0, 0},
         4,
         {"300@2", "300@1", "300@0"}},
        {"more loaded than the platform takes: the animation outlasts the timer",
         8.0f,
         {20, 20, 20, 20},
         2,
         {"400@3", "400@2", "400@1", "400@0"}},
        {"not rounded: 10 s over 3", 10.0f, {20, 20, 20}, 4, {"333@2", "333@1", "333@0"}},
        {"empty wagons are skipped", 6.0f, {20, 0, 20}, 4, {"300@2", "300@0"}},
        {"no loaded wagon", 6.0f, {0}, 4, {}},
        {"no room on the platform", 6.0f, {20}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Describe(TrainCargoManager::CalculateUnloadingWagonTimes(c.total, Convoy(c.loads), c.platform)),
                  c.times);
    }
}

} // namespace
} // namespace TrainyardTests
