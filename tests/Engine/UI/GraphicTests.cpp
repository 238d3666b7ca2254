/*
 * Checks the triangle meshes that images produce, when those meshes are rebuilt, and how canvas
 * groups combine above a graphic. The fixture has one image of 40 by 20, and the tests read its
 * vertices and rebuild count after running a frame or calling Rebuild directly. Two small mesh
 * modifiers look into the process: one shifts vertices and counts how often it is asked, the other
 * marks a second graphic dirty in the middle of a rebuild. Further tests cover the vertex helper's
 * streams and index checks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/VertexHelper.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::Color32;
using Engine::UIRect;
using Engine::UIVertex;
using Engine::Vector2;
using Engine::Vector3;

// Counts its calls and moves every vertex 1 to the right.
class ShiftRight : public Engine::Cloneable<ShiftRight, Engine::BaseMeshEffect> {
public:
    void ModifyMesh(Engine::VertexHelper& vertices) override {
        // Counted before the check for being enabled, so a test can see that a disabled modifier
        // is still called.
        ++calls;
        if (!IsActiveAndEnabled()) return;
        for (int i = 0; i < vertices.CurrentVertCount(); ++i) {
            // Vertices are read into a copy, so a change has to be written back to take effect.
            UIVertex v;
            vertices.PopulateUIVertex(v, i);
            v.position.x += 1.0F;
            vertices.SetUIVertex(v, i);
        }
    }
    int calls = 0;
};

class GraphicTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        rect = UIRect::Create("Image");
        // The rect lies evenly around its pivot, so the corners are at x -20 and 20 and y -10 and
        // 10, the numbers used below.
        rect->SetSizeDelta(Vector2(40.0F, 20.0F));
        image = rect->SceneObject()->AddComponent<Engine::Image>();
    }
    UIRect* rect = nullptr;
    Engine::Image* image = nullptr;
};

TEST_F(GraphicTest, ASimpleImageIsOneQuadAsATriangleList) {
    image->SetColor(Engine::Color(1.0F, 0.5F, 0.0F, 1.0F));
    RunFrame();

    const auto& mesh = image->Vertices();
    // Two triangles of three vertices; the corners on the diagonal they share appear twice.
    ASSERT_EQ(mesh.size(), 6U);
    // Bottom-left, top-left, top-right; top-right, bottom-right, bottom-left.
    EXPECT_EQ(mesh[0].position, Vector3(-20.0F, -10.0F, 0.0F));
    EXPECT_EQ(mesh[1].position, Vector3(-20.0F, 10.0F, 0.0F));
    EXPECT_EQ(mesh[2].position, Vector3(20.0F, 10.0F, 0.0F));
    EXPECT_EQ(mesh[4].position, Vector3(20.0F, -10.0F, 0.0F));
    EXPECT_EQ(mesh[5].position, mesh[0].position);
    // The green channel is 0.5 * 255 = 127.5, which is rounded up to 128.
    for (const UIVertex& v : mesh) EXPECT_EQ(v.color, Color32(255, 128, 0, 255));
}

TEST_F(GraphicTest, TheMeshIsRebuiltOnlyWhenDirtyOrResized) {
    auto* modifier = rect->SceneObject()->AddComponent<ShiftRight>();
    RunFrame();
    EXPECT_EQ(image->RebuildCount(), 1);
    // The left edge at -20, moved by the modifier's 1.
    EXPECT_FLOAT_EQ(image->Vertices()[0].position.x, -19.0F);

    // Nothing has changed since, so the frame leaves the mesh and its count alone.
    RunFrame();
    EXPECT_EQ(image->RebuildCount(), 1);

    image->SetColor(Engine::Color(0.0F, 0.0F, 0.0F, 1.0F));
    RunFrame();
    EXPECT_EQ(image->RebuildCount(), 2);

    rect->SetSizeDelta(Vector2(60.0F, 20.0F));
    RunFrame();
    EXPECT_EQ(image->RebuildCount(), 3);
    // A width of 60 puts the left edge at -30, and the modifier adds 1.
    EXPECT_FLOAT_EQ(image->Vertices()[0].position.x, -29.0F);

    // A disabled modifier is still asked, and declines; the graphic is rebuilt without it.
    modifier->SetEnabled(false);
    RunFrame();
    EXPECT_EQ(image->RebuildCount(), 4);
    EXPECT_FLOAT_EQ(image->Vertices()[0].position.x, -30.0F);
    // As many calls as rebuilds, the one with the modifier disabled included.
    EXPECT_EQ(modifier->calls, 4);
}

// Marks another graphic dirty from inside its own graphic's rebuild, once.
class DirtiesOther : public Engine::Cloneable<DirtiesOther, Engine::BaseMeshEffect> {
public:
    void ModifyMesh(Engine::VertexHelper&) override {
        if (other == nullptr) return;
        other->SetVerticesDirty();
        // Cleared after one use, so a later rebuild of its own graphic does not mark the other
        // again.
        other = nullptr;
    }
    Engine::Graphic* other = nullptr;
};

// Quiet frames leave every mesh alone; a graphic marked dirty during the rebuild of one after it is
// rebuilt in the next frame.
TEST_F(GraphicTest, AGraphicMarkedDirtyDuringAnotherOnesRebuildIsRebuiltInTheNextFrame) {
    UIRect* second = UIRect::Create("Second");
    // Made after the fixture's image, so its rebuild comes later in the frame. The mark it sets on
    // the first image then arrives when that image's turn has passed.
    auto* later = second->SceneObject()->AddComponent<Engine::Image>();
    RunFrame();
    RunFrame();
    EXPECT_EQ(image->RebuildCount(), 1);
    EXPECT_EQ(later->RebuildCount(), 1);

    second->SceneObject()->AddComponent<DirtiesOther>()->other = image;
    RunFrame();
    EXPECT_EQ(later->RebuildCount(), 2) << "adding a mesh modifier marks its graphic";
    EXPECT_EQ(image->RebuildCount(), 1);
    RunFrame();
    EXPECT_EQ(image->RebuildCount(), 2);
    RunFrame();
    EXPECT_EQ(image->RebuildCount(), 2);
    EXPECT_EQ(later->RebuildCount(), 2);
}

// A stretched graphic follows its ancestors' sizes and a new parent's; moving anything does not
// rebuild it.
TEST_F(GraphicTest, AStretchedGraphicIsRebuiltWhenAnAncestorsSizeOrItsParentChanges) {
    UIRect* middle = UIRect::Create("Middle", Engine::Ref<Engine::Transform>(rect));
    UIRect* leaf = UIRect::Create("Leaf", Engine::Ref<Engine::Transform>(middle));
    // With anchors at the corners and no extra size, the middle takes the size of its parent and
    // the leaf that of the middle, so a change at the top reaches the image two levels down.
    for (UIRect* stretched : {middle, leaf}) {
        stretched->SetAnchorMin(Vector2(0.0F, 0.0F));
        stretched->SetAnchorMax(Vector2(1.0F, 1.0F));
        stretched->SetSizeDelta(Vector2(0.0F, 0.0F));
    }
    auto* inner = leaf->SceneObject()->AddComponent<Engine::Image>();
    RunFrame();
    // Kept as a base, so the checks below count just the rebuilds caused after it.
    const int built = inner->RebuildCount();
    EXPECT_FLOAT_EQ(inner->Vertices()[0].position.x, -20.0F);

    rect->SetAnchoredPosition(Vector2(15.0F, 5.0F));
    leaf->SetAnchoredPosition(Vector2(3.0F, 0.0F));
    RunFrame();
    EXPECT_EQ(inner->RebuildCount(), built) << "a move rebuilt it";

    rect->SetSizeDelta(Vector2(80.0F, 20.0F));
    RunFrame();
    EXPECT_EQ(inner->RebuildCount(), built + 1);
    // The outer rect is now 80 wide, and so is the leaf: its left edge is at -40.
    EXPECT_FLOAT_EQ(inner->Vertices()[0].position.x, -40.0F);

    UIRect* other = UIRect::Create("Other");
    other->SetSizeDelta(Vector2(10.0F, 10.0F));
    // The leaf keeps its own parent; the rect above it moves. The new ancestor is 10 wide, so the
    // leaf's left edge comes to -5 after a single rebuild.
    middle->SetParent(Engine::Ref<Engine::Transform>(other), false);
    RunFrame();
    EXPECT_EQ(inner->RebuildCount(), built + 2);
    EXPECT_FLOAT_EQ(inner->Vertices()[0].position.x, -5.0F);
}

TEST_F(GraphicTest, AFilledImageIsCutToItsAmountFromItsOrigin) {
    image->SetType(Engine::Image::Type::Filled);
    image->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25F);
    image->Rebuild();
    // A quarter of the width 40 is 10, so the right edge lies at -20 + 10 = -10.
    EXPECT_FLOAT_EQ(image->Vertices()[2].position.x, -10.0F);

    image->SetFillOrigin(1);
    image->Rebuild();
    // From the other end the fill covers the right quarter, so the left edge is at 20 - 10 = 10.
    EXPECT_FLOAT_EQ(image->Vertices()[0].position.x, 10.0F);

    // Amounts below 0 are raised to 0, and an image filled to 0 has no vertices at all.
    image->SetFillAmount(-3.0F);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0F);
    image->Rebuild();
    EXPECT_TRUE(image->Vertices().empty());
    // NaN fails ordinary range comparisons, so it needs its own handling; it is stored as 0.
    image->SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0F);
}

TEST_F(GraphicTest, ASlicedImageIsNineQuadsWithCornersAtTheBorder) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = "Frame";
    sprite->size = Vector2(30.0F, 30.0F);
    sprite->border = Engine::Vector4(5.0F, 4.0F, 5.0F, 4.0F);
    image->SetSprite(sprite);
    image->SetType(Engine::Image::Type::Sliced);
    image->Rebuild();

    const auto& mesh = image->Vertices();
    // Nine quads with six vertices each.
    ASSERT_EQ(mesh.size(), 54U);
    // The first quad is the bottom-left corner.
    EXPECT_EQ(mesh[0].position, Vector3(-20.0F, -10.0F, 0.0F));
    // The corner's far point is the border away from the rect's corner: -20 + 5 = -15 and -10 + 4
    // = -6. The border is not scaled with the rect.
    EXPECT_EQ(mesh[2].position, Vector3(-15.0F, -6.0F, 0.0F));
}

TEST_F(GraphicTest, SetNativeSizeTakesTheSpritesSize) {
    // Without a sprite there is no native size, and the rect keeps its own.
    image->SetNativeSize();
    EXPECT_EQ(rect->Rect().Size(), Vector2(40.0F, 20.0F));

    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->size = Vector2(64.0F, 32.0F);
    // At 200 pixels per unit the 64 by 32 sprite comes out at half its pixel size, 32 by 16.
    sprite->pixelsPerUnit = 200.0F;
    image->SetSprite(sprite);
    image->SetNativeSize();
    EXPECT_EQ(rect->Rect().Size(), Vector2(32.0F, 16.0F));
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredWidth(*rect), 32.0F);
}

TEST(VertexHelperTest, TriangleStreamsRoundTripAndBadIndicesThrow) {
    Engine::VertexHelper helper;
    std::vector<UIVertex> stream(7);
    // The x position carries the index, so the output shows which vertex came through and in which
    // order.
    for (std::size_t i = 0; i < stream.size(); ++i) stream[i].position.x = static_cast<float>(i);
    helper.AddUIVertexTriangleStream(stream);

    std::vector<UIVertex> out;
    helper.GetUIVertexStream(out);
    // The seventh vertex makes no triangle.
    ASSERT_EQ(out.size(), 6U);
    EXPECT_FLOAT_EQ(out[5].position.x, 5.0F);

    // The bad index is accepted here and causes the exception when the stream is read.
    helper.AddTriangle(0, 1, 99);
    EXPECT_THROW(helper.GetUIVertexStream(out), System::IndexOutOfRangeException);
    UIVertex v;
    EXPECT_THROW(helper.PopulateUIVertex(v, -1), System::ArgumentOutOfRangeException);
    // The helper holds six vertices, so 6 is one past the last valid index.
    EXPECT_THROW(helper.SetUIVertex(v, 6), System::ArgumentOutOfRangeException);
}

TEST_F(GraphicTest, CanvasGroupAlphasMultiplyUpToOneThatIgnoresItsParents) {
    UIRect* top = UIRect::Create("Top");
    UIRect* middle = UIRect::Create("Middle", top);
    rect->SetParent(Engine::Ref<Engine::Transform>(middle));
    auto* topGroup = top->SceneObject()->AddComponent<Engine::CanvasGroup>();
    topGroup->SetAlpha(0.5F);
    topGroup->SetInteractable(false);
    auto* middleGroup = middle->SceneObject()->AddComponent<Engine::CanvasGroup>();
    // Alpha is cut to 1, so a group can't make its content more opaque.
    middleGroup->SetAlpha(2.0F);
    EXPECT_FLOAT_EQ(middleGroup->Alpha(), 1.0F);
    middleGroup->SetAlpha(0.5F);

    // Both groups count: 0.5 * 0.5 = 0.25. The top group also blocks interaction, though the
    // middle one allows it.
    EXPECT_FLOAT_EQ(Engine::CanvasGroup::GetGroupAlpha(*image), 0.25F);
    EXPECT_FALSE(Engine::CanvasGroup::IsInteractableInHierarchy(*image));

    // The walk upwards now ends at the middle group, so its own 0.5 and its own interactable flag
    // decide.
    middleGroup->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(Engine::CanvasGroup::GetGroupAlpha(*image), 0.5F);
    EXPECT_TRUE(Engine::CanvasGroup::IsInteractableInHierarchy(*image));
}

} // namespace
} // namespace EngineTests
