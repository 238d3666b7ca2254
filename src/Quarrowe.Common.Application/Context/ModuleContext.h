#pragma once
// The root object of one area of the game (model, session, presentation). The application creates
// it, injects itself (which runs Init), ticks it every frame and disposes it at shutdown.
//
// ModuleContext<> is the untyped base the application keeps; ModuleContext<TApplication> adds the
// owning application as its concrete type.
#include <memory>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"

namespace Quarrowe::Common::UpdateScheduler {
class Scheduler;
}

namespace Quarrowe::Common {

class CommonApplication;

template <class TApplication = void>
class ModuleContext;

template <>
class ModuleContext<void> {
public:
    virtual ~ModuleContext() = default;
    ModuleContext(const ModuleContext&) = delete;
    ModuleContext& operator=(const ModuleContext&) = delete;

    // Stores the application and its bus, then runs Init.
    void Inject(Common::CommonApplication& application);

    // The bus copied at injection; null before. The context shares it, so it stays usable on a
    // disposed context that is still held.
    Common::EventAggregator* EventAggregator() const noexcept { return _eventAggregator.get(); }
    // Read through the application each time: null before injection, once the application is
    // disposed, and once it is gone.
    UpdateScheduler::Scheduler* Scheduler() const noexcept;

    virtual void Dispose() = 0;

protected:
    ModuleContext() = default;

    // Runs once, at injection, before the context is in the application's map.
    virtual void Init() = 0;

    // The owning application; null before injection and once the application is gone.
    Common::CommonApplication* OwningApplication() const noexcept { return _commonApplication; }

private:
    friend class Common::CommonApplication;

    // Drains the bus's queued events, then runs the context's own tick if it has one.
    void TickInternal();

    std::shared_ptr<Common::EventAggregator> _eventAggregator;
    Common::CommonApplication* _commonApplication = nullptr;
};

template <class TApplication>
class ModuleContext : public ModuleContext<void> {
public:
    // The owning application as a TApplication; null when it is none (or not yet, or no more).
    TApplication* CommonApplication() const noexcept { return dynamic_cast<TApplication*>(OwningApplication()); }

protected:
    ModuleContext() = default;
};

} // namespace Quarrowe::Common
