#pragma once
// What the locomotive and wagon depot components share: the services, managers and station they
// use (bound ones first, else the context's), and the handlers and scheduled steps they end with
// (EndSubscriptions: at their destruction, or when the component goes).
#include <vector>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Quarrowe.Common.UpdateScheduler/ScheduledEntry.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation {
struct PresentationServices;
}
namespace Game::Presentation::Managers {
class TrainBuilderManager;
class TrainyardManager;
} // namespace Game::Presentation::Managers
namespace Game::Presentation::TrainAI {
class TrainyardStation;
}

namespace Game::Presentation::Trainyard {

class DepotTrainManagerBase : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext> {
protected:
    using ScheduledUpdate = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;

    DepotTrainManagerBase() = default;
    // A copy takes nothing: the fields of the scene are the derived component's.
    DepotTrainManagerBase(const DepotTrainManagerBase& other) : NuvoEngineBehavior(other) {}
    DepotTrainManagerBase& operator=(const DepotTrainManagerBase&) = delete;
    ~DepotTrainManagerBase() override = default;

    // Each must outlive the component; null takes the context's.
    void BindManagers(const PresentationServices* services, Managers::TrainyardManager* trainyard,
                      Managers::TrainBuilderManager* trainBuilder, TrainAI::TrainyardStation* station);

    const PresentationServices* Services() const;
    Managers::TrainyardManager* Trainyard() const;
    Managers::TrainBuilderManager* TrainBuilder() const;
    // The bound station, else the trainyard's.
    TrainAI::TrainyardStation* Station() const;

    // Registered on the services' bus until EndSubscriptions.
    template <auto Method, class C>
    void Subscribe(C* target) {
        const PresentationServices* services = Services();
        if (services != nullptr && BusOf(*services) != nullptr) _subscriptions.Add<Method>(*BusOf(*services), target);
    }
    // Scheduled on the services' scheduler until EndSubscriptions; without one, nothing.
    void ScheduleStep(const ScheduledUpdate& update, double dueTime, double period);
    // Unschedules the steps and unregisters the handlers; a second call finds nothing.
    void EndSubscriptions();
    // The same from a destructor: what cannot be reached any more holds nothing of the component.
    void EndSubscriptionsQuietly() noexcept;

    Engine::Ref<Engine::Component> _station;

private:
    static Quarrowe::Common::EventAggregator* BusOf(const PresentationServices& services);

    const PresentationServices* _services = nullptr;
    Managers::TrainyardManager* _trainyard = nullptr;
    Managers::TrainBuilderManager* _trainBuilder = nullptr;
    Quarrowe::Common::EventSubscriptions _subscriptions;
    std::vector<ScheduledUpdate> _steps;
};

} // namespace Game::Presentation::Trainyard
