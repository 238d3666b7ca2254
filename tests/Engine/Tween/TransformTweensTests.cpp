// Tweens of a transform, and the world box of a box collider.
#include <gtest/gtest.h>

#include "Engine/Math/Quaternion.h"
#include "Engine/Object.h"
#include "Engine/Physics.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/Tween/TransformTweens.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;

class TransformTweensTest : public TestSupport::EngineTest {};

// The start is taken when the delay ends, not when the tween is made. Ten frames of 0.1 s leave
// 0.5 s of movement after the delay, so y goes from 5 half way to 10, at 7.5. A start taken at
// creation would give 5, outside the tolerance of 0.6, which leaves room for one frame's step of
// 0.5.
TEST_F(TransformTweensTest, ALocalMoveStartsFromWhereThePartIsAfterItsDelayAndDiesWithIt) {
    Engine::Transform* part = Engine::SceneObject::Create("Part")->Transform();
    Engine::TransformTweens::LocalMove(part, Vector3(0, 10, 0), 1.0F).SetDelay(0.5F).SetEase(Engine::Ease::Linear);
    RunFrames(3, 0.1);
    // Moved while the tween waits: the move starts from here.
    part->SetLocalPosition(Vector3(0, 5, 0));
    RunFrames(7, 0.1);
    EXPECT_NEAR(part->LocalPosition().y, 7.5F, 0.6F) << "from 5, half way";
    EXPECT_TRUE(Engine::Tweens::IsTweening(part));
    Engine::Tweens::Kill(part);
    EXPECT_FALSE(Engine::Tweens::IsTweening(part));

    auto tween = Engine::TransformTweens::LocalMove(part, Vector3::zero, 1.0F);
    // Destroy takes effect later, so frames have to run before the tween is seen to have ended.
    Engine::Object::Destroy(part->SceneObject());
    RunFrame();
    RunFrame();
    EXPECT_FALSE(tween.IsActive());
    // A null target is refused at the call itself, before any frame runs.
    EXPECT_THROW(Engine::TransformTweens::LocalMove(nullptr, Vector3::zero, 1.0F), System::NullReferenceException);
}

TEST_F(TransformTweensTest, ALocalRotationTurnsTheShortWay) {
    Engine::Transform* part = Engine::SceneObject::Create("Part")->Transform();
    part->SetLocalRotation(Quaternion::Euler(0, 350, 0));
    Engine::TransformTweens::LocalRotate(part, Quaternion::Euler(0, 10, 0), 1.0F).SetEase(Engine::Ease::Linear);
    RunFrames(5, 0.1);
    // Half way through 20 degrees across 0, not 340 the other way round.
    EXPECT_LT(Quaternion::Angle(part->LocalRotation(), Quaternion::identity), 2.5F);
    // Runs to 1.2 s, past the end, so the tween must stop on its target without overshooting.
    RunFrames(7, 0.1);
    EXPECT_LT(Quaternion::Angle(part->LocalRotation(), Quaternion::Euler(0, 10, 0)), 0.01F);
}

// The size (1, 2, 4) scaled by (2, 1, 1) is (2, 2, 4), and the quarter turn about y swaps x and z
// to give (4, 2, 2). The centre offset of 1 along y is untouched by both.
TEST_F(TransformTweensTest, ABoxColliderBoundsItsTurnedAndScaledCorners) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Box");
    object->Transform()->SetPosition(Vector3(10, 0, 0));
    object->Transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    object->Transform()->SetLocalScale(Vector3(2, 1, 1));
    auto* box = object->AddComponent<Engine::BoxCollider>();
    box->SetSize(Vector3(1, 2, 4));
    box->SetCenter(Vector3(0, 1, 0));
    const Engine::Bounds bounds = box->WorldBounds();
    EXPECT_NEAR(bounds.Center().x, 10.0F, 1e-4F);
    EXPECT_NEAR(bounds.Center().y, 1.0F, 1e-4F);
    // x-size 2 (scaled) lies along z after the turn; the 4 of z along x.
    EXPECT_NEAR(bounds.Size().x, 4.0F, 1e-4F);
    EXPECT_NEAR(bounds.Size().y, 2.0F, 1e-4F);
    EXPECT_NEAR(bounds.Size().z, 2.0F, 1e-4F);
}

} // namespace
