#pragma once
// The developer test track's controller: registers with the test-track manager when the engine
// creates it. Spawning and speeding the test trains is the developer tools' part; this base only
// records the requests.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Debug {

class DebugTrainTrackController
    : public Engine::Cloneable<DebugTrainTrackController, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    DebugTrainTrackController() = default;
    DebugTrainTrackController(const DebugTrainTrackController&) = default;

    virtual void SpawnTrain(const std::vector<std::string>& assetNames) { SpawnedTrains.push_back(assetNames); }
    virtual void SetTrainSpeedMultiplier(float multiplier) { SpeedMultiplier = multiplier; }

    std::vector<std::vector<std::string>> SpawnedTrains;
    float SpeedMultiplier = 1.0F;

    std::string TypeName() const override { return "DebugTrainTrackController"; }

protected:
    void Awake() override;
};

} // namespace Game::Presentation::Debug
