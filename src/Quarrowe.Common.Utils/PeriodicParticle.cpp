/*
 * Plays the effect in the frame in which the cycle time passes one of the offsets.
 */
#include "Quarrowe.Common.Utils/PeriodicParticle.h"

#include <cmath>

#include "Engine/Time.h"

namespace Quarrowe::Common::Utils {

void PeriodicParticle::Start() {
    _particleSystem = Engine::Ref<Engine::ParticleSystem>(GetComponent<Engine::ParticleSystem>());
    _particleSystem->Stop();
}

void PeriodicParticle::Update() {
    if (Period == 0.0F || TimeScale == 0.0F) return;
    // CycleTime is already scaled, so period, frame time and offsets are scaled to match it.
    const float cycle = std::fmod(CycleTime(), Period * TimeScale);
    const float delta = Engine::Time::DeltaTime() * TimeScale;
    for (const float offset : PeriodOffsets) {
        const float at = offset * TimeScale;
        // At scale 1, a cycle of 2.01 and a frame of 0.02 cover 1.99 to 2.01, so offset 2 plays.
        if (cycle - delta <= at && at <= cycle) _particleSystem->Play();
    }
}

} // namespace Quarrowe::Common::Utils
