/*
 * Carries the flag of a clip to the bound particle system. The asset copies it into a behaviour,
 * the track creates a mixer holding its after-playback setting, and the mixer works out each frame
 * whether the system should play.
 */
#include "Quarrowe.Common.Utils/PlayableExtensions/ParticleControlTrack.h"

namespace Quarrowe::Common::Utils::PlayableExtensions {

std::unique_ptr<Engine::PlayableBehaviour> ParticleControlAsset::CreatePlayable() const {
    auto behaviour = std::make_unique<ParticleControlBehaviour>();
    behaviour->EnableParticleSystem = EnableParticleSystem;
    return behaviour;
}

void ParticleControlMixer::ProcessFrame(Engine::Playable& playable, const Engine::FrameData& info,
                                        Engine::Object* playerData) {
    (void)info;
    auto* particles = dynamic_cast<Engine::ParticleSystem*>(playerData);
    if (particles == nullptr) return;
    particles->SetPlayOnAwake(false);
    particles->SetPrewarm(false);

    bool shouldPlay = LeaveActive;
    for (int i = 0; i < playable.InputCount(); ++i) {
        // The first input with a weight of at least 0.5 decides alone: with weights 0.4 and 0.6 it
        // is the second.
        if (playable.GetInputWeight(i) < 0.5F) continue;
        const auto* clip = playable.GetInputBehaviour<ParticleControlBehaviour>(i);
        // An input without a ParticleControlBehaviour counts as stopped, even when LeaveActive is
        // set.
        shouldPlay = clip != nullptr && clip->EnableParticleSystem;
        break;
    }
    // Acts only when the wanted state differs from the present one, so Play is not repeated on a
    // running system.
    if (shouldPlay && !particles->IsPlaying()) {
        particles->Play(true);
    } else if (!shouldPlay && particles->IsPlaying()) {
        particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
    }
}

std::unique_ptr<Engine::PlayableBehaviour> ParticleControlTrack::CreateTrackMixer(int inputCount) const {
    (void)inputCount;
    auto mixer = std::make_unique<ParticleControlMixer>();
    mixer->LeaveActive = LeaveActiveAfterPlayback;
    return mixer;
}

} // namespace Quarrowe::Common::Utils::PlayableExtensions
