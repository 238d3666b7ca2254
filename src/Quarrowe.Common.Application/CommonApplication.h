#pragma once
// The application object: owns the module contexts by type, the one event bus and the update
// scheduler, ticks them once per frame and disposes them at shutdown. The host component creates
// it; the concrete application's constructor adds its contexts.
//
// One tick: each context in the order of addition drains the bus's queued events and then runs its
// own tick (so the queue is drained once per context), then the scheduler runs its due entries.
// A failure thrown by a context's tick ends the tick there, and the next frame starts again with
// the first context.
//
// Disposal disposes every context in the order of addition, empties the map, disposes the
// scheduler and drops it, and clears the per-type static contexts of the scene components, so no
// component reaches a disposed context. The bus stays with the contexts that still hold it.
#include <concepts>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Logger.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/Context/IEngineUpdateContext.h"
#include "Quarrowe.Common.Application/Context/ModuleContext.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UpdateScheduler {
class Scheduler;
}

namespace Quarrowe::Common {

template <class T>
concept AddableContext = std::derived_from<T, ModuleContext<>> && std::default_initializable<T>;

class CommonApplication : public IEngineUpdateContext {
public:
    // The scheduler's budget per frame, in seconds.
    static constexpr double TimePerFrame = 0.016;

    ~CommonApplication() override;
    CommonApplication(const CommonApplication&) = delete;
    CommonApplication& operator=(const CommonApplication&) = delete;

    // The engine's default logger, through which the core reports failures with a tag per call.
    static Engine::Logger& Logger() { return Engine::Debug::DefaultLogger(); }

    Common::EventAggregator& EventAggregator() const noexcept { return *_eventAggregator; }
    // Null once the application is disposed.
    UpdateScheduler::Scheduler* Scheduler() const noexcept { return _scheduler.get(); }
    // The host component; null until Inject (so also while the contexts are added) and once the
    // host is gone.
    Engine::Component* Root() const noexcept { return _root.Get(); }

    void Inject(Engine::Component* root) { _root = Engine::Ref<Engine::Component>(root); }

    // Creates the context, makes it the static context of NuvoEngineBehavior<T>, injects it (its
    // Init runs), then stores it under T, replacing an earlier entry for T in place.
    template <AddableContext T>
    T& AddContext() {
        auto context = std::make_shared<T>();
        T& added = *context;
        NuvoEngineBehavior<T>::Inject(context);
        _staticContexts.push_back({&NuvoEngineBehavior<T>::ReleaseContext, &added});
        added.Inject(*this);
        Store(typeid(T), std::move(context));
        return added;
    }

    // The context added under T; KeyNotFoundException for a type never added (also while T's own
    // Init runs).
    template <AddableContext T>
    T& GetContext() const {
        return static_cast<T&>(Find(typeid(T)));
    }

    // Disposes and removes the context of T; nothing when there is none. The static context of
    // NuvoEngineBehavior<T> keeps it until the application is disposed.
    template <AddableContext T>
    void DisposeContext() {
        DisposeContext(typeid(T));
    }

    void TickUpdate() final;
    void Dispose();

    // Number of contexts in the map.
    std::size_t ContextCount() const noexcept { return _contextMap.size(); }

protected:
    // Creates the map, the bus and the scheduler with a budget of TimePerFrame.
    CommonApplication();

private:
    template <class>
    friend class ModuleContext;

    struct ContextEntry {
        std::type_index Type;
        std::shared_ptr<ModuleContext<>> Context;
    };
    struct StaticContext {
        void (*Release)(const ModuleContext<>* context);
        const ModuleContext<>* Context;
    };

    void Store(std::type_index type, std::shared_ptr<ModuleContext<>> context);
    ModuleContext<>& Find(std::type_index type) const;
    void DisposeContext(std::type_index type);
    void ReleaseStaticContexts() noexcept;

    // Visited in the order of addition.
    std::vector<ContextEntry> _contextMap;
    std::shared_ptr<Common::EventAggregator> _eventAggregator;
    std::unique_ptr<UpdateScheduler::Scheduler> _scheduler;
    Engine::Ref<Engine::Component> _root;
    // Every context made a component static, to clear at disposal.
    std::vector<StaticContext> _staticContexts;
    // Every context ever injected, to cut its way back to this application when it is gone.
    std::vector<std::weak_ptr<ModuleContext<>>> _injected;
};

} // namespace Quarrowe::Common
