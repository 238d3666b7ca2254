#pragma once
// The trainyard test track's controller: registers with the test-track manager when the engine
// creates it, hands spawn requests to its station, ticks the trains on the track every frame and
// puts the speed multiplier on the newest one (its external top speed is multiplier x 60).
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Trainyard {
class TrainyardTrain;
}

namespace Game::Presentation::Debug {

class DebugTrainTrackStation;

class DebugTrainTrackController
    : public Engine::Cloneable<DebugTrainTrackController, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    DebugTrainTrackController() = default;
    DebugTrainTrackController(const DebugTrainTrackController&) = default;

    Engine::Ref<DebugTrainTrackStation> TestTrackStation;
    // Built and waiting for the start point, first in first out; then on the track.
    std::vector<Engine::Ref<Trainyard::TrainyardTrain>> TrainsToSpawn;
    std::vector<Engine::Ref<Trainyard::TrainyardTrain>> SpawnedTrains;
    bool LoopTrains = false;

    // Does nothing without a station.
    virtual void SpawnTrain(const std::vector<std::string>& assetNames);
    virtual void SetTrainSpeedMultiplier(float multiplier);
    void AddNewSpawnedTrain(Trainyard::TrainyardTrain* train);
    void UpdateLastTrainMaxSpeed();
    float SpeedMultiplier() const noexcept { return _speedMultiplier; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "DebugTrainTrackController"; }

protected:
    void Awake() override;
    void Update() override;

private:
    float _speedMultiplier = 1.0F;
};

} // namespace Game::Presentation::Debug
