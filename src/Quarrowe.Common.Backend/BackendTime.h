#pragma once
// The client's copy of the backend's clock. Synchronised from answers that carry the server's
// time; in between it runs on with the engine's real time since start-up (single precision), never
// backwards: an answer behind the extrapolation keeps the lead, one ahead of it jumps forward.
// Readings are cached per engine frame.
//
// GetTime and SyncTime belong to the main thread; GetLastTime may be read from any thread.
#include <cstdint>
#include <mutex>

#include "System/DateTime.h"

namespace Quarrowe::Common::Backend {

class BackendTime {
public:
    System::DateTime GetTime();
    System::DateTime GetLastTime() const;
    void SyncTime(System::DateTime time);
    float CalculateCorrectionDelta(System::DateTime time) const;

    float CorrectionDelta() const noexcept { return _correctionDelta; }
    void SetCorrectionDelta(float value) noexcept { _correctionDelta = value; }

private:
    void SetLastTime(System::DateTime time);

    float _lastSyncTime = 0.0f;
    float _currentTime = 0.0f;
    std::int32_t _lastRefreshFrame = -1;
    System::DateTime _timeFromBackend;
    mutable std::mutex _lastTimeMutex;
    System::DateTime _lastTime;
    float _correctionDelta = 0.0f;
};

} // namespace Quarrowe::Common::Backend
