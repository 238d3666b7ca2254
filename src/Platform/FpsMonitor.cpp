/*
 * Each measured frame enters a ring with a running total, then frames the window no longer needs
 * leave it and the average is recomputed.
 */
#include "Platform/FpsMonitor.h"

#include <utility>

#include "Engine/Time.h"

namespace Platform {

void FpsMonitor::AddFrame(double dt) {
    // Written as a negation so that NaN, which would spoil the total for good, is rejected too.
    if (!(dt > 0.0)) return;
    if (_count == _ring.size()) Grow();
    _ring[(_head + _count) % _ring.size()] = dt;
    ++_count;
    _total += dt;
    // Keep the newest frames that still cover the window.
    while (_count > 1 && _total - Oldest() >= Window) {
        // With 16 ms frames, 63 of them make 1.008 s. Dropping one would leave 0.992 s, so all 63
        // stay.
        _total -= Oldest();
        _head = (_head + 1) % _ring.size();
        --_count;
    }
    _averageFps = static_cast<float>(static_cast<double>(_count) / _total);
}

void FpsMonitor::Grow() {
    std::vector<double> grown(_ring.empty() ? 64 : _ring.size() * 2);
    // Unrolled oldest first, because the wrap point depends on the ring's size.
    for (std::size_t i = 0; i < _count; ++i) grown[i] = _ring[(_head + i) % _ring.size()];
    _ring = std::move(grown);
    _head = 0;
}

void FpsMonitor::Update() { AddFrame(Engine::Time::UnscaledDeltaTime()); }

} // namespace Platform
