/*
 * Extrapolates the server's clock as the last synchronised time plus the engine seconds since
 * then, and rebases it when a different server time arrives, without losing a lead already shown.
 */
#include "Quarrowe.Common.Backend/BackendTime.h"

#include "Engine/Time.h"

namespace Quarrowe::Common::Backend {

System::DateTime BackendTime::GetTime() {
    const std::int32_t frame = Engine::Time::FrameCount();
    if (_lastRefreshFrame == frame) return GetLastTime();
    _lastRefreshFrame = frame;
    const float now = Engine::Time::RealtimeSinceStartupAsFloat();
    _currentTime = now;
    const float elapsed = now - _lastSyncTime;
    const auto time = _timeFromBackend.AddSeconds(static_cast<double>(elapsed));
    SetLastTime(time);
    return time;
}

System::DateTime BackendTime::GetLastTime() const {
    std::lock_guard lock(_lastTimeMutex);
    return _lastTime;
}

void BackendTime::SetLastTime(System::DateTime time) {
    std::lock_guard lock(_lastTimeMutex);
    _lastTime = time;
}

void BackendTime::SyncTime(System::DateTime time) {
    if (time == _timeFromBackend) return;
    // Must come before the base and _currentTime change, as it measures the old extrapolation at
    // the last refresh.
    const float delta = CalculateCorrectionDelta(time);
    _timeFromBackend = time;
    SetLastTime(time);
    _correctionDelta = delta;
    const float now = Engine::Time::RealtimeSinceStartupAsFloat();
    _lastSyncTime = now;
    _currentTime = now;
    // Backdating the sync point keeps the lead: server 100 s against an extrapolated 103 s gives
    // 3, so the next reading starts at 100 + 3.
    if (_correctionDelta > 0.0f) _lastSyncTime = now - _correctionDelta;
    // Drops the frame's cached reading, so that GetTime recomputes even within the same frame.
    _lastRefreshFrame = -1;
}

float BackendTime::CalculateCorrectionDelta(System::DateTime time) const {
    if (_timeFromBackend == System::DateTime::MinValue) return 0.0f;
    const float elapsed = _currentTime - _lastSyncTime;
    const auto clientTime = _timeFromBackend.AddSeconds(static_cast<double>(elapsed));
    return static_cast<float>((clientTime - time).TotalSeconds());
}

} // namespace Quarrowe::Common::Backend
