#pragma once
// A timeline track that plays and stops the particle system bound to it: a clip whose
// EnableParticleSystem is set means "playing" while the timeline is inside it; between and after
// clips the track follows LeaveActiveAfterPlayback.
#include <memory>

#include "Engine/ParticleSystem.h"
#include "Engine/Timeline/Playable.h"
#include "Engine/Timeline/TimelineAsset.h"

namespace Quarrowe::Common::Utils::PlayableExtensions {

class ParticleControlBehaviour : public Engine::PlayableBehaviour {
public:
    bool EnableParticleSystem = false;
};

class ParticleControlAsset : public Engine::PlayableAsset {
public:
    bool EnableParticleSystem = false;

    std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable() const override;
};

class ParticleControlMixer : public Engine::PlayableBehaviour {
public:
    bool LeaveActive = false;

    // Objects other than a particle system are left alone.
    void ProcessFrame(Engine::Playable& playable, const Engine::FrameData& info, Engine::Object* playerData) override;
};

class ParticleControlTrack : public Engine::TrackAsset {
public:
    bool LeaveActiveAfterPlayback = false;

    std::unique_ptr<Engine::PlayableBehaviour> CreateTrackMixer(int inputCount) const override;
};

} // namespace Quarrowe::Common::Utils::PlayableExtensions
