/*
 * Checks the effects that change a UI image's vertices after it has built its mesh: mirroring,
 * colour gradients and skewed corners. Most tests add an effect component to the fixture's image,
 * rebuild it and compare positions or colours with values worked out by hand. Two of them also
 * call ModifyVertices directly on a list of their own, which bypasses the image. The last one
 * watches the shared vertex list pool across rebuilds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/ListPool.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Utils/Flipper.h"
#include "Quarrowe.Common.Utils/GradientEffects.h"
#include "Quarrowe.Common.Utils/SkewedQuad.h"
#include "TestSupport/EngineTest.h"

namespace UtilsTests {
namespace {

using Engine::Color;
using Engine::Color32;
using Engine::UIRect;
using Engine::Vector2;
using Engine::Vector3;
using namespace Quarrowe::Common::Utils;

class MeshEffectTest : public TestSupport::EngineTest {
protected:
    // A 40 x 20 image whose rect is off centre (pivot at the bottom-left), so the rect's centre is
    // (20, 10).
    void SetUp() override {
        EngineTest::SetUp();
        rect = UIRect::Create("Image");
        rect->SetSizeDelta(Vector2(40.0F, 20.0F));
        rect->SetPivot(Vector2(0.0F, 0.0F));
        image = rect->SceneObject()->AddComponent<Engine::Image>();
    }

    // Returns a reference to the image's vertices, not a copy. A test that needs the mesh from
    // before a change has to copy it, as those with a plain vector do.
    const std::vector<Engine::UIVertex>& Rebuilt() {
        image->Rebuild();
        return image->Vertices();
    }

    UIRect* rect = nullptr;
    Engine::Image* image = nullptr;
};

TEST_F(MeshEffectTest, FlipOptionsSetBothFlagsOrNone) {
    auto* flipper = rect->SceneObject()->AddComponent<Flipper>();
    flipper->Flip(FlipOptions::Both);
    EXPECT_TRUE(flipper->Horizontal());
    EXPECT_TRUE(flipper->Vertical());
    // Changes one flag and leaves the other, while Flip sets both: Flip(Vertical) further down
    // also states that horizontal is off.
    flipper->FlipVertically(false);
    EXPECT_TRUE(flipper->Horizontal());
    EXPECT_FALSE(flipper->Vertical());
    flipper->Flip(FlipOptions::None);
    EXPECT_FALSE(flipper->Horizontal());
    EXPECT_FALSE(flipper->Vertical());
    flipper->Flip(FlipOptions::Vertical);
    EXPECT_FALSE(flipper->Horizontal());
    EXPECT_TRUE(flipper->Vertical());
}

TEST_F(MeshEffectTest, FlippingMirrorsAboutTheRectsCentreAndTwiceGivesTheVerticesBack) {
    // A quarter fill makes the mesh lopsided: it covers x from 0 to 10 of 40. Mirroring about the
    // mesh's own centre would leave it in that range, so the result reveals which centre is used.
    image->SetType(Engine::Image::Type::Filled);
    image->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25F);
    const std::vector<Engine::UIVertex> plain = Rebuilt();
    ASSERT_EQ(plain[0].position, Vector3(0.0F, 0.0F, 0.0F));

    auto* flipper = rect->SceneObject()->AddComponent<Flipper>();
    flipper->Flip(true, false);
    // Changing the flags must itself request a rebuild, or the image would go on showing the old
    // mesh.
    EXPECT_TRUE(image->VerticesDirty());
    const auto& flipped = Rebuilt();
    // x' = 2 x 20 - x: the filled quarter 0..10 moves to 30..40.
    EXPECT_EQ(flipped[0].position, Vector3(40.0F, 0.0F, 0.0F));
    EXPECT_EQ(flipped[2].position, Vector3(30.0F, 20.0F, 0.0F));
    EXPECT_EQ(flipped[0].color, plain[0].color);

    // ModifyVertices works in place, hence the copy. The second pass takes 40 back to 0 and 30
    // back to 10.
    std::vector<Engine::UIVertex> twice(flipped);
    flipper->ModifyVertices(twice);
    EXPECT_EQ(twice, plain);
}

TEST_F(MeshEffectTest, ADisabledEffectLeavesTheMeshAlone) {
    const std::vector<Engine::UIVertex> plain = Rebuilt();
    auto* flipper = rect->SceneObject()->AddComponent<Flipper>();
    flipper->Flip(FlipOptions::Both);
    flipper->SetEnabled(false);
    EXPECT_EQ(Rebuilt(), plain);
    // Now the component is enabled but its object is inactive. Either condition alone is enough to
    // keep the effect out.
    rect->SceneObject()->SetActive(false);
    flipper->SetEnabled(true);
    EXPECT_EQ(Rebuilt(), plain);
}

TEST_F(MeshEffectTest, AHorizontalGradientOnAZeroWidthGraphicIsTheLeftColour) {
    // With no width there is no fraction to compute across it, since that would divide by zero.
    // The left colour is the defined result.
    rect->SetSizeDelta(Vector2(0.0F, 20.0F));
    auto* gradient = rect->SceneObject()->AddComponent<HorizontalGradient>();
    gradient->SetColors(Color(1.0F, 0.0F, 0.0F, 1.0F), Color(0.0F, 0.0F, 1.0F, 1.0F));
    for (const auto& v : Rebuilt()) EXPECT_EQ(v.color, Color32(255, 0, 0, 255));
}

TEST_F(MeshEffectTest, AVerticalGradientMultipliesTheTint) {
    auto* gradient = rect->SceneObject()->AddComponent<VerticalGradient>();
    // The first colour is the top and the second the bottom, so the alpha falls from 255 to 0
    // going down.
    gradient->SetColors(Color(1.0F, 1.0F, 1.0F, 1.0F), Color(1.0F, 1.0F, 1.0F, 0.0F));
    for (const auto& v : Rebuilt()) {
        SCOPED_TRACE(v.position.y);
        EXPECT_EQ(v.color, v.position.y > 0.0F ? Color32(255, 255, 255, 255) : Color32(255, 255, 255, 0));
    }

    // With a red tint, the white gradient leaves the red channel at 255 and green and blue at 0.
    // The alpha still comes from the gradient, so the two are multiplied, not replaced.
    image->SetColor(Color(1.0F, 0.0F, 0.0F, 1.0F));
    for (const auto& v : Rebuilt()) {
        SCOPED_TRACE(v.position.y);
        EXPECT_EQ(v.color, v.position.y > 0.0F ? Color32(255, 0, 0, 255) : Color32(255, 0, 0, 0));
    }
}

TEST_F(MeshEffectTest, TheFourWayGradientBlendsTheCornersAndRoundsHalvesToEven) {
    auto* gradient = rect->SceneObject()->AddComponent<FourwayGradient>();
    const Color black(0.0F, 0.0F, 0.0F, 1.0F);
    const Color white(1.0F, 1.0F, 1.0F, 1.0F);
    // Puts white at the top left and bottom right, and black at the other two corners.
    gradient->SetColors(white, black, black, white);
    // The gradient spans the bounds of the vertices, not the 40 x 20 rect: (10, 10) counts as the
    // exact top right corner. The third vertex lies midway along the top edge, between white and
    // black.
    std::vector<Engine::UIVertex> vertices(3);
    vertices[0].position = Vector3(0.0F, 0.0F, 0.0F);
    vertices[1].position = Vector3(10.0F, 10.0F, 0.0F);
    vertices[2].position = Vector3(5.0F, 10.0F, 0.0F);
    gradient->ModifyVertices(vertices);

    EXPECT_EQ(vertices[0].color, Color32(0, 0, 0, 255)); // bottom left
    EXPECT_EQ(vertices[1].color, Color32(0, 0, 0, 255)); // top right
    // Top edge halfway: 0.5 x 255 = 127.5, rounded to the even 128.
    EXPECT_EQ(vertices[2].color, Color32(128, 128, 128, 255));
}

TEST_F(MeshEffectTest, ASkewedQuadMovesItsFourCorners) {
    auto* skew = rect->SceneObject()->AddComponent<SkewedQuad>();
    // The offsets are given as top left, top right, bottom left, bottom right. The mesh is a list
    // of triangles in which corners repeat, so the bottom right is found at index 4.
    skew->SetOffsets(Vector3(1.0F, 0.0F, 0.0F), Vector3(2.0F, 0.0F, 0.0F), Vector3(0.0F, 3.0F, 0.0F),
                     Vector3(0.0F, 4.0F, 1.0F));
    const auto& mesh = Rebuilt();
    EXPECT_EQ(mesh[0].position, Vector3(0.0F, 3.0F, 0.0F));   // bottom left
    EXPECT_EQ(mesh[1].position, Vector3(1.0F, 20.0F, 0.0F));  // top left
    EXPECT_EQ(mesh[2].position, Vector3(42.0F, 20.0F, 0.0F)); // top right
    EXPECT_EQ(mesh[4].position, Vector3(40.0F, 4.0F, 1.0F));  // bottom right
    // Top names an edge and None nothing, so neither selects a single corner, and both give a zero
    // offset.
    EXPECT_EQ(skew->GetOffset(SkewedQuad::Corner::Top), Vector3::zero);
    EXPECT_EQ(skew->GetOffset(SkewedQuad::Corner::None), Vector3::zero);
}

TEST_F(MeshEffectTest, OnANineSlicedImageOnlyTheOuterCornersMove) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->size = Vector2(30.0F, 30.0F);
    sprite->border = Engine::Vector4(5.0F, 5.0F, 5.0F, 5.0F);
    image->SetSprite(sprite);
    image->SetType(Engine::Image::Type::Sliced);
    const std::vector<Engine::UIVertex> plain = Rebuilt();
    auto* skew = rect->SceneObject()->AddComponent<SkewedQuad>();
    // One offset for all four corners lets the loop below use a single expected shift.
    const Vector3 offset(7.0F, 7.0F, 0.0F);
    skew->SetOffsets(offset, offset, offset, offset);
    const auto& skewed = Rebuilt();

    ASSERT_EQ(skewed.size(), plain.size());
    int moved = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const Vector3 p = plain[i].position;
        // The pivot is at the bottom left, so the outer corners are exactly the points with x at 0
        // or 40 and y at 0 or 20. Vertices on the inner slice lines fail one of the two tests and
        // must stay put.
        const bool corner = (p.x == 0.0F || p.x == 40.0F) && (p.y == 0.0F || p.y == 20.0F);
        SCOPED_TRACE(i);
        EXPECT_EQ(skewed[i].position, corner ? p + offset : p);
        moved += corner ? 1 : 0;
    }
    // Each outer corner belongs to one quad, and sits in it once or twice (two triangles).
    EXPECT_EQ(moved, 6);
}

TEST_F(MeshEffectTest, RebuildingWithAnEffectReusesPooledLists) {
    rect->SceneObject()->AddComponent<SkewedQuad>();
    // The first rebuild lets the pool create the lists it needs. From then on a rebuild must give
    // back as many as it takes; one that kept a list or returned an extra one would change the
    // idle count.
    Rebuilt();
    const std::size_t idle = Engine::ListPool<Engine::UIVertex>::IdleCount();
    Rebuilt();
    EXPECT_EQ(Engine::ListPool<Engine::UIVertex>::IdleCount(), idle);
}

} // namespace
} // namespace UtilsTests
