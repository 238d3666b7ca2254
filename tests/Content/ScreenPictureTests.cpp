// Pictures of the booted client's screen: a known tree placed over the station screen with its
// HUD, drawn by the engine's screen renderer and written as a PNG file as the client does.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Content/Templates/WorldShapes.h"
#include "Engine/Camera.h"
#include "Engine/ImageConversion.h"
#include "Engine/Input/TouchScript.h"
#include "Engine/Rendering/ScreenCapture.h"
#include "Engine/Rendering/ScreenRenderer.h"
#include "Engine/RendererKinds.h"
#include "Engine/SceneObject.h"
#include "Engine/Texture2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/PassengerStationBuilding.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDTrainsButton.h"
#include "TestSupport/ScreenPixels.h"
#include "TestSupport/TemporaryFolder.h"

namespace Content {
namespace {

using Engine::Color;
using Engine::UIRect;
using Engine::Vector2;
using TestSupport::SameColor;

// Boots the game to its station screen, draws the screen into a raster and checks single pixels
// against colours and places worked out beforehand. One test lays a tree of its own over the
// screen and compares the drawn pixels with the rects it was given, then sends a picture through a
// PNG file and back. The other takes world points from the bounds of live objects, projects them
// through the main camera, and draws twice, with and without the world's renderers. In both, the
// station panel and HUD must have appeared before anything is drawn, because the expectations
// count on them being on screen.
class ScreenPictureTest : public Testing::BootedGameTest {
protected:
    static UIRect* Place(const char* name, Vector2 centre, Vector2 size, UIRect* parent) {
        return TestSupport::PlaceOnScreen(name, centre, size, parent);
    }
};

TEST_F(ScreenPictureTest, AKnownTreeOverTheStationScreenDrawsWhereItStandsAndThePictureIsWritten) {
    BootToGame();
    ASSERT_TRUE(PlayUntil([] { return Engine::TouchPlayer::FindContaining("StationUIScreenPanel") != nullptr; }, 120));
    WaitForHud();

    // Above every canvas of the game.
    UIRect* canvas = UIRect::Create("PictureCanvas");
    canvas->SceneObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(10000);
    const Color blue(0.1F, 0.3F, 0.9F, 1.0F);
    UIRect* button = Place("Button", Vector2(300.0F, 300.0F), Vector2(240.0F, 90.0F), canvas);
    button->SceneObject()->AddComponent<Engine::Image>()->SetColor(blue);
    button->SceneObject()->AddComponent<Engine::Button>();
    UIRect* label = Place("Label", Vector2(700.0F, 300.0F), Vector2(400.0F, 60.0F), canvas);
    auto* text = label->SceneObject()->AddComponent<Engine::TextComponent>();
    text->SetText("Dispatch");
    text->SetFontSize(48.0F);
    const Engine::Color32 yellow(250, 230, 20, 255);
    text->SetColor(yellow);
    UIRect* mask = Place("Mask", Vector2(1200.0F, 300.0F), Vector2(100.0F, 100.0F), canvas);
    mask->SceneObject()->AddComponent<Engine::RectMask2D>();
    const Color magenta(1.0F, 0.0F, 1.0F, 1.0F);
    // The child reaches 200 pixels past the mask on each side: it spans x 950 to 1450, the mask
    // only 1150 to 1250. The mask object has no image of its own, so magenta found inside it comes
    // from this child.
    Place("Masked", Vector2(1200.0F, 300.0F), Vector2(500.0F, 500.0F), mask)
        ->SceneObject()->AddComponent<Engine::Image>()->SetColor(magenta);
    UIRect* inactive = Place("Inactive", Vector2(1600.0F, 300.0F), Vector2(100.0F, 100.0F), canvas);
    inactive->SceneObject()->AddComponent<Engine::Image>()->SetColor(magenta);
    inactive->SceneObject()->SetActive(false);
    RunFrame(1.0 / 60.0);

    Engine::ScreenRenderer renderer;
    const Engine::ScreenRaster frame = renderer.Draw();
    // Checked before the label's pixels are counted, so a missing font is reported as such and not
    // as a label drawn in the wrong place.
    ASSERT_TRUE(renderer.FontLoaded());
    // The button's centre has its image's colour.
    EXPECT_TRUE(SameColor(frame.GetPixel(300, 300), blue));
    int inLabel = 0;
    int outsideLabel = 0;
    // The label's rect is x 500 to 900 and y 270 to 330, from its centre (700, 300) and size 400
    // by 60. The scan goes 50 pixels further on the left and right and 20 further above and below,
    // to catch glyphs that spill over.
    for (int y = 250; y < 350; ++y) {
        for (int x = 450; x < 950; ++x) {
            if (!SameColor(frame.GetPixel(x, y), Color(yellow))) continue;
            (x >= 500 && x < 900 && y >= 270 && y < 330 ? inLabel : outsideLabel) += 1;
        }
    }
    // The rect holds 400 * 60 = 24000 pixels and glyphs cover only part of them, so the bound asks
    // for visible text and not for an exact shape.
    EXPECT_GT(inLabel, 100) << "the label's rect holds pixels of its colour";
    EXPECT_EQ(outsideLabel, 0);
    // Shows that the masked child is drawn at all; without this, a child that never drew would
    // also pass the count outside the mask.
    EXPECT_TRUE(SameColor(frame.GetPixel(1200, 300), magenta));
    int maskedOutside = 0;
    int inactiveShown = 0;
    // Stays 10 pixels inside the child's unclipped rect (x 950 to 1450, y 50 to 550), so without
    // clipping the samples outside the mask would be magenta. Every third pixel is enough for an
    // area this large.
    for (int y = 60; y < 540; y += 3) {
        for (int x = 960; x < 1440; x += 3) {
            const bool inMask = x >= 1150 && x < 1250 && y >= 250 && y < 350;
            if (!inMask && SameColor(frame.GetPixel(x, y), magenta)) ++maskedOutside;
        }
    }
    // Covers the inactive object's whole rect. It lies clear of the masked child, which would end
    // at x 1450 even unclipped, so magenta here could not come from that one.
    for (int y = 250; y < 350; ++y)
        for (int x = 1550; x < 1650; ++x) inactiveShown += SameColor(frame.GetPixel(x, y), magenta) ? 1 : 0;
    EXPECT_EQ(maskedOutside, 0) << "the masked child draws nothing outside its mask";
    EXPECT_EQ(inactiveShown, 0) << "the inactive object draws nothing";
    // The station screen and its HUD draw beneath: part of the screen is not the clear colour.
    int drawn = 0;
    int sampled = 0;
    for (int y = 0; y < 1080; y += 10) {
        for (int x = 0; x < 1920; x += 10) {
            ++sampled;
            drawn += SameColor(frame.GetPixel(x, y), Engine::ScreenRenderer::ClearColor) ? 0 : 1;
        }
    }
    // The grid has 192 * 108 = 20736 samples, so more than 1036 must differ from the clear colour.
    // The test's own button, mask and label rects cover only about 216 + 100 + 240 = 556 of them,
    // so the overlay alone cannot meet the bound.
    EXPECT_GT(drawn, sampled / 20);

    // Written as the client writes it: a PNG of the screen's size, decoded back to the same pixel.
    TestSupport::TemporaryFolder folder;
    Engine::ScreenCapture capture(folder.Path() / "pictures");
    ASSERT_TRUE(capture.Write("station")) << capture.Failure();
    std::ifstream file(folder.Path() / "pictures" / "station.png", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Starts at 1 by 1, so the size checks below pass only if decoding gave the texture the
    // picture's own size.
    Engine::Texture2D decoded(1, 1);
    ASSERT_TRUE(Engine::ImageConversion::LoadImage(decoded, bytes));
    EXPECT_EQ(decoded.Width(), 1920);
    EXPECT_EQ(decoded.Height(), 1080);
    // Rows from the top: screen row 300 is texture row 779.
    EXPECT_TRUE(SameColor(Color(decoded.GetPixel(300, 1080 - 1 - 300)), blue));
    // A name that leads out of the capture folder is refused, but the refusal does not count as a
    // failure: Failed() stays false after it.
    EXPECT_FALSE(capture.Write("../outside"));
    EXPECT_FALSE(capture.Failed());
}

// The station screen shows the trainyard beneath its HUD: at the projected centre of the station
// building's roof and of the main rail below the view's centre the picture has their colours (tops
// are drawn in the colour itself), and where
// the HUD's trains button stands the picture is the same with the world drawn or not.
TEST_F(ScreenPictureTest, TheStationScreenShowsTheTrainyardInItsColoursBeneathTheHud) {
    BootToGame();
    ASSERT_TRUE(PlayUntil([] { return Engine::TouchPlayer::FindContaining("StationUIScreenPanel") != nullptr; }, 120));
    WaitForHud();
    RunFrame(1.0 / 60.0);
    const Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const auto stations =
        Engine::Object::FindObjectsOfType<Game::Presentation::Trainyard::Buildings::PassengerStationBuilding>();
    ASSERT_FALSE(stations.empty());
    const auto* station = stations.front()->SceneObject()->GetComponentInChildren<Engine::MeshRenderer>();
    ASSERT_NE(station, nullptr) << "the station building draws nothing";
    // The main line runs along x at z = 0; its piece under the camera.
    const Engine::Vector3 eye = camera->Transform()->Position();
    Engine::Vector3 onRail;
    bool railFound = false;
    for (const auto* piece :
         Engine::SceneObject::Find("TrainyardRails")->GetComponentsInChildren<Engine::MeshRenderer>()) {
        const Engine::Bounds bounds = piece->Bounds();
        // The piece's footprint must contain both the camera's x and z = 0. If several pieces
        // qualify, the last one found is kept.
        if (bounds.Min().x <= eye.x && eye.x <= bounds.Max().x && bounds.Min().z <= 0.0F && 0.0F <= bounds.Max().z) {
            onRail = Engine::Vector3(eye.x, bounds.Max().y, bounds.Center().z);
            railFound = true;
        }
    }
    ASSERT_TRUE(railFound) << "no rail under the view";
    const auto trains = Engine::Object::FindObjectsOfType<Game::Presentation::UI::HUD::HUDTrainsButton>();
    ASSERT_FALSE(trains.empty());
    Engine::Vector2 button;
    // An empty result means the button can be reached. The call also fills in the screen point at
    // which both pictures are sampled below.
    ASSERT_EQ(Engine::TouchPlayer::ReachFault(*trains.front()->SceneObject(), button), "");

    Engine::ScreenRenderer renderer;
    const Engine::ScreenRaster frame = renderer.Draw();
    // Cuts the projected point down to whole pixels and ignores its depth.
    const auto pixel = [](const Engine::ScreenRaster& raster, const Engine::Vector3& screen) {
        return raster.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    const struct {
        const char* what;
        Engine::Vector3 world;
        Templates::WorldKind kind;
    } shown[] = {
        {"the station building's roof",
         Engine::Vector3(station->Bounds().Center().x, station->Bounds().Max().y, station->Bounds().Center().z),
         Templates::WorldKind::PassengerStation},
        {"the main rail", onRail, Templates::WorldKind::Rail}};
    for (const auto& thing : shown) {
        const Engine::Vector3 at = camera->WorldToScreenPoint(thing.world);
        EXPECT_TRUE(SameColor(pixel(frame, at), Templates::WorldColor(thing.kind)))
            << thing.what << " at (" << at.x << ", " << at.y << ")";
    }
    const Color withWorld = frame.GetPixel(static_cast<int>(button.x), static_cast<int>(button.y));
    // Without this, two pictures that are both empty at the button would pass the comparison
    // below.
    EXPECT_FALSE(SameColor(withWorld, Engine::ScreenRenderer::ClearColor));

    // No frame runs between the two draws, so the HUD has no chance to animate and a difference at
    // the button comes from the renderers switched off here.
    for (auto* drawn : Engine::Object::FindObjectsOfType<Engine::Renderer>()) drawn->SetEnabled(false);
    const Engine::ScreenRaster bare = renderer.Draw();
    // Proves that the world is really gone from the second picture; otherwise an unchanged button
    // pixel would say nothing.
    EXPECT_TRUE(SameColor(pixel(bare, camera->WorldToScreenPoint(onRail)), Engine::ScreenRenderer::ClearColor));
    EXPECT_TRUE(SameColor(bare.GetPixel(static_cast<int>(button.x), static_cast<int>(button.y)), withWorld))
        << "the world shows through the HUD";
}

} // namespace
} // namespace Content
