#include <algorithm>
#include <cmath>

#include "Scripts/Game/Model/Train/NavigationPath.h"

namespace Game::Model::Train {

namespace {
// Segments a cursor is moved by one at a time before the search starts afresh.
constexpr int CursorSteps = 8;
} // namespace

Engine::Vector3 NavigationPath::PoseAt(float distanceFromStart, Engine::Vector3& direction, Engine::Vector3& normal,
                                       Cursor& cursor) const {
    if (_points->empty()) {
        direction = Engine::Vector3::forward;
        normal = Engine::Vector3::up;
        return Engine::Vector3::zero;
    }
    if (!_searchable || !SegmentsKept() || _starts.size() != _segmentLengths.size() + 1) {
        return ScanPoseAt(distanceFromStart, direction, normal);
    }
    const int segments = static_cast<int>(_segmentLengths.size());
    const double* starts = _starts.data();
    const double distance = distanceFromStart;
    // NaN never falls on a segment; neither does a distance beyond every segment.
    if (!(distance <= starts[segments])) {
        cursor = Cursor{this, _poseRevision, segments};
        return PoseBeyondEnd(direction, normal);
    }
    // The first segment that ends at or after the distance.
    int k = -1;
    if (cursor.Path == this && cursor.Revision == _poseRevision && cursor.Segment >= 0) {
        k = std::min(cursor.Segment, segments - 1);
        int steps = 0;
        while (k > 0 && starts[k] >= distance && steps < CursorSteps) {
            --k;
            ++steps;
        }
        // Below the end of the last segment: this stops there at the latest.
        while (starts[k + 1] < distance && steps < CursorSteps) {
            ++k;
            ++steps;
        }
        if (steps == CursorSteps) k = -1;
    }
    if (k < 0) k = static_cast<int>(std::lower_bound(starts + 1, starts + segments + 1, distance) - (starts + 1));
    // A segment without length (a doubled joining point) has no direction: the next one holds the
    // pose.
    while (k < segments && !(_segmentLengths[static_cast<std::size_t>(k)] > 0.0f)) ++k;
    cursor = Cursor{this, _poseRevision, k};
    if (k == segments) return PoseBeyondEnd(direction, normal);
    const float length = _segmentLengths[static_cast<std::size_t>(k)];
    return PoseOnSegment(k, static_cast<float>(distance - starts[k]), length, direction, normal);
}

Engine::Vector3 NavigationPath::PointOnPath(float distanceFromStart, Engine::Vector3& direction,
                                            Engine::Vector3& normal) const {
    // A cursor of no path: the search starts afresh, and the path keeps no state for the reader.
    Cursor none;
    return PoseAt(distanceFromStart, direction, normal, none);
}

Engine::Vector3 NavigationPath::ScanPoseAt(float distanceFromStart, Engine::Vector3& direction,
                                           Engine::Vector3& normal) const {
    const double distance = distanceFromStart;
    const int count = static_cast<int>(_points->size());
    double start = 0.0;
    for (int k = 0; k + 1 < count; ++k) {
        const float length = SegmentLength(k, k + 1);
        const double end = start + static_cast<double>(length);
        if (length > 0.0f && distance <= end) {
            return PoseOnSegment(k, static_cast<float>(distance - start), length, direction, normal);
        }
        start = end;
    }
    return PoseBeyondEnd(direction, normal);
}

} // namespace Game::Model::Train
