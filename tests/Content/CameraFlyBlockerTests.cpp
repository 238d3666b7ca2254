// A scripted camera flight in the booted client: while it plays, the splines manager's blocker
// covers the screen (under the cinematic's own interaction blocker) so that no control takes a
// press; when it ends, the controls take presses again.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Content/Scenes/GameScene.h"
#include "Engine/Input/TouchScript.h"
#include "Engine/SceneObject.h"
#include "Engine/Spline.h"
#include "Engine/UI/EventSystem.h"
#include "Scripts/Game/Presentation/Camera/CameraFlyBehaviour.h"
#include "Scripts/Game/Presentation/Managers/SplinesManager.h"

namespace Content {
namespace {

using Engine::TouchPlayer;

// Drives one flight through the splines manager of the booted game and checks its input blocker
// before, during and after it. AddFlight builds two paths and a behaviour that joins them, Play
// starts the flight by name, and frames are run until the completion callback comes. Blocking is
// judged in two ways: by raycasts at chosen points, and by how many controls the touch player
// cannot reach.
class CameraFlyBlockerTest : public Testing::BootedGameTest {
protected:
    // Whether a press at the point hits the object, in front or behind other hits.
    static bool PressHits(Engine::Vector2 at, const Engine::SceneObject* object) {
        Engine::PointerEventData data;
        data.position = at;
        std::vector<Engine::RaycastResult> hits;
        // Collects every hit rather than just the front one, since another blocker may lie over
        // the one looked for. With no hits the loop is skipped and the answer is false.
        Engine::EventSystem::RaycastAll(data, hits);
        for (const auto& hit : hits)
            if (hit.gameObject.Get() == object) return true;
        return false;
    }
    // The container sits on an object of its own. The caller gets just the animator and reaches
    // the container through its Container reference.
    Engine::SplineAnimate* Path(const std::string& name, Engine::Vector3 from, Engine::Vector3 to) {
        auto* container = Engine::SceneObject::Create(name + " path")->AddComponent<Engine::SplineContainer>();
        container->Knots = {from, to};
        auto* animate = Engine::SceneObject::Create(name)->AddComponent<Engine::SplineAnimate>();
        animate->Container = Engine::Ref<Engine::SplineContainer>(container);
        animate->Duration = 1.0F;
        return animate;
    }
    // A flight of one second over the trainyard, registered under its name when it wakes.
    void AddFlight(const std::string& name) {
        // The look-at point is offset from the camera by (0, -40, 40) at both ends, so the view
        // has the same direction at the start and the end.
        Engine::SplineAnimate* camera = Path(name + " camera", {0.0F, 40.0F, -40.0F}, {40.0F, 40.0F, -40.0F});
        Engine::SplineAnimate* lookAt = Path(name + " look-at", {0.0F, 0.0F, 0.0F}, {40.0F, 0.0F, 0.0F});
        Engine::SceneObject* root = Engine::SceneObject::Create(name);
        // Inactive while it is filled in, so the behaviour wakes at the last line with its
        // references already set.
        root->SetActive(false);
        auto* fly = root->AddComponent<Game::Presentation::Camera::CameraFlyBehaviour>();
        fly->SplineContainerCamera = camera->Container;
        fly->SplineContainerLookAt = lookAt->Container;
        fly->SplineAnimateCamera = Engine::Ref<Engine::SplineAnimate>(camera);
        fly->SplineAnimateLookAt = Engine::Ref<Engine::SplineAnimate>(lookAt);
        fly->VirtualCamera = Engine::Ref<Engine::SceneObject>(Engine::SceneObject::Create(name + " virtual camera"));
        root->SetActive(true);
    }
};

TEST_F(CameraFlyBlockerTest, WhileAFlightPlaysNoControlTakesAPressAndAfterItTheyDoAgain) {
    BootToGame();
    auto* behaviour = Find<Game::Presentation::Managers::SplinesManagerBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    Engine::SceneObject* blocker = behaviour->InputBlocker.Get();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->Name(), Scenes::CameraFlyBlockerName);
    EXPECT_FALSE(blocker->ActiveSelf());
    WaitForHud();
    // A baseline taken once the HUD is up, as some controls may be out of reach without any
    // flight.
    const std::size_t unreachedBefore = TouchPlayer::UnreachableControls().size();

    AddFlight("YardFly");
    auto* splines = Presentation().Splines();
    ASSERT_TRUE(splines->IsRegistered("YardFly"));
    bool completed = false;
    ASSERT_TRUE(splines->Play("YardFly", 0.0F, [&completed] { completed = true; }));
    // No frame has run since Play, so the blocker must go up within that call.
    EXPECT_TRUE(blocker->ActiveSelf());
    EXPECT_TRUE(splines->InCameraFly());
    // One short frame, well inside the one-second flight.
    RunFrame(0.05);
    EXPECT_GT(TouchPlayer::UnreachableControls().size(), unreachedBefore);
    // Two points near opposite corners and their midpoint: (10 + 1910) / 2 = 960 and (10 + 1070) /
    // 2 = 540.
    for (const Engine::Vector2 at : {Engine::Vector2(960.0F, 540.0F), Engine::Vector2(10.0F, 10.0F),
                                     Engine::Vector2(1910.0F, 1070.0F)})
        EXPECT_TRUE(PressHits(at, blocker)) << at.x << ", " << at.y;

    ASSERT_TRUE(PlayUntil([&completed] { return completed; }, 100));
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_FALSE(splines->InCameraFly());
    EXPECT_FALSE(PressHits(Engine::Vector2(960.0F, 540.0F), blocker));
    // Compared with the baseline, not with zero.
    EXPECT_EQ(TouchPlayer::UnreachableControls().size(), unreachedBefore);
}

} // namespace
} // namespace Content
