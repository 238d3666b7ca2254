/*
 * Keeps the offer rail points and the list of sent trains for the managers built on it, and drives
 * those trains each frame. Subclasses fill the spawned list; here it is stepped, checked for rest
 * and swept of trains that are destroyed or at their path end. The list holds refs that read null
 * once a train is gone, so each walk over it tests for that.
 */
#include "Scripts/Game/Presentation/TrainAI/Management/OfferRailsManagerBase.h"

#include <algorithm>

#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardRailsManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace Game::Presentation::TrainAI {

using Model::Trainyard::RailPointCategoryEnum;
using Model::Trainyard::RailPointTypeEnum;

OfferRailsManagerBase::OfferRailsManagerBase(TrainyardStation& station, const PresentationServices& services,
                                             Managers::TrainBuilderManager& trainBuilder,
                                             Managers::TrainyardManager& trainyard)
    : _station(station), _services(services), _trainBuilder(trainBuilder), _trainyard(trainyard) {}

void OfferRailsManagerBase::Dispose() {
    if (_disposed) return;
    // Set before the work, so a Dispose reached again from OnDisposing returns at once.
    _disposed = true;
    OnDisposing();
    _subscriptions.Clear();
}

void OfferRailsManagerBase::DisposeQuietly() noexcept {
    try {
        Dispose();
    } catch (...) {
        // A scheduler that is gone holds nothing of this manager.
    }
}

void OfferRailsManagerBase::RefreshRails() {
    // Cleared first, so a station without a rails manager or unlocked points keeps no stale
    // points.
    _offerRailPoints.clear();
    TrainyardRailsManager* rails = _station.RailsManager();
    if (rails == nullptr) return;
    const auto points = rails->GetUnlockedPointsOfTypeAndCategory(RailPointTypeEnum::Unload, RailPointCategoryEnum::Offer);
    if (points) _offerRailPoints = *points;
}

OfferRailsManagerBase::RailPoint* OfferRailsManagerBase::StartPointOf(RailPoint* railPoint) {
    if (railPoint == nullptr) return nullptr;
    RailPoint* connected = railPoint->ConnectedActionRailPoint.Get();
    // A fuel rail in between is stepped over: offer point to fuel rail to start point takes two
    // links, otherwise one.
    if (connected != nullptr && connected->RailPointCategory == RailPointCategoryEnum::Fuel) {
        return connected->ConnectedActionRailPoint.Get();
    }
    return connected;
}

std::vector<Model::Identifiers::WagonId> OfferRailsManagerBase::NamedWagons(
    const std::vector<Model::Identifiers::WagonId>& ids) {
    std::vector<Model::Identifiers::WagonId> named;
    for (const auto& id : ids) {
        if (id.HasValue() && !id.Id().empty()) named.push_back(id);
    }
    return named;
}

void OfferRailsManagerBase::StepTrains(const TrainList& trains, float deltaTime, bool outOfFocus) {
    for (std::size_t i = trains.size(); i-- > 0;) {
        // A step may shrink the live list: if stepping index 2 of three trains leaves one, index 1
        // is skipped and index 0 still runs.
        if (i >= trains.size()) continue;
        if (TrainyardTrain* train = trains[i].Get()) train->OnFrameUpdate(deltaTime, outOfFocus);
    }
}

bool OfferRailsManagerBase::TrainsAtRest(const TrainList& trains) {
    // An empty list counts as at rest, and so does a destroyed train.
    return std::none_of(trains.begin(), trains.end(), [](const auto& entry) {
        const TrainyardTrain* train = entry.Get();
        return train != nullptr && !train->IsAtRestOutOfFocus();
    });
}

void OfferRailsManagerBase::SetMovementStats(Model::Train::AIConvoyData& convoy) const {
    const float maxSpeed =
        _services.Definitions != nullptr
            ? static_cast<float>(::Definitions::DefinitionExtensions::GetTrainMaxSpeed(*_services.Definitions))
            : 0.0f;
    convoy.SetConvoyMovementStats(maxSpeed, AccelerationTime, BrakingTime);
}

void OfferRailsManagerBase::CollectTrainsAtTheEnd() {
    _trainsToRemove.clear();
    for (const auto& entry : _spawnedTrains) {
        const TrainyardTrain* train = entry.Get();
        const auto* navigation = train != nullptr ? train->NavigationManager() : nullptr;
        // Copied into a second list, so the removal callback may erase from _spawnedTrains while
        // the copies are walked.
        if (navigation != nullptr && navigation->TrainIsAtTheEnd()) _trainsToRemove.push_back(entry);
    }
    std::erase_if(_spawnedTrains, [](const auto& entry) { return entry.Get() == nullptr; });
}

} // namespace Game::Presentation::TrainAI
