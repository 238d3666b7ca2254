/*
 * Checks how VfxManager hands out particle effects by name, parents them, counts them as held and
 * returns them to the object pool, either on request or after a lifetime. The fixture registers
 * one two-part template and a parent; tests create effects, advance frames by a chosen time step
 * and then ask whether an instance is held or parked in the pool. Because the pool reuses
 * instances, several tests compare pointers to tell a reused effect from a new one. The last test
 * takes the manager from a complete application, where a canvas behaviour registers itself for
 * overlay effects.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Engine/ParticleSystem.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIParticle.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Utils/ObjectPool.h"
#include "Scripts/Game/Presentation/Managers/Vfx/VfxCanvasBehaviour.h"
#include "Scripts/Game/Presentation/Managers/Vfx/VfxManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"

namespace Game::Presentation {
namespace {

using Engine::ParticleSystem;
using Managers::VfxManager;
using Quarrowe::Common::Utils::ObjectPool;

class VfxManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A glow with a sparkle child, both particle systems.
        Engine::SceneObject* root = Engine::SceneObject::CreatePrototype("Factory_Glow_Particle");
        // The prototype's object name, "Factory_Glow_Particle", is the name the tests pass to
        // CreateVfx.
        glow = root->AddComponent<ParticleSystem>();
        Engine::SceneObject::Create("Sparkle", root->Transform())->AddComponent<ParticleSystem>();
        manager.VfxTemplates().emplace_back(glow);
        parent = Engine::SceneObject::Create("Parent")->Transform();
    }
    // Idle instances hang under the pool's common parent, so the parent alone tells whether an
    // effect went back.
    bool Parked(const ParticleSystem* instance) const {
        return instance->Transform()->Parent() == ObjectPool::PoolParent();
    }
    // Turns the expected exception into its message for an exact comparison. Other exception types
    // pass through and fail the test, and "no failure" cannot be mistaken for one of the expected
    // messages.
    std::string Failure(const std::function<void()>& action) {
        try {
            action();
        } catch (const System::NullReferenceException& e) {
            return e.Message();
        }
        return "no failure";
    }

    ParticleSystem* glow = nullptr;
    Engine::Transform* parent = nullptr;
    VfxManager manager;
};

TEST_F(VfxManagerTest, AnUnknownEffectFailsNamingItAndTheResourceFolder) {
    // A separate manager without templates, because the fixture's one already knows this effect.
    VfxManager empty;
    EXPECT_EQ(Failure([&] { empty.CreateVfx(parent, "Factory_Glow_Particle", 0.0F); }),
              "There was no particle system found named Factory_Glow_Particle in the Resources/Vfx directory");
    EXPECT_EQ(empty.HeldCount(), 0U);
}

TEST_F(VfxManagerTest, AnOverlayNeedsARegisteredCanvas) {
    // The fixture's manager does have the template, so the missing canvas is the reason for this
    // failure.
    EXPECT_EQ(Failure([&] { manager.CreateVfxOverlay(Engine::Vector2(1, 2), "Factory_Glow_Particle", 0.0F); }),
              "Please register an overlay canvas first to VfxManager");
}

TEST_F(VfxManagerTest, WithoutALifetimeAnEffectStaysUntilDestroyed) {
    ParticleSystem* zero = manager.CreateVfx(parent, "Factory_Glow_Particle", 0.0F);
    ParticleSystem* negative = manager.CreateVfx(parent, "Factory_Glow_Particle", -3.0F);
    // 20 frames of 0.25 s are 5 s. Neither 0 nor a negative lifetime may be read as "return at
    // once".
    RunFrames(20, 0.25);
    EXPECT_TRUE(manager.IsHeld(zero));
    EXPECT_TRUE(manager.IsHeld(negative));
    EXPECT_EQ(zero->Transform()->Parent(), parent);
    manager.DestroyVfx(zero);
    EXPECT_TRUE(Parked(zero));
    EXPECT_FALSE(manager.IsHeld(zero));
    // Relies on the effect destroyed just above being idle in the pool; the other one is still
    // held.
    EXPECT_EQ(manager.CreateVfx(parent, "Factory_Glow_Particle", 0.0F), zero) << "reused from the pool";
    manager.DestroyAll();
    EXPECT_EQ(manager.HeldCount(), 0U);
    EXPECT_TRUE(Parked(zero));
    EXPECT_TRUE(Parked(negative));
}

// A lifetime of 0.9 has 0 whole seconds, so the wait is over as soon as it starts. The caller must
// still get an effect that is held and parented; the return to the pool follows in the next frame.
TEST_F(VfxManagerTest, AnEffectWhoseWaitEndsAtOnceIsHandedOutHeldAndReturnedAfterwards) {
    ParticleSystem* instance = manager.CreateVfx(parent, "Factory_Glow_Particle", 0.9F);
    EXPECT_TRUE(manager.IsHeld(instance));
    EXPECT_EQ(instance->Transform()->Parent(), parent) << "never handed out from the pool";
    RunFrame();
    EXPECT_FALSE(manager.IsHeld(instance));
    EXPECT_TRUE(Parked(instance));
}

// 1.9 counts as 1 second: after three frames of 0.25 s the effect is still held, and the fourth
// reaches 1 s and returns it.
TEST_F(VfxManagerTest, TheLifetimeIsWaitedInWholeSecondsOfRealTime) {
    ParticleSystem* instance = manager.CreateVfx(parent, "Factory_Glow_Particle", 1.9F);
    RunFrames(3, 0.25);
    EXPECT_TRUE(manager.IsHeld(instance)) << "0.75 s";
    RunFrame(0.25);
    EXPECT_FALSE(manager.IsHeld(instance)) << "1 s";
    EXPECT_TRUE(Parked(instance));
}

// The first hand-out's 2 s wait is still pending when the same instance goes out again without a
// lifetime. 12 frames of 0.25 s are 3 s, well past that wait, so a return that went by the pointer
// alone would take the effect from its new user.
TEST_F(VfxManagerTest, APendingReturnLeavesALaterHandOutOfTheSameInstanceAlone) {
    ParticleSystem* first = manager.CreateVfx(parent, "Factory_Glow_Particle", 2.0F);
    manager.DestroyVfx(first);
    ParticleSystem* again = manager.CreateVfx(parent, "Factory_Glow_Particle", 0.0F);
    ASSERT_EQ(again, first);
    RunFrames(12, 0.25);
    EXPECT_TRUE(manager.IsHeld(again)) << "the first wait ended at 2 s";
}

TEST_F(VfxManagerTest, AnEffectDestroyedWithItsSceneIsDroppedAtTheNextCreate) {
    manager.CreateVfx(parent, "Factory_Glow_Particle", 0.0F);
    Engine::Object::Destroy(parent->SceneObject());
    RunFrame();
    // The effect died with its parent, but the manager has not noticed and still counts it.
    EXPECT_EQ(manager.HeldCount(), 1U);
    manager.CreateVfx(Engine::SceneObject::Create("Other")->Transform(), "Factory_Glow_Particle", 0.0F);
    // One dead entry dropped and one new effect added leave 1; without the clean-up on create this
    // would be 2.
    EXPECT_EQ(manager.HeldCount(), 1U);
}

TEST_F(VfxManagerTest, AnEffectUnderAUIElementSitsThereAndRendersOnTheCanvas) {
    Engine::UIRect* element = Engine::UIRect::Create("Button");
    element->SetPosition(Engine::Vector3(300.0F, 200.0F, 0.0F));
    ParticleSystem* instance = manager.CreateVfx(element, "Factory_Glow_Particle", 0.0F);
    EXPECT_EQ(instance->Transform()->Position(), Engine::Vector3(300.0F, 200.0F, 0.0F));
    const auto systems = instance->GetComponentsInChildren<ParticleSystem>();
    // The glow and its sparkle child: both need a UIParticle, not just the root.
    ASSERT_EQ(systems.size(), 2U);
    for (ParticleSystem* system : systems)
        EXPECT_NE(system->SceneObject()->GetComponent<Engine::UIParticle>(), nullptr);
    manager.DestroyVfx(instance);
    // Takes the same instance out of the pool a second time, which would give it a second
    // UIParticle if the component were added without looking for an existing one.
    manager.CreateVfx(element, "Factory_Glow_Particle", 0.0F);
    EXPECT_EQ(instance->SceneObject()->GetComponents<Engine::UIParticle>().size(), 1U) << "added once";
}

// Null is accepted silently, while an effect that this manager never handed out throws.
TEST_F(VfxManagerTest, DestroyingAnEffectTheManagerDoesNotHoldIsTheCallersError) {
    manager.DestroyVfx(nullptr);
    auto* stranger = Engine::SceneObject::Create("Stranger")->AddComponent<ParticleSystem>();
    EXPECT_THROW(manager.DestroyVfx(stranger), System::KeyNotFoundException);
}

// Kept apart from VfxManagerTest because the manager under test here belongs to an application,
// not to the fixture.
class VfxCanvasTest : public TestSupport::EngineTest {};

TEST_F(VfxCanvasTest, TheCanvasRegistersItselfAndOverlayEffectsSitAtTheScreenPoint) {
    Engine::ConsoleCapture quiet;
    auto app = std::make_unique<Quarrowe::CorvaleApplication>();
    VfxManager* manager = app->GetContext<PresentationContext>().VfxManager();
    ASSERT_NE(manager, nullptr);
    auto* glow = Engine::SceneObject::CreatePrototype("Coins")->AddComponent<ParticleSystem>();
    manager->VfxTemplates().emplace_back(glow);
    // Adding the component is all it takes: the behaviour finds the manager and registers as its
    // overlay canvas. It has to exist before CreateVfxOverlay, which fails without a canvas.
    auto* canvas = Engine::SceneObject::Create("VfxCanvas")->AddComponent<Managers::VfxCanvasBehaviour>();
    ParticleSystem* instance = manager->CreateVfxOverlay(Engine::Vector2(640.0F, 360.0F), "Coins", 0.0F);
    EXPECT_EQ(instance->Transform()->Parent(), canvas->Transform());
    // The screen point becomes the position unchanged, with z at 0.
    EXPECT_EQ(instance->Transform()->Position(), Engine::Vector3(640.0F, 360.0F, 0.0F));
    app->Dispose();
}

} // namespace
} // namespace Game::Presentation
