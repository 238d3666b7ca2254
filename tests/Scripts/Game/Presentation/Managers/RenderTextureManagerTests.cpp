/*
 * Checks how render containers are lent to UI images and how gyroscope use is counted. The first
 * fixture wires a pool, two prototype templates and a behaviour into a manager; tests then request
 * a container for an image, release it through that same image, and read back the slot, texture,
 * colour and pool count. Slots and pooled instances are shared state, so the order of requests and
 * releases decides which container comes back. The last test reaches the manager through a running
 * application instead.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/SystemInfo.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "Scripts/Game/Presentation/Managers/RenderTexture/RenderTextureManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Presentation {
namespace {

using Managers::RenderTextureManager;
using Managers::RenderTextureManagerBehaviour;
using Rendering::BaseRenderContainer;
using Rendering::CharacterRenderContainer;
using Rendering::LocomotiveRenderContainer;

// A container kind the manager does not hand out.
class OtherRenderContainer final : public Engine::Cloneable<OtherRenderContainer, BaseRenderContainer> {
public:
    QUARROWE_TYPE_NAME(OtherRenderContainer, "Tests.OtherRenderContainer");
};

class RenderTextureManagerTest : public TestSupport::EngineTest {
protected:
    // Everything the behaviour needs, meaning templates, offsets and pool, is in place before
    // Register, so the first request can already be served. The base setup goes first because
    // scene objects are created right after it.
    void SetUp() override {
        EngineTest::SetUp();
        pool = std::make_unique<Quarrowe::Common::Utils::SceneObjectPool>(Engine::HideFlags::HideInHierarchy);
        behaviour = Engine::SceneObject::Create("RenderTextures")->AddComponent<RenderTextureManagerBehaviour>();
        behaviour->CharacterRenderContainer = Template<CharacterRenderContainer>("Character");
        behaviour->LocomotiveRenderContainer = Template<LocomotiveRenderContainer>("Locomotive");
        behaviour->WorldOffset = Engine::Vector3(1000.0F, 0.0F, 0.0F);
        // A container's position is WorldOffset plus its slot index times ContainerOffset, so slot
        // 2 lands at (1000, 0, 2 * 50) = (1000, 0, 100).
        behaviour->ContainerOffset = Engine::Vector3(0.0F, 0.0F, 50.0F);
        behaviour->SetPool(pool.get());
        manager.Register(behaviour);
    }
    // The behaviour was given a raw pointer to the pool, so no container may be requested or
    // released once the pool is reset here.
    void TearDown() override {
        pool.reset();
        EngineTest::TearDown();
    }
    template <class T>
    static T* Template(const std::string& name) {
        // Built as a prototype rather than a scene object: it is the source that handed-out
        // containers are made from, and its instance id is the key of its stack in the pool.
        auto* container = Engine::SceneObject::CreatePrototype(name)->AddComponent<T>();
        // The texture of a container takes its size from here, which is where the expected width
        // of 256 comes from.
        container->Resolution = {256, 128};
        return container;
    }
    static Engine::RawImage* Image(const std::string& name) {
        return Engine::SceneObject::Create(name)->AddComponent<Engine::RawImage>();
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<Quarrowe::Common::Utils::SceneObjectPool> pool;
    RenderTextureManagerBehaviour* behaviour = nullptr;
    RenderTextureManager manager;
};

TEST_F(RenderTextureManagerTest, ContainersTakeTheLowestFreeSlotAtTheirSlotPosition) {
    std::vector<Engine::RawImage*> images{Image("A"), Image("B"), Image("C")};
    std::vector<CharacterRenderContainer*> containers;
    for (Engine::RawImage* image : images)
        containers.push_back(manager.RequestRenderContainer<CharacterRenderContainer>(image));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(containers[i], nullptr);
        EXPECT_EQ(behaviour->SlotOf(containers[i]), i);
        EXPECT_TRUE(containers[i]->SceneObject()->ActiveSelf());
        EXPECT_EQ(images[i]->TextureObject(), containers[i]->RenderTexture());
        EXPECT_EQ(images[i]->Color(), Engine::Color(1.0F, 1.0F, 1.0F, 1.0F));
    }
    EXPECT_EQ(containers[2]->Transform()->Position(), Engine::Vector3(1000.0F, 0.0F, 100.0F));
    EXPECT_EQ(containers[0]->RenderTexture()->Width(), 256);
    EXPECT_EQ(containers[0]->RenderTexture()->Depth(), 24);
    EXPECT_TRUE(containers[0]->RenderTexture()->IsCreated());

    // A release names the image, not the container. It blanks the image with a null texture and a
    // fully transparent colour, since a white image without a texture would show as a plain
    // rectangle.
    manager.ReleaseRenderContainer(images[1]);
    EXPECT_FALSE(containers[1]->SceneObject()->ActiveSelf());
    EXPECT_EQ(images[1]->TextureObject(), nullptr);
    EXPECT_EQ(images[1]->Color(), Engine::Color(0.0F, 0.0F, 0.0F, 0.0F));
    EXPECT_FALSE(manager.IsUsed(containers[1]));
    // The slot list keeps its length when a middle slot is freed; only the flag changes, so slots
    // 0 and 2 keep their positions.
    EXPECT_EQ(behaviour->PositionSlots(), (std::vector<bool>{true, false, true}));

    Engine::RawImage* next = Image("D");
    // The search for a slot starts at the front and stops at the first false flag, index 1, rather
    // than appending index 3. The position follows the new slot: 1 * 50 = 50 on z.
    auto* reused = manager.RequestRenderContainer<CharacterRenderContainer>(next);
    EXPECT_EQ(reused, containers[1]) << "the pooled instance comes back";
    EXPECT_EQ(behaviour->SlotOf(reused), 1);
    EXPECT_EQ(reused->Transform()->Position(), Engine::Vector3(1000.0F, 0.0F, 50.0F));
    EXPECT_EQ(next->TextureObject(), reused->RenderTexture());
    EXPECT_EQ(manager.ContainerOf(images[1]), containers[1]) << "an image keeps its last container";
}

TEST_F(RenderTextureManagerTest, EachKindComesFromAndGoesBackToItsOwnTemplate) {
    Engine::RawImage* image = Image("Offer");
    auto* locomotive = manager.RequestRenderContainer<LocomotiveRenderContainer>(image);
    ASSERT_NE(locomotive, nullptr);
    manager.ReleaseRenderContainer(image);
    // Stacks are kept per template, so the released locomotive adds one to its own stack and
    // leaves the character stack at 0.
    EXPECT_EQ(pool->StackCount(behaviour->LocomotiveRenderContainer->InstanceId()), 1);
    EXPECT_EQ(pool->StackCount(behaviour->CharacterRenderContainer->InstanceId()), 0);
    EXPECT_EQ(manager.RequestRenderContainer<LocomotiveRenderContainer>(image), locomotive);
}

TEST_F(RenderTextureManagerTest, AnUnsupportedKindIsAnErrorAndNothing) {
    EXPECT_EQ(manager.RequestRenderContainer<OtherRenderContainer>(Image("Other")), nullptr);
    EXPECT_EQ(log.Conditions(Engine::LogType::Error),
              std::vector<std::string>{"Render container for type OtherRenderContainer is not defined"});
}

TEST_F(RenderTextureManagerTest, ReleasingAnImageWithoutAContainerOnlyLogs) {
    manager.ReleaseRenderContainer(Image("Unbound"));
    EXPECT_EQ(log.Conditions(Engine::LogType::Log),
              std::vector<std::string>{"Trying to release render container in Unbound"});
    // Slots are added on demand by requests, so a release that finds no container leaves the list
    // empty.
    EXPECT_TRUE(behaviour->PositionSlots().empty());
}

TEST_F(RenderTextureManagerTest, AContainerReleasedTwiceIsNeverHandedOutTwice) {
    Engine::RawImage* first = Image("First");
    auto* twice = manager.RequestRenderContainer<CharacterRenderContainer>(first);
    manager.ReleaseRenderContainer(first);
    manager.ReleaseRenderContainer(first);
    // Both entries on the stack are the same instance, because the image still remembers its
    // container after the first release.
    EXPECT_EQ(pool->StackCount(behaviour->CharacterRenderContainer->InstanceId()), 2) << "parked twice";

    auto* second = manager.RequestRenderContainer<CharacterRenderContainer>(Image("Second"));
    auto* third = manager.RequestRenderContainer<CharacterRenderContainer>(Image("Third"));
    EXPECT_EQ(second, twice);
    ASSERT_NE(third, nullptr);
    // The second request takes one entry and marks the instance used. The third meets the other
    // entry, sees it is in use and goes on to a different instance.
    EXPECT_NE(third, twice) << "the second parked copy of an instance in use is skipped";
    EXPECT_TRUE(manager.IsUsed(second));
    EXPECT_TRUE(manager.IsUsed(third));
}

TEST_F(RenderTextureManagerTest, WithoutARegisteredBehaviourNothingIsHandedOut) {
    RenderTextureManager bare;
    EXPECT_EQ(bare.RequestRenderContainer<CharacterRenderContainer>(Image("Early")), nullptr);
}

TEST_F(RenderTextureManagerTest, TheGyroscopeGoesOffOnEveryDecreaseThatEndsAtZero) {
    Engine::SystemInfo::SetSupportsGyroscope(true);
    manager.IncreaseContainersUsingGyro();
    manager.IncreaseContainersUsingGyro();
    std::vector<bool> offAfter;
    for (int i = 0; i < 3; ++i) {
        // Switched on again before each decrease so that every pass shows the effect of that call
        // alone. The count runs 2, 1, 0 and then stays at 0, which gives off-flags of false, true,
        // true.
        Engine::Input::SetGyroEnabled(true);
        manager.DecreaseContainersUsingGyro();
        offAfter.push_back(!Engine::Input::GyroEnabled());
    }
    EXPECT_EQ(offAfter, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(manager.ContainersUsingGyro(), 0);
}

TEST_F(RenderTextureManagerTest, ADeviceWithoutAGyroscopeIsLeftAlone) {
    Engine::SystemInfo::SetSupportsGyroscope(false);
    Engine::Input::SetGyroEnabled(true);
    // The count starts at 0, so this decrease also ends at zero; only the missing device support
    // keeps the gyroscope setting untouched.
    manager.DecreaseContainersUsingGyro();
    EXPECT_TRUE(Engine::Input::GyroEnabled());
}

class RenderContainerInContextTest : public TestSupport::EngineTest {};

TEST_F(RenderContainerInContextTest, ALocomotiveContainerCountsItsGyroscopeUseWithTheContextsManager) {
    auto app = std::make_unique<Quarrowe::CorvaleApplication>();
    RenderTextureManager* manager = app->GetContext<PresentationContext>().RenderTextureManager();
    ASSERT_NE(manager, nullptr);
    // The container is given no manager; it finds the one in the application's context, so the
    // application has to exist first. Two starts and one stop leave 2 - 1 = 1.
    auto* container = Engine::SceneObject::Create("Preview")->AddComponent<LocomotiveRenderContainer>();
    container->StartUsingGyro();
    container->StartUsingGyro();
    container->StopUsingGyro();
    EXPECT_EQ(manager->ContainersUsingGyro(), 1);
    app->Dispose();
}

} // namespace
} // namespace Game::Presentation
