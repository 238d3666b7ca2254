#pragma once
// A locomotive's engine sound: a start sound once when the player dispatches the train, then a
// loop (started after all per-frame updates, once the start sound has ended) while the train
// moves. The source is muted while the train stands and fades below BrakingSpeedThreshold while it
// brakes; only a dispatch (and the convoy's ride-sound rule) raises the volume again.
#include <string>

#include "Scripts/Game/Presentation/Managers/SoundEffects.h"
#include "Scripts/Game/Presentation/Train/Effects/Sound/TrainSoundBehaviour.h"

namespace Game::Presentation::Train::Effects {

class LocomotiveSoundBehaviour : public Engine::Cloneable<LocomotiveSoundBehaviour, TrainSoundBehaviour> {
public:
    float BrakingSpeedThreshold = 0.3f;
    float DispatchCheckDelay = 0.5f;
    Sounds SteamDispatchAudio = Sounds::None;
    Sounds SteamAudioLoop = Sounds::None;
    Sounds DieselDispatchAudio = Sounds::None;
    Sounds DieselAudioLoop = Sounds::None;
    Sounds ElectricDispatchAudio = Sounds::None;
    Sounds ElectricAudioLoop = Sounds::None;

    // ArgumentOutOfRangeException for an engine type outside steam, electric and diesel.
    void Init(Model::Trainyard::TrainEngineTypeEnum engineType) override;
    void UpdateSound(bool isDispatch, bool isMoving, bool isBraking, float speedRatio) override;

    bool IsInitialized() const noexcept { return _isInitialized; }
    bool IsMoving() const noexcept { return _isMoving; }
    Sounds DispatchAudio() const noexcept { return _dispatchAudio; }
    Sounds LoopAudio() const noexcept { return _loopAudio; }

    std::string TypeName() const override { return "LocomotiveSoundBehaviour"; }

protected:
    void LateUpdate() override;

private:
    void Play(Sounds sound, bool looping);

    std::string _id;
    bool _isInitialized = false;
    bool _isMoving = false;
    Model::Trainyard::TrainEngineTypeEnum _engineType = Model::Trainyard::TrainEngineTypeEnum::steam;
    Sounds _dispatchAudio = Sounds::None;
    Sounds _loopAudio = Sounds::None;
};

} // namespace Game::Presentation::Train::Effects
