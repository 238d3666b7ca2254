#pragma once
// What the main rails and the mega-job rails managers share: the station's unlocked Offer unload
// points, the trains they have sent and their removal at the end of their path, the handlers and
// scheduled steps that end with Dispose, and the train helpers both use. The station, its services
// and managers must outlive the manager. Main thread only.
#include <vector>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Presentation::Managers {
class TrainBuilderManager;
class TrainyardManager;
} // namespace Game::Presentation::Managers
namespace Game::Presentation::Trainyard {
class TrainyardTrain;
}

namespace Game::Presentation::TrainAI {

class TrainyardStation;

class OfferRailsManagerBase {
public:
    using RailPoint = Model::Trainyard::RailPoint;
    using TrainyardTrain = Trainyard::TrainyardTrain;
    using TrainList = std::vector<Engine::Ref<TrainyardTrain>>;
    static constexpr double TickPeriodSeconds = 1.0;
    static constexpr float StopDistance = 21.0f;
    static constexpr float AccelerationTime = 5.0f;
    static constexpr float BrakingTime = 5.0f;

    OfferRailsManagerBase(const OfferRailsManagerBase&) = delete;
    OfferRailsManagerBase& operator=(const OfferRailsManagerBase&) = delete;

    // Unregisters the handlers and cancels the scheduled steps; a second call does nothing.
    void Dispose();
    // For a manager whose services went with their context: it is done and touches nothing.
    void Abandon() noexcept { _disposed = true; }
    // Takes the station's unlocked Offer unload points afresh.
    void RefreshRails();

    const TrainList& SpawnedTrains() const noexcept { return _spawnedTrains; }
    const std::vector<RailPoint*>& OfferRailPoints() const noexcept { return _offerRailPoints; }

    // The point's connected action point, or that point's own when it is the fuel rail.
    static RailPoint* StartPointOf(RailPoint* railPoint);
    // The wagon list without the empty entries of the definition's text, which name no wagon.
    static std::vector<Model::Identifiers::WagonId> NamedWagons(const std::vector<Model::Identifiers::WagonId>& ids);

protected:
    OfferRailsManagerBase(TrainyardStation& station, const PresentationServices& services,
                          Managers::TrainBuilderManager& trainBuilder, Managers::TrainyardManager& trainyard);
    virtual ~OfferRailsManagerBase() = default;

    // Dispose's own part for the manager: its scheduled steps, before the handlers go.
    virtual void OnDisposing() = 0;
    // From a destructor: a scheduler that is gone holds nothing of the manager.
    void DisposeQuietly() noexcept;

    // Heard until Dispose (or the manager's end).
    template <auto Method, class C>
    void Subscribe(C* target) {
        _subscriptions.Add<Method>(Require(_services.EventAggregator), target);
    }

    // The trains of the list from the last to the first, so that a train may leave it meanwhile.
    static void StepTrains(const TrainList& trains, float deltaTime, bool outOfFocus);
    static bool TrainsAtRest(const TrainList& trains);
    void SetMovementStats(Model::Train::AIConvoyData& convoy) const;
    // Drops the spawned trains destroyed by someone else and hands those at the end of their path
    // to `remove`, in order.
    template <class Remove>
    void RemoveTrainsAtTheEnd(Remove remove) {
        CollectTrainsAtTheEnd();
        for (const auto& entry : _trainsToRemove) {
            if (TrainyardTrain* train = entry.Get()) remove(train);
        }
        _trainsToRemove.clear();
    }

    TrainyardStation& _station;
    const PresentationServices& _services;
    Managers::TrainBuilderManager& _trainBuilder;
    Managers::TrainyardManager& _trainyard;
    TrainList _spawnedTrains;
    std::vector<RailPoint*> _offerRailPoints;
    bool _disposed = false;

private:
    void CollectTrainsAtTheEnd();

    TrainList _trainsToRemove;
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation::TrainAI
