/*
 * Finds the services, managers and station a depot component works with, preferring the bound
 * pointers and otherwise asking the context at the time of the call. ScheduleStep records what it
 * hands to the scheduler, so that EndSubscriptions can take the same steps off again before it
 * drops the event handlers. Binding has to come before scheduling, since both ends look the
 * scheduler up through Services().
 */
#include "Scripts/Game/Presentation/Trainyard/DepotTrainManagerBase.h"

#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"

namespace Game::Presentation::Trainyard {

void DepotTrainManagerBase::BindManagers(const PresentationServices* services, Managers::TrainyardManager* trainyard,
                                         Managers::TrainBuilderManager* trainBuilder,
                                         TrainAI::TrainyardStation* station) {
    _services = services;
    _trainyard = trainyard;
    _trainBuilder = trainBuilder;
    _station = Engine::Ref<Engine::Component>(station);
}

const PresentationServices* DepotTrainManagerBase::Services() const {
    if (_services != nullptr) return _services;
    PresentationContext* context = Context();
    return context != nullptr ? &context->Services() : nullptr;
}

Managers::TrainyardManager* DepotTrainManagerBase::Trainyard() const {
    if (_trainyard != nullptr) return _trainyard;
    PresentationContext* context = Context();
    return context != nullptr ? context->TrainyardManager() : nullptr;
}

Managers::TrainBuilderManager* DepotTrainManagerBase::TrainBuilder() const {
    if (_trainBuilder != nullptr) return _trainBuilder;
    PresentationContext* context = Context();
    return context != nullptr ? context->TrainBuildingManager() : nullptr;
}

// The reference is held as a plain Component, hence the cast; when it yields no station, the
// trainyard is asked instead.
TrainAI::TrainyardStation* DepotTrainManagerBase::Station() const {
    if (auto* station = dynamic_cast<TrainAI::TrainyardStation*>(_station.Get())) return station;
    Managers::TrainyardManager* trainyard = Trainyard();
    return trainyard != nullptr ? trainyard->GetTrainyardStation() : nullptr;
}

// Defined here because the header only forward declares PresentationServices, so the Subscribe
// template cannot read the member itself.
Quarrowe::Common::EventAggregator* DepotTrainManagerBase::BusOf(const PresentationServices& services) {
    return services.EventAggregator;
}

void DepotTrainManagerBase::ScheduleStep(const ScheduledUpdate& update, double dueTime, double period) {
    const PresentationServices* services = Services();
    if (services == nullptr || services->Scheduler == nullptr) return;
    // Room is made first, so the vector need not grow once Schedule has taken the step; a failed
    // growth there would leave a scheduled step that EndSubscriptions does not know of.
    _steps.reserve(_steps.size() + 1);
    services->Scheduler->Schedule(update, dueTime, period);
    _steps.push_back(update);
}

void DepotTrainManagerBase::EndSubscriptions() {
    // The list is emptied before the first Unschedule, so a repeated call starts with no steps.
    std::vector<ScheduledUpdate> steps = std::move(_steps);
    _steps.clear();
    if (!steps.empty()) {
        const PresentationServices* services = Services();
        if (services != nullptr && services->Scheduler != nullptr) {
            for (const ScheduledUpdate& step : steps) services->Scheduler->Unschedule(step);
        }
    }
    _subscriptions.Clear();
}

void DepotTrainManagerBase::EndSubscriptionsQuietly() noexcept {
    try {
        EndSubscriptions();
    } catch (...) {
        // A scheduler that is gone holds nothing of this component.
    }
}

} // namespace Game::Presentation::Trainyard
