/*
 * Checks how rail markers written as JSON are baked into scene paths, and how a single marker
 * answers lookups at its ends. The bake tests assemble JSON text with small string helpers, hand
 * it to the baker and compare the positions that come out. One test carries a baked description
 * through a file and the layout loader, then compares that graph with one built directly from the
 * same paths. The marker tests use no JSON: they fill a marker by hand and initialise it before
 * looking up its ends.
 */
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Game/Model/Trainyard/Data/TrainyardLayout.h"
#include "Scripts/Game/Model/Trainyard/RailroadSceneMarkers/RailPathBake.h"
#include "Scripts/Game/Model/Trainyard/RailroadSceneMarkers/RailroadSceneMarker.h"
#include "System/Exception.h"
#include "TestSupport/TemporaryFolder.h"

namespace {

using Engine::Vector3;
using namespace Game::Model::Trainyard;

// A straight marker: three trajectory points 0, 5 and 10 along its own x, placed and turned (about y).
std::string Straight(const std::string& name, float x, float z, float yawDegrees) {
    return R"({"Name": ")" + name + R"(", "Type": "STRAIGHT", "Position": [)" + std::to_string(x) + ", 0, " +
           std::to_string(z) + R"(], "Rotation": [0, )" + std::to_string(yawDegrees) +
           R"(, 0], "Trajectory": [[0, 0, 0], [5, 0, 0], [10, 0, 0]]})";
}

// startRails is pasted between the brackets as it is, so the caller supplies the quotes, and an
// empty string gives an empty list. An empty trainyard leaves the key out altogether.
std::string Markers(const std::vector<std::string>& markers, const std::string& startRails,
                    const std::string& trainyard = "") {
    std::string json = R"({"Markers": [)";
    for (std::size_t i = 0; i < markers.size(); ++i) json += (i ? ", " : "") + markers[i];
    json += R"(], "StartRails": [)" + startRails + "]";
    if (!trainyard.empty()) json += R"(, "Trainyard": )" + trainyard;
    return json + "}";
}

// Reduces the description to plain nested vectors, so that whole sets of paths can be compared in
// one assertion.
std::vector<std::vector<Vector3>> Paths(const TrainyardDescription& description) {
    std::vector<std::vector<Vector3>> paths;
    for (const auto& path : description.RailroadScenePaths) paths.push_back(path.RailroadPath);
    return paths;
}

// Yaw in the engine turns +x towards -z; these helpers keep to the x axis and small angles.
TEST(RailPathBakeTests, ALineOfSegmentsGivesTheRunFromEachEndOfTheStart) {
    const auto baked = RailPathBake::Bake(
        Markers({Straight("S", 0, 0, 0), Straight("A", 10.5f, 0, 0), Straight("B", 20.5f, 0, 0)}, R"("S")"));
    // S ends at x = 10 and A begins at 10.5, close enough to connect. The run keeps the 10 and
    // drops the 10.5, then goes on with 15.5. B begins exactly on A's end at 20.5, which appears
    // once. Nothing lies beyond x = 0, so the opposite run is S alone, reversed.
    const std::vector<std::vector<Vector3>> expected = {
        {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {15.5f, 0, 0}, {20.5f, 0, 0}, {25.5f, 0, 0}, {30.5f, 0, 0}},
        {{10, 0, 0}, {5, 0, 0}, {0, 0, 0}},
    };
    EXPECT_EQ(Paths(baked), expected);
}

TEST(RailPathBakeTests, SegmentsMeetingAtThirtyDegreesDoNotConnect) {
    // Five points are the three of S plus two of A, whose first point merges into the end of S.
    const auto straight = RailPathBake::Bake(Markers({Straight("S", 0, 0, 0), Straight("A", 10.5f, 0, 20)}, R"("S")"));
    EXPECT_EQ(Paths(straight)[0].size(), 5u) << "20 degrees still continue each other";
    const auto bent = RailPathBake::Bake(Markers({Straight("S", 0, 0, 0), Straight("A", 10.5f, 0, 30)}, R"("S")"));
    EXPECT_TRUE(Paths(bent).empty()) << "a start without connections yields no path";
}

TEST(RailPathBakeTests, AClosedLoopStopsWhereItMeetsItself) {
    std::vector<std::string> markers;
    const int count = 24;
    // Each marker is a chord of length 10 on a circle, so the radius is 10 / (2 sin 7.5°), about
    // 38.3.
    const double radius = 10.0 / (2.0 * std::sin(3.14159265358979 / count));
    for (int i = 0; i < count; ++i) {
        const double angle = 2.0 * 3.14159265358979 * i / count;
        // A chord points halfway between the tangents at its ends, hence the extra half step:
        // marker 0 is turned by -7.5 degrees, marker 1 by -22.5. The sign is negative because the
        // circle curves towards +z. Neighbours differ by 15 degrees, less than the 20 that still
        // connect.
        const float yaw = static_cast<float>(-360.0 * i / count - 180.0 / count);
        markers.push_back(Straight("L" + std::to_string(i), static_cast<float>(radius * std::sin(angle)),
                                   static_cast<float>(radius - radius * std::cos(angle)), yaw));
    }
    const auto baked = RailPathBake::Bake(Markers(markers, R"("L0")"));
    ASSERT_EQ(baked.RailroadScenePaths.size(), 2u);
    // A full round of 24 markers, each adding two points to the first, would give 49. The bound of
    // 40 demands nearly the whole loop in both directions without fixing the exact stopping point.
    for (const auto& path : Paths(baked)) EXPECT_GT(path.size(), 40u);
}

TEST(RailPathBakeTests, WithoutStartRailsNothingIsBaked) {
    // These two markers do connect, so the empty result comes from the missing start rails alone.
    const auto baked = RailPathBake::Bake(Markers({Straight("S", 0, 0, 0), Straight("A", 10.5f, 0, 0)}, ""));
    EXPECT_TRUE(baked.RailroadScenePaths.empty());
}

TEST(RailPathBakeTests, PathsOfTwoPositionsAreDropped) {
    const std::string shortMarker = R"({"Name": "S", "Type": "STRAIGHT", "Trajectory": [[0, 0, 0], [10, 0, 0]]})";
    const auto baked = RailPathBake::Bake(Markers({shortMarker}, R"("S")"));
    EXPECT_TRUE(baked.RailroadScenePaths.empty());
    // T is skipped, and A still reaches B across the gap from 10 to 10.5, giving one run from each
    // end of A.
    const auto noTrajectory = RailPathBake::Bake(
        Markers({Straight("A", 0, 0, 0), R"({"Name": "T", "Type": "TURN"})", Straight("B", 10.5f, 0, 0)}, R"("A")"));
    EXPECT_EQ(noTrajectory.RailroadScenePaths.size(), 2u) << "a marker without a trajectory is left out";
    // T above shows that a missing trajectory is accepted, so it is the unknown type name that
    // throws, even with no start rails listed.
    EXPECT_THROW(RailPathBake::Bake(Markers({R"({"Name": "S", "Type": "CURVE"})"}, "")), System::FormatException);
}

TEST(RailPathBakeTests, NumbersBeyondTheirTypeAndDeepNestingAreFormatErrors) {
    const std::string start = R"("S")";
    struct Case {
        const char* name;
        std::string json;
        const char* says;
    };
    // 1e400 is too large for a double and fails while the text is parsed. 1e300 and -1e39 fit a
    // double but not a float, so they fail later, at a point where the message can name the marker
    // and field. The run of brackets must end in the same error instead of exhausting the stack.
    const Case cases[] = {
        {"beyond a double in a trajectory",
         Markers({R"({"Name": "S", "Type": "STRAIGHT", "Trajectory": [[0, 0, 0], [1e400, 0, 0], [10, 0, 0]]})"},
                 start),
         "not valid JSON"},
        {"beyond a float in a trajectory",
         Markers({R"({"Name": "S", "Type": "STRAIGHT", "Trajectory": [[0, 0, 0], [1e300, 0, 0], [10, 0, 0]]})"},
                 start),
         "Markers[0] 'S'.Trajectory[1]"},
        {"beyond a float in a position", Markers({R"({"Name": "S", "Type": "STRAIGHT", "Position": [0, -1e39, 0]})"}, start),
         "Markers[0] 'S'.Position"},
        {"nested deeper than any reader takes", std::string(100000, '['), "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Failures are recorded without leaving the loop, so one bad case does not hide the rest.
        try {
            RailPathBake::Bake(c.json);
            ADD_FAILURE() << "baked";
        } catch (const System::FormatException& e) {
            EXPECT_NE(e.Message().find(c.says), std::string::npos) << e.Message();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not a format error: " << e.what();
        }
    }
}

TEST(RailPathBakeTests, TheBakedFileLoadsThroughTheTrainyardLoaderIntoTheSameGraph) {
    const std::string trainyard = R"({"RailPoints": [
        {"Id": "start", "RailPointType": "Start", "RailPointCategory": "Cargo", "RailId": "1", "Position": [0, 0, 0]},
        {"Id": "unload", "RailPointType": "Unload", "RailPointCategory": "Cargo", "RailId": "1", "Position": [30.5, 0, 0]}],
        "StartPoints": ["start"], "UnloadPoints": ["unload"]})";
    const auto baked = RailPathBake::Bake(
        Markers({Straight("S", 0, 0, 0), Straight("A", 10.5f, 0, 0), Straight("B", 20.5f, 0, 0)}, R"("S")", trainyard));
    TestSupport::TemporaryFolder folder;
    const auto file = folder.Path() / "trainyard.json";
    baked.Save(file);
    auto loaded = TrainyardLayout::Build(TrainyardDescription::Load(file));
    // This graph comes from the paths in memory. Equal counts of positions and edges show that
    // saving and loading neither lost nor merged a point.
    TrainyardPathfindingManager direct;
    direct.SetupPoints(baked.RailroadScenePaths);
    direct.RefreshPathfinding();
    EXPECT_EQ(loaded->PathfindingManager().DistinctPositionCount(), direct.DistinctPositionCount());
    EXPECT_EQ(loaded->PathfindingManager().DirectedEdgeCount(), direct.DirectedEdgeCount());
    // The seven points are x = 0, 5, 10, 15.5, 20.5, 25.5 and 30.5.
    EXPECT_EQ(loaded->PathfindingManager().GetPath({0, 0, 0}, {30.5f, 0, 0}, nullptr, false).size(), 7u);
    // Compares pointers: the list and the lookup by id must give the same object.
    EXPECT_EQ(loaded->UnloadPoints[0], loaded->GetRailPoint("unload"));
}

// The lookups by end point take the exact world position of an end: a point merely within range
// of it (which the connection step accepts) finds nothing.
TEST(RailroadSceneMarkerTests, TheExactEndPointGivesTheSegmentFromThatEndAndAnyOtherPointNothing) {
    // The trajectory and matrix have to be set before InitializeData, which yields the world
    // positions: local x of 0, 5 and 10 becomes 100, 105 and 110.
    RailroadSceneMarker marker;
    marker.Name = "S";
    marker.TrajectoryMesh = std::vector<Vector3>{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}};
    marker.LocalToWorld = Engine::Matrix4x4::Translate({100, 0, 20});
    ASSERT_TRUE(marker.InitializeData());
    const Vector3 first(100, 0, 20), middle(105, 0, 20), last(110, 0, 20);

    EXPECT_EQ(marker.GetPathFromStartPoint(first), (std::vector<Vector3>{first, middle, last}));
    EXPECT_EQ(marker.GetPathFromStartPoint(last), (std::vector<Vector3>{last, middle, first}));
    EXPECT_TRUE(marker.GetStartPoint(last).Equals(last));
    EXPECT_TRUE(marker.GetEndPoint(last).Equals(first));
    EXPECT_TRUE(marker.GetEndPoint(first).Equals(last));

    const Vector3 near(100.5f, 0, 20);
    ASSERT_NE(marker.GetMarkerPathFromEdgePoint(near), nullptr) << "within range for the connection step";
    EXPECT_TRUE(marker.GetPathFromStartPoint(near).empty());
    // A miss is reported as the zero vector, which would look the same as an end lying at the
    // origin. The marker is moved away from there so that zero can only mean a miss.
    EXPECT_TRUE(marker.GetStartPoint(near).Equals(Vector3::zero));
    EXPECT_TRUE(marker.GetEndPoint(middle).Equals(Vector3::zero));
    EXPECT_TRUE(RailroadSceneMarker().GetPathFromStartPoint(Vector3::zero).empty()) << "an uninitialised marker";
}

TEST(RailroadSceneMarkerTests, EachTypeHasItsDrawingColour) {
    // The value 7 stands for a type outside the named ones and shows that blue is also the
    // fallback colour.
    const struct {
        RailroadSceneMarkerEnum Type;
        Engine::Color Expected;
    } cases[] = {
        {RailroadSceneMarkerEnum::STRAIGHT, {1, 0, 0, 1}},
        {RailroadSceneMarkerEnum::TURN, {0, 1, 0, 1}},
        {RailroadSceneMarkerEnum::DIAGONAL, {0, 0, 1, 1}},
        {static_cast<RailroadSceneMarkerEnum>(7), {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        RailroadSceneMarker marker;
        marker.RailroadSceneMarkerType = c.Type;
        EXPECT_EQ(marker.GetMarkerColor(), c.Expected);
    }
}

} // namespace
