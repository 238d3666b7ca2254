// A finger's drag over the booted client: one that starts on the UI (a HUD button, an open popup)
// is the UI's and the world camera does not pan; one that starts on open ground pans it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/TouchScript.h"
#include "Engine/Screen.h"
#include "Engine/UI/EventSystem.h"
#include "PopupOpeners.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/WorldCamera/WorldCamera.h"
#include "TestSupport/LogCapture.h"

namespace Content {
namespace {

using Engine::TouchPhase;
using Engine::Vector2;
using Quarrowe::Common::Popups::PopupManager;
using Game::Presentation::Managers::ScreenEnum;
using Quarrowe::Common::Popups::PopupState;

class UiDragTest : public Testing::BootedGameTest {
protected:
    TestSupport::LogCapture log;

    bool UsesClientPopups() const override { return true; }

    static std::vector<Engine::Touch> Finger(Vector2 at, Vector2 delta, TouchPhase phase) {
        Engine::Touch touch;
        touch.position = at;
        touch.rawPosition = at;
        touch.deltaPosition = delta;
        touch.tapCount = 1;
        touch.phase = phase;
        return {touch};
    }
    // A finger pressed at `from`, moved to `to` over ten frames and lifted there, as the touch
    // screen plays a drag. Whether the world camera's pan took it: it pans while the finger moves.
    bool Drag(Vector2 from, Vector2 to) {
        const auto* pan = Find<Game::Presentation::Camera::WorldCamera>()->PanController();
        bool panned = false;
        constexpr double Frame = 1.0 / 60.0;
        Engine::Input::SetMousePosition(from);
        Engine::Input::PressMouseButton(0);
        Engine::Input::SetTouches(Finger(from, {}, TouchPhase::Began));
        RunFrame(Frame);
        Vector2 last = from;
        for (int step = 1; step <= 10; ++step) {
            const Vector2 now = from + (to - from) * (static_cast<float>(step) / 10.0F);
            Engine::Input::SetMousePosition(now);
            Engine::Input::SetTouches(Finger(now, now - last, TouchPhase::Moved));
            last = now;
            RunFrame(Frame);
            panned = panned || pan->IsInputGestureActive();
        }
        Engine::Input::ReleaseMouseButton(0);
        Engine::Input::SetTouches(Finger(to, {}, TouchPhase::Ended));
        RunFrame(Frame);
        Engine::Input::SetTouches({});
        RunFrame(Frame);
        return panned;
    }
    // What a finger presses at a point: the event system's front hit, null over open ground.
    static Engine::SceneObject* FrontAt(Vector2 point) {
        Engine::PointerEventData data;
        data.position = point;
        std::vector<Engine::RaycastResult> hits;
        Engine::EventSystem::RaycastAll(data, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    }
    // A point of the screen's middle band where nothing of the UI lies, with room to its left.
    static std::optional<Vector2> OpenGround() {
        const float width = static_cast<float>(Engine::Screen::Width());
        const float height = static_cast<float>(Engine::Screen::Height());
        for (float y = height * 0.35F; y <= height * 0.65F; y += 20.0F) {
            for (float x = width * 0.5F; x <= width * 0.75F; x += 20.0F) {
                if (FrontAt({x, y}) == nullptr) return Vector2(x, y);
            }
        }
        return std::nullopt;
    }
};

TEST_F(UiDragTest, ADragFromAHudButtonOrInsideAPopupIsTheUisADragOnOpenGroundPansTheWorld) {
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    WaitForHud();
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < 3; ++i) RunFrame(1.0);
    ASSERT_NE(Find<Game::Presentation::Camera::WorldCamera>(), nullptr);
    const Vector2 left(-400.0F, 0.0F);

    const std::optional<Vector2> ground = OpenGround();
    ASSERT_TRUE(ground.has_value()) << "the UI covers the middle of the station screen";
    log.Clear();
    EXPECT_TRUE(Drag(*ground, *ground + left)) << "a drag on open ground pans the world";
    EXPECT_EQ(log.Failures(), "");

    Engine::SceneObject* button = Engine::TouchPlayer::FindByPath("HUD/Bottom/DepotButton");
    ASSERT_NE(button, nullptr);
    const Vector2 onButton = Engine::TouchPlayer::ScreenCentre(*button);
    ASSERT_NE(FrontAt(onButton), nullptr);
    EXPECT_FALSE(Drag(onButton, onButton - left)) << "a drag from a HUD button is the HUD's";

    auto& popups = PopupManager::Instance();
    const PopupOpeners::OpenerContext opener{Presentation(), *Application()};
    popups.OpenWithParameters(PopupOpeners::Openers().at("warehouse")(opener), Quarrowe::Common::Popups::PopupOptions::None);
    ASSERT_TRUE(DriveUntil([&] {
        const auto* popup = popups.Get("warehouse");
        return popup != nullptr && popup->State() == PopupState::Open;
    }));
    for (int i = 0; i < 2; ++i) RunFrame(1.0);
    const Vector2 middle(static_cast<float>(Engine::Screen::Width()) * 0.5F, static_cast<float>(Engine::Screen::Height()) * 0.5F);
    Engine::SceneObject* underFinger = FrontAt(middle);
    ASSERT_NE(underFinger, nullptr);
    EXPECT_TRUE(underFinger->Transform()->IsChildOf(popups.Get("warehouse")->SceneObject()->Transform()))
        << "the popup lies at the screen's middle: " << Engine::TouchPlayer::PathOf(*underFinger);
    EXPECT_FALSE(Drag(middle, middle + left)) << "a drag inside an open popup is the popup's";
}

// A drag across a world screen asks nothing of a camera that is not there: the world camera found
// the main camera when it woke. The headquarters' background covers the screen and takes every
// drag; the map leaves open ground between its panels.
TEST_F(UiDragTest, ADragAcrossAWorldScreenThrowsNothingAndTheHeadquartersBackgroundTakesIt) {
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    WaitForHud();
    ASSERT_FALSE(HasFatalFailure());
    auto& presentation = Presentation();
    auto* navigator = presentation.ScreenNavigator();
    ASSERT_NE(navigator, nullptr);
    const struct {
        const char* name;
        ScreenEnum screen;
        std::function<void()> go;
        bool covered;
    } worlds[] = {
        {"map", ScreenEnum::Map, [navigator] { navigator->NavigateToCurrentEraMap(); }, false},
        {"headquarters", ScreenEnum::HQ,
         [navigator] { navigator->NavigateToHQ(Game::Presentation::Popups::HeadquartersState::DEFAULT); }, true},
    };
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    for (const auto& world : worlds) {
        SCOPED_TRACE(world.name);
        world.go();
        ASSERT_TRUE(PlayUntil([&] { return presentation.Screens()->ActiveScreen() == world.screen; }, 30));
        for (int i = 0; i < 5; ++i) RunFrame(1.0);
        log.Clear();
        for (const float y : {0.3F, 0.5F, 0.7F}) {
            const Vector2 from(width * 0.6F, height * y);
            const bool panned = Drag(from, from - Vector2(width * 0.3F, 0.0F));
            if (!world.covered) continue;
            EXPECT_NE(FrontAt(from), nullptr) << "the screen's UI lies at " << from.x << ", " << from.y;
            EXPECT_FALSE(panned);
        }
        EXPECT_EQ(log.Failures(), "");
        navigator->NavigateToStation({});
        ASSERT_TRUE(PlayUntil([&] { return presentation.Screens()->ActiveScreen() == ScreenEnum::Station; }, 30));
        for (int i = 0; i < 4; ++i) RunFrame(1.0);
    }
}

} // namespace
} // namespace Content
