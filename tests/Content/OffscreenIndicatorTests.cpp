// The off-screen indicators in the running game, booted against the test backend: an indicator
// of the shipped template under the station screen's UI, pointed at a world object placed at a
// chosen screen point, shows, sits, turns and grows as its target's place asks; popups hide it;
// and a building ready to claim gets its arrow, which goes once the claim is no longer waiting.
#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Content/Templates/OffscreenIndicators.h"
#include "Engine/Camera.h"
#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/Screen.h"
#include "Engine/Templates.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Screens/UIScreenBehaviour.h"
#include "Scripts/Game/Presentation/UI/OffscreenIndicators/OffscreenIndicators.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupEvents.h"

namespace Content {
namespace {

namespace Indicators = Game::Presentation::UI::OffscreenIndicators;
using Indicators::OffscreenIndicatorBehaviour;

class OffscreenIndicatorTest : public Testing::BootedGameTest {
protected:
    void Boot() {
        BootToGame();
        if (HasFatalFailure()) return;
        RunFrames(3, 1.0);
        camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        auto* screens = Presentation().GetManager<Game::Presentation::Managers::ScreenManager>();
        ASSERT_NE(screens, nullptr);
        auto* station = screens->GetSpecificScreen<Game::Presentation::Screens::StationUIScreenBehaviour>();
        ASSERT_NE(station, nullptr);
        target = Engine::SceneObject::Create("Target");
        Engine::SceneObject* copy = Engine::Instantiate(Engine::Templates::Get(Templates::BuildUpgradeOffscreenIndicatorKey),
                                                        Engine::Ref<Engine::Transform>(station->Transform()));
        ASSERT_NE(copy, nullptr);
        kind = copy->GetComponent<Indicators::BuildUpgradeOffscreenIndicatorBehaviour>();
        ASSERT_NE(kind, nullptr);
        indicator = copy->GetComponent<OffscreenIndicatorBehaviour>();
        ASSERT_NE(indicator, nullptr);
        // The rects laid out and the camera at rest.
        RunFrames(8, 0.5);
    }
    // Puts the target where the camera sees it at that screen point, depth in front (or behind).
    void PlaceAt(float x, float y, float depth = 80.0F) {
        target->Transform()->SetPosition(camera->ScreenToWorldPoint(Engine::Vector3(x, y, depth)));
    }
    // Frames until every indicator has looked again (a hidden one looks every seventh frame, its
    // first refresh at Init included).
    void Settle() { RunFrames(8, 0.02); }
    OffscreenIndicatorBehaviour& Indicator() { return *indicator; }
    Engine::Rect Offscreen() { return OffscreenIndicatorBehaviour::UIRectToScreenSpace(*Indicator()._offscreenRect.Get()); }
    Engine::Rect Border() { return OffscreenIndicatorBehaviour::UIRectToScreenSpace(*Indicator()._borderRect.Get()); }
    Engine::Vector3 Placed() { return Indicator()._indicator.Get()->Transform()->Position(); }
    float Scale() { return Indicator()._indicator.Get()->Transform()->LocalScale().x; }
    // The target's screen point now, mirrored behind the camera.
    Engine::Vector3 TargetOnScreen() {
        Engine::Vector3 screen = camera->WorldToScreenPoint(target->Transform()->Position());
        if (screen.z <= 0.0F) screen = Engine::Vector3(-screen.x, -screen.y, screen.z);
        return screen;
    }
    // Where the arrow, pointing up by default, points.
    Engine::Vector3 Pointing() {
        return Indicator()._indicatorArrow.Get()->Transform()->LocalRotation() * Engine::Vector3(0.0F, 1.0F, 0.0F);
    }

    Engine::Camera* camera = nullptr;
    Engine::SceneObject* target = nullptr;
    Indicators::BuildUpgradeOffscreenIndicatorBehaviour* kind = nullptr;
    OffscreenIndicatorBehaviour* indicator = nullptr;
};

} // namespace

TEST_F(OffscreenIndicatorTest, ATargetOnScreenOrOnTheBorderOfTheOffscreenRectHasNoIndicator) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    const Engine::Rect inside = Offscreen();
    ASSERT_GT(inside.width, 0.0F);
    PlaceAt(inside.x + inside.width * 0.5F, inside.y + inside.height * 0.5F);
    kind->Init(target->Transform());
    EXPECT_FALSE(Indicator().IsIndicationActive());
    Settle();
    EXPECT_FALSE(Indicator().IsIndicationActive());
    // Borders count as inside (a hair inwards, for the round trip through the world).
    PlaceAt(inside.x + 0.01F, inside.y + inside.height * 0.5F);
    Settle();
    EXPECT_FALSE(Indicator().IsIndicationActive());
}

TEST_F(OffscreenIndicatorTest, ATargetFarToTheLeftPutsTheArrowOnTheLeftEdgePointingLeftAtFullSize) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    const Engine::Rect inside = Offscreen();
    const float midY = inside.y + inside.height * 0.5F;
    PlaceAt(inside.x - 4000.0F, midY);
    kind->Init(target->Transform());
    EXPECT_EQ(kind->Indicator(), indicator);
    Settle();
    ASSERT_TRUE(Indicator().IsIndicationActive());
    const Engine::Rect border = Border();
    const Engine::Vector3 at = TargetOnScreen();
    EXPECT_NEAR(Placed().x, border.x, 0.5F);
    EXPECT_NEAR(Placed().y, std::clamp(at.y, border.y, border.y + border.height), 0.5F);
    EXPECT_NEAR(Scale(), 0.9F, 1e-4F);
    EXPECT_NEAR(Pointing().x, -1.0F, 1e-2F);
    EXPECT_NEAR(Pointing().y, 0.0F, 0.05F);
}

TEST_F(OffscreenIndicatorTest, ATargetJustBeyondTheRightEdgeIsPointedAtAtTheSmallestSize) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    const Engine::Rect inside = Offscreen();
    const Engine::Rect border = Border();
    const float y = inside.y + inside.height * 0.25F;
    const float x = inside.x + inside.width + 5.0F;
    PlaceAt(x, y);
    kind->Init(target->Transform());
    Settle();
    ASSERT_TRUE(Indicator().IsIndicationActive());
    const Engine::Vector3 at = TargetOnScreen();
    ASSERT_GT(at.x, inside.x + inside.width);
    EXPECT_NEAR(Placed().x, border.x + border.width, 0.5F);
    EXPECT_NEAR(Placed().y, std::clamp(at.y, border.y, border.y + border.height), 0.5F);
    // A short way: the smallest scale.
    EXPECT_NEAR(Scale(), 0.6F, 1e-4F);
    EXPECT_GT(Pointing().x, 0.9F);
}

TEST_F(OffscreenIndicatorTest, ATargetBehindTheCameraIsPointedAtFromItsMirroredPoint) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    // Behind the camera, up and to the right of it.
    const Engine::Transform* eye = camera->Transform();
    const Engine::Vector3 forward = eye->Rotation() * Engine::Vector3(0.0F, 0.0F, 1.0F);
    const Engine::Vector3 right = eye->Rotation() * Engine::Vector3(1.0F, 0.0F, 0.0F);
    const Engine::Vector3 up = eye->Rotation() * Engine::Vector3(0.0F, 1.0F, 0.0F);
    target->Transform()->SetPosition(eye->Position() - forward * 5.0F + right * 40.0F + up * 40.0F);
    kind->Init(target->Transform());
    Settle();
    ASSERT_LE(camera->WorldToScreenPoint(target->Transform()->Position()).z, 0.0F);
    ASSERT_TRUE(Indicator().IsIndicationActive());
    const Engine::Rect border = Border();
    const Engine::Vector3 at = TargetOnScreen();
    EXPECT_NEAR(Placed().x, std::clamp(at.x, border.x, border.x + border.width), 0.5F);
    EXPECT_NEAR(Placed().y, std::clamp(at.y, border.y, border.y + border.height), 0.5F);
    // The arrow points from the badge at the mirrored point.
    const float dx = at.x - Placed().x;
    const float dy = at.y - Placed().y;
    const float length = std::sqrt(dx * dx + dy * dy);
    ASSERT_GT(length, 1.0F);
    EXPECT_NEAR(Pointing().x, dx / length, 1e-3F);
    EXPECT_NEAR(Pointing().y, dy / length, 1e-3F);
}

TEST_F(OffscreenIndicatorTest, APopupHidesTheIndicatorUntilTheStackIsEmptyAndAGoneTargetHidesIt) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    const Engine::Rect inside = Offscreen();
    PlaceAt(inside.x - 500.0F, inside.y + inside.height * 0.5F);
    kind->Init(target->Transform());
    Settle();
    ASSERT_TRUE(Indicator().IsIndicationActive());
    auto popup = std::make_shared<Quarrowe::Common::Popups::RecordingPopupManager::RecordedPopup>(std::any());
    popups->Show(popup);
    auto* bus = Presentation().EventAggregator();
    bus->Trigger(Game::Presentation::UI::Popup::OnPopupOpened{"Some", "some"});
    EXPECT_FALSE(Indicator().IsIndicationActive());
    Settle();
    EXPECT_FALSE(Indicator().IsIndicationActive());
    // Closed while still on the stack: stays hidden; the stack empty: back within seven frames.
    bus->Trigger(Game::Presentation::UI::Popup::OnPopupClosed{"Some", "some"});
    Settle();
    EXPECT_FALSE(Indicator().IsIndicationActive());
    popups->Close(popup.get());
    bus->Trigger(Game::Presentation::UI::Popup::OnPopupClosed{"Some", "some"});
    Settle();
    EXPECT_TRUE(Indicator().IsIndicationActive());
    // The target gone: hidden.
    Engine::Object::Destroy(target);
    Settle();
    EXPECT_FALSE(Indicator().IsIndicationActive());
}

} // namespace Content
