#pragma once
// The player's idle locomotives parked on the locomotive depot's rails: it decides which owned
// locomotives are shown, makes a one-vehicle train for each, parks the waiting trains one behind
// the other while room remains (a placement pass every 3 s, at most one train per rail per pass),
// gives room back when a locomotive leaves for a job, and ticks the parked trains every frame
// (the station calls OnFrameUpdate once it knows the manager).
//
// Leftovers of the first fill after start or after a level-up are discarded; trains arriving later
// are forced onto a random rail. Trains dropped from the waiting list are destroyed, so that no
// train object outlives its place in the lists.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotEvents.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Presentation/Trainyard/DepotTrainManagerBase.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"

namespace Game::Model::LocomotiveDepot {
class ILocomotiveDepotModel;
}

namespace Game::Presentation::Trainyard {

class TrainyardTrain;

class LocomotiveDepotTrainManager
    : public Engine::Cloneable<LocomotiveDepotTrainManager, DepotTrainManagerBase> {
public:
    using RailPoint = Model::Trainyard::RailPoint;
    static constexpr float GapBetweenTrains = 10.0f;
    static constexpr float DepotLength = 70.0f;
    static constexpr float RailPathBlockedPointDistance = 20.0f;
    static constexpr double FirstFillDelay = 0.1;
    static constexpr double FirstPlacementDelay = 1.0;
    static constexpr double PlacementPeriod = 3.0;

    // Set in the scene.
    Engine::Ref<RailPoint> LocomotiveDespawnRailPoint;
    // One per depot rail, in rail order: the inner end, whose connected point is the rail's entry.
    std::vector<Engine::Ref<RailPoint>> LocomotiveDepotEndRailPoints;
    bool ShowRailPoints = false;

    LocomotiveDepotTrainManager() = default;
    // A copy takes the scene's fields, not the state.
    LocomotiveDepotTrainManager(const LocomotiveDepotTrainManager& other);
    LocomotiveDepotTrainManager& operator=(const LocomotiveDepotTrainManager&) = delete;
    ~LocomotiveDepotTrainManager() override;

    // The services, managers, station and depot model to use instead of the context's; each must
    // outlive the component. Set before the component starts.
    void Bind(const PresentationServices* services, Managers::TrainyardManager* trainyard,
              Managers::TrainBuilderManager* trainBuilder, TrainAI::TrainyardStation* station,
              const Model::LocomotiveDepot::ILocomotiveDepotModel* depotModel);

    void OnFrameUpdate(float deltaTime, bool outOfFocus);
    // Whether a catch-up step would change nothing: every train it steps is at rest.
    bool IsAtRestOutOfFocus() const;

    // One parked rail: its end point, its trains in parking order and the length still free.
    struct Rail {
        std::string RailId;
        Engine::Ref<RailPoint> EndPoint;
        std::vector<Engine::Ref<TrainyardTrain>> Trains;
        float UsableLength = 0.0f;
    };
    // The unlocked rails in unlock order.
    const std::vector<Rail>& Rails() const noexcept { return _rails; }
    const std::vector<Engine::Ref<TrainyardTrain>>& TrainsToSpawn() const noexcept { return _trainsToSpawn; }
    bool NonForceSpawningFinished() const noexcept { return _nonForceSpawningFinished; }

    void Fill();
    void PlacementPass();
    void OnDepotUpgraded(const Model::LocomotiveDepot::LocomotiveDepotEvents::LocomotiveDepotUpgradedEvent& evt);
    void OnLocomotiveDespawned(const TrainyardCargoTrainEvents::LocomotiveDespawnedEvent& evt);
    void OnTrainBuilt(const TrainyardCargoTrainEvents::TrainBuiltEvent& evt);
    void OnLocomotiveUsed(const TrainyardCargoTrainEvents::LocomotiveUsedEvent& evt);
    void OnLocomotiveMadeAvailable(const TrainyardCargoTrainEvents::LocomotiveMadeAvailableEvent& evt);
    void OnLocomotiveAssignId(const Model::Locomotive::LocomotiveModelEvents::LocomotiveAssignIdEvent& evt);

    std::string TypeName() const override { return "LocomotiveDepotTrainManager"; }
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(LocomotiveDespawnRailPoint);
        for (auto& point : LocomotiveDepotEndRailPoints) map(point);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UnlockDepotRails();
    void QueueLocomotive(const Model::Locomotive::LocomotiveData& locomotive);
    void ParkTrain(Rail& rail, TrainyardTrain* train);
    void ForceTrainIn();
    void RemoveParkedTrain(Rail& rail, TrainyardTrain* train);
    void RemoveLocomotiveFromDepot(const Model::Identifiers::LocomotiveReferenceId& reference);
    void DestroyWaitingTrains();
    bool IsParkedLocomotiveOfDefinition(const Model::Identifiers::LocomotiveId& definitionId) const;

    const Model::LocomotiveDepot::ILocomotiveDepotModel* _locomotiveDepotModel = nullptr;
    std::vector<Engine::Ref<TrainyardTrain>> _trainsToSpawn;
    std::vector<Rail> _rails;
    bool _nonForceSpawningFinished = false;
};

} // namespace Game::Presentation::Trainyard
