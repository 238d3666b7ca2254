#pragma once
// The base of a locomotive's engine sounds, which the locomotive's kinematic rig collects and
// forwards the convoy's sound calls to.
#include <string>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainEngineTypeEnum.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Train::Effects {

class TrainSoundBehaviour : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext> {
public:
    Engine::Ref<Engine::AudioSource> AudioSource;

    virtual void Init(Model::Trainyard::TrainEngineTypeEnum engineType) = 0;
    virtual void UpdateSound(bool isDispatch, bool isMoving, bool isBraking, float speedRatio) = 0;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(AudioSource); }

protected:
    TrainSoundBehaviour() = default;
    TrainSoundBehaviour(const TrainSoundBehaviour&) = default;
};

} // namespace Game::Presentation::Train::Effects
