/*
 * Init picks one pair of clips by engine type, UpdateSound sets the state of the source, and
 * LateUpdate starts the loop. They share _isMoving, which lets the loop start, and _isInitialized,
 * without which both updates do nothing.
 */
#include "Scripts/Game/Presentation/Train/Effects/Sound/LocomotiveSoundBehaviour.h"

#include "Scripts/Game/Presentation/Managers/SoundManager.h"
#include "System/Exception.h"

namespace Game::Presentation::Train::Effects {

using Model::Trainyard::TrainEngineTypeEnum;

void LocomotiveSoundBehaviour::Init(TrainEngineTypeEnum engineType) {
    switch (engineType) {
    case TrainEngineTypeEnum::steam:
        _dispatchAudio = SteamDispatchAudio;
        _loopAudio = SteamAudioLoop;
        break;
    case TrainEngineTypeEnum::electric:
        _dispatchAudio = ElectricDispatchAudio;
        _loopAudio = ElectricAudioLoop;
        break;
    case TrainEngineTypeEnum::diesel:
        _dispatchAudio = DieselDispatchAudio;
        _loopAudio = DieselAudioLoop;
        break;
    // Thrown before _isInitialized is set, so a new object stays silent.
    default: throw System::ArgumentOutOfRangeException();
    }
    _engineType = engineType;
    _isInitialized = true;
    _isMoving = false;
}

void LocomotiveSoundBehaviour::Play(Sounds sound, bool looping) {
    PresentationContext* context = Context();
    SoundManager* sounds = context != nullptr ? context->Sounds() : nullptr;
    if (sounds == nullptr) return;
    sounds->PlayAudioClip(sound, AudioSource.Get(), looping);
}

void LocomotiveSoundBehaviour::UpdateSound(bool isDispatch, bool isMoving, bool isBraking, float speedRatio) {
    if (!_isInitialized) return;
    Engine::AudioSource& source = *AudioSource;
    if (isDispatch) {
        Play(_dispatchAudio, false);
        // Set here so that LateUpdate can follow the start clip with the loop.
        _isMoving = true;
        source.SetVolume(1.0f);
        return;
    }
    _isMoving = isMoving;
    source.SetMute(!isMoving);
    if (isMoving && isBraking && speedRatio < BrakingSpeedThreshold) {
        // With a threshold of 0.3, a ratio of 0.15 gives volume 0.5. The inner test avoids
        // dividing by zero.
        source.SetVolume(BrakingSpeedThreshold > 0.0f ? speedRatio / BrakingSpeedThreshold : 1.0f);
    }
}

void LocomotiveSoundBehaviour::LateUpdate() {
    if (!_isInitialized || !_isMoving) return;
    Engine::AudioSource* source = AudioSource.Get();
    // A clip still playing, whether start sound or loop, must not be restarted.
    if (source == nullptr || source->IsPlaying()) return;
    Play(_loopAudio, true);
}

} // namespace Game::Presentation::Train::Effects
