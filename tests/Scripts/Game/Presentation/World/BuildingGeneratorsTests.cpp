// The building generators: floors spread over levels by their upgrade list, the stack, the roof of
// the highest level, the tap box, the variant groups, the limit pass, and the workshop's older
// tools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Graphics.h"
#include "Engine/Instantiate.h"
#include "Engine/Logger.h"
#include "Engine/Physics.h"
#include "Engine/Random.h"
#include "Engine/Renderer.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/BuildingLevel.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/BuildingLod.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/BuildingsTest.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/CityBuildingBuilder.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/CityBuildingGenerator.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/CityBuildingGenerator2.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/InstancedBuildingTest.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/InstancedTiling.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/RandomChildBasedOnWeight.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/RandomChildren.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/SimpleBuildingGenerator.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Presentation::World {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

// Both heights are exact in binary floating point, which is why the positions below can be
// compared for equality.
constexpr float FloorHeight = 3.0f;
constexpr float Base = 0.5f;

SceneObject* Child(SceneObject& parent, const std::string& name) {
    return SceneObject::Create(name, Ref<Transform>(parent.Transform()));
}

class BuildingGeneratorTest : public TestSupport::EngineTest {
protected:
    void TearDown() override {
        // Scripted draws belong to the whole process. Leftover ones would answer the random calls
        // of the next test.
        Engine::Random::ClearScript();
        EngineTest::TearDown();
    }

    // A building whose levels have the given indexes, in hierarchy order; each level a floor with
    // one variant group of two parts, generated floors, a wall part, a roof below, a roof and a
    // shadow. Level 0 stands at Base.
    CityBuildingGenerator2* Building(const std::vector<int>& levels, std::vector<int> upgrades) {
        building = SceneObject::Create("House");
        // Kept inactive while it is put together, so that no component starts before its levels
        // and references are set.
        building->SetActive(false);
        collider = building->AddComponent<Engine::BoxCollider>();
        collider->SetSize(Vector3(10.0f, 1.0f, 8.0f));
        auto* generator = building->AddComponent<CityBuildingGenerator2>();
        generator->Upgrades = std::move(upgrades);
        generator->FloorHeight = FloorHeight;
        // One entry for each child index of the variant groups; -1 means that the index has no
        // limit.
        generator->VariantLimit = {-1, -1};
        generator->VariantFullColumn = {false, false};
        for (int index : levels) {
            SceneObject* object = Child(*building, "Level" + std::to_string(index));
            auto* level = object->AddComponent<BuildingLevel>();
            level->Index = index;
            // Only the ground level gets a height. The others start at zero, so any height they
            // have later was given by the generator.
            if (index == 0) object->Transform()->SetLocalPosition(Vector3(0.0f, Base, 0.0f));
            SceneObject* floor = Child(*object, "Floor");
            SceneObject* group = Child(*floor, "Windows");
            Child(*group, "A");
            Child(*group, "B");
            group->AddComponent<RandomChildBasedOnWeight>()->Weights = {1, 1};
            level->Floor = Ref<SceneObject>(floor);
            level->GeneratedFloors = Ref<Transform>(Child(*object, "Generated")->Transform());
            SceneObject* walls = Child(*object, "Walls");
            walls->AddComponent<Engine::Renderer>();
            // The tiling divides the wall's scale by these numbers, which differ so that swapped
            // axes would be noticed.
            walls->AddComponent<InstancedTiling>()->Coefficient = Engine::Vector2(2.0f, 4.0f);
            level->Scalable = Ref<Transform>(walls->Transform());
            level->RoofBelow = Ref<SceneObject>(Child(*object, "RoofBelow"));
            level->Roof = Ref<SceneObject>(Child(*object, "Roof"));
            level->ShadowCaster = Ref<Transform>(Child(*object, "Shadow")->Transform());
            // Keeps the levels in creation order, duplicates included, whereas the generator's own
            // Levels are keyed by index. The member is named through this because the parameter
            // hides it.
            this->levels.push_back(level);
        }
        building->SetActive(true);
        return generator;
    }
    BuildingLevel* LevelOf(CityBuildingGenerator2& generator, int index) { return generator.Levels.at(index).Get(); }
    // Counts only the copies that will survive. Destruction waits for the end of the frame, so
    // right after a rebuild the container still holds the earlier copies, marked for removal.
    static int Copies(const BuildingLevel& level) {
        int live = 0;
        for (int i = 0; i < level.GeneratedFloors->ChildCount(); ++i) {
            if (!level.GeneratedFloors->GetChild(i)->SceneObject()->IsDestroyRequested()) ++live;
        }
        return live;
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    SceneObject* building = nullptr;
    Engine::BoxCollider* collider = nullptr;
    std::vector<BuildingLevel*> levels;
};

TEST_F(BuildingGeneratorTest, RelativeFloorsAreCutFromTheUpgradeListAndNeverFallBelowOne) {
    struct Case {
        float value;
        int floors;
        int level0;
        int level1;
    };
    // The value times the list length of 3 is cut to whole floors and held between 1 and 3: 0.34
    // gives 1.02 and so 1, 0.67 gives 2.01 and so 2, 1.5 gives 4.5 and so 3, and -2 ends at 1.
    const Case cases[] = {{0.0f, 1, 1, 0}, {0.34f, 1, 1, 0}, {0.67f, 2, 2, 0}, {1.0f, 3, 2, 1}, {1.5f, 3, 2, 1}, {-2.0f, 1, 1, 0}};
    // Each entry names the level that its floor goes to. Two floors both land on level 0; the
    // third opens level 1.
    auto* generator = Building({0, 1}, {0, 0, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        generator->SetRelativeFloors(c.value);
        EXPECT_EQ(generator->Floors(), c.floors);
        EXPECT_EQ(LevelOf(*generator, 0)->Floors, c.level0);
        EXPECT_EQ(LevelOf(*generator, 1)->Floors, c.level1);
        // Lets the floors replaced in this round disappear before the next one is built.
        RunFrame();
    }
    // The 1.5 case went through without the message as well, so the relative value is limited
    // before it is turned into a floor count.
    EXPECT_FALSE(log.Contains("reached max floors")) << "1.0 gives exactly the list's length";
    // A direct request is limited in the same way, from 5 to 3, but it reports that it was cut.
    generator->SetFloors(5);
    EXPECT_EQ(generator->Floors(), 3);
    EXPECT_TRUE(log.Contains("CityBuildingGenerator: House reached max floors: 3 / upgrade limit"));
}

TEST_F(BuildingGeneratorTest, ThreeFloorsOverTwoLevelsStackCopiesRoofAndTapBox) {
    auto* generator = Building({0, 1}, {0, 0, 1});
    generator->SetFloors(3);
    BuildingLevel* ground = LevelOf(*generator, 0);
    BuildingLevel* top = LevelOf(*generator, 1);
    // Level 0 has two floors. Its own Floor object is the first, so a single copy is enough.
    ASSERT_EQ(Copies(*ground), 1);
    const Transform* copy = nullptr;
    // The live copy need not be the first child, since copies marked for destruction can still
    // stand before it.
    for (int i = 0; i < ground->GeneratedFloors->ChildCount(); ++i) {
        if (!ground->GeneratedFloors->GetChild(i)->SceneObject()->IsDestroyRequested()) copy = ground->GeneratedFloors->GetChild(i);
    }
    EXPECT_EQ(copy->SceneObject()->Name(), "Floor_1");
    EXPECT_EQ(copy->LocalPosition(), Vector3(0.0f, FloorHeight, 0.0f));
    EXPECT_EQ(Copies(*top), 0);
    // The upper level starts where the lower one ends: 0.5 + 2 x 3 = 6.5.
    EXPECT_EQ(top->Transform()->LocalPosition(), Vector3(0.0f, Base + 2.0f * FloorHeight, 0.0f));
    // Only the topmost level in use shows its roof; the ground level's would be hidden inside the
    // building.
    EXPECT_FALSE(ground->Roof->ActiveSelf());
    EXPECT_TRUE(top->Roof->ActiveSelf());
    // The roof's height is local to its level, which has one floor, so it is 3 and not the 9.5
    // measured from the building's foot.
    EXPECT_EQ(top->Roof->Transform()->LocalPosition(), Vector3(0.0f, FloorHeight, 0.0f));
    // The box is given twice the building's height: 0.5 + 3 x 3 = 9.5, so 19. Its width and depth
    // stay as they were.
    EXPECT_EQ(collider->Size(), Vector3(10.0f, 2.0f * (Base + 3.0f * FloorHeight), 8.0f));
    // The wall stretches to its level's floors and its tiling follows the stretch.
    EXPECT_EQ(ground->Scalable->LocalScale().y, 2.0f * FloorHeight);
    // The shadow is scaled by the number of floors, 2, whereas the wall above is scaled by their
    // height, 6.
    EXPECT_EQ(ground->ShadowCaster->LocalScale(), Vector3(1.0f, 2.0f, 1.0f));
    const auto* tiling = ground->Scalable->SceneObject()->GetComponent<InstancedTiling>();
    // The wall's scale is (1, 6) and the coefficient (2, 4), which gives 1 / 2 = 0.5 and 6 / 4 =
    // 1.5.
    EXPECT_EQ(tiling->PropertyBlock().GetVector(InstancedTiling::UVTiling()), Engine::Vector4(0.5f, 1.5f, 0.0f, 0.0f));
    Engine::MaterialPropertyBlock applied;
    // Read back from the renderer, because a tiling that is stored on the component but never
    // handed over would not be seen on screen.
    ground->Scalable->SceneObject()->GetComponent<Engine::Renderer>()->GetPropertyBlock(applied);
    EXPECT_EQ(applied.GetVector(InstancedTiling::UVTiling()), Engine::Vector4(0.5f, 1.5f, 0.0f, 0.0f));
    // Every drawn group of the three floors is registered by the child it shows.
    EXPECT_EQ(generator->Variants().CountShowing(0) + generator->Variants().CountShowing(1), 3u);
    RunFrame();
    EXPECT_EQ(ground->GeneratedFloors->ChildCount(), 1) << "the copies of the earlier passes are gone";
}

TEST_F(BuildingGeneratorTest, TheRoofShownIsTheHighestLevelReachedAndAnEmptyLevelTakesNoHeight) {
    // The first two floors go to level 1 and then level 0, so the list is not in level order. The
    // roof must follow the highest index reached, not the level of the last floor added.
    auto* generator = Building({0, 1, 2}, {1, 0, 2});
    generator->SetFloors(2);
    BuildingLevel* ground = LevelOf(*generator, 0);
    BuildingLevel* middle = LevelOf(*generator, 1);
    BuildingLevel* top = LevelOf(*generator, 2);
    EXPECT_TRUE(middle->Roof->ActiveSelf());
    EXPECT_FALSE(ground->Roof->ActiveSelf());
    // Level 2 would need the third floor. Unused, it hides its floor and both of its roofs.
    EXPECT_FALSE(top->Floor->ActiveSelf());
    EXPECT_FALSE(top->Roof->ActiveSelf());
    EXPECT_FALSE(top->RoofBelow->ActiveSelf());
    EXPECT_TRUE(middle->RoofBelow->ActiveSelf());
    EXPECT_EQ(middle->Transform()->LocalPosition().y, Base + FloorHeight);
    EXPECT_EQ(top->Transform()->LocalPosition().y, Base + 2.0f * FloorHeight) << "the empty level adds nothing";
    // The tap box ignores the empty level too: 2 x (0.5 + 6) = 13.
    EXPECT_EQ(collider->Size().y, 2.0f * (Base + 2.0f * FloorHeight));
}

TEST_F(BuildingGeneratorTest, ASecondLevelOfAnIndexIsLeftOutAndLogged) {
    auto* generator = Building({0, 2, 2}, {0, 2});
    generator->BindLevels();
    // Of two levels with the same index, the first in the hierarchy is kept.
    EXPECT_EQ(generator->Levels.size(), 2u);
    EXPECT_EQ(generator->Levels.at(2).Get(), levels[1]);
    EXPECT_TRUE(log.Contains("CityBuildingGenerator: Duplicate level index: 2, building: House!!"));
    generator->SetFloors(2);
    // The level left out is not reached by SetFloors, so it neither grows nor receives a height.
    EXPECT_EQ(levels[2]->Floors, 0) << "the duplicate keeps what it had";
}

TEST_F(BuildingGeneratorTest, WithoutUpgradesOrTapBoxTheErrorsNameTheBuilding) {
    auto* generator = Building({0}, {0});
    // The flag alone decides here; the upgrade list itself is still filled.
    generator->HasUpgrades = false;
    generator->SetRelativeFloors(1.0f);
    EXPECT_TRUE(log.Contains("CityBuildingGenerator2.SetRelativeFloors: Upgrades is null for House"));
    // Cleared after the building is complete, so the missing box is met by SetFloors, which logs
    // it and names the building.
    generator->MainClickCollider.Reset();
    generator->SetFloors(1);
    EXPECT_TRUE(log.Contains("CityBuildingGenerator2.SetFloors: MainClickCollider is null for House"));
}

// ---- Variant groups -----------------------------------------------------------------------------------

class VariantGroupTest : public BuildingGeneratorTest {
protected:
    // The group stands alone at the origin, outside any building, so a test can place or reparent
    // it freely.
    static SceneObject* Group(int children) {
        SceneObject* group = SceneObject::Create("Group");
        for (int i = 0; i < children; ++i) Child(*group, "Child" + std::to_string(i));
        return group;
    }
    static int Shown(const SceneObject& group) {
        int shown = 0;
        for (int i = 0; i < group.Transform()->ChildCount(); ++i) shown += group.Transform()->GetChild(i)->SceneObject()->ActiveSelf();
        return shown;
    }
};

TEST_F(VariantGroupTest, AWeightedGroupDrawsFromItsPoolByWeight) {
    SceneObject* group = Group(3);
    auto* weighted = group->AddComponent<RandomChildBasedOnWeight>();
    // The weights say how often each child's index goes into the pool, and a weight of 0 keeps the
    // child out of it altogether.
    weighted->Weights = {0, 3, 1};
    // The pool is [1, 1, 1, 2]: draws 0 to 2 show child 1, draw 3 child 2; child 0 never.
    struct Case {
        int draw;
        int child;
    };
    for (const Case c : {Case{0, 1}, Case{2, 1}, Case{3, 2}}) {
        SCOPED_TRACE(c.draw);
        Engine::Random::SetScript({static_cast<double>(c.draw)});
        weighted->ApplyRandom();
        EXPECT_EQ(weighted->ChosenChildIndex(), c.child);
        // Checks all the children, since choosing one must also hide the one shown before.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(group->Transform()->GetChild(k)->SceneObject()->ActiveSelf(), k == c.child);
    }
    // The script has to go first, as it would otherwise take precedence over the seeded generator.
    Engine::Random::ClearScript();
    Engine::Random::InitState(7);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 4000; ++i) {
        weighted->ApplyRandom();
        ++counts[weighted->ChosenChildIndex()];
    }
    EXPECT_EQ(counts[0], 0);
    // About 3000 against 1000 draws are expected. The fixed seed makes the counts repeat from run
    // to run, so the tolerance only has to fit this one sequence.
    EXPECT_NEAR(static_cast<double>(counts[1]) / counts[2], 3.0, 0.4);
    weighted->SetIndex(5);
    EXPECT_EQ(Shown(*group), 0) << "an index outside the children shows none";
}

TEST_F(VariantGroupTest, MismatchedWeightsKeepTheChildAndNameTheGroup) {
    SceneObject* group = Group(2);
    auto* weighted = group->AddComponent<RandomChildBasedOnWeight>();
    weighted->Weights = {1, 1, 1};
    // Puts the group in a known state, so that a draw that wrongly went ahead could be noticed.
    weighted->SetIndex(1);
    weighted->ApplyRandom();
    EXPECT_EQ(weighted->ChosenChildIndex(), 1);
    EXPECT_TRUE(log.Contains("Child count: 2 is not equal to Weights count: 3, on: Group"));
    weighted->Weights = {};
    // Padding gives each child without a weight a 1, which makes the group usable again with equal
    // chances.
    weighted->PadWeights();
    EXPECT_EQ(weighted->Weights, (std::vector<int>{1, 1}));

    // Under the first generator the building is named too.
    SceneObject* old = SceneObject::Create("OldHouse");
    old->AddComponent<CityBuildingGenerator>();
    // The building's name is found by looking up the hierarchy, so the group has to be moved under
    // the generator before it draws again.
    group->Transform()->SetParent(Ref<Transform>(old->Transform()));
    weighted->Weights = {1};
    weighted->ApplyRandom();
    EXPECT_TRUE(log.Contains("Child count: 2 is not equal to Weights count: 1, on: Group on building: OldHouse"));
}

TEST_F(VariantGroupTest, ASubsetGroupShowsExactlyItsDrawnCount) {
    SceneObject* group = Group(5);
    auto* subset = group->AddComponent<RandomChildren>();
    // Equal limits fix the count at 2 and leave only the choice of children to chance.
    subset->MinMaxCount = {2, 2};
    Engine::Random::InitState(3);
    for (int i = 0; i < 20; ++i) {
        // Repeated on the same group, because children shown by an earlier draw must be hidden
        // again or the count would grow.
        subset->ApplyRandom();
        EXPECT_EQ(Shown(*group), 2);
    }
    subset->MinMaxCount = {7, 9};
    subset->ApplyRandom();
    EXPECT_EQ(Shown(*group), 5) << "more than the children shows them all";
    // Validation lifts a negative minimum to 0 and the maximum to at least 1.
    subset->MinMaxCount = {-3, 0};
    subset->Validate();
    EXPECT_EQ(subset->MinMaxCount, (std::pair<int, int>{0, 1}));
}

TEST_F(VariantGroupTest, GroupsInOneColumnAreWithinATenthInXAndZAtAnyHeight) {
    auto* generator = Building({0}, {0});
    std::vector<RandomChildBasedOnWeight*> groups;
    // Seen from (1, 1), the second group is 0.09 away on both axes and 7 units higher, and still
    // belongs. The third is a full tenth away in x and is left out.
    for (const Vector3& at : {Vector3(1.0f, 0.0f, 1.0f), Vector3(1.09f, 7.0f, 0.91f), Vector3(1.1f, 0.0f, 1.0f)}) {
        SceneObject* group = Group(1);
        group->Transform()->SetPosition(at);
        auto* weighted = group->AddComponent<RandomChildBasedOnWeight>();
        weighted->Weights = {1};
        // Drawing through the generator also registers the group; GetAllAt finds only groups it
        // knows.
        generator->RandomizeVariant(*weighted);
        groups.push_back(weighted);
    }
    const auto found = generator->GetAllAt(Vector3(1.0f, 3.0f, 1.0f));
    // The result keeps the order in which the groups were registered.
    EXPECT_EQ(found, (std::vector<RandomChildBasedOnWeight*>{groups[0], groups[1]}));
}

TEST_F(VariantGroupTest, TheLimitPassRerollsGroupsOfAnIndexShownTooOften) {
    auto* generator = Building({0}, {0});
    // Child 0 may be shown once, child 1 as often as it comes up.
    generator->VariantLimit = {1, -1};
    generator->VariantFullColumn = {false, false};
    std::vector<RandomChildBasedOnWeight*> groups;
    for (int i = 0; i < 3; ++i) {
        SceneObject* group = Group(2);
        // The groups are 5 apart, so no two of them share a column.
        group->Transform()->SetPosition(Vector3(static_cast<float>(i) * 5.0f, 0.0f, 0.0f));
        auto* weighted = group->AddComponent<RandomChildBasedOnWeight>();
        weighted->Weights = {1, 1};
        groups.push_back(weighted);
    }
    // All three draw child 0; the pass picks the second and rerolls it to 1, then the first to 1.
    Engine::Random::SetScript({0, 0, 0, 1, 1, 0, 1});
    for (auto* group : groups) generator->RandomizeVariant(*group);
    generator->ApplyLimits();
    EXPECT_EQ(generator->Variants().CountShowing(0), 1u);
    EXPECT_EQ(groups[0]->ChosenChildIndex(), 1);
    EXPECT_EQ(groups[1]->ChosenChildIndex(), 1);
    EXPECT_EQ(groups[2]->ChosenChildIndex(), 0);
}

// ---- The workshop's older tools -----------------------------------------------------------------------

TEST_F(BuildingGeneratorTest, TheFirstGeneratorCopiesTheFloorBetweenTheFirstAndTheRoof) {
    struct Case {
        int floorCount;
        int copies;
        float roofY;
    };
    // The count includes the first floor and the roof's place, so count - 2 copies are made and
    // never fewer than none. The roof sits at 0.5 + (count - 1) x 3: 6.5, 3.5 and 0.5.
    for (const Case c : {Case{3, 1, Base + 2.0f * FloorHeight}, Case{2, 0, Base + FloorHeight}, Case{1, 0, Base}}) {
        SCOPED_TRACE(c.floorCount);
        SceneObject* house = SceneObject::Create("Old");
        auto* generator = house->AddComponent<CityBuildingGenerator>();
        SceneObject* floors = Child(*house, "Floors");
        SceneObject* floor = Child(*floors, "Floor");
        floor->Transform()->SetLocalPosition(Vector3(0.0f, Base, 0.0f));
        generator->Floors = Ref<Transform>(floors->Transform());
        generator->Floor = Ref<Transform>(floor->Transform());
        generator->Roof = Ref<Transform>(Child(*house, "Roof")->Transform());
        generator->ShadowCaster = Ref<Transform>(Child(*house, "Shadow")->Transform());
        generator->FloorHeight = FloorHeight;
        generator->FloorCount = c.floorCount;
        generator->Generate();
        EXPECT_EQ(generator->DrawnFloors(), c.floorCount);
        ASSERT_EQ(static_cast<int>(generator->GeneratedFloors().size()), c.copies);
        if (c.copies == 1) {
            // The copy stands one floor above the first: 0.5 + 3 = 3.5.
            EXPECT_EQ(generator->GeneratedFloors()[0]->LocalPosition().y, Base + FloorHeight);
        }
        EXPECT_EQ(generator->Roof->LocalPosition().y, c.roofY);
        // Here the shadow is stretched to the roof's height, unlike in the newer generator, where
        // it follows the number of floors.
        EXPECT_EQ(generator->ShadowCaster->LocalScale().y, c.roofY);
    }
}

TEST_F(BuildingGeneratorTest, TheWallBuilderAddsAPanelForEveryStartedWidthAndTurnsOnlyOneTileBoxes) {
    // An empty template is enough, as only the names and places of the panels are checked.
    Engine::Templates::Register("Panel", [](SceneObject&) {});
    SceneObject* box = SceneObject::Create("Box");
    auto* builder = box->AddComponent<CityBuildingBuilder>();
    builder->Container = Ref<Transform>(Child(*box, "Container")->Transform());
    builder->Roof = Ref<Transform>(Child(*box, "Roof")->Transform());
    builder->WallTemplate = {Ref<SceneObject>(Engine::Templates::Get("Panel"))};
    builder->NodeSize = 2.0f;
    // In nodes of 2 units this is a box 2 wide, 2 high and 4 deep.
    builder->Size = Engine::Vector3Int(1, 1, 2);
    // Panels of 1.5 x 2 give 2 / 1.5 = 1.333 and 4 / 1.5 = 2.667 columns, both rounded up, and 2 /
    // 2 = 1 row.
    builder->WallSize = Engine::Vector2(1.5f, 2.0f);
    builder->RoofSize = Engine::Vector2(1.0f, 2.0f);
    builder->IsRandomRotationEnabled = true;
    // The range has a single value, so a turn applied by mistake would be exactly 90 degrees and
    // could not pass by chance.
    builder->RandomRotationRange = Engine::Vector2(90.0f, 90.0f);
    builder->Generate();
    std::vector<std::string> names;
    for (int i = 0; i < builder->Container->ChildCount(); ++i) names.push_back(builder->Container->GetChild(i)->SceneObject()->Name());
    // 1.333 wide: two columns; 2.667 deep: three; one row.
    EXPECT_EQ(names, (std::vector<std::string>{"Roof", "Wall Front 0 0", "Wall Front 1 0", "Wall Back 0 0", "Wall Back 1 0",
                                               "Wall Right 0 0", "Wall Right 1 0", "Wall Right 2 0", "Wall Left 0 0",
                                               "Wall Left 1 0", "Wall Left 2 0"}));
    // The container moves by half the footprint of 2 x 4.
    EXPECT_EQ(builder->Container->LocalPosition(), Vector3(1.0f, 0.0f, 2.0f));
    // The footprint divided by the roof's own size: 2 / 1 in x and 4 / 2 in z.
    EXPECT_EQ(builder->Roof->LocalScale(), Vector3(2.0f, 1.0f, 2.0f));
    EXPECT_EQ(builder->Container->LocalRotation(), Engine::Quaternion::identity) << "a 1 x 2 box is never turned";
    // Child 5 is the first right-hand panel, after the roof, two front and two back panels.
    const Transform* right = builder->Container->GetChild(5);
    EXPECT_EQ(right->Position(), Vector3(2.0f, 0.0f, 0.0f)) << "placed before the container moved, kept in the world";
}

TEST_F(BuildingGeneratorTest, TheStoryStackerKeepsOneStoryAtLeastAndTheLodShowsOneLevel) {
    SceneObject* tower = SceneObject::Create("Tower");
    auto* stacker = tower->AddComponent<SimpleBuildingGenerator>();
    stacker->Scalable = Ref<Transform>(Child(*tower, "Core")->Transform());
    stacker->Repeatable = Ref<Transform>(Child(*tower, "Story")->Transform());
    stacker->RepeatableContainer = Ref<Transform>(Child(*tower, "Stories")->Transform());
    stacker->Roof = Ref<Transform>(Child(*tower, "Roof")->Transform());
    stacker->Stories = 1;
    // With one story left, the removal is refused, but the tower is still laid out, which is why
    // the story and roof can be checked next.
    stacker->RemoveStory();
    EXPECT_EQ(stacker->Stories, 1);
    EXPECT_EQ(stacker->RepeatableContainer->ChildCount(), 1);
    EXPECT_EQ(stacker->Roof->LocalPosition().y, 6.0f);
    stacker->AddStory();
    // The earlier story is destroyed only at the end of the frame; before that it would still be
    // counted.
    RunFrame();
    EXPECT_EQ(stacker->RepeatableContainer->ChildCount(), 2);
    // The added story takes the height where the roof stood while there was one.
    EXPECT_EQ(stacker->RepeatableContainer->GetChild(1)->LocalPosition().y, 6.0f);
    EXPECT_EQ(stacker->Scalable->LocalScale().y, 6.0f);

    auto* lod = tower->AddComponent<BuildingLod>();
    // The list order is the level number, so SetLod1 shows the second entry and hides the first.
    lod->Lods = {Ref<SceneObject>(stacker->Scalable->SceneObject()), Ref<SceneObject>(stacker->Roof->SceneObject())};
    lod->SetLod1();
    EXPECT_FALSE(stacker->Scalable->SceneObject()->ActiveSelf());
    EXPECT_TRUE(stacker->Roof->SceneObject()->ActiveSelf());
}

TEST_F(BuildingGeneratorTest, TheTestScreenFillsEveryStartedColumn) {
    Engine::Templates::Register("TestHouse", [](SceneObject&) {});
    SceneObject* screen = SceneObject::Create("Screen");
    auto* test = screen->AddComponent<BuildingsTest>();
    test->BuildingTypes = {Ref<SceneObject>(Engine::Templates::Get("TestHouse"))};
    // 2.5 columns are rounded up to three, so a column that is only partly needed is still filled.
    test->CitySize = Engine::Vector2(2.5f, 1.0f);
    test->Offset = 10.0f;
    test->Spawn(0);
    ASSERT_EQ(screen->Transform()->ChildCount(), 3);
    // Columns are spaced by the offset: the third stands at 2 x 10 = 20.
    EXPECT_EQ(screen->Transform()->GetChild(2)->Position(), Vector3(20.0f, 0.0f, 0.0f));
    test->Clear();
    // Clearing only asks for destruction; the children are gone once the frame has ended.
    RunFrame();
    EXPECT_EQ(screen->Transform()->ChildCount(), 0);
}

TEST_F(BuildingGeneratorTest, TheInstancedTestDrawsItsGridOfCopiesInOneDrawWithTheirOffsets) {
    SceneObject* object = SceneObject::Create("Instanced");
    // The mesh, material and sizes have to be in place before the component starts and sets up its
    // copies.
    object->SetActive(false);
    auto* test = object->AddComponent<InstancedBuildingTest>();
    test->Mesh = std::make_shared<Engine::Mesh>("Facade");
    test->Material = std::make_shared<Engine::Material>(Engine::Shader("Facade", {}));
    test->VariantSize = Engine::Vector2(2.0f, 3.0f);
    test->BuildingSize = Engine::Vector2Int(2, 2);
    // With a single entry to choose from, each copy must get this offset, whatever the random draw
    // says.
    test->RandomOffsets = {Engine::Vector2(0.25f, 0.5f)};
    object->SetActive(true);
    RunFrame();
    const auto& draws = Engine::Graphics::InstancedDraws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].MeshName, "Facade");
    EXPECT_EQ(draws[0].InstanceCount, 4u);
    // Fatal, because the offsets are read through this pointer on the next line.
    ASSERT_NE(draws[0].Properties, nullptr) << "drawn without its offsets";
    const auto& offsets = draws[0].Properties->GetVectorArray(InstancedBuildingTest::Offset());
    ASSERT_EQ(offsets.size(), 4u);
    for (const auto& offset : offsets) EXPECT_EQ(offset, Engine::Vector4(0.25f, 0.5f, 0.0f, 0.0f));
    // Copy 3 of the 2 x 2 grid is the last one, at column 1 and row 1. Its place is the cell times
    // the variant size: (1 x 2, 1 x 3).
    EXPECT_EQ(test->Matrices()[3].MultiplyPoint3x4(Vector3()), Vector3(2.0f, 3.0f, 0.0f)) << "the copy at (1, 1)";
}

} // namespace
} // namespace Game::Presentation::World
