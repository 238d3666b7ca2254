/*
 * Measures time on the steady clock, which changes to the system time do not move.
 */
#include "Engine/Clock.h"

#include <thread>

namespace Engine {

double RealClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

void RealClock::WaitUntil(double time) {
    const double wait = time - Now();
    // A time already past returns at once.
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

} // namespace Engine
