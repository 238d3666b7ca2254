#pragma once
// Building a mega job's train on the main rails while the mega-job screen is open: every unlocked
// main rail gets a train, the tapped rail the mega job's wagons; each locomotive the player assigns
// joins a train (at most three a train, filled in order), and after every change the wagons are
// shared out over the first three trains in proportion to their locomotives' power. On dispatch
// the trains leave 0.8 s apart and are destroyed at their end points; on cancel they go at once.
//
// Created by the station when its scene starts, after the main rails manager; it learns of the
// screen only through the mega-job events. Its handlers, its periodic removal and its delayed
// sends end with Dispose; the station, its services and managers must outlive it. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Ref.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Train/RailroadVehicleAssetData.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Presentation/TrainAI/Management/OfferRailsManagerBase.h"

namespace Definitions {
class LocomotiveMegaJobDefinition;
}
namespace Game::Presentation::TrainAI {

class TrainyardMegaJobRailManager final : public OfferRailsManagerBase {
public:
    using MegaJobEvents = Model::MegaJob::LocomotiveMegaJobEvents;
    static constexpr const char* LogTag = "TrainyardMegaJobRail";
    static constexpr double DispatchIntervalSeconds = 0.8;
    static constexpr int LocomotivesPerTrain = 3;
    static constexpr int PoweredRails = 3;

    TrainyardMegaJobRailManager(TrainyardStation& station, const PresentationServices& services,
                                Managers::TrainBuilderManager& trainBuilder, Managers::TrainyardManager& trainyard);
    ~TrainyardMegaJobRailManager() override;

    void OnFrameUpdate(float deltaTime, bool outOfFocus);
    // Whether a catch-up step would change nothing: every train it steps is at rest.
    bool IsAtRestOutOfFocus() const;
    void DespawnTrains();

    TrainyardTrain* GetTrainWithFreeLocomotiveSlots(int slotCount) const;
    // The wagons of each of the three powered rails.
    std::array<int, PoweredRails> GetWagonCountPerRail() const;
    // The same share-out over explicit powers (one per rail) and a wagon count.
    static std::array<int, PoweredRails> ShareWagons(const std::array<float, PoweredRails>& power, int wagonCount);

    void OnMegaJobStarted(const MegaJobEvents::StartedMegaJobEvent& evt);
    void OnLocomotiveSelected(const MegaJobEvents::AssignedTrainForSlotEvent& evt);
    void OnLocomotiveRemoved(const MegaJobEvents::RemovedTrainFromSlotEvent& evt);
    void OnMegaJobCancelled(const MegaJobEvents::CancelledMegaJobEvent& evt);
    void OnMegaJobDispatched(const MegaJobEvents::DispatchMegaJobEvent& evt);
    void HasPlaceForLocomotive(const MegaJobEvents::HasPlaceForLocomotiveEvent& evt);

    void AssignLocomotiveToTrain(const std::vector<Model::Identifiers::LocomotiveReferenceId>& locomotivesReferenceIds,
                                 TrainyardTrain* forceTrain);
    void RemoveLocomotiveFromTrain(const Model::Identifiers::LocomotiveReferenceId& locomotiveReference);
    void RecalculateLocomotives();
    void RecalculateWagons();

    const TrainList& MegaJobTrains() const noexcept { return _megaJobTrains; }
    const std::vector<Model::Identifiers::LocomotiveReferenceId>& AssignedLocomotives() const noexcept {
        return _assignedLocomotives;
    }
    TrainyardTrain* StartingTrain() const { return _startingTrain.Get(); }

private:
    TrainyardTrain* CreateMegaJobTrains(RailPoint* selectedRailPoint);
    void SetupStartWagonsState(TrainyardTrain& train, RailPoint* startRailPoint);
    void SpawnMegaJobTrain(TrainyardTrain& train, RailPoint* railPoint, std::shared_ptr<Model::Train::AIConvoyData> convoy);
    // Ends the vehicle loads' callbacks, the tick and the pending sends of a dispatch.
    void OnDisposing() override;
    void SendMegaJobTrain(TrainyardTrain* train);
    // The delayed sends of a dispatch, in order; each takes the next train.
    void SendNextDispatchedTrain();

    std::shared_ptr<const ::Definitions::LocomotiveMegaJobDefinition> _currentMegaJobDefinition;
    std::shared_ptr<Model::MegaJob::LocomotiveMegaJobSessionData::LocomotiveMegaJobData> _currentMegaJobData;
    TrainList _megaJobTrains;
    std::vector<Model::Identifiers::LocomotiveReferenceId> _assignedLocomotives;
    std::vector<std::shared_ptr<Model::Train::RailroadVehicleAssetData>> _buildingMegaJobWagons;
    Model::Identifiers::MaterialId _megaJobMaterial;
    Engine::Ref<TrainyardTrain> _startingTrain;
    // The dispatched trains not yet sent, the next first.
    TrainList _trainsToDispatch;
    // Expires with the manager: a vehicle load that completes later finds it gone.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

} // namespace Game::Presentation::TrainAI
