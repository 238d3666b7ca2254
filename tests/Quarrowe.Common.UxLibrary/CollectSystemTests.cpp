/*
 * Checks the collect systems, which send a play event with its data to a UI graph, and the pool
 * that creates and hands them out. The fixture builds one template on a prototype; a test makes a
 * pool from it, takes a system, plays it and inspects the newest sent event. Complete plays the
 * part of the graph and reports the end of a play, which frees the system and ends the hold of
 * setters and configurations. A test that plays the same system twice therefore completes the
 * first play before the second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/Graph.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystem.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystemConfig.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystemsManager.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::Ref;
using Engine::UIRect;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UIGraph::GraphSystem;
using Engine::UIGraph::RecordedGraphEvent;
using TransformRef = Ref<Engine::Transform>;

// Systems from a template whose graph handles nothing; the recording keeps what each play sent.
class CollectSystemTest : public TestSupport::UIRectTest {
protected:
    void SetUp() override {
        UIRectTest::SetUp();
        prototype = UIRect::CreatePrototype("Collect")->SceneObject();
        auto* controller = prototype->AddComponent<Engine::UIGraph::GraphController>();
        // Nothing in this graph reports a completion, so a system keeps executing until the test
        // calls Complete.
        controller->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
        systemTemplate = prototype->AddComponent<UXLibCollectSystem>();
        systemTemplate->Animations.GraphController = Ref<Engine::UIGraph::GraphController>(controller);
        Engine::SceneObject* fake = Engine::SceneObject::Create("FakeSource", prototype->Transform());
        systemTemplate->FakeSourceObject = TransformRef(fake->Transform());
        // Source and target sit under root, outside the prototype, so the systems made from the
        // template are expected to refer to these same two rects.
        source = AddChild(root, "Source", Vector2(10, 10));
        target = AddChild(root, "Target", Vector2(10, 10));
        systemTemplate->SourceObject = TransformRef(source);
        systemTemplate->TargetObject = TransformRef(target);
        GraphSystem::StartRecording();
    }
    // The recording is reached through static functions and is not owned by the fixture, so it is
    // stopped and cleared here by hand.
    void TearDown() override {
        GraphSystem::StopRecording();
        GraphSystem::ClearRecorded();
        UIRectTest::TearDown();
    }
    // Walks backwards to the newest Sent event and skips other kinds. It throws when there is
    // none, which fails the test instead of reading past the recording. The result is a reference
    // into the recording, so read it before playing again.
    static const RecordedGraphEvent& LastSent() {
        const auto& recorded = GraphSystem::Recorded();
        for (auto it = recorded.rbegin(); it != recorded.rend(); ++it) {
            if (it->Direction == RecordedGraphEvent::Kind::Sent) return *it;
        }
        throw std::runtime_error("nothing sent");
    }
    // Raises the completion on the system's own controller, without data. The name is fixed: it is
    // the same even in the test whose play data carries another eventNameComplete.
    static void Complete(UXLibCollectSystem& system) {
        system.Animations.GraphController.Get()->Raise(UXLibCollectSystem::CompleteListenEventName, nullptr);
    }
    // Each configuration gets its own scene object, so a test can destroy it without touching a
    // system.
    UXLibCollectSystemConfig* MakeConfig() {
        return Engine::SceneObject::Create("Config")->AddComponent<UXLibCollectSystemConfig>();
    }

    Engine::SceneObject* prototype = nullptr;
    UXLibCollectSystem* systemTemplate = nullptr;
    UIRect* source = nullptr;
    UIRect* target = nullptr;
};

TEST_F(CollectSystemTest, APlayWithoutSettersSendsItsFieldsWithoutDelay) {
    UXLibCollectSystemsManager<int> pool(*systemTemplate, TransformRef(root));
    UXLibCollectSystem* system = pool.GetCollectSystem(1);
    system->Play();
    const RecordedGraphEvent& sent = LastSent();
    EXPECT_EQ(sent.EventName, "OnPlayCollectAnim");
    ASSERT_TRUE(sent.HasData);
    for (const char* name : {"sourceObject", "targetObject", "parentSpawnedObjects", "countSpawnedObjects",
                             "delaySpawnObject", "spawnReferenceSprite", "variance"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(sent.Data.HasAttribute(name));
    }
    // A system that has never used a setter leaves the delay out altogether, which is different
    // from sending zero.
    EXPECT_FALSE(sent.Data.HasAttribute("delayPlay"));
    EXPECT_EQ(sent.Data.GetAttribute<TransformRef>("sourceObject").Get(), source);
    EXPECT_EQ(sent.Data.GetAttribute<std::string>("eventNameComplete"), "OnCompleteCollectAnim");
    EXPECT_EQ(sent.Data.GetAttribute<int>("indexRotationConfig"), 0);
    EXPECT_FLOAT_EQ(sent.Data.GetAttribute<float>("variance"), 100.0F);
    EXPECT_TRUE(system->IsExecution());
    EXPECT_FALSE(system->IsSetupViaCode());
}

TEST_F(CollectSystemTest, ASetterHoldsForOnePlay) {
    UXLibCollectSystemsManager<int> pool(*systemTemplate, TransformRef(root));
    UXLibCollectSystem* system = pool.GetCollectSystem(1);
    // The setters return the system, so they chain into Play.
    system->SetDelayPlay(0.5F).SetCountSpawnedObjects(5).SetVarianceSpawnedObject(30).Play();
    EXPECT_FLOAT_EQ(LastSent().Data.GetAttribute<float>("delayPlay"), 0.5F);
    EXPECT_EQ(LastSent().Data.GetAttribute<int>("countSpawnedObjects"), 5);
    // The setter writes a whole number, the fields a float.
    EXPECT_EQ(LastSent().Data.GetAttribute<int>("variance"), 30);
    // Ends the first play. From here on the overrides no longer apply, and the count falls back
    // from 5 to the field's 1.
    Complete(*system);

    system->Play();
    // Once a setter has been used the delay is sent as 0 instead of being left out. IsSetupViaCode
    // likewise stays true after the completion.
    EXPECT_FLOAT_EQ(LastSent().Data.GetAttribute<float>("delayPlay"), 0.0F);
    EXPECT_EQ(LastSent().Data.GetAttribute<int>("countSpawnedObjects"), 1);
    EXPECT_FLOAT_EQ(LastSent().Data.GetAttribute<float>("variance"), 100.0F);
    EXPECT_TRUE(system->IsSetupViaCode());
}

TEST_F(CollectSystemTest, TheFakeSourceStandsInForTheSource) {
    UXLibCollectSystemsManager<int> pool(*systemTemplate, TransformRef(root));
    UXLibCollectSystem* system = pool.GetCollectSystem(1);
    source->SetPosition(Vector3(120.0F, 40.0F, 0.0F));
    // The true asks for the fake source: the event then refers to the system's own fake object,
    // placed at the source's position. The source must therefore be in position before this line.
    system->SetSourceObject(source, true).Play();
    Engine::Transform* fake = system->FakeSourceObject.Get();
    ASSERT_NE(fake, nullptr);
    EXPECT_NE(fake, source);
    EXPECT_EQ(LastSent().Data.GetAttribute<TransformRef>("sourceObject").Get(), fake);
    EXPECT_EQ(fake->Position(), Vector3(120.0F, 40.0F, 0.0F));
    // The flight starts where the source was, whatever it does next.
    source->SetPosition(Vector3(0.0F, 0.0F, 0.0F));
    EXPECT_EQ(fake->Position(), Vector3(120.0F, 40.0F, 0.0F));
}

TEST_F(CollectSystemTest, AConfigurationFillsOnlyWhatNoSetterSet) {
    UXLibCollectSystemsManager<int> pool(*systemTemplate, TransformRef(root));
    UXLibCollectSystem* system = pool.GetCollectSystem(1);
    UXLibCollectSystemConfig* config = MakeConfig();
    UIRect* other = AddChild(root, "OtherTarget", Vector2(10, 10));
    UIRect* extra = AddChild(root, "Extra", Vector2(10, 10));
    // Each value in the configuration has its own flag, and both are set here for every value that
    // should take effect.
    config->IsDelayPlay = true;
    config->DelayPlay = 2.0F;
    config->IsTargetObject = true;
    config->TargetObject = TransformRef(other);
    config->IsCountSpawnedObject = true;
    config->CountSpawnedObjects = 6;
    config->IsPlayEventName = true;
    config->PlayEventName = "OnPlayOtherCollect";
    config->IsCompleteEventName = true;
    config->CompleteEventName = "OnOtherComplete";
    config->IsScaleConfig = true;
    config->ScaleConfig = ScaleConfig::RandomScale;
    config->MinScaleValue = 0.5F;
    config->MaxScaleValue = 1.5F;
    config->AreAdditionalTargets = true;
    // An additional target travels under the name given in its pair and is read back as a
    // reference to a UIRect, not to a transform like the main target.
    config->TargetPairs.push_back({"extraTarget", Ref<UIRect>(extra)});
    // Both the configuration and the setter give a delay: the setter's 0.25 wins over the
    // configured 2, while the count of 6 comes through because no setter touched it.
    system->SetExternalConfig(config).SetDelayPlay(0.25F).Play();

    const RecordedGraphEvent& sent = LastSent();
    EXPECT_EQ(sent.EventName, "OnPlayOtherCollect");
    EXPECT_FLOAT_EQ(sent.Data.GetAttribute<float>("delayPlay"), 0.25F);
    EXPECT_EQ(sent.Data.GetAttribute<TransformRef>("targetObject").Get(), other);
    EXPECT_EQ(sent.Data.GetAttribute<int>("countSpawnedObjects"), 6);
    EXPECT_EQ(sent.Data.GetAttribute<std::string>("eventNameComplete"), "OnOtherComplete");
    // RandomScale is sent as a plain number, here 2, so reordering that enumeration would change
    // what the graph receives.
    EXPECT_EQ(sent.Data.GetAttribute<int>("indexScaleConfig"), 2);
    EXPECT_FLOAT_EQ(sent.Data.GetAttribute<float>("maxScaleValue"), 1.5F);
    EXPECT_EQ(sent.Data.GetAttribute<Ref<UIRect>>("extraTarget").Get(), extra);
    Complete(*system);

    // The configuration holds for its play only.
    system->Play();
    EXPECT_EQ(LastSent().EventName, "OnPlayCollectAnim");
    EXPECT_EQ(LastSent().Data.GetAttribute<TransformRef>("targetObject").Get(), target);
    EXPECT_EQ(LastSent().Data.GetAttribute<std::string>("eventNameComplete"), "OnCompleteCollectAnim");
}

TEST_F(CollectSystemTest, TheHeldConfigurationGoneAppliesNothing) {
    UXLibCollectSystemsManager<int> pool(*systemTemplate, TransformRef(root));
    UXLibCollectSystem* system = pool.GetCollectSystem(1);
    UXLibCollectSystemConfig* config = MakeConfig();
    config->IsCountSpawnedObject = true;
    config->CountSpawnedObjects = 6;
    system->SetExternalConfig(config);
    // Destroyed at once, not at the end of the frame, so the configuration is already gone when
    // Play looks for it. The count is then the field's 1 instead of 6.
    Engine::Object::DestroyImmediate(config->SceneObject());
    system->Play();
    EXPECT_EQ(LastSent().Data.GetAttribute<int>("countSpawnedObjects"), 1);
}

TEST_F(CollectSystemTest, ThePoolGrowsWhenEverySystemExecutesAndReportsCompletions) {
    UXLibCollectSystemsManager<std::string> pool(*systemTemplate, TransformRef(root));
    ASSERT_EQ(pool.Count(), 3);
    std::vector<UXLibCollectSystem*> taken;
    for (const char* material : {"gem", "money", "xp"}) {
        UXLibCollectSystem* system = pool.GetCollectSystem(material);
        // Playing each system before asking for the next keeps it busy, so the three requests get
        // three different systems and none is idle afterwards.
        system->Play();
        taken.push_back(system);
    }
    EXPECT_EQ(taken[0]->SceneObject()->Name(), "UXLibCollectSystem1");
    // With all three executing, the pool adds a system instead of reusing a busy one. Names are
    // numbered from 1, so the new one ends in 4.
    UXLibCollectSystem* fourth = pool.GetCollectSystem("fuel");
    EXPECT_EQ(pool.Count(), 4);
    EXPECT_EQ(fourth->SceneObject()->Name(), "UXLibCollectSystem4");

    // Without an action a completion only frees the system.
    Complete(*taken[1]);
    EXPECT_FALSE(taken[1]->IsExecution());
    std::vector<std::string> completed;
    pool.OnCompleteCollectAction = [&](const std::string& material) { completed.push_back(material); };
    // Completed in a different order than requested: the reports follow the completions and carry
    // the data each system was taken with.
    Complete(*taken[2]);
    Complete(*taken[0]);
    EXPECT_EQ(completed, (std::vector<std::string>{"xp", "gem"}));
    // The first idle system in creation order is handed out again, with the new data.
    EXPECT_EQ(pool.GetCollectSystem("train_fuel"), taken[0]);
    taken[0]->Play();
    Complete(*taken[0]);
    EXPECT_EQ(completed.back(), "train_fuel");
}

} // namespace
