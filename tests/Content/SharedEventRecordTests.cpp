// An object record is one object for its raiser and every handler of the trigger: in the running
// game a handler's change reaches the handlers called after it, the world camera among them.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Content/BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/WorldCamera/WorldCamera.h"

namespace {

using Follow = Game::Presentation::Camera::WorldCameraEvents::CameraStartFollowEvent;
using FollowHandler = Quarrowe::Common::EventHandler<Follow>;

class SharedEventRecordTest : public Content::Testing::BootedGameTest {};

TEST_F(SharedEventRecordTest, TheWorldCameraFollowsWithTheZoomAHandlerBeforeItSetOnTheRaisersObject) {
    BootToGame();
    if (HasFatalFailure()) return;
    auto* camera = Find<Game::Presentation::Camera::WorldCamera>();
    ASSERT_NE(camera, nullptr);
    Quarrowe::Common::EventAggregator& bus = *Presentation().EventAggregator();
    const float zoom = camera->Data().ZoomDistanceTarget + 7.0F;

    std::vector<const Follow*> seen;
    std::optional<float> zoomSeenAfter;
    // Before the game's handlers (order 0): sets the zoom on the object it receives.
    const FollowHandler before = FollowHandler::FromCallable([&seen, zoom](const std::shared_ptr<Follow>& evt) {
        seen.push_back(evt.get());
        evt->ZoomDistance = zoom;
    });
    // After them: reads what is on the object then.
    const FollowHandler after =
        FollowHandler::FromCallable([&seen, &zoomSeenAfter](const std::shared_ptr<Follow>& evt) {
            seen.push_back(evt.get());
            zoomSeenAfter = evt->ZoomDistance;
        });
    bus.Register<Follow>(before, -1);
    bus.Register<Follow>(after, 1);

    auto follow = std::make_shared<Follow>();
    follow->FollowObject = Engine::Ref<Engine::Transform>(Engine::SceneObject::Create("Followed")->Transform());
    bus.Trigger(follow);
    bus.Unregister<Follow>(before);
    bus.Unregister<Follow>(after);

    EXPECT_EQ(seen, (std::vector<const Follow*>{follow.get(), follow.get()}));
    EXPECT_TRUE(camera->IsFollowing());
    EXPECT_FLOAT_EQ(camera->Data().ZoomDistanceTarget, zoom) << "the world camera saw the change";
    EXPECT_EQ(zoomSeenAfter, zoom);
    EXPECT_EQ(follow->ZoomDistance, zoom) << "the raiser sees the change";
}

} // namespace
