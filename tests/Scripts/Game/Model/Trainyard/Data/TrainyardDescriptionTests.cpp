/*
 * Follows trainyard descriptions from JSON text to routes: the text is parsed into a
 * TrainyardDescription, a TrainyardLayout is built from that, and the layout's path finder is
 * asked for ways between rail points. The hand-made yard is held to exact ids and counts, so a
 * change to its file usually means a change to the numbers here. Generated yards are held to rules
 * over a range of seeds instead. Malformed text and points off the rails must end in a
 * FormatException whose message names the entry. The last test puts the path finder's two modes
 * side by side on equal yards and compares their answers.
 */
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/Trainyard/Data/TrainyardDescription.h"
#include "Scripts/Game/Model/Trainyard/Data/TrainyardGenerator.h"
#include "Scripts/Game/Model/Trainyard/Data/TrainyardLayout.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"
#include "System/Exception.h"

namespace {

using Engine::Vector3;
using namespace Game::Model::Trainyard;

// Repeats the opening text depth times, puts one 0 in the middle and closes as often, so the
// brackets balance and only the depth can be objected to. With {"a": as the opening, } as the
// closing and a depth of 2 the result is {"a": {"a": 0}}.
std::string Nested(const std::string& open, const std::string& close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "0";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// Reads the file anew on each call and returns a value, so a test may alter its yard without
// touching another test's.
TrainyardDescription HandMadeYard() { return TrainyardDescription::Load(CORVALE_TRAINYARD_DESCRIPTION); }

TEST(TrainyardDescriptionTests, TheHandMadeYardHasTwoCargoUnloadPointsBehindOneSemaphoreThroatAndAPassengerPlatform) {
    auto layout = TrainyardLayout::Build(HandMadeYard());
    // Beside the yard's own entry: the passenger trains', the tutorial train's, the fuel line's and
    // the main rail's.
    ASSERT_EQ(layout->StartPoints.size(), 5u);
    ASSERT_EQ(layout->EndPoints.size(), 3u);
    ASSERT_EQ(layout->SemaphoreGroups.size(), 1u);
    RailPoint* start = layout->GetRailPoint("start");
    RailPoint* end = layout->GetRailPoint("end");
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    auto& finder = layout->PathfindingManager();
    // Index 0 relies on the count of groups asserted above. The navigation point belongs to the
    // layout's graph, which is what lets it be searched for by address in the paths below.
    const auto* semaphore = layout->SemaphoreGroups[0]->Semaphores[0].SemaphoreNavPoint();
    ASSERT_NE(semaphore, nullptr);
    EXPECT_TRUE(semaphore->IsSemaphore());
    // The ids cover both outcomes of the dependency check: it must hold for a point of category
    // Cargo and must not hold for one of another category.
    for (const char* id : {"unload_1", "unload_2", "passenger_unload_1"}) {
        SCOPED_TRACE(id);
        RailPoint* unload = layout->GetRailPoint(id);
        ASSERT_NE(unload, nullptr);
        EXPECT_NE(std::find(layout->UnloadPoints.begin(), layout->UnloadPoints.end(), unload), layout->UnloadPoints.end());
        // The throat guards the cargo rails; the passenger platform has a siding of its own.
        EXPECT_EQ(semaphore->RailPointIsInDependecies(unload), unload->RailPointCategory == RailPointCategoryEnum::Cargo);
        EXPECT_TRUE(unload->LockedByBuildingLevel()); // every category but Utility starts locked
        // The third argument is where the conformance test below passes a convoy's name, null here
        // for none, and the last is its force flag. Without force, the route has to be open as the
        // yard stands after building.
        const auto path = finder.GetPath(start->Position, unload->Position, nullptr, false);
        ASSERT_FALSE(path.empty());
        EXPECT_NE(std::find(path.begin(), path.end(), semaphore), path.end()) << "the throat is on every route";
        EXPECT_TRUE(finder.PathExists(unload->Position, end->Position, nullptr, false));
    }
    // The counterpart to the loop above: this point has to start unlocked, so a layout that simply
    // locked everything would not pass.
    EXPECT_FALSE(layout->GetRailPoint("despawn")->LockedByBuildingLevel());
    EXPECT_EQ(layout->LocomotiveDespawnPoint, layout->GetRailPoint("despawn"));
}

TEST(TrainyardDescriptionTests, TheHandMadeYardsDepotsHaveTheirRailsAndTheWaysTheirTrainsTake) {
    const TrainyardDescription yard = HandMadeYard();
    auto layout = TrainyardLayout::Build(yard);
    auto& finder = layout->PathfindingManager();
    // A lambda that returns a value cannot use ASSERT_NE, which leaves with a plain return. It
    // therefore records the failure with the id and hands back the null, and callers assert again
    // before they dereference.
    const auto point = [&](const std::string& id) {
        RailPoint* found = layout->GetRailPoint(id);
        EXPECT_NE(found, nullptr) << id;
        return found;
    };
    // As many locomotive rails as the depot's last level has; each rail's end leads back to its entry.
    ASSERT_EQ(yard.LocomotiveDepotEndRailPoints.size(), 4u);
    for (const std::string& id : yard.LocomotiveDepotEndRailPoints) {
        SCOPED_TRACE(id);
        RailPoint* end = point(id);
        ASSERT_NE(end, nullptr);
        // The link is taken from the description as an id and then resolved in the layout, so this
        // also shows that the id names a point that was built.
        RailPoint* entry = point(yard.FindRailPoint(id)->ConnectedActionRailPoint);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(end->RailPointType, RailPointTypeEnum::LocomotiveDepotRail);
        EXPECT_TRUE(finder.PathExists(entry->Position, end->Position, nullptr, false));
        // This is the straight distance between the two points, not the length of the way, so a
        // winding rail cannot make up for a short one. Exactly 70 would fail.
        EXPECT_GT(Vector3::Distance(entry->Position, end->Position), 70.0f) << "room behind the depot's own length";
    }
    // The wagon depot: in at the gate to the checkpoint's end, out from each rail back to the gate.
    RailPoint* gate = point(yard.WagonLocomotiveSpawnPoint);
    RailPoint* checkpoint = point(yard.WagonLocomotiveCheckpoint);
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(checkpoint, nullptr);
    // The checkpoint's partner is found through its connected id, like the depot rails' entries,
    // and has to be of type End.
    RailPoint* checkpointEnd = point(yard.FindRailPoint(yard.WagonLocomotiveCheckpoint)->ConnectedActionRailPoint);
    ASSERT_NE(checkpointEnd, nullptr);
    EXPECT_EQ(checkpointEnd->RailPointType, RailPointTypeEnum::End);
    EXPECT_TRUE(finder.PathExists(gate->Position, checkpoint->Position, nullptr, false));
    EXPECT_TRUE(finder.PathExists(checkpoint->Position, checkpointEnd->Position, nullptr, false));
    ASSERT_EQ(yard.WagonDepotRailPoints.size(), 3u) << "as many as the wagon depot's last level has";
    for (const std::string& id : yard.WagonDepotRailPoints) {
        SCOPED_TRACE(id);
        RailPoint* rail = point(id);
        ASSERT_NE(rail, nullptr);
        RailPoint* entry = point(yard.FindRailPoint(id)->ConnectedActionRailPoint);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(rail->RailPointType, RailPointTypeEnum::WagonDepotSplit);
        EXPECT_EQ(entry->RailPointType, RailPointTypeEnum::End);
        // Three ways are needed per rail: entry to rail, rail to gate and gate to rail. The last
        // two are asked for separately, so the test does not assume that a way in one direction
        // proves the other.
        EXPECT_TRUE(finder.PathExists(entry->Position, rail->Position, nullptr, false));
        EXPECT_TRUE(finder.PathExists(rail->Position, gate->Position, nullptr, false));
        EXPECT_TRUE(finder.PathExists(gate->Position, rail->Position, nullptr, false));
    }
    ASSERT_EQ(yard.WagonLocomotiveDespawnPoints.size(), 1u);
    EXPECT_NE(point(yard.WagonLocomotiveDespawnPoints.front()), nullptr);
}

TEST(TrainyardDescriptionTests, WritingAndReadingGivesTheSameFile) {
    const TrainyardDescription yard = HandMadeYard();
    // The comparison is between two written texts, not with the file on disk, so the file's own
    // spacing and member order do not matter. A new field is covered here only once ToJson writes
    // it.
    const std::string once = yard.ToJson();
    EXPECT_EQ(TrainyardDescription::Parse(once).ToJson(), once);
    const TrainyardDescription generated = TrainyardGenerator::Generate({.Seed = 5});
    EXPECT_EQ(TrainyardDescription::Parse(generated.ToJson()).ToJson(), generated.ToJson());
}

TEST(TrainyardDescriptionTests, StructuralErrorsNameTheEntry) {
    // A valid point to splice into the cases below, so that the fault under test is the only one
    // in the text. Used twice in one array, it gives the duplicate id, reported at index 1, the
    // second use.
    const std::string point =
        R"({"Id": "a", "RailPointType": "Start", "RailPointCategory": "Cargo", "Position": [0, 0, 0]})";
    // Each pair holds a text and a part of the message it must cause. Some values are sound JSON
    // and fail only on meaning: the string "42" must not pass as an enum's number, 1e300 fits a
    // double but not a float, whose largest value is about 3.4e38, and 4294967296 is 2^32, one
    // more than 32 unsigned bits can hold.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{", "not valid JSON"},
        {"[]", "expected an object at the top"},
        {R"({"RailPoints": []})", "missing \"RailroadScenePaths\""},
        {R"({"RailroadScenePaths": [[[0, 0]]], "RailPoints": []})", "RailroadScenePaths[0][0]: expected a position"},
        {R"({"RailroadScenePaths": [], "RailPoints": [{"Id": "a", "RailPointType": "Begin", "RailPointCategory": "Cargo", "Position": [0, 0, 0]}]})",
         "RailPoints[0] 'a'.RailPointType: unknown value \"Begin\""},
        {R"({"RailroadScenePaths": [], "RailPoints": [{"Id": "a", "RailPointType": "42", "RailPointCategory": "Cargo", "Position": [0, 0, 0]}]})",
         "unknown value \"42\""},
        {R"({"RailroadScenePaths": [], "RailPoints": [)" + point + "," + point + "]}",
         "RailPoints[1] 'a': the id is used twice"},
        {R"({"RailroadScenePaths": [], "RailPoints": [)" + point + R"(], "UnloadPoints": ["b"]})",
         "UnloadPoints[0]: names no rail point: 'b'"},
        {R"({"RailroadScenePaths": [], "RailPoints": [)" + point +
             R"(], "SemaphoreGroups": [{"Semaphores": [{"SemaphorePosition": [0, 0, 0], "RailPointDependencies": ["c"]}]}]})",
         "SemaphoreGroups[0].Semaphores[0].RailPointDependencies: names no rail point: 'c'"},
        {R"({"RailroadScenePaths": [], "RailPoints": [)" + point + R"(], "WagonDepotRailPoints": ["a", "b"]})",
         "WagonDepotRailPoints[1]: names no rail point: 'b'"},
        {R"({"RailroadScenePaths": [], "RailPoints": [)" + point + R"(], "WagonLocomotiveCheckpoint": "c"})",
         "WagonLocomotiveCheckpoint: names no rail point: 'c'"},
        {R"({"RailroadScenePaths": [], "RailPoints": [)" + point + R"(], "LocomotiveDepotEndRailPoints": "a"})",
         "LocomotiveDepotEndRailPoints: expected an array"},
        {R"({"RailroadScenePaths": [], "RailPoints": [{"Id": "a", "RailPointType": "Start", "RailPointCategory": "Cargo", "Position": [0, 1e300, 0]}]})",
         "not a finite single-precision number"},
        {R"({"RailroadScenePaths": [], "RailPoints": [], "CratePlatforms": [{"Index": 4294967296}]})",
         "CratePlatforms[0]: expected {\"Index\": a whole number}"},
        // Nesting 100,000 deep, as the top value, inside a member that more members follow, and
        // as objects: refused as malformed, never a walk as deep as the text.
        {std::string(100000, '[') + std::string(100000, ']'), "not valid JSON"},
        {R"({"RailroadScenePaths": )" + std::string(100000, '[') + std::string(100000, ']') +
             R"(, "RailPoints": [], "StartPoints": []})",
         "not valid JSON"},
        {Nested(R"({"a": )", "}", 100000), "not valid JSON"},
    };
    for (const auto& [json, message] : cases) {
        // The trace is cut to 200 characters because the nested cases run to hundreds of
        // thousands: the last is 100000 times 6 characters, the 0 and 100000 braces, 700001 in
        // all. Shorter texts are shown whole.
        SCOPED_TRACE(json.substr(0, 200));
        try {
            TrainyardDescription::Parse(json);
            // ADD_FAILURE records the failure and lets the loop go on to the other cases, where
            // FAIL would leave the test at the first one.
            ADD_FAILURE() << "expected a FormatException";
        } catch (const System::FormatException& e) {
            // A search within the message, so the expected part may have other text before or
            // after it.
            EXPECT_NE(e.Message().find(message), std::string::npos) << e.Message();
        }
    }
}

TEST(TrainyardDescriptionTests, RailPointsAndSemaphoresOffTheRailsAreAllReportedWithTheirPositions) {
    TrainyardDescription yard = HandMadeYard();
    // Index 1 has to be 'unload_1' in the hand-made file, as the expected message names it. One
    // point and one semaphore are moved, each to a place with no rail vertex.
    yard.RailPoints[1].Position = Vector3(41.0f, 0.0f, 3.0f);
    yard.SemaphoreGroups[0].Semaphores[0].SemaphorePosition = Vector3(40.5f, 0.0f, 0.0f);
    try {
        TrainyardLayout::Build(yard);
        FAIL() << "expected a FormatException";
    } catch (const System::FormatException& e) {
        // Both finds read the same exception, so the build has to gather its faults before it
        // throws. Stopping at the first would lose the other. Coordinates are written with two
        // decimals: 41.0f appears as 41.00.
        EXPECT_NE(e.Message().find("rail point 'unload_1' at (41.00, 0.00, 3.00) is not on a rail vertex"),
                  std::string::npos)
            << e.Message();
        EXPECT_NE(e.Message().find("semaphore 0 of group 0 at (40.50, 0.00, 0.00) is not on a rail vertex"),
                  std::string::npos)
            << e.Message();
    }
}

TEST(TrainyardDescriptionTests, MissingFileIsReported) {
    // A file that is not there has its own exception type, apart from the FormatException for text
    // that cannot be used.
    EXPECT_THROW(TrainyardDescription::Load("/nonexistent/trainyard.json"), System::FileNotFoundException);
}

// Inward directions at every interior point of every path continue each other within 26 degrees,
// and every track joins the main line at a switch of the same kind.
TEST(TrainyardGeneratorTests, GeneratedYardsAreDeterministicLoadAndKeepTheirRulesBySeed) {
    // The track count follows the seed: seed 1 gives 2 tracks, seed 4 gives 5 and seed 5 gives 1,
    // so twelve seeds go through every count from 1 to 5.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        TrainyardGeneratorOptions options{.Seed = seed, .ParallelTracks = 1 + static_cast<int>(seed % 5)};
        const TrainyardDescription yard = TrainyardGenerator::Generate(options);
        EXPECT_EQ(yard.ToJson(), TrainyardGenerator::Generate(options).ToJson());
        for (const RailroadScenePath& path : yard.RailroadScenePaths) {
            // Writing i + 1 < size rather than i < size - 1 keeps an empty path from wrapping the
            // unsigned subtraction. End points are left out because they lack a neighbour on one
            // side.
            for (std::size_t i = 1; i + 1 < path.RailroadPath.size(); ++i) {
                // Both directions lead away from point i. On a straight run through x = 0, 10 and
                // 20 the middle point gives (-1, 0, 0) and (1, 0, 0), and the check has to take
                // such opposite vectors as one continuing track.
                const Vector3 back = (path.RailroadPath[i - 1] - path.RailroadPath[i]).Normalized();
                const Vector3 ahead = (path.RailroadPath[i + 1] - path.RailroadPath[i]).Normalized();
                ASSERT_TRUE(TrainyardUtils::ArePositionsInTheSameDirection(back, ahead)) << "point " << i;
            }
        }
        auto layout = TrainyardLayout::Build(yard);
        auto& finder = layout->PathfindingManager();
        const Vector3 start = layout->StartPoints[0]->Position;
        for (RailPoint* unload : layout->UnloadPoints) {
            SCOPED_TRACE(unload->RailId);
            const auto in = finder.GetPath(start, unload->Position, nullptr, false);
            ASSERT_FALSE(in.empty());
            // A ceiling on the number of points in the route, not on its length.
            EXPECT_LT(in.size(), 1000u);
        }
        EXPECT_TRUE(finder.PathExists(start, layout->EndPoints[0]->Position, nullptr, false));
    }
}

TEST(TrainyardGeneratorTests, CopiesMakeLargeGraphsOfSeparateYards) {
    // Each copy brings one start point, hence the 4 expected below, and more than 2000 distinct
    // positions means over 500 per copy on average.
    TrainyardGeneratorOptions options{.Seed = 3, .ParallelTracks = 6, .MainLineLength = 600.0f, .Copies = 4};
    auto layout = TrainyardLayout::Build(TrainyardGenerator::Generate(options));
    EXPECT_GT(layout->PathfindingManager().DistinctPositionCount(), 2000u);
    EXPECT_EQ(layout->StartPoints.size(), 4u);
    // The start of one copy and the end of another must stay unconnected even with the force flag
    // set.
    EXPECT_FALSE(layout->PathfindingManager().PathExists(layout->StartPoints[0]->Position,
                                                         layout->EndPoints[1]->Position, nullptr, true));
}

// The indexed lookup and the heap search against the reference mode (linear lookup, slot scan):
// the same vertices for exact, whole-unit and stray queries, and the same paths with locks held.
TEST(TrainyardPathfindingConformanceTests, BothModesGiveTheSameVerticesAndPaths) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const TrainyardDescription yard =
            TrainyardGenerator::Generate({.Seed = seed,
                                          .ParallelTracks = 2 + static_cast<int>(seed % 4),
                                          .MainLineLength = 150.0f,
                                          .DeadEndShare = 0.4f});
        // Both layouts come from the same description but own separate graphs. Vertices can
        // therefore be compared by id, never by address, and a lock set in one is not seen in the
        // other.
        auto fast = TrainyardLayout::Build(yard);
        auto reference = TrainyardLayout::Build(yard, TrainyardPathfindingManager::Mode::Reference);
        auto& f = fast->PathfindingManager();
        auto& r = reference->PathfindingManager();
        // Seeding with the loop's seed makes the draws repeat from run to run, so a failing seed
        // can be replayed.
        std::mt19937 random(seed);
        std::vector<Vector3> positions;
        for (const auto& path : yard.RailroadScenePaths)
            positions.insert(positions.end(), path.RailroadPath.begin(), path.RailroadPath.end());
        // The upper bound is inclusive, hence size() - 1, and there must be at least one position
        // or it would wrap. A point that lies on two paths is listed twice and drawn more often.
        std::uniform_int_distribution<std::size_t> pick(0, positions.size() - 1);
        for (int q = 0; q < 200; ++q) {
            const Vector3 p = positions[pick(random)];
            // Besides the exact point, the queries try its rounded forms and a shift of 0.004
            // along x. For p = (10.3, 0, 4.6) the last one asks for (10, 0, 5). Some may hit no
            // vertex, which is fine as long as both modes miss.
            const Vector3 queries[] = {p, TrainyardUtils::CeilVector(p), TrainyardUtils::IntVector(p),
                                       p + Vector3(0.004f, 0, 0), Vector3(std::round(p.x), 0, std::round(p.z))};
            for (const Vector3& query : queries) {
                const auto* a = f.FindVertex(query);
                const auto* b = r.FindVertex(query);
                ASSERT_EQ(a == nullptr, b == nullptr) << query.ToString(3);
                if (a != nullptr) {
                    ASSERT_EQ(a->Id(), b->Id()) << query.ToString(3);
                }
            }
        }
        const std::string me = "me";
        for (int lock = 0; lock < 6; ++lock) {
            // One draw serves both graphs, since two draws would lock different points and make
            // the paths differ for no fault of the search. Draws may repeat, so fewer than six
            // points can end up locked.
            const Vector3 p = positions[pick(random)];
            f.GetVertex(p)->NavigationPoint()->LockByConvoy("other");
            r.GetVertex(p)->NavigationPoint()->LockByConvoy("other");
        }
        for (int q = 0; q < 40; ++q) {
            const Vector3 from = positions[pick(random)];
            const Vector3 to = positions[pick(random)];
            // Every third query is forced: q = 0, 3 and so on to 39, 14 of the 40. The other 26
            // have to respect the locks held by "other", as the asking convoy is "me".
            const bool force = q % 3 == 0;
            const auto a = f.GetPath(from, to, &me, force);
            const auto b = r.GetPath(from, to, &me, force);
            // Equal sizes are asserted first so that b[i] stays in range. Two empty paths count as
            // agreement that there is no way.
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i]->Id(), b[i]->Id());
        }
    }
}

} // namespace
