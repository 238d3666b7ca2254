// The construction visuals of buildings: template loading, the queue of early requests, area
// markers, laying fences and scaffolding along edges, the registry of buildings in visual upgrade,
// claim flares and dust puffs.
#include <cmath>

#include "Engine/Camera.h"
#include "Engine/Math/Quaternion.h"
#include "Scripts/Game/Presentation/Managers/PoolManager.h"
#include "VisualUpgradeFixture.h"

namespace VisualUpgradeTests {
namespace {

// The tolerance is absolute and applies to each coordinate; the rotation checks below bring their
// own, in degrees.
constexpr float Eps = 0.001F;

// The angle between the rotation and a turn of yaw degrees about the up axis.
float OffYaw(const Transform* t, float yaw) {
    // Whole rotations are compared, not y Euler angles. A heading of -45 therefore matches 315,
    // while any tilt about x or z left on the transform adds to the result and fails the check.
    return Engine::Quaternion::Angle(t->Rotation(), Engine::Quaternion::Euler(0, yaw, 0));
}

// The checks are non-fatal, so one call can report all three axes. A failure is reported at a line
// of this helper, so in a test with several calls the printed values tell which one it came from.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, Eps);
    EXPECT_NEAR(actual.y, expected.y, Eps);
    EXPECT_NEAR(actual.z, expected.z, Eps);
}

TEST_F(VisualUpgradeTest, TemplatesLoadTenSecondsAfterStartAndQueuedSpawnsAreReplayedOnce) {
    AddBehaviour();
    Transform* building = Building();
    Marker(building, "VU_fencing_a", Vector3(0, 0, 0));
    Marker(building, "VU_fencing_b", Vector3(8, 0, 4));
    // Two requests for the same building with different hide delays, both made before the
    // templates exist. The queue holds them as separate entries.
    manager->SpawnVisualUpgradeElements(building, 5.0F);
    manager->SpawnVisualUpgradeElements(building, -1.0F);
    EXPECT_EQ(manager->QueuedRequests().size(), 2u) << "duplicates are kept";

    // The two runs put the clock at 9.5 s and 10.5 s, either side of the moment when loading
    // starts.
    RunFor(9.5);
    EXPECT_EQ(behaviour->HandleCount(), 0u) << "nothing loads in the first seconds";
    EXPECT_FALSE(behaviour->HandlesLoaded());
    RunFor(1.0);
    EXPECT_EQ(behaviour->HandleCount(), 11u);
    // Fatal, because everything after this line needs loaded templates.
    ASSERT_TRUE(behaviour->HandlesLoaded());
    ASSERT_NE(behaviour->FenceTemplate(), nullptr);
    ASSERT_NE(behaviour->LargeInstantDust(), nullptr);
    // Loaded handles do not empty the queue by themselves. A separate check does so later, here
    // somewhere between 10.5 s and 12 s, so code that spawns in that gap must still expect its
    // request to be queued.
    EXPECT_EQ(manager->QueuedRequests().size(), 2u) << "the queue waits for the load check";

    RunFor(1.5);
    EXPECT_TRUE(manager->QueuedRequests().empty());
    EXPECT_TRUE(behaviour->BuildingInVisualUpgrade(building));
    // An 8 x 4 box with 4-long pieces: 2 + 1 + 2 + 1, laid once.
    EXPECT_EQ(Children<VU::VisualUpgradeFenceBehaviour>(building).size(), 6u);
    // One dust and one worker element, although two requests were replayed: the second copy adds
    // nothing to a building that is already under way.
    EXPECT_EQ(Children<VU::VisualUpgradeDustBehaviour>(building).size(), 1u);
    EXPECT_EQ(Children<VU::VisualUpgradeWorkerBehaviour>(building).size(), 1u);
    // Replayed without automatic hide, although the first request asked for 5 s.
    RunFor(8.0);
    // Had the 5 s delay been kept, it and the 3 s a building stays registered after hiding would
    // have run out by now, so the entry can only still exist because the replay dropped the delay.
    EXPECT_TRUE(behaviour->BuildingInVisualUpgrade(building));
}

TEST_F(VisualUpgradeTest, ADespawnBeforeLoadingDropsOneQueuedCopyAndShowsNoFlares) {
    AddBehaviour();
    Transform* building = Building();
    manager->SpawnVisualUpgradeElements(building, -1.0F);
    manager->SpawnVisualUpgradeElements(building, -1.0F);
    // A despawn before loading takes back a single request. Two identical entries go in and one
    // stays, so a caller that asked twice still gets its visuals once the templates arrive.
    manager->DespawnVisualUpgradeElements(building, false);
    EXPECT_EQ(manager->QueuedRequests().size(), 1u);
    EXPECT_TRUE(Children<VU::VisualUpgradeFlareBehaviour>(building).empty());
    // The null building must be turned away at the door: an entry for it would sit in the queue
    // until the replay tried to use it.
    manager->SpawnVisualUpgradeElements(nullptr, -1.0F);
    EXPECT_EQ(manager->QueuedRequests().size(), 1u) << "a missing building is ignored";
}

TEST_F(VisualUpgradeTest, RequestsBeforeAnyBehaviourAreQueuedToo) {
    Transform* building = Building();
    manager->SpawnVisualUpgradeElements(building, -1.0F);
    EXPECT_EQ(manager->QueuedRequests().size(), 1u);
    // Nothing is created under the building when a puff is asked for with no behaviour present.
    manager->SpawnInstantDustEffect(building, Vector3::zero, Vector3::one);
    EXPECT_EQ(building->ChildCount(), 0);
    // The defaults live on the behaviour, so there is nothing to return before one exists, and the
    // manager throws instead of handing out a made-up value.
    EXPECT_THROW(manager->BuildingDefaultAnimation(), System::NullReferenceException);
}

TEST_F(VisualUpgradeTest, AreasComeFromTwoMarkersAnOutlineOfThreeOrMoreOrTheCollisionVolumes) {
    AddBehaviour();
    Engine::Bounds box;
    std::vector<Vector3> outline;

    Transform* two = Building("Two");
    Marker(two, "VU_fencing_1", Vector3(4, 0, -2));
    Marker(two, "VU_fencing_2", Vector3(-4, 1, 6));
    // The name matches the prefix, but the object is inactive. If it counted, there would be three
    // points, and the result would be an outline instead of a box.
    Marker(two, "VU_fencingX", Vector3(100, 0, 0))->SceneObject()->SetActive(false);
    ASSERT_TRUE(manager->TryGetAreaElement(two, VisualUpgradeManager::FencingId, true, box, outline));
    EXPECT_TRUE(outline.empty());
    // The two markers may be any pair of opposite corners, since minimum and maximum are taken for
    // each axis: x from 4 and -4, y from 0 and 1, z from -2 and 6.
    ExpectNear(box.Min(), Vector3(-4, 0, -2));
    ExpectNear(box.Max(), Vector3(4, 1, 6));

    // Name order is text order: 10 before 2; the outline closes back to its first point.
    Transform* three = Building("Three");
    Marker(three, "VU_fencing_2", Vector3(2, 0, 0));
    Marker(three, "VU_fencing_10", Vector3(10, 0, 0));
    Marker(three, "VU_fencing_1", Vector3(1, 0, 0));
    ASSERT_TRUE(manager->TryGetAreaElement(three, VisualUpgradeManager::FencingId, true, box, outline));
    ASSERT_EQ(outline.size(), 3u);
    EXPECT_EQ(outline[0].x, 1.0F);
    EXPECT_EQ(outline[1].x, 10.0F);
    EXPECT_EQ(outline[2].x, 2.0F);
    // With an outline the box comes back with zero size, even though the variable still held the
    // first building's bounds. Callers have to look at the outline before they trust the box.
    ExpectNear(box.Size(), Vector3::zero);

    // One marker counts as none: the collision volumes stand in when allowed.
    Transform* one = Building("One");
    one->SetPosition(Vector3(50, 0, 0));
    Marker(one, "VU_fencing", Vector3(0, 0, 0));
    EXPECT_FALSE(manager->TryGetAreaElement(one, VisualUpgradeManager::FencingId, true, box, outline));
    // Even a failed lookup moves the box to the building's position, so no bounds of an earlier
    // call are left in it.
    ExpectNear(box.Center(), Vector3(50, 0, 0));
    auto* collider = one->SceneObject()->AddComponent<Engine::BoxCollider>();
    collider->SetSize(Vector3(10, 2, 6));
    // The child's collider keeps its default size of 1. Its centre lies at 50 + 10 = 60, so it
    // reaches 60.5 and stretches the union beyond the building's own 45 to 55. Colliders on
    // children therefore count too.
    auto* child = SceneObject::Create("Wing", Node(*one->SceneObject()))->AddComponent<Engine::BoxCollider>();
    child->SetCenter(Vector3(10, 0, 0));
    ASSERT_TRUE(manager->TryGetAreaElement(one, VisualUpgradeManager::FencingId, true, box, outline));
    ExpectNear(box.Min(), Vector3(45, -1, -3));
    ExpectNear(box.Max(), Vector3(60.5F, 1, 3));
    // The colliders are still there, but the false argument forbids using them, and with no worker
    // markers nothing is found.
    EXPECT_FALSE(manager->TryGetAreaElement(one, VisualUpgradeManager::WorkerId, false, box, outline));
}

TEST_F(VisualUpgradeTest, FencePiecesStepBackFromEachEdgesEndAndScaffoldingForwardFromItsStart) {
    AddLoadedBehaviour();
    Transform* building = Building();
    // Registers the building without a hide delay. The pieces laid below are then recorded under
    // it, which the SpawnedElements check relies on.
    behaviour->InitVisualUpgrade(building, -1.0F);
    // Edges of 10 (2.5 pieces), 4 (exactly one) and 0 (a repeated point).
    const std::vector<Vector3> outline{Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 4), Vector3(10, 0, 4)};
    behaviour->SpawnFencing(Engine::Bounds(), outline, building, false);
    // The closing edge runs from (10, 0, 4) back to (0, 0, 0) and is sqrt(116), about 10.77, long.
    // Only whole pieces are laid, and the leftover length of an edge stays open.
    auto fence = Children<VU::VisualUpgradeFenceBehaviour>(building);
    // 2 + 1 + 0 + floor(10.77 / 4) = 2.
    ASSERT_EQ(fence.size(), 5u);
    ExpectNear(fence[0]->Transform()->Position(), Vector3(10, 0, 0));
    // 1.5 piece lengths before the first.
    ExpectNear(fence[1]->Transform()->Position(), Vector3(4, 0, 0));
    // The 4-long edge takes exactly one piece, placed at its end like the first piece of the
    // longer edge.
    ExpectNear(fence[2]->Transform()->Position(), Vector3(10, 0, 4));
    // The edge runs along +x, and a yaw of 90 degrees turns the forward axis from +z to +x.
    EXPECT_LT(OffYaw(fence[0]->Transform(), 90.0F), 0.05F) << "facing along the edge";
    EXPECT_EQ(behaviour->SpawnedElements(building).size(), 5u);

    // Laying again first returns the earlier pieces.
    behaviour->SpawnFencing(Engine::Bounds(), outline, building, false);
    EXPECT_EQ(Children<VU::VisualUpgradeFenceBehaviour>(building).size(), 5u);

    // With an empty outline the box is used. Centre (0, 2, 0) and size (5, 4, 10) give corners at
    // x = ±2.5 and z = ±5, with the top at y = 2 + 2 = 4.
    behaviour->SpawnScaffolding(Engine::Bounds(Vector3(0, 2, 0), Vector3(5, 4, 10)), {}, building, false);
    auto scaffolding = Children<VU::VisualUpgradeScaffoldingBehaviour>(building);
    // The box's top: 5 x 10 with 5-long pieces: 1 + 2 + 1 + 2.
    ASSERT_EQ(scaffolding.size(), 6u);
    ExpectNear(scaffolding[0]->Transform()->Position(), Vector3(-2.5F, 4, -5));
    ExpectNear(scaffolding[1]->Transform()->Position(), Vector3(2.5F, 4, -5));
    // The second piece of the 10-long edge, one length of 5 on from its start: z = -5 + 5 = 0.
    // Fence pieces would have been counted from the other end.
    ExpectNear(scaffolding[2]->Transform()->Position(), Vector3(2.5F, 4, 0));
    // Scaffolding is turned a further 270 degrees from the edge's heading, so on an edge along +x
    // it ends up at 360, which is no turn at all.
    EXPECT_LT(OffYaw(scaffolding[0]->Transform(), 0.0F), 0.05F) << "90 + 270";
}

TEST_F(VisualUpgradeTest, AHideDelayRemovesTheElementsWithoutFlaresAndTheBuildingStaysInUpgradeThreeSecondsMore) {
    AddLoadedBehaviour();
    Transform* building = Building();
    Marker(building, "VU_fencing_a", Vector3(0, 0, 0));
    Marker(building, "VU_fencing_b", Vector3(8, 0, 4));
    Marker(building, "VU_crane", Vector3(1, 0, 1));
    manager->SpawnVisualUpgradeElements(building, 2.0F);
    EXPECT_EQ(behaviour->SpawnedElements(building).size(), 9u) << "6 fence pieces, dust, workers, a crane";
    // At 2.5 s the 2 s delay is over and the pieces are leaving, yet the registry entry remains.
    RunFor(2.5);
    EXPECT_TRUE(behaviour->BuildingInVisualUpgrade(building));
    // A request inside this window is dropped, not queued. If it were kept, new fence pieces would
    // show up in the checks below.
    manager->SpawnVisualUpgradeElements(building, -1.0F);
    RunFor(2.0);
    EXPECT_TRUE(Children<VU::VisualUpgradeFlareBehaviour>(building).empty());
    EXPECT_TRUE(Children<VU::VisualUpgradeFenceBehaviour>(building).empty()) << "the pieces sank back to the pool";
    EXPECT_TRUE(Children<VU::VisualUpgradeWorkerBehaviour>(building).empty());
    // 5.5 s have passed, which is beyond the 2 s delay plus the 3 s window.
    RunFor(1.0);
    EXPECT_FALSE(behaviour->BuildingInVisualUpgrade(building));
    EXPECT_TRUE(Children<VU::VisualUpgradeFenceBehaviour>(building).empty()) << "the spawn in the window was ignored";
    // Dust stays under the building longer than the fence pieces, so it is checked last.
    RunFor(3.0);
    EXPECT_TRUE(Children<VU::VisualUpgradeDustBehaviour>(building).empty()) << "the dust settled";
}

TEST_F(VisualUpgradeTest, AForcedDespawnEndsAtOnceAndLightsTheClaimFlares) {
    AddLoadedBehaviour();
    Transform* building = Building();
    Marker(building, "VU_fencing_a", Vector3(0, 0, 0));
    Marker(building, "VU_fencing_b", Vector3(8, 0, 4));
    manager->SpawnVisualUpgradeElements(building, -1.0F);
    manager->DespawnVisualUpgradeElements(building, true);
    // No time passes between the despawn and these checks: forcing skips both the sinking of the
    // pieces and the three-second window.
    EXPECT_FALSE(behaviour->BuildingInVisualUpgrade(building));
    EXPECT_TRUE(Children<VU::VisualUpgradeFenceBehaviour>(building).empty());
    // No "VU_flare" markers and no volumes: no claim area, no flares.
    EXPECT_TRUE(Children<VU::VisualUpgradeFlareBehaviour>(building).empty());
    manager->SpawnVisualUpgradeElements(building, -1.0F);
    EXPECT_TRUE(behaviour->BuildingInVisualUpgrade(building)) << "a new spawn works at once";
}

TEST_F(VisualUpgradeTest, ClaimFlaresFillAGridCentredOnTheClaimArea) {
    AddLoadedBehaviour();
    // Not in visual upgrade: a despawn still lights the flares.
    Transform* building = Building();
    Marker(building, "VU_flare_a", Vector3(0, 2, 0));
    Marker(building, "VU_flare_b", Vector3(50, 2, 10));
    manager->DespawnVisualUpgradeElements(building, false);
    auto flares = Children<VU::VisualUpgradeFlareBehaviour>(building);
    ASSERT_EQ(flares.size(), 2u);
    // The area is 50 x 10 with its centre at (25, 2, 5). The two flares stand 20 apart around x =
    // 25, at 15 and 35, and the depth of 10 gives a single row at z = 5.
    ExpectNear(flares[0]->Transform()->Position(), Vector3(15, 2, 5));
    ExpectNear(flares[1]->Transform()->Position(), Vector3(35, 2, 5));

    // A zero box: one flare at its centre.
    Transform* point = Building("Point");
    point->SetPosition(Vector3(7, 0, 3));
    // A zero-size volume puts the claim area at the building's position without giving it any
    // extent for a grid.
    point->SceneObject()->AddComponent<Engine::BoxCollider>()->SetSize(Vector3::zero);
    manager->SpawnClaimUpgradeEffect(point);
    flares = Children<VU::VisualUpgradeFlareBehaviour>(point);
    ASSERT_EQ(flares.size(), 1u);
    ExpectNear(flares[0]->Transform()->Position(), Vector3(7, 0, 3));
}

TEST_F(VisualUpgradeTest, AFlareFacesTheMainCamerasHeadingWhenItLightsUpAndReturnsAfterwards) {
    AddLoadedBehaviour();
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->AddComponent<Engine::Camera>();
    // The tag is what makes this the main camera; the object's name plays no part.
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    cameraObject->Transform()->SetRotation(Engine::Quaternion::Euler(30, 10, 0));
    Transform* building = Building();
    building->SceneObject()->AddComponent<Engine::BoxCollider>()->SetSize(Vector3::zero);
    manager->SpawnClaimUpgradeEffect(building);
    auto flares = Children<VU::VisualUpgradeFlareBehaviour>(building);
    ASSERT_EQ(flares.size(), 1u);
    EXPECT_FALSE(flares[0]->FlareEffect->ActiveSelf());
    // The camera turns after the flare was spawned but before it lights up. A heading read at
    // spawn would give 10 degrees and fail below.
    cameraObject->Transform()->SetRotation(Engine::Quaternion::Euler(30, -45, 0));
    RunFor(0.6);
    EXPECT_TRUE(flares[0]->FlareEffect->ActiveSelf());
    // Only the heading is taken over. If the flare also copied the camera's pitch of 30 degrees,
    // the angle would be far above the limit.
    EXPECT_LT(OffYaw(flares[0]->Transform(), 315.0F), 0.05F);
    RunFor(3.0);
    EXPECT_TRUE(Children<VU::VisualUpgradeFlareBehaviour>(building).empty());
}

TEST_F(VisualUpgradeTest, WorkersAloneOrMarkersAloneStillSpawnTheirElements) {
    AddLoadedBehaviour();
    Transform* workersOnly = Building("Workers");
    Marker(workersOnly, "VU_worker_a", Vector3(0, 0, 0));
    // The markers span 20 x 20, which gives the 400 square units behind the burst counts and puts
    // the element at (10, 0, 10).
    Marker(workersOnly, "VU_worker_b", Vector3(20, 0, 20));
    manager->SpawnVisualUpgradeElements(workersOnly, -1.0F);
    EXPECT_TRUE(Children<VU::VisualUpgradeFenceBehaviour>(workersOnly).empty());
    // Dust goes with the fencing area, so a building that has only a worker area gets none.
    EXPECT_TRUE(Children<VU::VisualUpgradeDustBehaviour>(workersOnly).empty());
    auto workers = Children<VU::VisualUpgradeWorkerBehaviour>(workersOnly);
    ASSERT_EQ(workers.size(), 1u);
    ExpectNear(workers[0]->Transform()->Position(), Vector3(10, 0, 10));
    // 400 square units: 3 to 4 steady workers, 0 to 1 fast ones four times.
    const auto& bursts = workers[0]->Workers->Bursts();
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_EQ(bursts[0].minCount, 3);
    EXPECT_EQ(bursts[0].maxCount, 4);
    EXPECT_EQ(bursts[1].minCount, 0);
    EXPECT_EQ(bursts[1].maxCount, 1);
    EXPECT_EQ(bursts[1].cycleCount, 4);
    EXPECT_FLOAT_EQ(bursts[1].repeatInterval, 0.5F);

    Transform* markersOnly = Building("Markers");
    // The crane keeps the yaw of its marker as its base rotation, so the marker is turned by a
    // value that cannot be mistaken for a default.
    Marker(markersOnly, "VU_crane", Vector3(3, 0, 0))->SetRotation(Engine::Quaternion::Euler(0, 30, 0));
    Marker(markersOnly, "VU_pedestal", Vector3(3, 0, 0));
    Marker(markersOnly, "VU_scaffoldCorner_1", Vector3(0, 0, 0));
    Marker(markersOnly, "VU_scaffoldCorner_2", Vector3(5, 0, 5));
    manager->SpawnVisualUpgradeElements(markersOnly, -1.0F);
    auto cranes = Children<VU::VisualUpgradeCraneBehaviour>(markersOnly);
    ASSERT_EQ(cranes.size(), 1u);
    EXPECT_NEAR(cranes[0]->BaseYRotation(), 30.0F, 0.01F);
    EXPECT_EQ(Children<VU::VisualUpgradeCranePedestalBehaviour>(markersOnly).size(), 1u);
    EXPECT_EQ(Children<VU::VisualUpgradeScaffoldCornerBehaviour>(markersOnly).size(), 2u);
    EXPECT_TRUE(Children<VU::VisualUpgradeWorkerBehaviour>(markersOnly).empty());
    // One crane, one pedestal and two corners. Each of these markers yields its own element,
    // unlike the fencing and worker markers, which describe an area together.
    EXPECT_EQ(behaviour->SpawnedElements(markersOnly).size(), 4u);
}

TEST_F(VisualUpgradeTest, TheCityBurstRisesAndRetractsWithoutARegistryEntry) {
    AddLoadedBehaviour();
    Transform* parent = Building("City");
    manager->SpawnCityVisualUpgradeElements(parent, Vector3(0, 0, 0), Vector3(8, 6, 8));
    // Without an entry there is nothing to despawn later, so the pieces have to go back to the
    // pool by themselves.
    EXPECT_FALSE(behaviour->BuildingInVisualUpgrade(parent));
    const auto fence = Children<VU::VisualUpgradeFenceBehaviour>(parent);
    // Each side of the 8 x 8 footprint holds two 4-long pieces: 4 x 2 = 8.
    ASSERT_EQ(fence.size(), 8u);
    // The flag makes a piece retract once it has risen. The delay of zero below makes all of them
    // move together.
    EXPECT_TRUE(fence[0]->HideOnShow());
    EXPECT_FLOAT_EQ(fence[0]->UsedRandomDelay(), 0.0F);
    // The scaffolding box: (8 - 3.8) wide, at the building's top.
    const auto scaffolding = Children<VU::VisualUpgradeScaffoldingBehaviour>(parent);
    ASSERT_EQ(scaffolding.size(), 0u) << "4.2 is shorter than one 5-long piece";
    RunFor(1.5);
    EXPECT_TRUE(Children<VU::VisualUpgradeFenceBehaviour>(parent).empty()) << "risen, retracted and returned";
}

TEST_F(VisualUpgradeTest, InstantDustTakesItsSizeFromTheFootprintArea) {
    AddLoadedBehaviour();
    struct Case {
        float width;
        float depth;
        VU::VisualUpgradeInstantDustBehaviour* expected;
    };
    // The areas are 299, 300, 897 and 900, so both limits are tried from just below and exactly on
    // them. An area equal to a limit already gets the larger puff.
    for (const Case& c : {Case{10, 29.9F, behaviour->SmallInstantDust()}, Case{10, 30, behaviour->MediumInstantDust()},
                          Case{30, 29.9F, behaviour->MediumInstantDust()}, Case{30, 30, behaviour->LargeInstantDust()}}) {
        SCOPED_TRACE(c.width * c.depth);
        // Each case gets a parent of its own, so puffs of earlier cases do not add to the count.
        Transform* parent = Building("Puff");
        manager->SpawnInstantDustEffect(parent, Vector3(1, 2, 3), Vector3(c.width, 5, c.depth));
        const auto dust = Children<VU::VisualUpgradeInstantDustBehaviour>(parent);
        ASSERT_EQ(dust.size(), 1u);
        // Pooled instances are told apart by the template they came from, not by their looks or
        // names.
        EXPECT_EQ(TemplateIdOf(dust[0]), c.expected->InstanceId());
        EXPECT_TRUE(dust[0]->DustEffect->IsPlaying());
        ExpectNear(dust[0]->Transform()->Position(), Vector3(1, 2, 3));
    }
}

TEST_F(VisualUpgradeTest, TimedDustWaitsForItsDelayAndHidesAfterItsDuration) {
    AddLoadedBehaviour();
    Transform* parent = Building("Part");
    // The last two arguments are the duration, 1 s, and then the delay, 0.5 s. Swapped, the dust
    // would not be playing yet at 0.7 s.
    manager->SpawnTimedDustEffect(Vector3(0, 3, 0), Vector3(10, 2, 5), parent, 1.0F, 0.5F);
    auto dust = Children<VU::VisualUpgradeDustBehaviour>(parent);
    ASSERT_EQ(dust.size(), 1u);
    EXPECT_FALSE(dust[0]->DustEffect->IsPlaying()) << "set up after its delay";
    RunFor(0.7);
    EXPECT_TRUE(dust[0]->DustEffect->IsPlaying());
    // The emitter covers the footprint only: the height of 2 is flattened to 0.
    ExpectNear(dust[0]->DustEffect->Shape().scale, Vector3(10, 0, 5));
    EXPECT_FLOAT_EQ(dust[0]->DustEffect->Emission().rateOverTime.constantMax, 1.0F);
    // The clock is now at 1.7 s, past the 0.5 s delay plus the 1 s duration.
    RunFor(1.0);
    EXPECT_FALSE(dust[0]->DustEffect->IsEmitting()) << "hidden after its duration";
    // Emission has stopped, but the element stays under its parent while the last particles fade,
    // and only then returns to the pool.
    EXPECT_EQ(Children<VU::VisualUpgradeDustBehaviour>(parent).size(), 1u);
    RunFor(3.2);
    EXPECT_TRUE(Children<VU::VisualUpgradeDustBehaviour>(parent).empty());
}

TEST_F(VisualUpgradeTest, ALoadThatNeverSucceedsKeepsRequestsQueuedAndTheCheckRunning) {
    AddBehaviour(false);
    loader->SetMissing("VU/MissingFlare");
    Transform* building = Building();
    manager->SpawnVisualUpgradeElements(building, -1.0F);
    // Well past the 12 s by which a complete load has replayed its queue.
    RunFor(15.0);
    // The same 11 handles exist as after a good load, so their number says nothing about
    // readiness. HandlesLoaded has to be asked.
    EXPECT_EQ(behaviour->HandleCount(), 11u);
    EXPECT_FALSE(behaviour->HandlesLoaded());
    EXPECT_EQ(manager->QueuedRequests().size(), 1u);
    EXPECT_FALSE(behaviour->BuildingInVisualUpgrade(building));
}

TEST_F(VisualUpgradeTest, TheManagerReadsTheBehavioursDefaultsAndKeepsCinematicsBlocked) {
    AddBehaviour();
    Step();
    // Changed after the behaviour has started, so the manager must read the value on every call
    // and not keep a copy.
    behaviour->BuildingDefaultAnimation.AnimationData.HideTime = 7.0F;
    EXPECT_FLOAT_EQ(manager->BuildingDefaultAnimation().HideTime, 7.0F);
    EXPECT_FLOAT_EQ(manager->LocationDefaultAnimation().HideTime, 2.0F);
    EXPECT_FLOAT_EQ(manager->DustAddedArea(), 2.0F);
    // Addresses are compared: both must hand out the same pool object, otherwise elements could be
    // taken from one pool and returned to another.
    EXPECT_EQ(&manager->Pool(), &presentation->Pool()->GetSceneObjectPool());
    EXPECT_FALSE(manager->CinematicsBlocked);
    manager->CinematicsBlocked = true;
    // Runs beyond the template load and the queue check, neither of which may reset the flag.
    RunFor(12.0);
    EXPECT_TRUE(manager->CinematicsBlocked);
}

} // namespace
} // namespace VisualUpgradeTests
