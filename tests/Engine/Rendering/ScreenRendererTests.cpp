// The screen drawn to pixels, on small known trees: where each graphic, text, mask, group and
// renderer lands, and what draws nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/Material.h"
#include "Engine/Mesh.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Rendering/ScreenCapture.h"
#include "Engine/Rendering/ScreenRenderer.h"
#include "Engine/Renderer.h"
#include "Engine/RendererKinds.h"
#include "Engine/SceneObject.h"
#include "Engine/Texture2D.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/ScreenPixels.h"
#include "TestSupport/TemporaryFolder.h"

namespace {

using Engine::Color;
using Engine::ScreenRaster;
using Engine::ScreenRenderer;
using Engine::UIRect;
using Engine::Vector2;
using TestSupport::SameColor;

// A box's face of that colour, lit as the renderer lights a face along z (towards or away from +z).
Color AlongZ(const Color& c) { return Color(c.r * 0.82F, c.g * 0.82F, c.b * 0.82F, c.a); }

// What a pixel holds after a colour with alpha is drawn on an opaque one. White at alpha 0.5 over
// a channel of 0.2 gives 1 * 0.5 + 0.2 * 0.5 = 0.6. The result is opaque, as the pixels of a frame
// are expected to be.
Color Over(const Color& top, const Color& below) {
    const float a = top.a;
    return Color(top.r * a + below.r * (1.0F - a), top.g * a + below.g * (1.0F - a), top.b * a + below.b * (1.0F - a), 1.0F);
}

// Gives each test a fresh canvas and a renderer with the default font. Tests build a small tree
// under the canvas, call Draw, and compare single pixels with colours worked out by hand.
class ScreenRendererTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The engine's own set-up goes first, since the canvas is an engine object and has to be
        // created in the state this prepares.
        EngineTest::SetUp();
        canvas = UIRect::Create("Canvas");
        canvas->SceneObject()->AddComponent<Engine::Canvas>();
    }

    // Centre and size are in screen pixels with y counting upward, whatever the parent: a centre
    // of (300, 700) with size (200, 80) covers x 200..399 and y 660..739.
    static UIRect* Place(const char* name, Vector2 centre, Vector2 size, UIRect* parent) {
        return TestSupport::PlaceOnScreen(name, centre, size, parent);
    }
    // Without a parent the image goes directly under the fixture's canvas. The image is returned
    // so that a test can still give it a sprite, disable it or use its rect as a parent.
    Engine::Image* AddImage(const char* name, Vector2 centre, Vector2 size, const Color& color, UIRect* parent = nullptr) {
        UIRect* rect = Place(name, centre, size, parent != nullptr ? parent : canvas);
        auto* image = rect->SceneObject()->AddComponent<Engine::Image>();
        image->SetColor(color);
        return image;
    }
    // Runs one engine frame before drawing, so the picture is taken of a tree that has been
    // through a frame since the test last changed it. Tests that read the draw list or use another
    // renderer call RunFrame themselves.
    ScreenRaster Draw() {
        RunFrame();
        return renderer.Draw();
    }

    UIRect* canvas = nullptr;
    ScreenRenderer renderer;
};

TEST_F(ScreenRendererTest, AFrameIsTheScreensSizeAndTheClearColourWhereNothingDraws) {
    const ScreenRaster frame = Draw();
    EXPECT_EQ(frame.Width(), 1920);
    EXPECT_EQ(frame.Height(), 1080);
    EXPECT_TRUE(SameColor(frame.GetPixel(10, 10), ScreenRenderer::ClearColor));
    // Render gives the picture as a texture where Draw gives the raster; both have the screen's
    // size.
    auto texture = renderer.Render();
    EXPECT_EQ(texture->Width(), 1920);
    EXPECT_EQ(texture->Height(), 1080);
}

TEST_F(ScreenRendererTest, ImagesDrawInTheirRectsInTheirColourOrTheirSpriteTinted) {
    const Color blue(0.2F, 0.4F, 0.8F, 1.0F);
    AddImage("Button", Vector2(300.0F, 700.0F), Vector2(200.0F, 80.0F), blue);
    // A sprite of a 4 x 4 texture, one colour, tinted by the image's colour.
    auto texture = std::make_shared<Engine::Texture2D>(4, 4);
    // All 16 texels get the same colour, so the expected pixel does not depend on how the sprite
    // is sampled.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) texture->SetPixel(x, y, Engine::Color32(200, 100, 50, 255));
    Engine::Image* sprited = AddImage("Sprited", Vector2(900.0F, 700.0F), Vector2(100.0F, 100.0F), Color(1.0F, 0.5F, 1.0F, 1.0F));
    sprited->SetSprite(Engine::Sprite::Create(texture, Engine::Rect(0.0F, 0.0F, 4.0F, 4.0F), Vector2(0.5F, 0.5F)));
    // A sprite that is not loaded (no texture) draws as the colour.
    Engine::Image* unloaded = AddImage("Unloaded", Vector2(1300.0F, 700.0F), Vector2(100.0F, 100.0F), blue);
    // Has a name and a size but no texture, so there is nothing to sample and the image falls back
    // to its plain colour.
    auto record = std::make_shared<Engine::Sprite>();
    record->name = "not_loaded";
    record->size = Vector2(10.0F, 10.0F);
    unloaded->SetSprite(record);

    const ScreenRaster frame = Draw();
    EXPECT_TRUE(SameColor(frame.GetPixel(300, 700), blue));
    // Its edges: the first and last pixel inside, none outside.
    EXPECT_TRUE(SameColor(frame.GetPixel(200, 660), blue));
    EXPECT_TRUE(SameColor(frame.GetPixel(399, 739), blue));
    // Rects are half open: 200 + 200 = 400 is the first column outside, just as row 740 is the
    // first one above.
    EXPECT_TRUE(SameColor(frame.GetPixel(400, 700), ScreenRenderer::ClearColor));
    EXPECT_TRUE(SameColor(frame.GetPixel(300, 740), ScreenRenderer::ClearColor));
    // The tint multiplies channel by channel: 200 * 1.0, 100 * 0.5 and 50 * 1.0 give 200, 50 and
    // 50 out of 255.
    EXPECT_TRUE(SameColor(frame.GetPixel(900, 700), Color(200.0F / 255.0F, 50.0F / 255.0F, 50.0F / 255.0F, 1.0F)));
    EXPECT_TRUE(SameColor(frame.GetPixel(1300, 700), blue));
}

TEST_F(ScreenRendererTest, ATextsRectHoldsPixelsOfItsColour) {
    UIRect* rect = Place("Title", Vector2(960.0F, 500.0F), Vector2(600.0F, 60.0F), canvas);
    auto* text = rect->SceneObject()->AddComponent<Engine::TextComponent>();
    text->SetText("Station");
    text->SetFontSize(48.0F);
    const Engine::Color32 green(40, 220, 60, 255);
    text->SetColor(green);
    // Has to hold before pixels are counted. Without a font a text is drawn as its rect's outline
    // in the same colour, and an outline of 600 x 60 has more than 100 pixels, so the count below
    // would pass with no glyph drawn.
    ASSERT_TRUE(renderer.FontLoaded());

    const ScreenRaster frame = Draw();
    int inText = 0;
    int outside = 0;
    // The scanned area reaches 60 columns and 70 rows beyond the rect on each side, so glyphs that
    // spill over an edge are counted as outside.
    for (int y = 400; y < 600; ++y) {
        for (int x = 600; x < 1320; ++x) {
            if (!SameColor(frame.GetPixel(x, y), Color(green))) continue;
            // The rect's half-open range: 960 - 300 = 660 up to 1260, and 500 - 30 = 470 up to
            // 530.
            const bool inRect = x >= 660 && x < 1260 && y >= 470 && y < 530;
            (inRect ? inText : outside) += 1;
        }
    }
    EXPECT_GT(inText, 100);
    EXPECT_EQ(outside, 0);
}

// A text is drawn where its alignment places it: centred, its pixels spread evenly about the
// rect's centre; left aligned, they start at the rect's left edge.
TEST_F(ScreenRendererTest, ATextIsDrawnWhereItsAlignmentPlacesIt) {
    UIRect* rect = Place("Label", Vector2(960.0F, 500.0F), Vector2(600.0F, 200.0F), canvas);
    auto* text = rect->SceneObject()->AddComponent<Engine::TextComponent>();
    text->SetText("HH");
    text->SetFontSize(48.0F);
    const Engine::Color32 green(40, 220, 60, 255);
    text->SetColor(green);
    // Starts inside out, so the first matching pixel sets all four values, and right stays -1 when
    // nothing matches. Top holds the smallest row and bottom the largest; as rows count upward,
    // bottom is the edge that is highest on the screen.
    struct Extent {
        int left = 1920, right = -1, top = 1080, bottom = -1;
    };
    // Draws a new frame at each call, so the same measurement can be taken before and after the
    // alignment changes.
    const auto drawn = [&] {
        const ScreenRaster frame = Draw();
        Extent extent;
        for (int y = 390; y < 610; ++y) {
            for (int x = 650; x < 1270; ++x) {
                if (!SameColor(frame.GetPixel(x, y), Color(green))) continue;
                extent = {std::min(extent.left, x), std::max(extent.right, x), std::min(extent.top, y), std::max(extent.bottom, y)};
            }
        }
        return extent;
    };
    const Extent upperLeft = drawn();
    // Stops here if no pixel matched, because the starting values would make the comparisons below
    // meaningless.
    ASSERT_GE(upperLeft.right, 0);
    // The rect's left edge is at 960 - 300 = 660, which leaves the first glyph 20 pixels. No
    // alignment has been set yet, so this also fixes the default as upper left.
    EXPECT_LT(upperLeft.left, 680);
    EXPECT_GT(upperLeft.bottom, 570) << "along the rect's top edge (rows count upward)";

    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    const Extent centred = drawn();
    ASSERT_GE(centred.right, 0);
    // "HH" is 48 wide by the metric: its glyphs stand within 912 .. 1008, evenly about 960.
    EXPECT_NEAR((centred.left + centred.right) / 2.0, 960.0, 6.0);
    // Twelve pixels of slack before 912. Text still aligned left would begin near 660 and fail.
    EXPECT_GT(centred.left, 900);
    EXPECT_NEAR((centred.top + centred.bottom) / 2.0, 500.0, 12.0);
}

TEST_F(ScreenRendererTest, AMaskedChildDrawsNothingOutsideItsMask) {
    UIRect* viewport = Place("Viewport", Vector2(500.0F, 500.0F), Vector2(100.0F, 100.0F), canvas);
    // The first component of the padding is the left side. The viewport covers 450..549 both ways,
    // so the mask keeps columns 460..549 and all rows from 450 to 549.
    viewport->SceneObject()->AddComponent<Engine::RectMask2D>()->SetPadding(Engine::Vector4(10.0F, 0.0F, 0.0F, 0.0F));
    const Color magenta(1.0F, 0.0F, 1.0F, 1.0F);
    // Covers 300..699 both ways, far more than the mask, so a clear pixel near the viewport can
    // only come from masking.
    AddImage("Content", Vector2(500.0F, 500.0F), Vector2(400.0F, 400.0F), magenta, viewport);

    const ScreenRaster frame = Draw();
    EXPECT_TRUE(SameColor(frame.GetPixel(500, 500), magenta));
    // The last column and row inside the mask; column 550 below is the first one outside.
    EXPECT_TRUE(SameColor(frame.GetPixel(549, 549), magenta));
    // The padding cuts the mask's left 10 pixels.
    EXPECT_TRUE(SameColor(frame.GetPixel(455, 500), ScreenRenderer::ClearColor));
    EXPECT_TRUE(SameColor(frame.GetPixel(460, 500), magenta));
    EXPECT_TRUE(SameColor(frame.GetPixel(550, 500), ScreenRenderer::ClearColor));
    // Still inside the content, but outside the mask in both directions.
    EXPECT_TRUE(SameColor(frame.GetPixel(650, 650), ScreenRenderer::ClearColor));
}

TEST_F(ScreenRendererTest, InactiveObjectsAndDisabledGraphicsDrawNothing) {
    Engine::Image* hidden = AddImage("Hidden", Vector2(300.0F, 300.0F), Vector2(100.0F, 100.0F), Color::red);
    AddImage("Child", Vector2(300.0F, 300.0F), Vector2(50.0F, 50.0F), Color::green, hidden->Rect());
    // Only the parent is made inactive. The child stays active and enabled itself, so pixel (300,
    // 300), which lies in both, is clear only if the parent's state reaches down the tree.
    hidden->SceneObject()->SetActive(false);
    Engine::Image* disabled = AddImage("Disabled", Vector2(700.0F, 300.0F), Vector2(100.0F, 100.0F), Color::red);
    disabled->SetEnabled(false);
    // A disabled canvas hides what it holds.
    UIRect* off = UIRect::Create("OffCanvas");
    // The image under this canvas is enabled and its object active; the disabled canvas alone
    // keeps it off the screen.
    off->SceneObject()->AddComponent<Engine::Canvas>()->SetEnabled(false);
    AddImage("UnderOff", Vector2(1100.0F, 300.0F), Vector2(100.0F, 100.0F), Color::red, off);

    const ScreenRaster frame = Draw();
    EXPECT_TRUE(SameColor(frame.GetPixel(300, 300), ScreenRenderer::ClearColor));
    EXPECT_TRUE(SameColor(frame.GetPixel(700, 300), ScreenRenderer::ClearColor));
    EXPECT_TRUE(SameColor(frame.GetPixel(1100, 300), ScreenRenderer::ClearColor));
}

TEST_F(ScreenRendererTest, CanvasGroupsFadeWhatTheyHoldAndCanvasesDrawInSortingOrder) {
    UIRect* faded = Place("Faded", Vector2(400.0F, 400.0F), Vector2(200.0F, 200.0F), canvas);
    // The group stands on the parent, not on the image, so the image's alpha of 1 has to be
    // multiplied by 0.5 on the way down.
    faded->SceneObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5F);
    const Color white(1.0F, 1.0F, 1.0F, 1.0F);
    // Its centre is on the diagonal both triangles of the quad share: blended once.
    AddImage("Half", Vector2(400.0F, 400.0F), Vector2(100.0F, 100.0F), white, faded);

    // A canvas made later but sorted below the first one.
    UIRect* below = UIRect::Create("Below");
    // Order -1 puts this canvas under the fixture's. By creation order it would be drawn later,
    // and red would cover the green image at the same place.
    below->SceneObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(-1);
    AddImage("Under", Vector2(1000.0F, 400.0F), Vector2(100.0F, 100.0F), Color::red, below);
    AddImage("Over", Vector2(1000.0F, 400.0F), Vector2(100.0F, 100.0F), Color::green);

    const ScreenRaster frame = Draw();
    const Color half = Over(Color(1.0F, 1.0F, 1.0F, 0.5F), ScreenRenderer::ClearColor);
    EXPECT_TRUE(SameColor(frame.GetPixel(400, 400), half));
    // A second pixel, 30 left of the centre and 20 above it, so on neither diagonal of the square.
    // It must match the centre, where blending twice would give a brighter result.
    EXPECT_TRUE(SameColor(frame.GetPixel(370, 420), half));
    EXPECT_TRUE(SameColor(frame.GetPixel(1000, 400), Color::green));
}

TEST_F(ScreenRendererTest, TheDrawListHoldsWhatDrawsInOrderWithATextsCellsAndWhatMasksLeaveOfIt) {
    Engine::Image* panel = AddImage("Panel", Vector2(500.0F, 500.0F), Vector2(400.0F, 200.0F), Color::blue);
    UIRect* label = Place("Label", Vector2(500.0F, 500.0F), Vector2(400.0F, 100.0F), panel->Rect());
    auto* text = label->SceneObject()->AddComponent<Engine::TextComponent>();
    text->SetText("HHHH");
    text->SetFontSize(40.0F);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    AddImage("Clear", Vector2(500.0F, 500.0F), Vector2(50.0F, 50.0F), Color(1.0F, 1.0F, 1.0F, 0.0F));
    UIRect* viewport = Place("Viewport", Vector2(1500.0F, 500.0F), Vector2(100.0F, 100.0F), canvas);
    viewport->SceneObject()->AddComponent<Engine::RectMask2D>();
    AddImage("Cut", Vector2(1500.0F, 550.0F), Vector2(100.0F, 100.0F), Color::red, viewport);
    AddImage("Away", Vector2(1500.0F, 800.0F), Vector2(100.0F, 100.0F), Color::red, viewport);
    // The draw list is read straight from the tree without the fixture's Draw, so the frame has to
    // be run here.
    RunFrame();

    const auto drawn = ScreenRenderer::DrawList();
    std::vector<std::string> order;
    for (const auto& item : drawn) order.push_back(item.object->Name());
    // Parents come before their children and siblings in the order they were made. The viewport is
    // absent because it has a mask but nothing to draw; Away is listed although the mask hides it.
    EXPECT_EQ(order, (std::vector<std::string>{"Panel", "Label", "Clear", "Cut", "Away"}));
    // The checks below index up to 4, so a shorter list must end the test here.
    ASSERT_EQ(drawn.size(), 5U);
    // Four characters of 40: 80 x 40 about the centre, not the label's 400 x 100.
    EXPECT_TRUE(drawn[1].text);
    EXPECT_FALSE(drawn[0].text);
    EXPECT_NEAR(drawn[1].box.width, 80.0F, 0.01F);
    EXPECT_NEAR(drawn[1].box.height, 40.0F, 0.01F);
    EXPECT_NEAR(drawn[1].box.Center().x, 500.0F, 0.01F);
    EXPECT_TRUE(drawn[1].shows);
    // No alpha: drawn, not seen.
    EXPECT_FALSE(drawn[2].shows);
    // The mask leaves the lower half of Cut and nothing of Away.
    EXPECT_TRUE(drawn[3].shows);
    EXPECT_NEAR(drawn[3].box.height, 100.0F, 0.01F);
    // Cut covers rows 500..599 and the viewport 450..549, so 50 rows remain. The box keeps the
    // full rect and shown only what the mask leaves.
    EXPECT_NEAR(drawn[3].shown.height, 50.0F, 0.01F);
    // Its rows start at 750, above the viewport's last row 549.
    EXPECT_FALSE(drawn[4].shows);
}

TEST_F(ScreenRendererTest, TheWorldIsEachRenderersBoundsInItsMaterialsColourNearestOnTop) {
    Engine::SceneObject* eye = Engine::SceneObject::Create("Camera");
    // The tag marks this camera as the main one, through which the world is drawn. It stands at z
    // -10 with no rotation, so it looks along +z.
    eye->SetTag(Engine::Camera::MainCameraTag);
    eye->AddComponent<Engine::Camera>();
    eye->Transform()->SetPosition(Engine::Vector3(0.0F, 0.0F, -10.0F));
    // Sets world bounds directly, so the objects need neither a mesh nor a position. A null
    // property leaves the material without a colour, which leads to the default world colour.
    auto box = [](const char* name, Engine::Vector3 centre, Engine::Vector3 size, const char* property, Color color) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        auto* renderer = object->AddComponent<Engine::Renderer>();
        renderer->SetBounds(Engine::Bounds(centre, size));
        auto material = std::make_shared<Engine::Material>(Engine::Shader("Lit", {}));
        if (property != nullptr) material->SetColor(property, color);
        renderer->SetSharedMaterial(material);
        return renderer;
    };
    box("Far", Engine::Vector3(0.0F, 0.0F, 20.0F), Engine::Vector3(8.0F, 8.0F, 1.0F), "_Color", Color::red);
    // Made after Far and in front of it on the line of sight. Far names its colour _Color and this
    // box _BaseColor, so both properties are shown to be read.
    box("Near", Engine::Vector3(0.0F, 0.0F, 0.0F), Engine::Vector3(2.0F, 2.0F, 2.0F), "_BaseColor", Color::blue);
    box("Plain", Engine::Vector3(6.0F, 0.0F, 0.0F), Engine::Vector3(1.0F, 1.0F, 1.0F), nullptr, Color());
    box("Off", Engine::Vector3(-6.0F, 0.0F, 0.0F), Engine::Vector3(1.0F, 1.0F, 1.0F), "_Color", Color::green)->SetEnabled(false);
    // A ground reaching behind the camera is cut at its near plane and still drawn.
    box("Ground", Engine::Vector3(0.0F, -3.0F, 0.0F), Engine::Vector3(100.0F, 0.5F, 100.0F), "_Color", Color::yellow);
    Engine::Camera* camera = eye->GetComponent<Engine::Camera>();

    // The camera looks along z: it sees the faces towards it, shaded as faces along z are.
    const ScreenRaster frame = Draw();
    EXPECT_TRUE(SameColor(frame.GetPixel(960, 540), AlongZ(Color::blue)));
    // A point on Far's front face that just clears Near. Seen from z -10, the line to x 3.5 at z
    // 19.5 passes Near's front at z -1 with x = 3.5 * 9 / 29.5, about 1.07, and Near ends at 1.
    const Engine::Vector3 farEdge = camera->WorldToScreenPoint(Engine::Vector3(3.5F, 3.5F, 19.5F));
    EXPECT_TRUE(
        SameColor(frame.GetPixel(static_cast<int>(farEdge.x), static_cast<int>(farEdge.y)), AlongZ(Color::red)));
    const Engine::Vector3 plain = camera->WorldToScreenPoint(Engine::Vector3(6.0F, 0.0F, 0.0F));
    EXPECT_TRUE(SameColor(frame.GetPixel(static_cast<int>(plain.x), static_cast<int>(plain.y)),
                          AlongZ(ScreenRenderer::DefaultWorldColor)));
    // Where the disabled box would be. The line of sight runs level at y 0 and the ground's top is
    // at -2.75, so nothing else can fill this pixel.
    const Engine::Vector3 off = camera->WorldToScreenPoint(Engine::Vector3(-6.0F, 0.0F, 0.0F));
    EXPECT_TRUE(SameColor(frame.GetPixel(static_cast<int>(off.x), static_cast<int>(off.y)), ScreenRenderer::ClearColor));
    // The bottom of the screen looks down on the ground's top face, which shows in the full colour
    // and not in the 0.82 of faces along z.
    EXPECT_TRUE(SameColor(frame.GetPixel(960, 5), Color::yellow));
}

// Looking down on a yard: the ground's centre is nearer than the shed standing at its far end, yet
// the shed shows whole above it, and the rail lying on the ground in front of the shed shows over
// the ground; each is a mesh renderer drawing its mesh's box.
TEST_F(ScreenRendererTest, TheNearestFaceShowsAtEachPixelWhateverTheBoxesSizes) {
    Engine::SceneObject* eye = Engine::SceneObject::Create("Camera");
    eye->SetTag(Engine::Camera::MainCameraTag);
    auto* camera = eye->AddComponent<Engine::Camera>();
    eye->Transform()->SetPosition(Engine::Vector3(0.0F, 60.0F, -60.0F));
    eye->Transform()->SetRotation(Engine::Quaternion::Euler(45.0F, 0.0F, 0.0F));
    // The mesh is centred half its height above the object, so the position given is the middle of
    // the box's base. The shed at y 0 with height 10 thus spans y 0..10, and the ground at y -1
    // has its top at 0.
    auto box = [](const char* name, Engine::Vector3 at, Engine::Vector3 size, Color color) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->Transform()->SetPosition(at);
        object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(
            Engine::Mesh::CreateBox(name, Engine::Vector3(0.0F, size.y * 0.5F, 0.0F), size));
        auto material = std::make_shared<Engine::Material>(Engine::Shader("Lit", {}));
        material->SetColor("_BaseColor", color);
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    };
    // From the eye the ground's centre is about 85 away and the shed's about 114. Drawing whole
    // boxes from far to near by their centres would paint the ground over the shed, so depth has
    // to be settled at each pixel.
    box("Ground", Engine::Vector3(0.0F, -1.0F, 0.0F), Engine::Vector3(400.0F, 1.0F, 400.0F), Color::green);
    box("Shed", Engine::Vector3(0.0F, 0.0F, 40.0F), Engine::Vector3(12.0F, 10.0F, 12.0F), Color::red);
    box("Rail", Engine::Vector3(0.0F, 0.0F, 0.0F), Engine::Vector3(100.0F, 0.3F, 1.5F), Color::blue);
    // Has no height; it lies 0.05 above the ground's top and so nearer to the eye.
    box("Mat", Engine::Vector3(-30.0F, 0.05F, 10.0F), Engine::Vector3(6.0F, 0.0F, 6.0F), Color::white);
    // Reads the pixel a world point falls on, which shows whatever face is nearest there and not
    // necessarily the point itself. For (0, 0, 50) the line from the eye crosses the shed's front
    // plane z 34 at a height of about 8.7, under the roof's 10, so the front's shaded red is seen.
    const auto at = [&](const ScreenRaster& frame, const Engine::Vector3& world) {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return frame.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    };

    const ScreenRaster frame = Draw();
    EXPECT_TRUE(SameColor(at(frame, Engine::Vector3(0.0F, 10.0F, 40.0F)), Color::red)) << "the shed's roof";
    EXPECT_TRUE(SameColor(at(frame, Engine::Vector3(0.0F, 5.0F, 34.0F)), AlongZ(Color::red))) << "the shed's front";
    EXPECT_TRUE(SameColor(at(frame, Engine::Vector3(30.0F, 0.3F, 0.0F)), Color::blue)) << "the rail";
    EXPECT_TRUE(SameColor(at(frame, Engine::Vector3(30.0F, 0.0F, 20.0F)), Color::green)) << "the ground";
    // Behind the shed's roof the ground is hidden; beside it, it shows.
    EXPECT_TRUE(SameColor(at(frame, Engine::Vector3(0.0F, 0.0F, 50.0F)), AlongZ(Color::red)));
    // A flat box shows the face towards the eye: a mat lying on the ground in its colour.
    EXPECT_TRUE(SameColor(at(frame, Engine::Vector3(20.0F, 0.0F, 50.0F)), Color::green));
    EXPECT_TRUE(SameColor(at(frame, Engine::Vector3(-30.0F, 0.05F, 10.0F)), Color::white));
}

TEST_F(ScreenRendererTest, AFontThatCannotBeLoadedDrawsTextsAsTheirRectsOutlineAndWarnsOnce) {
    // Capturing begins before the renderer is made, so the warning is caught whether it comes on
    // construction or on drawing.
    TestSupport::LogCapture log;
    ScreenRenderer fontless("/nonexistent/font.ttf");
    EXPECT_FALSE(fontless.FontLoaded());
    UIRect* rect = Place("Label", Vector2(500.0F, 500.0F), Vector2(200.0F, 50.0F), canvas);
    auto* text = rect->SceneObject()->AddComponent<Engine::TextComponent>();
    text->SetText("Hello");
    text->SetColor(Engine::Color32(255, 255, 0, 255));
    RunFrame();
    // Drawn once and thrown away: the second draw must not add another warning.
    fontless.Draw();
    const ScreenRaster frame = fontless.Draw();
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning).size(), 1U);
    EXPECT_TRUE(log.Contains("/nonexistent/font.ttf"));
    // The rect covers x 400..599 and y 475..524. This is its left edge, the next pixel its upper
    // right corner, and the clear centre shows that the rect is outlined and not filled.
    EXPECT_TRUE(SameColor(frame.GetPixel(400, 500), Color(1.0F, 1.0F, 0.0F, 1.0F)));
    EXPECT_TRUE(SameColor(frame.GetPixel(599, 524), Color(1.0F, 1.0F, 0.0F, 1.0F)));
    EXPECT_TRUE(SameColor(frame.GetPixel(500, 500), ScreenRenderer::ClearColor));
}

// Pictures by name and numbered in order; a folder that cannot be made fails the capture once and
// every later picture is skipped.
TEST_F(ScreenRendererTest, ACaptureWritesNamedAndNumberedPicturesOrFailsOnceWithoutAFolder) {
    TestSupport::TemporaryFolder folder;
    // The capture makes the folder when it is constructed, so Failed can be asked before any
    // picture is written.
    Engine::ScreenCapture capture(folder.Path() / "pictures");
    ASSERT_FALSE(capture.Failed()) << capture.Failure();
    EXPECT_TRUE(capture.WriteNumbered("Station"));
    // The slash and the space both turn into dashes, which keeps the picture inside the folder as
    // 0002-a-b-c.png.
    EXPECT_TRUE(capture.WriteNumbered("a/b c"));
    // Unnumbered: the name is kept with its dot and .png is added after it.
    EXPECT_TRUE(capture.Write("popup.open"));
    // A name that leads out of the folder is refused for this call only. The capture does not
    // count as failed, and the picture is not added to the count of 3.
    EXPECT_FALSE(capture.Write("../outside"));
    EXPECT_FALSE(capture.Failed());
    EXPECT_EQ(capture.WrittenCount(), 3);
    for (const char* name : {"0001-Station.png", "0002-a-b-c.png", "popup.open.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "pictures" / name)) << name;

    // The stream is a temporary that closes at the end of the statement, so a regular file stands
    // at this path before the next capture tries to make a folder beneath it.
    std::ofstream(folder.Path() / "file") << "not a folder";
    Engine::ScreenCapture blocked(folder.Path() / "file" / "pictures");
    EXPECT_TRUE(blocked.Failed());
    EXPECT_NE(blocked.Failure().find("file"), std::string::npos) << blocked.Failure();
    // Once the capture has failed, both ways of writing return false and the count stays at 0.
    EXPECT_FALSE(blocked.Write("station"));
    EXPECT_FALSE(blocked.WriteNumbered("Station"));
    EXPECT_EQ(blocked.WrittenCount(), 0);
}

} // namespace
