#pragma once
// The trainyard's main rails (its unlocked Offer unload points) and the queue of trains that want
// them: the fuel train on the fuel rail, one locomotive of each full-screen special offer, and the
// mega jobs (their wagons while waiting to be started, their locomotives back from the trip). Once
// a second it brings queued trains in, highest priority first: a fuel entry always comes in;
// another takes a free main rail, or, with none free, sends out the lowest-priority standing train
// whose priority is not above its own and takes its rail. A train sent out to make room queues
// again when it is removed at an end point, which the same tick does.
//
// Created by the station when its scene starts, after the cargo and passenger train managers; the
// station forwards its frames and queries and disposes it. Its handlers and its periodic tick end
// with Dispose (a tick outliving the manager would reach freed memory); the station, its services
// and managers must outlive it. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Ref.h"
#include "Scripts/Game/Model/Event/EventModelEvents.h"
#include "Scripts/Game/Model/FuelStation/FuelStationEvents.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneModelEvent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferEvents.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/Trainyard/Station/MainTrains/TrainyardMainRailEvents.h"
#include "Scripts/Game/Presentation/TrainAI/Management/OfferRailsManagerBase.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardMainRailsPriorityManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/MainRailPriorityData.h"

namespace Game::Model::SpecialOffer {
class SpecialOfferData;
}
namespace Game::Presentation::TrainAI {

class TrainyardMainRailsManager final : public OfferRailsManagerBase {
public:
    using PriorityData = std::shared_ptr<MainRailPriorityData>;
    using MegaJobRecord = MainRailPriorityData::MegaJobRecord;
    using MegaJobId = Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId;
    using ConvoyPtr = std::shared_ptr<Model::Train::AIConvoyData>;
    static constexpr const char* LogTag = "TrainyardMainRails";
    // The asset id and asset name of the shunting locomotive that brings a mega job's wagons in.
    static constexpr const char* ShuntingLocomotiveAsset = "l_alco_rs3";

    // Reads the priority setting, registers the handlers, takes the rails, places the fuel train
    // and the due trains on their rails, and schedules the tick (first after 1 s, then every 1 s).
    TrainyardMainRailsManager(TrainyardStation& station, const PresentationServices& services,
                              Managers::TrainBuilderManager& trainBuilder, Managers::TrainyardManager& trainyard);
    ~TrainyardMainRailsManager() override;

    // The spawned trains from the last to the first, then the old fuel train, then the fuel train.
    void OnFrameUpdate(float deltaTime, bool outOfFocus);
    // Whether a catch-up step would change nothing: every train it steps is at rest.
    bool IsAtRestOutOfFocus() const;

    // ---- The queue ------------------------------------------------------------------------------
    // Appends the entry and keeps the queue sorted by priority, highest first.
    void AddDataToPriorityQueue(PriorityData priorityData);
    // -1 when a's priority is higher, 1 when lower, 0 when equal.
    static int SortByPriorityDesc(const MainRailPriorityData& a, const MainRailPriorityData& b);
    std::vector<RailPoint*> GetAvailableRailPoints() const;
    void CreatePriorityQueue();
    void AddSpecialOffersToPriorityQueue();
    void AddSpecialOfferToPriorityQueue(const Model::SpecialOffer::SpecialOfferData& specialOffer);
    void AddMegaJobsToPriorityQueue();
    void AddMegaJobToPriorityQueue(const MegaJobRecord& megaJob);
    void RemoveExpiredSpecialOffersFromPriority();
    void RemoveEventTrainsFromPriority(const Model::Identifiers::EventRunId& eventRunId);

    // ---- The tick -------------------------------------------------------------------------------
    void SpawnAndDespawnTrains();
    void CheckTrainsToSpawnAtStart();
    void CheckTrainsToRemove();
    void SendTrainOutOfTrainyard(TrainyardTrain* train);
    void RemoveTrain(TrainyardTrain* train);
    void SetupTrain(TrainyardTrain& train, const PriorityData& priorityData, const std::vector<RailPoint*>& trainPath,
                    ConvoyPtr convoyData);

    // ---- The fuel train -------------------------------------------------------------------------
    PriorityData CreateFuelPriorityData();
    void SpawnFuelTrainAtStation();
    void SpawnFuelTrainAtStart(const PriorityData& priorityData);
    void MoveTrainOutOfFuelRail();
    void CreateFuelTrain(const std::vector<RailPoint*>& railPath, const PriorityData& priorityData);
    void ForceNewFuelTrain();
    void RefreshFuelTrain();
    void ShowFuelTrainMarker();

    // ---- Special-offer and mega-job trains --------------------------------------------------------
    void AddTrainsAtTheStation();
    bool CreateSpecialOfferTrainOnRail(const PriorityData& priorityData);
    bool CreateMegaJobTrainOnRail(const PriorityData& offerData);
    bool CreateSpecialOfferTrainAtStart(const PriorityData& priorityData, RailPoint* unloadRailPoint);
    bool CreateMegaJobTrainAtStart(const PriorityData& offerData, RailPoint* unloadRailPoint);
    ConvoyPtr CreateConvoyDataForSpecialOffer(const std::string& locomotiveId, const std::string& assetName,
                                              bool spawnsAtStart) const;
    ConvoyPtr CreateConvoyDataForMegaJobTrain(const MegaJobRecord& megaJobData, bool spawnsAtStart) const;
    ConvoyPtr CreateMegaJobConvoyWagonData(const MegaJobId& locomotiveMegaJobId) const;
    ConvoyPtr CreateMegaJobConvoyLocomotiveData(const MegaJobId& locomotiveMegaJobId) const;
    void SendOutOfferTrain(const Model::Identifiers::SpecialOfferId& offerId);

    // ---- Queries --------------------------------------------------------------------------------
    TrainyardTrain* GetMegaJobTrain(const MegaJobId& megaJobId) const;
    bool IsMegaJobArrivingOnStation(const MegaJobId& megaJobId) const { return GetMegaJobTrain(megaJobId) != nullptr; }
    bool IsMegaJobAtUnloadPoint(const MegaJobId& megaJobId) const;
    bool IsMegaJobWaitingForRail(const MegaJobId& megaJobId) const;

    const std::vector<PriorityData>& PriorityQueue() const noexcept { return _mainTrainsPriorityQueue; }
    TrainyardTrain* FuelTrain() const { return _fuelTrain.Get(); }
    TrainyardTrain* OldFuelTrain() const { return _oldFuelTrain.Get(); }
    bool MegaJobBuildingActive() const noexcept { return _megaJobBuildingActive; }
    const TrainyardMainRailsPriorityManager& PriorityManager() const noexcept { return _priorityManager; }

    // ---- Handlers ---------------------------------------------------------------------------------
    void OnStartMegaJobFromRegion(const Model::MegaJob::LocomotiveMegaJobEvents::StartMegaJobFromRegionMapEvent& evt);
    void OnMegaJobTrainArrivedAtStation(
        const Model::MegaJob::LocomotiveMegaJobEvents::MegaJobLocomotiveArrivedAtStationEvent& evt);
    void OnMegaJobTrainArrivedAtRailPoint(const Model::MegaJob::LocomotiveMegaJobEvents::MegaJobArrivedAtRailPointEvent& evt);
    void OnMegaJobAdded(const Model::MegaJob::LocomotiveMegaJobEvents::MegaJobAddedEvent& evt);
    void OnMegaJobStarted(const Model::MegaJob::LocomotiveMegaJobEvents::StartedMegaJobEvent& evt);
    void OnMegaJobCancelled(const Model::MegaJob::LocomotiveMegaJobEvents::CancelledMegaJobEvent& evt);
    void OnMegaJobDispatched(const Model::MegaJob::LocomotiveMegaJobEvents::DispatchMegaJobEvent& evt);
    void OnFinishMegaJob(const Model::MegaJob::LocomotiveMegaJobEvents::FinishMegaJobEvent& evt);
    void OnFuelStationUpgrade(const Model::FuelStation::FuelStationEvents::FuelStationUpgradedEvent& evt);
    void OnFuelStationRefueled(const Model::FuelStation::FuelStationEvents::FuelStationRefuelEvent& evt);
    void OnFuelTrainArrivedAtStation(
        const Model::Trainyard::Station::MainTrains::TrainyardMainRailEvents::FuelTrainArrivedAtStationEvent& evt);
    void OnCargoCraneUpgraded(const Model::CargoCrane::CargoCraneModelEvent::CargoCraneUpgradedEvent& evt);
    void OnSpecialOfferReceived(const Model::SpecialOffer::SpecialOfferEvents::SpecialOfferReceivedEvent& evt);
    void OnSpecialOfferPurchased(const Model::SpecialOffer::SpecialOfferEvents::OnSpecialOfferPurchased& evt);
    void OnSpecialOfferExpired(const Model::SpecialOffer::SpecialOfferEvents::SpecialOfferExpiredEvent& evt);
    void OnEventChanged(const Model::Event::EventModelEvents::EventChangedEvent& evt);

private:
    static std::string ReadPrioritySetting(const PresentationServices& services);
    RailPoint* FirstFreeAvailablePoint() const;
    RailPoint* UnloadPointOf(const TrainyardTrain& train) const;
    TrainyardTrain* CreateTrain();
    void DetachWagonsFromLocomotive(TrainyardTrain& locomotiveTrain, RailPoint* railPoint);
    void SendLocomotiveToEnd(TrainyardTrain& locomotiveTrain, RailPoint* railPoint);
    void ForgetTrain(const TrainyardTrain* train);
    System::DateTime ServerNow() const;
    // Cancels the tick and the fuel train's marker.
    void OnDisposing() override;

    std::vector<PriorityData> _mainTrainsPriorityQueue;
    Engine::Ref<TrainyardTrain> _oldFuelTrain;
    Engine::Ref<TrainyardTrain> _fuelTrain;
    bool _megaJobBuildingActive = false;
    TrainyardMainRailsPriorityManager _priorityManager;
};

} // namespace Game::Presentation::TrainAI
