#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Mathf.h"
#include "Engine/Math/SameBits.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Train/ITrainyardTrain.h"
#include "Scripts/Game/Model/Train/NavigationPath.h"
#include "Scripts/Game/Model/Train/NavigationPoint.h"

namespace {

using Engine::Vector3;
using Game::Model::Train::NavigationPath;
using Game::Model::Train::NavigationPoint;

// Points along x, `spacing` apart.
struct Line {
    std::vector<std::unique_ptr<NavigationPoint>> points;
    explicit Line(int count, float spacing) {
        for (int i = 0; i < count; ++i)
            points.push_back(std::make_unique<NavigationPoint>(i, Vector3(i * spacing, 0, 0)));
    }
    std::shared_ptr<NavigationPath::PointList> List() const {
        auto list = std::make_shared<NavigationPath::PointList>();
        for (const auto& p : points) list->push_back(p.get());
        return list;
    }
    NavigationPoint* operator[](int i) const { return points[static_cast<std::size_t>(i)].get(); }
};

TEST(NavigationPointTests, TheFirstLockerKeepsThePointAndOnlyItsHashFreesIt) {
    NavigationPoint point(0, Vector3(0, 0, 0));
    const std::string a = "1", b = "2";
    point.LockByConvoy(a);
    point.LockByConvoy(b);
    point.UnlockConvoy(b);
    EXPECT_EQ(point.GetConvoyLockHash(), a);
    EXPECT_TRUE(point.ConvoyCanPass(a));
    EXPECT_FALSE(point.ConvoyCanPass(b));
    EXPECT_FALSE(point.ConvoyCanPass(nullptr));
    point.UnlockConvoy(a);
    EXPECT_TRUE(point.IsPointFree());
    EXPECT_TRUE(point.ConvoyCanPass(b));
}

TEST(NavigationPointTests, ASemaphoreLetsEveryConvoyPassGreenAndOnlyThoseLetThroughRed) {
    struct Train : Game::Model::Train::ITrainyardTrain {
        Game::Model::Train::AIConvoyData* convoy;
        Game::Model::Train::AIConvoyData* ConvoyData() const override { return convoy; }
    };
    NavigationPoint point(0, Vector3(0, 0, 0));
    EXPECT_EQ(point.CreateSemaphore({}), nullptr);
    EXPECT_FALSE(point.IsSemaphore());
    Game::Model::Trainyard::RailPoint* dependency = nullptr;
    ASSERT_EQ(point.CreateSemaphore({dependency}), &point);
    point.LockByConvoy("holder");
    EXPECT_TRUE(point.ConvoyCanPass(std::string("anyone")));
    point.LockSemaphore();
    Game::Model::Train::AIConvoyData convoy({}, nullptr, {}, 0.0f, 21.0f);
    Train train;
    train.convoy = &convoy;
    EXPECT_FALSE(point.ConvoyCanPass(convoy.ConvoyHash));
    point.RegisterTrainOnSemaphore(&train);
    EXPECT_EQ(convoy.State(), Game::Model::Train::VehicleState::WaitingOnSemaphore);
    EXPECT_TRUE(point.HasTrainWaiting());
    point.UnregisterTrainOnSemaphore(&train);
    EXPECT_FALSE(point.HasTrainWaiting());
    EXPECT_TRUE(point.ConvoyCanPass(convoy.ConvoyHash));
    point.ReleaseSemaphore();
    point.LockSemaphore();
    EXPECT_TRUE(point.ConvoyCanPass(convoy.ConvoyHash)) << "let through for good";
    EXPECT_FALSE(point.ConvoyCanPass(std::string("holder")));
}

TEST(NavigationPathTests, TheStopPointLiesTheStopDistanceBeforeTheBlock) {
    Line line(20, 5.0f);
    NavigationPath path(21.0f);
    path.SetNavigationPath("1", line.List(), 0.5f);
    EXPECT_EQ(path.GetStopPointFromBlockedPointIndex(10, 21.0f), 5);
    EXPECT_EQ(path.GetStopPointFromBlockedPointIndex(10, std::nullopt), 10);
    EXPECT_EQ(path.GetStopPointFromBlockedPointIndex(2, 21.0f), 0);
    EXPECT_EQ(path.GetStopPointFromBlockedPointIndex(0, 21.0f), 0);
}

TEST(NavigationPathTests, TheLookAheadEndsWhereTheSumFirstExceeds150) {
    Line line(40, 10.0f);
    NavigationPath path(21.0f);
    path.SetNavigationPath("1", line.List(), 0.5f);
    EXPECT_EQ(path.GetIndexTrainIsLookingAt(-1, 0), 16);
    EXPECT_EQ(path.GetIndexTrainIsLookingAt(8, 0), 8);
    EXPECT_EQ(path.GetIndexTrainIsLookingAt(5, 9), 5);
}

TEST(NavigationPathTests, ARefreshedPathHasOneSpeedLimitWithoutLimit) {
    Line line(5, 10.0f);
    NavigationPath path(21.0f);
    path.SetNavigationPath("1", line.List(), 0.5f);
    ASSERT_EQ(path.MaxSpeedLimits().size(), 1u);
    EXPECT_EQ(path.MaxSpeedLimits()[0].DistanceFromPathStart, 0.0f);
    EXPECT_LT(path.MaxSpeedLimits()[0].MaxSpeedLimit, 0.0f);
    EXPECT_EQ(path.GetMaxSpeedLimit(), 60.0f);
    path.SpeedUpTrain();
    EXPECT_EQ(path.GetMaxSpeedLimit(), 200.0f);
    EXPECT_EQ(path.GetPathLength(), 40.0f);
    EXPECT_EQ(path.DistancesFromStart(), (std::vector<float>{0, 10, 20, 30, 40}));
    EXPECT_EQ(path.GetTrailPathLenght(30.0f), 15.0f);
}

TEST(NavigationPathTests, TheCurrentIndexNeverPassesTheEndPoint) {
    Line line(10, 10.0f);
    NavigationPath path(21.0f);
    path.SetNavigationPath("1", line.List(), 0.5f);
    path.UpdatePosition(25.0f, nullptr);
    EXPECT_EQ(path.GetCurrentPathPointIndex(), 3);
    path.UpdatePosition(85.0f, line[5]);
    EXPECT_EQ(path.GetCurrentPathPointIndex(), 5);
    path.UpdatePosition(10.0f, nullptr);
    EXPECT_EQ(path.GetCurrentPathPointIndex(), 5) << "never decreases";
}

TEST(NavigationPathTests, OnALoopingPathTheStartCountsAsTheEndOnceUnderway) {
    Line line(4, 10.0f);
    auto list = line.List();
    list->push_back(line[0]);
    NavigationPath path(21.0f);
    path.SetNavigationPath("1", list, 0.5f);
    EXPECT_EQ(path.GetRailNavigationPointIndex(0, line[0]), 0);
    EXPECT_EQ(path.GetRailNavigationPointIndex(1, line[0]), 4);
    EXPECT_EQ(path.GetRailNavigationPointIndex(1, line[2]), 2);
}

TEST(NavigationPathTests, AStaleIndexCacheIsNotTrustedAfterThePathChanges) {
    Line line(10, 10.0f);
    NavigationPath path(21.0f);
    path.SetNavigationPath("1", line.List(), 0.5f);
    EXPECT_EQ(path.GetRailNavigationPointIndex(0, line[8]), 8);
    path.SetPathIndex(2);
    path.ModifyPath("1", {line[8]});
    EXPECT_EQ(path.GetRailNavigationPointIndex(0, line[8]), 2);
}

TEST(NavigationPathTests, PointOnPathCoversEmptyMiddleAndPastTheEnd) {
    Vector3 direction, normal;
    NavigationPath empty(std::nullopt);
    EXPECT_EQ(empty.PointOnPath(5.0f, direction, normal), Vector3::zero);
    EXPECT_EQ(direction, Vector3::forward);
    EXPECT_EQ(normal, Vector3::up);

    Line line(3, 10.0f);
    auto list = line.List();
    list->insert(list->begin() + 1, line[1]); // a doubled joining point
    NavigationPath path(21.0f);
    path.SetNavigationPath("1", list, 0.5f);
    EXPECT_EQ(path.PointOnPath(15.0f, direction, normal), Vector3(15, 0, 0));
    EXPECT_EQ(direction, Vector3(1, 0, 0));
    EXPECT_EQ(path.PointOnPath(10.0f, direction, normal), Vector3(10, 0, 0));
    EXPECT_EQ(direction, Vector3(1, 0, 0));
    EXPECT_EQ(path.PointOnPath(99.0f, direction, normal), Vector3(20, 0, 0));
    EXPECT_EQ(direction, Vector3(1, 0, 0));
    EXPECT_EQ(path.PointOnPath(-3.0f, direction, normal), Vector3(0, 0, 0));
    EXPECT_EQ(direction, Vector3(1, 0, 0));
    EXPECT_EQ(path.GetPointAt(Vector3(10, 0, 0)), line[1]);
    EXPECT_EQ(path.GetPointAt(Vector3(11, 0, 0)), nullptr);
}

// Another convoy's lock on the way: the scan gives a point at least 21 units before it.
TEST(NavigationPathTests, TheFurthestPointStopsBeforeAnotherConvoysLock) {
    Line line(60, 1.0f);
    NavigationPath path(21.0f);
    path.SetNavigationPath("me", line.List(), 0.5f);
    line[40]->LockByConvoy("other");
    NavigationPoint* stop = path.GetNextFurthestPointOnPath("me", 0.0f, nullptr);
    ASSERT_NE(stop, nullptr);
    EXPECT_LE(stop->Position().x, 40.0f - 21.0f);
    EXPECT_GE(stop->Position().x, 40.0f - 23.0f);
    line[40]->UnlockConvoy("other");
    NavigationPoint* free = path.GetNextFurthestPointOnPath("me", 0.0f, nullptr);
    ASSERT_NE(free, nullptr);
    EXPECT_GT(free->Position().x, 100.0f - 1.0f - 60.0f) << "runs up to the look-ahead";
}

} // namespace

namespace {

// The points locked under the train are exactly those with tail < d <= ceil(head), joining points
// that occur twice included, for heads anywhere on a path of uneven segments.
TEST(NavigationPathTests, LockingUnderTheTrainTakesExactlyThePointsBetweenTailAndHead) {
    std::vector<std::unique_ptr<NavigationPoint>> points;
    auto list = std::make_shared<NavigationPath::PointList>();
    float x = 0.0f;
    for (int i = 0; i < 80; ++i) {
        x += 0.5f + static_cast<float>(i % 4) * 0.75f;
        points.push_back(std::make_unique<NavigationPoint>(i, Vector3(x, 0, 0)));
        list->push_back(points.back().get());
        if (i % 10 == 5) list->push_back(points.back().get());
    }
    for (float head = -5.0f; head < x + 5.0f; head += 1.37f) {
        SCOPED_TRACE(head);
        for (auto& p : points) p->UnlockConvoy("me");
        Game::Model::Train::AIConvoyData convoy({}, nullptr, {}, 0.0f, 21.0f);
        convoy.Path->SetNavigationPath("me", list, 0.5f);
        convoy.ConvoyHash = "me";
        convoy.DistanceFromPathStart = head;
        convoy.ConvoyLength = 12.0f;
        // Keep the look-ahead out of the comparison: lock the point after the train for another convoy.
        const auto& d = convoy.Path->DistancesFromStart();
        int lastUnder = -1;
        for (std::size_t i = 0; i < d.size(); ++i) {
            if (head - 12.0f < d[i] && d[i] <= std::ceil(head)) lastUnder = static_cast<int>(i);
        }
        if (lastUnder < 0 || lastUnder + 1 >= static_cast<int>(d.size())) continue;
        if ((*list)[lastUnder + 1] == (*list)[lastUnder]) continue; // a doubled point would be both
        (*list)[lastUnder + 1]->LockByConvoy("ahead");
        convoy.Path->LockPointsWithTrain(convoy);
        for (std::size_t i = 0; i < d.size(); ++i) {
            const bool under = head - 12.0f < d[i] && d[i] <= std::ceil(head);
            if (under) {
                EXPECT_EQ((*list)[i]->GetConvoyLockHash(), "me") << i;
            }
        }
        int lockedByMe = 0, expected = 0;
        std::vector<const NavigationPoint*> seen;
        for (std::size_t i = 0; i < d.size(); ++i) {
            const bool under = head - 12.0f < d[i] && d[i] <= std::ceil(head);
            if (under && std::find(seen.begin(), seen.end(), (*list)[i]) == seen.end()) {
                ++expected;
                seen.push_back((*list)[i]);
            }
        }
        for (const auto& p : points) lockedByMe += p->IsLockedByConvoy() && p->GetConvoyLockHash() == "me" ? 1 : 0;
        EXPECT_EQ(lockedByMe, expected);
        for (auto& p : points) p->UnlockConvoy("ahead");
    }
}

// A train whose path is asked to lock frame after frame (creeping on, sent back, jumping far) locks
// the same points as a path asked once at each place.
TEST(NavigationPathTests, LockingFrameAfterFrameTakesThePointsOfALockingAskedOnceThere) {
    struct Line {
        std::vector<std::unique_ptr<NavigationPoint>> points;
        std::shared_ptr<NavigationPath::PointList> list = std::make_shared<NavigationPath::PointList>();
    };
    const auto makeLine = [] {
        Line line;
        float x = 0.0f;
        for (int i = 0; i < 60; ++i) {
            x += 0.5f + static_cast<float>(i % 3) * 1.25f;
            line.points.push_back(std::make_unique<NavigationPoint>(i, Vector3(x, 0, 0)));
            line.list->push_back(line.points.back().get());
            if (i % 9 == 4) line.list->push_back(line.points.back().get());
        }
        return line;
    };
    const auto locked = [](const Line& line) {
        std::vector<bool> mine;
        for (const auto& p : line.points) mine.push_back(p->IsLockedByConvoy() && p->GetConvoyLockHash() == "me");
        return mine;
    };
    Line moving = makeLine();
    Game::Model::Train::AIConvoyData convoy({}, nullptr, {}, 0.0f, 21.0f);
    convoy.Path->SetNavigationPath("me", moving.list, 0.5f);
    convoy.ConvoyHash = "me";
    convoy.ConvoyLength = 9.0f;
    std::vector<float> heads;
    for (float head = -3.0f; head < 40.0f; head += 0.4f) heads.push_back(head);
    for (float head = 40.0f; head > 10.0f; head -= 2.9f) heads.push_back(head);
    for (const float head : {85.0f, 2.0f, 60.0f, 59.5f, 200.0f, -20.0f, 30.0f}) heads.push_back(head);
    for (const float head : heads) {
        SCOPED_TRACE(head);
        for (auto& p : moving.points) p->UnlockConvoy("me");
        convoy.DistanceFromPathStart = head;
        convoy.Path->LockPointsWithTrain(convoy);
        Line fresh = makeLine();
        Game::Model::Train::AIConvoyData once({}, nullptr, {}, 0.0f, 21.0f);
        once.Path->SetNavigationPath("me", fresh.list, 0.5f);
        once.ConvoyHash = "me";
        once.ConvoyLength = 9.0f;
        once.DistanceFromPathStart = head;
        once.Path->LockPointsWithTrain(once);
        EXPECT_EQ(locked(moving), locked(fresh));
    }
}

// A train moving frame after frame frees its locks on every point up to the current one, as if
// it freed them all again each frame: on a loop whose last point is its first, with doubled points,
// other trains' locks among them, the train sent back along its path and the path refreshed.
TEST(NavigationPathTests, AMovingTrainFreesThePointsItPassedAsIfItFreedThemAllEachFrame) {
    struct Yard {
        std::vector<std::unique_ptr<NavigationPoint>> points;
        std::shared_ptr<NavigationPath::PointList> list = std::make_shared<NavigationPath::PointList>();
        Game::Model::Train::AIConvoyData convoy{{}, nullptr, {}, 0.0f, 21.0f};
        Yard() {
            for (int i = 0; i < 120; ++i) {
                const float angle = 0.05f * static_cast<float>(i);
                points.push_back(std::make_unique<NavigationPoint>(i, Vector3(60.0f * std::cos(angle), 0.0f,
                                                                              60.0f * std::sin(angle))));
                list->push_back(points.back().get());
                if (i % 17 == 3) list->push_back(points.back().get());
            }
            list->push_back(list->front());
            convoy.ConvoyHash = "me";
            convoy.ConvoyLength = 14.0f;
            convoy.Path->SetNavigationPath("me", list, 0.5f);
        }
        void Frame(float head, bool freeByHand) {
            NavigationPath& path = *convoy.Path;
            convoy.DistanceFromPathStart = head;
            path.UpdatePosition(head, nullptr);
            if (freeByHand) {
                const int last = std::min(path.GetCurrentPathPointIndex(), static_cast<int>(list->size()) - 1);
                for (int i = 0; i <= last; ++i) (*list)[static_cast<std::size_t>(i)]->UnlockConvoy("me");
            } else {
                path.UnlockPassedPoints(convoy);
            }
            path.LockPointsWithTrain(convoy);
        }
    };
    Yard moving;
    Yard reference;
    std::mt19937 random(31);
    std::uniform_int_distribution<std::size_t> anyPoint(0, moving.points.size() - 1);
    float head = 15.0f;
    const float round = moving.convoy.Path->GetPathLength();
    for (int frame = 0; frame < 900; ++frame) {
        head += 0.8f;
        if (head > round) {
            head = 15.0f;
            for (Yard* yard : {&moving, &reference}) yard->convoy.Path->SetPathIndex(0);
        }
        if (frame == 300) {
            head = 40.0f;
            for (Yard* yard : {&moving, &reference}) yard->convoy.Path->SetPathIndex(2);
        }
        if (frame == 500) {
            for (Yard* yard : {&moving, &reference}) yard->convoy.Path->RefreshNavigationPath("me", 0.5f);
        }
        // Another train takes a point here and there, and leaves it again.
        const std::size_t taken = anyPoint(random);
        for (Yard* yard : {&moving, &reference}) {
            if (frame % 3 == 0) yard->points[taken]->LockByConvoy("other");
            if (frame % 5 == 0) yard->points[taken]->UnlockConvoy("other");
        }
        moving.Frame(head, false);
        reference.Frame(head, true);
        for (std::size_t i = 0; i < moving.points.size(); ++i) {
            const NavigationPoint& a = *moving.points[i];
            const NavigationPoint& b = *reference.points[i];
            ASSERT_EQ(a.IsLockedByConvoy(), b.IsLockedByConvoy()) << "frame " << frame << ", point " << i;
            if (a.IsLockedByConvoy()) {
                ASSERT_EQ(a.GetConvoyLockHash(), b.GetConvoyLockHash()) << frame << " " << i;
            }
        }
    }
}

// A winding path of generated points: segments from a few hundredths to `longest` units (short
// ones round at every step, long ones can hold the pose alone), joining points that occur twice,
// far from the origin when asked.
struct GeneratedPath {
    std::vector<std::unique_ptr<NavigationPoint>> points;
    std::shared_ptr<NavigationPath::PointList> list = std::make_shared<NavigationPath::PointList>();
    GeneratedPath(unsigned seed, int count, float origin, float longest) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> step(0.03f, 7.0f);
        std::uniform_real_distribution<float> turn(-0.6f, 0.6f);
        std::uniform_int_distribution<int> oneIn(0, 9);
        Vector3 at(origin, 0.0f, -origin);
        float heading = 0.0f;
        for (int i = 0; i < count; ++i) {
            if (i > 0 && oneIn(random) == 0) {
                list->push_back(list->back());
                continue;
            }
            points.push_back(std::make_unique<NavigationPoint>(i, at));
            list->push_back(points.back().get());
            heading += turn(random);
            const float length = oneIn(random) == 1 ? longest : step(random);
            at = at + Vector3(std::cos(heading) * length, 0.01f * length, std::sin(heading) * length);
        }
    }
};

// The pose by the plain walk: the segments from the first, each length taken off the remaining
// distance in float.
Vector3 WalkedPose(const NavigationPath& path, float distance, Vector3& direction, Vector3& normal) {
    const NavigationPath::PointList& points = *path.GetRailPath();
    if (points.empty()) {
        direction = Vector3::forward;
        normal = Vector3::up;
        return Vector3::zero;
    }
    float remaining = distance;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const NavigationPoint& a = *points[k - 1];
        const NavigationPoint& b = *points[k];
        const float length = Vector3::Distance(a.Position(), b.Position());
        if (length <= 0.0f) continue;
        if (remaining <= length) {
            direction = (b.Position() - a.Position()) / length;
            const float t = Engine::Mathf::Clamp01(remaining / length);
            normal = Vector3::LerpUnclamped(a.Normal(), b.Normal(), t);
            return Vector3::LerpUnclamped(a.Position(), b.Position(), t);
        }
        remaining -= length;
    }
    const NavigationPoint& last = *points.back();
    normal = last.Normal();
    direction = points.size() >= 2 ? Vector3::Normalize(last.Position() - points[points.size() - 2]->Position())
                                   : Vector3::zero;
    return last.Position();
}

// How close to the walk's pose the one pose lies: within the rounding of the walk's steps (each
// takes off half a unit in the last place of the distance at the most), or bit for bit where no
// length or sum rounds.
enum class Rounding { Steps, None };

// PointOnPath, PoseAt from the reader's cursor and PoseAt from no cursor give one pose for the
// distance bit for bit, and it lies where the walk's does.
void ExpectOnePose(const NavigationPath& path, float distance, NavigationPath::Cursor& cursor,
                   Rounding rounding = Rounding::Steps) {
    struct Pose {
        Vector3 position, direction, normal;
        bool operator==(const Pose& other) const {
            return Engine::SameBits(position, other.position) && Engine::SameBits(direction, other.direction) &&
                   Engine::SameBits(normal, other.normal);
        }
    };
    Pose read, placed, fresh, walked;
    read.position = path.PointOnPath(distance, read.direction, read.normal);
    placed.position = path.PoseAt(distance, placed.direction, placed.normal, cursor);
    NavigationPath::Cursor none;
    fresh.position = path.PoseAt(distance, fresh.direction, fresh.normal, none);
    walked.position = WalkedPose(path, distance, walked.direction, walked.normal);
    EXPECT_TRUE(read == placed && read == fresh)
        << "at " << distance << ": " << read.position.ToString(9) << " against " << placed.position.ToString(9)
        << " and " << fresh.position.ToString(9);
    if (rounding == Rounding::None || !std::isfinite(distance)) {
        EXPECT_TRUE(read == walked) << "at " << distance << ": " << read.position.ToString(9) << " against "
                                    << walked.position.ToString(9) << ", direction " << read.direction.ToString(9)
                                    << " against " << walked.direction.ToString(9);
        return;
    }
    const auto ulp = [](float x) {
        const float magnitude = std::max(std::fabs(x), std::numeric_limits<float>::min());
        return std::nextafter(magnitude, std::numeric_limits<float>::infinity()) - magnitude;
    };
    const Vector3& walk = walked.position;
    const float steps = static_cast<float>(path.GetRailPath()->size());
    const float coordinates = std::max({std::fabs(walk.x), std::fabs(walk.y), std::fabs(walk.z)});
    const float tolerance = steps * ulp(distance) / 2.0f + 4.0f * ulp(coordinates);
    EXPECT_LE(Vector3::Distance(read.position, walk), tolerance)
        << "at " << distance << ": " << read.position.ToString(9) << " against " << walk.ToString(9);
}

// A train's head and its vehicles' two bogies (vehicles 12 units long), each part read from its own
// cursor: parts holds the head's and two a vehicle.
void ExpectOnePoseForEachPart(const NavigationPath& path, float head, std::vector<NavigationPath::Cursor>& parts) {
    ExpectOnePose(path, head, parts[0]);
    for (std::size_t v = 0; 2 * v + 2 < parts.size(); ++v) {
        const float front = head - 12.0f * static_cast<float>(v);
        ExpectOnePose(path, front - 2.0f, parts[2 * v + 1]);
        ExpectOnePose(path, front - 10.0f, parts[2 * v + 2]);
    }
}

TEST(NavigationPathTests, OnePoseForADistanceAtEveryPointAndBetweenNearTheWalks) {
    struct Case {
        unsigned seed;
        int count;
        float origin;
        float longest;
    };
    for (const Case c : {Case{1, 2, 0.0f, 3.0f}, Case{2, 40, 0.0f, 20.0f}, Case{3, 700, 0.0f, 40.0f},
                         Case{4, 700, 5000.0f, 7.0f}, Case{5, 3000, 20000.0f, 90.0f}, Case{6, 3000, 0.0f, 3.0f},
                         Case{15, 300, 0.0f, 2.0f}}) {
        SCOPED_TRACE(c.seed);
        GeneratedPath generated(c.seed, c.count, c.origin, c.longest);
        NavigationPath path(std::nullopt);
        path.SetNavigationPath("c", generated.list, 1.0f);
        const std::vector<float>& distances = path.DistancesFromStart();
        std::vector<float> probes;
        for (std::size_t i = 0; i < distances.size(); ++i) {
            const float d = distances[i];
            // The point, the floats on either side of it, and a few between it and the next.
            for (float probe : {d, std::nextafter(d, -1e30f), std::nextafter(d, 1e30f)}) probes.push_back(probe);
            if (i + 1 < distances.size()) {
                for (float share : {0.25f, 0.5f, 0.9f}) probes.push_back(d + (distances[i + 1] - d) * share);
            }
        }
        std::mt19937 random(c.seed);
        std::uniform_real_distribution<float> anywhere(-5.0f, path.GetPathLength() * 1.1f + 5.0f);
        for (int i = 0; i < 1000; ++i) probes.push_back(anywhere(random));
        const float length = path.GetPathLength();
        for (float probe : {-1.0f, -0.0f, 0.0f, -std::numeric_limits<float>::infinity(), length,
                            std::nextafter(length, 1e30f), length * 1.000001f, length + 3.0f, length * 4.0f,
                            std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::denorm_min()}) {
            probes.push_back(probe);
        }
        // Ahead (a train moving on), backwards, and shuffled (readers far apart sharing one cursor).
        NavigationPath::Cursor cursor;
        for (float probe : probes) ExpectOnePose(path, probe, cursor);
        if (c.count <= 700) {
            for (auto it = probes.rbegin(); it != probes.rend(); ++it) ExpectOnePose(path, *it, cursor);
        }
        std::shuffle(probes.begin(), probes.end(), std::mt19937(c.seed));
        for (float probe : probes) ExpectOnePose(path, probe, cursor);
    }
}

TEST(NavigationPathTests, TrainsPlacedFrameAfterFrameReadOnePoseWhereverTheirCursorsStood) {
    // Each frame every vehicle of a train asks for its two bogies, a little further on than the
    // frame before (or back), each part from its own cursor; a jump back to the start, one far
    // ahead on the way, and steps of more segments than a cursor is moved by.
    struct Case {
        unsigned seed;
        int count;
        float origin;
        float longest;
        int vehicles;
        float step;
    };
    for (const Case c : {Case{7, 3000, 0.0f, 4.0f, 5, 0.5f}, Case{8, 700, 5000.0f, 4.0f, 12, 1.7f},
                         Case{9, 3000, 20000.0f, 4.0f, 2, 40.0f}, Case{21, 700, 0.0f, 20.0f, 3, 0.5f},
                         Case{22, 3000, 20000.0f, 90.0f, 3, 1.7f}, Case{23, 300, 0.0f, 2.0f, 3, -0.37f},
                         Case{24, 700, 5000.0f, 7.0f, 3, 41.0f}}) {
        SCOPED_TRACE(c.seed);
        GeneratedPath generated(c.seed, c.count, c.origin, c.longest);
        NavigationPath path(std::nullopt);
        path.SetNavigationPath("c", generated.list, 1.0f);
        const float length = path.GetPathLength();
        const float train = static_cast<float>(c.vehicles) * 12.0f;
        std::vector<NavigationPath::Cursor> parts(static_cast<std::size_t>(1 + 2 * c.vehicles));
        float head = c.step > 0.0f ? train + 1.0f : length;
        for (int frame = 0; frame < 400; ++frame) {
            head += c.step;
            if (frame == 150) head = length * 0.8f;
            if (head > length) head = train + 1.0f;
            if (head < 0.0f) head = length;
            ExpectOnePoseForEachPart(path, head, parts);
        }
    }
}

TEST(NavigationPathTests, LengthsOfFewBitsThatRoundToTiesReadOnePose) {
    // A shuttle back and forth along a few units: each length is exact and of few bits, so taking
    // it off a remaining distance of some size lands halfway between two floats (the walk's rounding
    // then depends on the distance, not only on the length). Every point, and trains frame after
    // frame in both directions.
    const std::vector<float> steps = {1.0f + 0x1p-18f, 1.0f + 0x1p-16f, 0.75f + 0x1p-15f, 1.0f + 0x1p-14f,
                                      1.25f,           1.0f + 0x1p-20f, 0.5f + 0x1p-12f, 1.0f + 0x1p-10f};
    std::vector<std::unique_ptr<NavigationPoint>> points;
    auto list = std::make_shared<NavigationPath::PointList>();
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> pick(0, steps.size() - 1);
    float x = 0.0f;
    for (int i = 0; i < 3000; ++i) {
        points.push_back(std::make_unique<NavigationPoint>(i, Vector3(x, 0.0f, 0.0f)));
        list->push_back(points.back().get());
        const float step = steps[pick(random)];
        x = x + step <= 4.0f ? x + step : x - step;
    }
    NavigationPath path(std::nullopt);
    path.SetNavigationPath("c", list, 1.0f);
    NavigationPath::Cursor cursor;
    for (float d : path.DistancesFromStart()) {
        for (float probe : {d, std::nextafter(d, -1e30f), std::nextafter(d, 1e30f), d + 0.5f}) {
            ExpectOnePose(path, probe, cursor);
        }
    }
    for (const float step : {0.5f, -0.37f, 0.016f * 21.0f}) {
        SCOPED_TRACE(step);
        std::vector<NavigationPath::Cursor> parts(11);
        float head = step > 0.0f ? 61.0f : path.GetPathLength() - 1.0f;
        for (int frame = 0; frame < 300; ++frame) {
            head += step;
            ExpectOnePoseForEachPart(path, head, parts);
        }
    }
}

TEST(NavigationPathTests, TrainsCrossingPowersOfTwoOnLoopsAndChangedPathsReadOnePose) {
    // Heads moving by steps of few bits (each frame a whole number of units of most binades) and of
    // many, across every power of two of distance on the way, each with its vehicles' bogies; a
    // looping path run round several times; and the path changed, refreshed and replaced under
    // trains that keep their distances and cursors.
    GeneratedPath generated(12, 3000, 0.0f, 5.0f);
    GeneratedPath shorter(13, 300, 700.0f, 5.0f);
    GeneratedPath ties(14, 300, 0.0f, 0.75f);
    NavigationPath path(std::nullopt);
    path.SetNavigationPath("c", generated.list, 1.0f);
    std::vector<NavigationPath::Cursor> parts(11);
    const auto frames = [&path, &parts](float head, float step, int count) {
        for (int frame = 0; frame < count; ++frame) {
            head += step;
            ExpectOnePoseForEachPart(path, head, parts);
        }
    };
    NavigationPath::Cursor cursor;
    for (const float power : {64.0f, 128.0f, 256.0f, 512.0f, 1024.0f, 2048.0f}) {
        SCOPED_TRACE(power);
        // Every float from a few units below the power to a few above, then trains across it both ways.
        for (float d = std::nextafter(power, 0.0f), end = power + 0x1p-10f * power; d < end;
             d = std::nextafter(d, 1e30f)) {
            if (std::fabs(d - power) < 0x1p-18f * power || std::bit_cast<std::uint32_t>(d) % 97u == 0u) {
                ExpectOnePose(path, d, cursor);
            }
        }
        for (const float step : {0.5f, 0.125f, -0.5f, 0.0137f, -0.29f}) frames(power - 30.0f * step, step, 60);
    }
    // A loop: the last point is the first, and trains go round past its end and start again.
    auto loop = std::make_shared<NavigationPath::PointList>(*shorter.list);
    loop->push_back(loop->front());
    path.SetNavigationPath("c", loop, 1.0f);
    const float round = path.GetPathLength();
    for (int lap = 0; lap < 3; ++lap) frames(round - 40.0f, 0.37f, 220);
    // A path of lengths that round halfway in many places, then changed and refreshed under the trains.
    path.SetNavigationPath("c", ties.list, 1.0f);
    frames(100.0f, 0.5f, 80);
    path.SetPathIndex(50);
    path.ModifyPath("c", NavigationPath::PointList(generated.list->begin() + 100, generated.list->begin() + 2000));
    frames(100.0f, 0.5f, 80);
    path.AddToRailPath(NavigationPath::PointList(generated.list->begin() + 2000, generated.list->end()));
    frames(1900.0f, 0.5f, 20);
    path.RefreshNavigationPath("c", 1.0f);
    frames(1900.0f, 0.5f, 80);
    path.SetNavigationPath("c", generated.list, 1.0f);
    frames(1900.0f, -0.5f, 80);
}

TEST(NavigationPathTests, DoubledPointsAndPathsWithoutLengthGiveTheWalksPose) {
    NavigationPoint a(0, Vector3(1.0f, 0.0f, 0.0f));
    NavigationPoint b(1, Vector3(41.0f, 0.0f, 0.0f));
    NavigationPoint c(2, Vector3(41.0f, 0.0f, 0.5f));
    using List = NavigationPath::PointList;
    for (const List& points : {List{&a}, List{&a, &a}, List{&a, &a, &b}, List{&a, &b, &b}, List{&a, &a, &b, &b},
                               List{&a, &b, &c, &c, &b, &a}}) {
        SCOPED_TRACE(points.size());
        NavigationPath path(std::nullopt);
        path.SetNavigationPath("c", std::make_shared<List>(points), 1.0f);
        NavigationPath::Cursor cursor;
        for (float distance : {-std::numeric_limits<float>::infinity(), -1.0f, 0.0f, 1.5f, 16.0f, 39.75f, 40.0f,
                               40.25f, 40.5f, 41.0f, 80.5f, 81.0f, std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity()}) {
            // Lengths and sums of few bits: no step of the walk rounds.
            ExpectOnePose(path, distance, cursor, Rounding::None);
        }
    }
}

TEST(NavigationPathTests, APathGrownSinceItsRefreshIsReadAsItStands) {
    Line line(6, 2.0f);
    NavigationPath path(std::nullopt);
    path.SetNavigationPath("c", line.List(), 1.0f);
    Line more(3, 3.0f);
    // more[1] sits at x = 3, back over the first points: the walk meets it after the first five.
    path.AddToRailPath({more[1], more[2]});
    NavigationPath::Cursor cursor;
    for (float distance : {1.0f, 9.0f, 10.5f, 12.0f, 14.0f, 40.0f}) {
        ExpectOnePose(path, distance, cursor, Rounding::None);
    }
    Vector3 direction, normal;
    EXPECT_EQ(path.PointOnPath(17.0f, direction, normal), Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(direction, Vector3(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(path.GetIndexTrainIsLookingAt(-1, 0), 7);
}

TEST(NavigationPathTests, PoseAtReadsAListChangedSinceItsRefreshAsItStands) {
    // Grown without a refresh, the list is read as it stands, with the pose it has once refreshed;
    // a cursor of the list before is no place on it.
    GeneratedPath generated(25, 600, 0.0f, 9.0f);
    NavigationPath path(std::nullopt);
    path.SetNavigationPath("c", std::make_shared<NavigationPath::PointList>(generated.list->begin(),
                                                                         generated.list->begin() + 300),
                           1.0f);
    NavigationPath::Cursor before;
    Vector3 direction, normal;
    path.PoseAt(path.GetPathLength() - 1.0f, direction, normal, before);
    path.AddToRailPath(NavigationPath::PointList(generated.list->begin() + 300, generated.list->end()));
    NavigationPath refreshed(std::nullopt);
    refreshed.SetNavigationPath("c", generated.list, 1.0f);
    NavigationPath::Cursor walking;
    for (float distance = 0.25f; distance < refreshed.GetPathLength() + 10.0f; distance += 3.3f) {
        Vector3 grownDirection, grownNormal, refreshedDirection, refreshedNormal;
        NavigationPath::Cursor stale = before;
        const Vector3 grown = path.PoseAt(distance, grownDirection, grownNormal, stale);
        const Vector3 expected = refreshed.PoseAt(distance, refreshedDirection, refreshedNormal, walking);
        EXPECT_TRUE(Engine::SameBits(grown, expected) && Engine::SameBits(grownDirection, refreshedDirection))
            << "at " << distance << ": " << grown.ToString(9) << " against " << expected.ToString(9);
        stale = before;
        ExpectOnePose(path, distance, stale);
    }
    path.RefreshNavigationPath("c", 1.0f);
    for (float distance = 0.25f; distance < refreshed.GetPathLength(); distance += 7.1f) {
        ExpectOnePose(path, distance, before);
    }
}

// The look-ahead as the walk: the sum from the start, segment by segment, against 150.
int LookAheadByWalk(const NavigationPath::PointList& points, int pathMaxIndex, int start) {
    const int last = static_cast<int>(points.size()) - 1;
    const int max = pathMaxIndex == -1 ? last : std::min(pathMaxIndex, last);
    if (start >= max) return std::min(start, max);
    if (start < 0) return max;
    float sum = 0.0f;
    for (int i = start;; ++i) {
        sum += Vector3::Distance(points[static_cast<std::size_t>(i)]->Position(),
                                 points[static_cast<std::size_t>(i + 1)]->Position());
        if (sum > 150.0f) return i + 1;
        if (i + 1 >= max) return max;
    }
}

TEST(NavigationPathTests, TheLookAheadIsTheWalksFromEveryStartAndMaximum) {
    GeneratedPath generated(9, 400, 3000.0f, 30.0f);
    NavigationPath path(std::nullopt);
    path.SetNavigationPath("c", generated.list, 1.0f);
    const int last = static_cast<int>(generated.list->size()) - 1;
    for (int start = -2; start <= last + 1; ++start) {
        for (int max : {-1, 0, start, start + 1, start + 30, last, last + 5}) {
            path.SetPathIndex(std::max(0, start));
            if (start != -1) {
                EXPECT_EQ(path.GetIndexTrainIsLookingAt(max, start), LookAheadByWalk(*generated.list, max, start))
                    << start << " " << max;
            }
            // -1 reads the current index.
            EXPECT_EQ(path.GetIndexTrainIsLookingAt(max, -1),
                      LookAheadByWalk(*generated.list, max, path.GetCurrentPathPointIndex()))
                << start << " " << max;
        }
    }
}

TEST(NavigationPathTests, TheLookAheadIsTheWalksWhereTheRoundedSumDriftsFromTheExactOne) {
    // Short lengths that floats do not hold exactly: over 1,500 steps the rounded sum drifts from
    // the exact one by about a hundredth, so both often pass 150 near the same index.
    for (const float spacing : {0.1f, 0.0997f, 0.37f}) {
        SCOPED_TRACE(spacing);
        std::vector<std::unique_ptr<NavigationPoint>> points;
        auto list = std::make_shared<NavigationPath::PointList>();
        for (int i = 0; i < 2500; ++i) {
            points.push_back(std::make_unique<NavigationPoint>(i, Vector3(static_cast<float>(i) * spacing, 0.0f, 7.0f)));
            list->push_back(points.back().get());
        }
        NavigationPath path(std::nullopt);
        path.SetNavigationPath("c", list, 1.0f);
        const int last = static_cast<int>(list->size()) - 1;
        for (int start = 0; start <= last; ++start) {
            ASSERT_EQ(path.GetIndexTrainIsLookingAt(-1, start), LookAheadByWalk(*list, -1, start)) << start;
        }
    }
}

} // namespace
