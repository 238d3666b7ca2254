/*
 * Checks how a cinematic camera component sorts its child points into named groups and works out
 * the length of a run. The fixture makes a fresh component for each test, hangs named points under
 * it as children and reads a group back as a list of names. Groups are built at the first lookup
 * and then kept, so points have to exist before that lookup or wait for an explicit rebuild.
 */
#include "Scripts/Game/Presentation/Train/Camera/CinematicCameraData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace {

using Game::Presentation::Train::Camera::CinematicCameraData;
using Game::Presentation::Train::Camera::TrainCameraPointData;

class CinematicCameraDataTests : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = Engine::SceneObject::Create("Cinematic")->AddComponent<CinematicCameraData>();
    }
    void Point(const std::string& name) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->Transform()->SetParent(data->Transform());
        object->AddComponent<TrainCameraPointData>();
    }
    // An unknown group gives an empty list here, the same as a group without points, so the check
    // for a missing group calls GetPointGroup itself.
    std::vector<std::string> Names(const std::string& group) {
        std::vector<std::string> names;
        if (const auto* points = data->GetPointGroup(group)) {
            for (const auto& point : *points) names.push_back(point->Name());
        }
        return names;
    }
    CinematicCameraData* data = nullptr;
};

TEST_F(CinematicCameraDataTests, PointsJoinTheFirstGroupTheirNameStartsWithInNameOrder) {
    data->BuyLocoGroups = {"Intro", "Side"};
    // "Side" stands in both lists but comes out once, at its first place, with the buy-loco groups
    // ahead of the unused ones.
    data->UnusedGroups = {"Side", "Old"};
    // Created out of order so that the sorting by name shows. "Stray" starts with no group name
    // and so joins none.
    for (const char* name : {"Intro02", "Intro01", "Intro10", "Side_a", "Old1", "Stray"}) Point(name);
    EXPECT_EQ(data->GetAllGroupNames(), (std::vector<std::string>{"Intro", "Side", "Old"}));
    EXPECT_EQ(Names("Intro"), (std::vector<std::string>{"Intro01", "Intro02", "Intro10"}));
    EXPECT_EQ(Names("Side"), (std::vector<std::string>{"Side_a"}));
    EXPECT_EQ(Names("Old"), (std::vector<std::string>{"Old1"}));
    TestSupport::LogCapture log;
    EXPECT_EQ(data->GetPointGroup("Stray"), nullptr);
    EXPECT_TRUE(log.Contains("Train cinematic camera group Stray does not exist."));
}

TEST_F(CinematicCameraDataTests, AGroupNamedAsAPrefixOfAnotherTakesItsPointsWhenListedFirst) {
    data->BuyLocoGroups = {"Run", "RunFast"};
    // "RunFast1" starts with both names; "Run" is listed first and takes it.
    Point("RunFast1");
    Point("Run1");
    EXPECT_EQ(Names("Run"), (std::vector<std::string>{"Run1", "RunFast1"}));
    // Kept until rebuilt.
    Point("Run2");
    EXPECT_EQ(Names("Run").size(), 2u);
    data->InitializePointGroups();
    EXPECT_EQ(Names("Run").size(), 3u);
}

TEST_F(CinematicCameraDataTests, TheRunLastsAtLeastTheSpeedUpAndTheFinalApproach) {
    // The speed-up and the final approach need 5 + 5 = 10, more than the total of 8, so 10 wins.
    // With a total of 15 below, the total wins.
    data->TotalAnimTime = 8;
    data->FinalAnimTime = 5;
    data->TimeTillMaxSpeed = 5;
    EXPECT_FLOAT_EQ(data->RunTime(), 10.0f);
    data->TotalAnimTime = 15;
    data->BubbleHideTimeShift = 0.5f;
    EXPECT_FLOAT_EQ(data->RunTime(), 15.0f);
    EXPECT_FLOAT_EQ(data->BubbleHideStartTime(), 13.5f);
}

} // namespace
