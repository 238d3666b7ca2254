/*
 * Plays collect animations and checks what they leave behind: the icons in the air, the number on
 * the HUD, the materials marked as in progress and the completion events. A test calls Play on the
 * manager, moves time on with Advance and then reads the HUD text, the recorder and the icon pool.
 * Where the request itself matters, the graph system records the event sent and the test reads its
 * attributes. The fixture builds the application, the definitions, the HUD and the behaviour in
 * that order, and takes the manager last, after a first frame.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Content/ContentRegistry.h"
#include "Content/Templates/CollectSystem.h"
#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphObjectPools.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystem.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Hud/UXLibHUDComponent.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/CommonEvents.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/CollectManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Content {
namespace {

using Game::Model::CollectSystemEvents;
using Game::Model::Identifiers::MaterialId;
using Game::Model::Warehouse::MaterialIds;
using Game::Presentation::PresentationContext;
using Game::Presentation::Managers::CollectManager;
using Game::Presentation::Managers::CollectManagerBehaviour;
using Game::Presentation::Managers::HUDManagerBehaviour;
using Quarrowe::Common::UxLibrary::UXLibButton;
using Quarrowe::Common::UxLibrary::UXLibCollectSystem;
using Quarrowe::Common::UxLibrary::UXLibHUDComponent;

// Keeps the id of each completed collect in the order of arrival, duplicates included, so the
// tests can check both which materials ended and how often. The handler points at the fixture's
// recorder, which outlives the application because TearDown resets the application first.
struct CompletionRecorder {
    void OnComplete(const CollectSystemEvents::CollectCompleteEvent& evt) { completed.push_back(evt.MaterialId.Id()); }
    std::vector<std::string> completed;
};

// The shipped collect manager behaviour and collect system on a real application's presentation
// context, with a HUD whose gems element shows a number.
class CollectManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAll();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        presentation = &app->GetContext<PresentationContext>();
        definitions = std::make_unique<::Definitions::GameDefinitions>("1", CORVALE_FIXTURE_DEFINITIONS);
        // The services get a plain pointer while the fixture keeps ownership, so the definitions
        // must live until the application is gone.
        presentation->Services().Definitions = definitions.get();
        presentation->EventAggregator()->Register<CollectSystemEvents::CollectCompleteEvent>(
            Quarrowe::Common::MakeHandler<&CompletionRecorder::OnComplete>(&recorder));

        // The gems holder is where gems land.
        Engine::SceneObject* hudObject = Engine::SceneObject::Create("HUD");
        // The HUD object is inactive while it is put together, so its behaviour is never active
        // without a gems element in its holder.
        hudObject->SetActive(false);
        hud = hudObject->AddComponent<HUDManagerBehaviour>();
        gemsElement = MakeElement("Gems", "1000");
        hud->HolderRef(HUDManagerBehaviour::Holder::Gems) = Engine::Ref<UXLibHUDComponent>(gemsElement);
        hudObject->SetActive(true);
        behaviour = Templates::AddCollectManagerBehaviour();
        behaviour->_hudManagerBehaviour = Engine::Ref<HUDManagerBehaviour>(hud);
        source = Engine::UIRect::Create("Source");
        // The new behaviour gets one frame to run before the manager is read from the presentation
        // context.
        RunFrame();
        manager = presentation->CollectManager();
    }
    // The application goes first because its services still point at the definitions. The engine's
    // own teardown comes last, after everything built on it.
    void TearDown() override {
        if (app) app->Dispose();
        app.reset();
        definitions->Dispose();
        EngineTest::TearDown();
    }

    // Builds a HUD element whose number is reached through its button: the label becomes the
    // button's Text, and the HUD component is added once that link is in place. The label is also
    // kept in texts under the given name, so a second element of the same name would replace the
    // first one there.
    UXLibHUDComponent* MakeElement(const char* name, const char* shown) {
        Engine::UIRect* rect = Engine::UIRect::Create(name);
        rect->SetPosition(Engine::Vector3(500.0F, 900.0F, 0.0F));
        auto* label = rect->SceneObject()->AddComponent<Engine::TextComponent>();
        label->SetText(shown);
        rect->SceneObject()->AddComponent<UXLibButton>()->Text = Engine::Ref<Engine::TextComponent>(label);
        texts[name] = label;
        return rect->SceneObject()->AddComponent<UXLibHUDComponent>();
    }
    // The map holds plain pointers, so a test that destroys the gems element must not read its
    // text afterwards.
    std::string GemsText() const { return texts.at("Gems")->Text(); }
    // Counts the direct children of every pooled system whose name begins with CollectIcon. A name
    // such as CollectIcon7 would count and OldCollectIcon would not, since rfind with position 0
    // matches only at the start. Icons parked in the graphs' pool are not counted, which lets the
    // tests tell flying from parked.
    int IconsInFlight() const {
        int icons = 0;
        for (int i = 0; i < behaviour->Pool()->Count(); ++i) {
            Engine::Transform* system = behaviour->Pool()->SystemAt(i)->Transform();
            for (int c = 0; c < system->ChildCount(); ++c) {
                if (system->GetChild(c)->SceneObject()->Name().rfind("CollectIcon", 0) == 0) ++icons;
            }
        }
        return icons;
    }
    // Runs whole frames of 0.05, rounding up: 0.1 takes two frames and 0.12 takes three. The small
    // tolerance stops a rounding error in the sum from adding one more frame, and zero seconds run
    // none.
    void Advance(double seconds) {
        for (double passed = 0; passed < seconds - 1e-9; passed += 0.05) RunFrame(0.05);
    }

    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    // The fixture owns only the application, the definitions and the recorder; the other pointers
    // are borrowed from the application or the scene and are not deleted here.
    PresentationContext* presentation = nullptr;
    std::unique_ptr<::Definitions::GameDefinitions> definitions;
    CompletionRecorder recorder;
    HUDManagerBehaviour* hud = nullptr;
    UXLibHUDComponent* gemsElement = nullptr;
    std::map<std::string, Engine::TextComponent*> texts;
    CollectManagerBehaviour* behaviour = nullptr;
    Engine::UIRect* source = nullptr;
    CollectManager* manager = nullptr;
};

TEST_F(CollectManagerTest, TheHudCountsUpWhenTheIconsLandNotBefore) {
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->IsCollectInProgress());
    // With a null target the icons go to the HUD's gems holder, so 250 gems turn the shown 1000
    // into 1250.
    manager->Play(MaterialIds::Gems, source, nullptr, 250, 0.0F);
    EXPECT_TRUE(manager->IsCollectInProgress());
    EXPECT_TRUE(manager->IsCollectInProgressWithConcreteMaterialId(MaterialIds::Gems));

    Advance(Templates::CollectFlightTime / 2);
    EXPECT_EQ(IconsInFlight(), CollectManagerBehaviour::MaxSpawnedObjects);
    EXPECT_EQ(GemsText(), "1000") << "nothing has landed yet";
    EXPECT_TRUE(recorder.completed.empty());

    // Together with the first half this makes one and a half flight times, enough for the last
    // icon to land.
    Advance(Templates::CollectFlightTime);
    EXPECT_EQ(GemsText(), "1250");
    EXPECT_EQ(recorder.completed, std::vector<std::string>{"gem"});
    EXPECT_FALSE(manager->IsCollectInProgress());
    // The icons are counted after one more frame, not in the frame that ended the play.
    RunFrame();
    EXPECT_EQ(IconsInFlight(), 0);
}

TEST_F(CollectManagerTest, ATargetDestroyedMidFlightStillEndsThePlay) {
    manager->Play(MaterialIds::Gems, source, nullptr, 3, 0.0F);
    Advance(Templates::CollectFlightTime / 2);
    // Only the target goes; the HUD behaviour and the manager stay. The play must still report its
    // end, or gems would stay marked as in progress.
    Engine::Object::Destroy(gemsElement->SceneObject());
    Advance(Templates::CollectFlightTime * 2);
    EXPECT_EQ(recorder.completed, std::vector<std::string>{"gem"});
    EXPECT_FALSE(manager->IsCollectInProgressWithConcreteMaterialId(MaterialIds::Gems));
    EXPECT_EQ(IconsInFlight(), 0);

    // The system is idle again and plays the next collect to the new element.
    UXLibHUDComponent* replacement = MakeElement("Replacement", "10");
    // The target is passed explicitly this time, because the gems holder's own element was
    // destroyed. Five more turn its 10 into 15.
    manager->Play(MaterialIds::Gems, source, replacement->Transform(), 5, 0.0F);
    Advance(Templates::CollectFlightTime * 2);
    EXPECT_EQ(texts.at("Replacement")->Text(), "15");
    EXPECT_EQ(recorder.completed.size(), 2U);
}

TEST_F(CollectManagerTest, TheAmountDecidesTheIconCount) {
    struct Case {
        int amount;
        int icons;
    };
    Engine::UIGraph::GraphSystem::StartRecording();
    // Up to 8 the count equals the amount, and 250 is held at 8. Zero still sends one icon, and a
    // negative amount sends the full 8.
    for (const Case c : {Case{5, 5}, Case{8, 8}, Case{250, 8}, Case{0, 1}, Case{-3, 8}}) {
        SCOPED_TRACE(c.amount);
        // Clearing before each play makes the last recorded event belong to this case, and an
        // empty record means that the play sent nothing.
        Engine::UIGraph::GraphSystem::ClearRecorded();
        manager->Play(MaterialIds::Xp, source, nullptr, c.amount, 0.0F);
        const auto& recorded = Engine::UIGraph::GraphSystem::Recorded();
        ASSERT_FALSE(recorded.empty());
        const auto& sent = recorded.back();
        EXPECT_EQ(sent.EventName, "OnPlayCollectAnim");
        EXPECT_EQ(sent.Data.GetAttribute<int>("countSpawnedObjects"), c.icons);
        EXPECT_EQ(sent.Data.GetAttribute<int>("amount"), c.amount);
    }
    Engine::UIGraph::GraphSystem::StopRecording();
    Advance(Templates::CollectFlightTime * 2);
    // The five plays were started with no time between them, yet each one reports its own end.
    EXPECT_EQ(recorder.completed.size(), 5U);
}

TEST_F(CollectManagerTest, BlockingFollowsTheMaterials) {
    const MaterialId neverCollected("city_plan_basic");
    EXPECT_FALSE(manager->IsCollectInProgressWithConcreteMaterialId(neverCollected));
    // Blocking alone counts as a collect in progress, with no icons involved. OnCompleteCollect
    // lifts the block and sends the completion event at once, as no frame runs in between.
    manager->BlockMaterialId(neverCollected);
    EXPECT_TRUE(manager->IsCollectInProgress());
    manager->OnCompleteCollect(neverCollected);
    EXPECT_FALSE(manager->IsCollectInProgress());
    EXPECT_EQ(recorder.completed, std::vector<std::string>{"city_plan_basic"});
}

TEST_F(CollectManagerTest, IconsLandingOnATargetWithoutANumberJustEndThePlay) {
    // The fuel's HUD element is a bar: no number to count up, and no error for it.
    Engine::UIRect* bar = Engine::UIRect::Create("FuelBar");
    // The capture starts before the play so that it also hears what the start logs.
    TestSupport::LogCapture logs;
    manager->Play(MaterialIds::Fuel, source, bar, 10, 0.0F);
    Advance(Templates::CollectFlightTime * 2);
    EXPECT_EQ(recorder.completed, std::vector<std::string>{MaterialIds::Fuel.Id()});
    EXPECT_FALSE(manager->IsCollectInProgress());
    EXPECT_TRUE(logs.Conditions(Engine::LogType::Error).empty());
    EXPECT_TRUE(logs.Conditions(Engine::LogType::Exception).empty());
}

TEST_F(CollectManagerTest, AGivenSpriteFliesInPlaceOfTheMaterialsButMoneyKeepsItsTemplates) {
    std::shared_ptr<const Engine::Sprite> sprite = std::make_shared<Engine::Sprite>(Engine::Sprite{"given"});
    Engine::UIGraph::GraphSystem::StartRecording();
    for (const MaterialId* material : {&MaterialIds::Gems, &MaterialIds::Money}) {
        SCOPED_TRACE(material->Id());
        Engine::UIGraph::GraphSystem::ClearRecorded();
        manager->Play(*material, source, sprite, nullptr, 3, 0.0F);
        ASSERT_FALSE(Engine::UIGraph::GraphSystem::Recorded().empty());
        const auto& sent = Engine::UIGraph::GraphSystem::Recorded().back();
        EXPECT_EQ(sent.EventName, "OnPlayCollectAnim");
        // The pointers are compared, not the sprites' contents, so only the very sprite handed in
        // counts as given. For gems this is true and for money false.
        const bool given = sent.Data.GetAttribute<std::shared_ptr<const Engine::Sprite>>(
                               Quarrowe::Common::UxLibrary::UXLibCollectSystem::ATTR_SPAWN_REFERENCE_SPRITE) == sprite;
        EXPECT_EQ(given, *material != MaterialIds::Money);
        EXPECT_TRUE(manager->IsCollectInProgressWithConcreteMaterialId(*material));
    }
    Engine::UIGraph::GraphSystem::StopRecording();
    Advance(Templates::CollectFlightTime * 2);
    EXPECT_FALSE(manager->IsCollectInProgress());
}

TEST_F(CollectManagerTest, ASingleObjectFliesWithItsSizeAndKindAndBlocksNothing) {
    std::shared_ptr<const Engine::Sprite> sprite = std::make_shared<Engine::Sprite>(Engine::Sprite{"given"});
    Engine::UIGraph::GraphSystem::StartRecording();
    // The overload with a size sends another event than the other plays. It marks no material as
    // in progress and leaves the behaviour's last system unset.
    manager->Play(MaterialIds::Money, source, Engine::Vector2(40.0F, 30.0F), sprite, 2, 0.0F);
    Engine::UIGraph::GraphSystem::StopRecording();
    ASSERT_FALSE(Engine::UIGraph::GraphSystem::Recorded().empty());
    const auto& sent = Engine::UIGraph::GraphSystem::Recorded().back();
    EXPECT_EQ(sent.EventName, "OnPlaySingleObjectCollectAnim");
    EXPECT_EQ(sent.Data.GetAttribute<Engine::Vector2>("imageSizeDelta"), Engine::Vector2(40.0F, 30.0F));
    EXPECT_EQ(sent.Data.GetAttribute<int>("typeAnimationIndex"), 2);
    EXPECT_EQ(sent.Data.GetAttribute<std::shared_ptr<const Engine::Sprite>>(
                  Quarrowe::Common::UxLibrary::UXLibCollectSystem::ATTR_SPAWN_REFERENCE_SPRITE),
              sprite)
        << "even for money";
    EXPECT_FALSE(manager->IsCollectInProgress());
    EXPECT_EQ(behaviour->LastCollectSystem(), nullptr);
    Advance(Templates::CollectFlightTime);
    EXPECT_EQ(IconsInFlight(), 0);
}

TEST_F(CollectManagerTest, AStoppedFlightParksTheIconsInTheAirAndSpawnsNoMore) {
    UXLibCollectSystem* system = nullptr;
    manager->Play(MaterialIds::Gems, source, nullptr, 5, 0.0F);
    // Play sets the last system before it returns, so it can be read without running a frame.
    system = behaviour->LastCollectSystem();
    ASSERT_NE(system, nullptr);
    Advance(Templates::CollectFlightTime / 2);
    ASSERT_EQ(IconsInFlight(), 5);
    system->Animations.GraphController->Stop();
    // No frame runs after Stop, so the icons must have moved to the pool within the call itself.
    EXPECT_EQ(IconsInFlight(), 0);
    EXPECT_EQ(Engine::UIGraph::GraphObjectPools::Count("collectIcons"), 5);
    // Two more flight times would be enough for a running flight to land, so the unchanged number
    // shows that the stop holds.
    Advance(Templates::CollectFlightTime * 2);
    EXPECT_EQ(IconsInFlight(), 0);
    EXPECT_EQ(GemsText(), "1000") << "nothing landed";
}

// Landed icons wait in the graphs' pool for the next flight, which takes them out again; the
// behaviour's end empties the pool.
TEST_F(CollectManagerTest, LandedIconsAreReusedAndTheBehavioursEndEmptiesTheirPool) {
    manager->Play(MaterialIds::Gems, source, nullptr, 5, 0.0F);
    Advance(Templates::CollectFlightTime * 2);
    const int parked = Engine::UIGraph::GraphObjectPools::Count("collectIcons");
    // The first flight fixes only a range. The second is then held to the exact number parked,
    // since an extra icon would raise it.
    EXPECT_GE(parked, 1);
    EXPECT_LE(parked, 5);
    manager->Play(MaterialIds::Gems, source, nullptr, 5, 0.0F);
    Advance(Templates::CollectFlightTime * 2);
    EXPECT_EQ(Engine::UIGraph::GraphObjectPools::Count("collectIcons"), parked) << "the second flight made none";
    // Both flights count: 1000 and twice 5.
    EXPECT_EQ(GemsText(), "1010");
    Engine::Object::Destroy(behaviour->SceneObject());
    // The frame lets the destruction run its course before the pool is read.
    RunFrame();
    EXPECT_EQ(Engine::UIGraph::GraphObjectPools::Count("collectIcons"), 0);
}

} // namespace
} // namespace Content
