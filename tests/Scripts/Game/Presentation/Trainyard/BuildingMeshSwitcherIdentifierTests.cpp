// Level meshes of trainyard buildings from the real factory and warehouse models: the index each
// location type reads, the events it follows and when a change is animated.
#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Economy/FactoryFixture.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingMeshSwitcherIdentifier.h"

namespace Game::Model::Testing {
namespace {

using Game::Presentation::Trainyard::BuildingMeshSwitcherIdentifier;
using Game::Presentation::Trainyard::TrainyardLocationsEnum;
using Game::Presentation::World::MeshSwitcherBehaviour;

// Builds identifiers over mesh variants and reads back which variant is shown. The mill's record
// at level 1_mill resolves to visual index 1. Tests move it on by changing the record and then
// triggering the upgrade event, since the identifier takes its index from the model when it hears
// the event.
class BuildingMeshSwitcherIdentifierTest : public FactoryTest {
protected:
    void SetUp() override {
        FactoryTest::SetUp();
        LoadFactories({Record("mill", 5, "1_mill")});
        // The manager's scene behaviour holds the building animation.
        Engine::SceneObject::Create("VisualUpgrade")
            ->AddComponent<Game::Presentation::Managers::VisualUpgradeManagerBehaviour>();
        Tick();
    }

    // An identifier (not started yet) with one switcher of four variants and a default building.
    BuildingMeshSwitcherIdentifier* Identifier(TrainyardLocationsEnum type, const std::string& factory = "") {
        Engine::SceneObject* root = Engine::SceneObject::Create("Building");
        // Adding the component to an inactive object holds back its start until the type, factory
        // id, switchers and default buildings are filled in; Start() then activates the object.
        root->SetActive(false);
        auto* identifier = root->AddComponent<BuildingMeshSwitcherIdentifier>();
        identifier->LocationType = type;
        identifier->FactoryId = factory;
        auto* switcher = root->AddComponent<MeshSwitcherBehaviour>();
        for (int i = 0; i < 4; ++i) {
            Engine::SceneObject* variant =
                Engine::SceneObject::Create("Level" + std::to_string(i), Engine::Ref<Engine::Transform>(root->Transform()));
            Engine::SceneObject::Create("Part", Engine::Ref<Engine::Transform>(variant->Transform()));
            switcher->Meshes.emplace_back(variant);
        }
        identifier->MeshSwitchers.emplace_back(switcher);
        Engine::SceneObject* fallback =
            Engine::SceneObject::Create("Fallback", Engine::Ref<Engine::Transform>(root->Transform()));
        fallback->SetActive(false);
        identifier->DefaultBuildings.emplace_back(fallback);
        return identifier;
    }
    static void Start(BuildingMeshSwitcherIdentifier* identifier) { identifier->SceneObject()->SetActive(true); }
    // One digit per variant in index order, so 0100 means that variant 1 alone is active, and
    // +default is added when the fallback building is active.
    static std::string Shown(const BuildingMeshSwitcherIdentifier* identifier) {
        std::string shown;
        for (const auto& mesh : identifier->MeshSwitchers[0]->Meshes) shown += mesh->ActiveSelf() ? "1" : "0";
        return shown + (identifier->DefaultBuildings[0]->ActiveSelf() ? "+default" : "");
    }
    // The event carries level 2_mill whatever the factory, so a test sets the record itself before
    // calling this.
    void Upgrade(const std::string& factory) {
        context->EventAggregator()->Trigger(Events::FactoryUpgradedEvent{
            Identifiers::FactoryId(factory), context->Definitions()->Get<::Definitions::FactoryLevelDefinition>("2_mill")});
    }
};

TEST_F(BuildingMeshSwitcherIdentifierTest, AFactoryShowsItsLevelsVisualIndexWhenTheSceneStarts) {
    auto* identifier = Identifier(TrainyardLocationsEnum::FACTORY, "mill");
    Start(identifier);
    RunFrame();
    EXPECT_EQ(Shown(identifier), "0100");
    EXPECT_EQ(identifier->CurrentBuildingId(), 1);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0) << "no animation at start";
}

TEST_F(BuildingMeshSwitcherIdentifierTest, ASlotWithoutItsFactoryShowsTheDefaultBuildingsUntilInitGivesOne) {
    // A slot given no factory id and one with an id the model does not know lead to the same
    // result: no variant active and the fallback shown.
    auto* empty = Identifier(TrainyardLocationsEnum::FACTORY);
    Start(empty);
    RunFrame();
    EXPECT_EQ(Shown(empty), "0000+default");
    auto* unknown = Identifier(TrainyardLocationsEnum::FACTORY, "nope");
    Start(unknown);
    RunFrame();
    EXPECT_EQ(Shown(unknown), "0000+default");

    // Init applies the mesh at once: no frame runs before the check, and the fallback is switched
    // off again.
    empty->Init(Identifiers::FactoryId("mill"));
    EXPECT_EQ(empty->FactoryId, "mill");
    EXPECT_EQ(Shown(empty), "0100");
}

TEST_F(BuildingMeshSwitcherIdentifierTest, AnUpgradeOfThisFactoryAnimatesToTheNewIndexAndOthersAreIgnored) {
    auto* identifier = Identifier(TrainyardLocationsEnum::FACTORY, "mill");
    Start(identifier);
    RunFrame();
    // The model already says level 2 while the first event names another factory, so an identifier
    // that did not filter by factory would move to index 2 there.
    Record("mill").LevelDefinitionId = Identifiers::FactoryLevelId("2_mill");
    Upgrade("other");
    EXPECT_EQ(identifier->CurrentBuildingId(), 1);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);

    Upgrade("mill");
    EXPECT_EQ(identifier->CurrentBuildingId(), 2);
    EXPECT_GT(Engine::Tweens::ActiveCount(), 0) << "the building animation runs";
    // 200 frames of 0.05 s are 10 s, time for the animation to finish before the active variant is
    // read.
    RunFrames(200, 0.05);
    EXPECT_EQ(Shown(identifier), "0010");
}

TEST_F(BuildingMeshSwitcherIdentifierTest, ASelectionFromTheViewKeepsTheModelsIndexAndALaterMatchingUpgradeAnimatesNothing) {
    auto* identifier = Identifier(TrainyardLocationsEnum::FACTORY, "mill");
    Start(identifier);
    RunFrame();
    // SelectMesh changes what is shown but not the index: variant 2 is active while
    // CurrentBuildingId stays 1.
    identifier->SelectMesh(2);
    EXPECT_EQ(Shown(identifier), "0010");
    EXPECT_EQ(identifier->CurrentBuildingId(), 1);

    Record("mill").LevelDefinitionId = Identifiers::FactoryLevelId("2_mill");
    // The index moves from 1 to 2 although variant 2 is already active, so it takes a check on the
    // active variants, not on the index, to prevent the animation.
    Upgrade("mill");
    EXPECT_EQ(identifier->CurrentBuildingId(), 2);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0) << "the variants already match";
    Upgrade("mill");
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0) << "the same index again changes nothing";
}

TEST_F(BuildingMeshSwitcherIdentifierTest, WarehouseRailsFollowTheLevelsRailsCount) {
    // The building and the rails read different figures of the same warehouse level: visual index
    // 1 gives 0100 and 2 rails give 0010.
    auto* building = Identifier(TrainyardLocationsEnum::WAREHOUSE);
    auto* rails = Identifier(TrainyardLocationsEnum::WAREHOUSE_RAILS);
    auto* none = Identifier(TrainyardLocationsEnum::NONE);
    Start(building);
    Start(rails);
    Start(none);
    RunFrame();
    // Warehouse level 1: building visual 1, 2 rails.
    EXPECT_EQ(Shown(building), "0100");
    EXPECT_EQ(Shown(rails), "0010");
    EXPECT_EQ(Shown(none), "1000") << "NONE applies the index it holds";
    // The event arrives while the model's level is unchanged, so the indices read again equal the
    // current ones.
    context->EventAggregator()->Trigger(Warehouse::WarehouseEvents::WarehouseUpgradedEvent{});
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0) << "the same level changes nothing";
}

TEST_F(BuildingMeshSwitcherIdentifierTest, ADestroyedIdentifierHearsNoMoreEvents) {
    auto* identifier = Identifier(TrainyardLocationsEnum::FACTORY, "mill");
    Start(identifier);
    RunFrame();
    Engine::Object::Destroy(identifier->SceneObject());
    // The frame lets the destruction take effect before the event is sent. The record then moves
    // to level 2, so a handler still registered would start an animation or touch a destroyed
    // object and log an exception.
    RunFrame();
    Record("mill").LevelDefinitionId = Identifiers::FactoryLevelId("2_mill");
    Upgrade("mill");
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    EXPECT_TRUE(log.Conditions(Engine::LogType::Exception).empty());
}

} // namespace
} // namespace Game::Model::Testing
