#include "Platform/FpsMonitor.h"

#include "Engine/Time.h"

namespace Platform {

void FpsMonitor::AddFrame(double dt) {
    if (!(dt > 0.0)) return;
    _frames.push_back(dt);
    _total += dt;
    // Keep the newest frames that still cover the window.
    while (_frames.size() > 1 && _total - _frames.front() >= Window) {
        _total -= _frames.front();
        _frames.pop_front();
    }
    _averageFps = static_cast<float>(static_cast<double>(_frames.size()) / _total);
}

void FpsMonitor::Update() { AddFrame(Engine::Time::UnscaledDeltaTime()); }

} // namespace Platform
