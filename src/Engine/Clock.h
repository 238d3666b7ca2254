#pragma once
// The clocks a frame driver runs on: real time for the executable, a simulated clock for tests.
// Both give real seconds since the clock started; the frame driver turns them into frame deltas.
// The device's wall clock (UTC instant, local zone) is separate: System::WallClock.
#include <atomic>
#include <chrono>

namespace Engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Real seconds since the clock started, read fresh at each call.
    virtual double Now() const = 0;
    // Waits until Now() has reached the given time (the real clock sleeps; the simulated clock
    // jumps).
    virtual void WaitUntil(double time) = 0;
};

class RealClock final : public Clock {
public:
    RealClock() : _start(std::chrono::steady_clock::now()) {}
    double Now() const override;
    void WaitUntil(double time) override;

private:
    std::chrono::steady_clock::time_point _start;
};

// Moves only when told: FrameDriver::RunFrame(dt) advances it by dt before the frame, and a test
// may advance it from inside a callback (AdvanceRealTime) so that real time moves within a frame
// while game time does not.
class SimulatedClock final : public Clock {
public:
    // Read from worker threads too (a delay started on a worker), written on the main thread.
    double Now() const override { return _now.load(std::memory_order_acquire); }
    void WaitUntil(double time) override {
        if (time > Now()) _now.store(time, std::memory_order_release);
    }
    void AdvanceRealTime(double seconds) { _now.store(Now() + seconds, std::memory_order_release); }

private:
    std::atomic<double> _now{0.0};
};

} // namespace Engine
