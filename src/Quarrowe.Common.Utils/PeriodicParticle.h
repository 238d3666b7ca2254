#pragma once
// Plays its object's particle effect at fixed offsets within a repeating period of game time.
#include <string>
#include <vector>

#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Utils/PeriodicAnimation.h"

namespace Quarrowe::Common::Utils {

class PeriodicParticle final : public Engine::Cloneable<PeriodicParticle, PeriodicAnimation> {
public:
    // Seconds of one cycle; 0 stops the component.
    float Period = 0.0F;
    // Seconds within the period at which the effect plays; two crossed in one frame play it twice.
    std::vector<float> PeriodOffsets;

    std::string TypeName() const override { return "PeriodicParticle"; }

protected:
    // Stops the effect found on the object; without one, each frame fails with a null reference.
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
};

} // namespace Quarrowe::Common::Utils
