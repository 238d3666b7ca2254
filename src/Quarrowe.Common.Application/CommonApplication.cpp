/*
 * Takes module contexts through injection, a tick per frame and disposal. The context map is a
 * list searched by type, and its order is also the order of ticking and disposing. A context
 * points back at its application with a raw pointer, set by ModuleContext::Inject and cut by the
 * application's destructor, while the bus is shared by ownership.
 */
#include "Quarrowe.Common.Application/CommonApplication.h"

#include <algorithm>

#include <boost/core/demangle.hpp>

#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"

namespace Quarrowe::Common {

CommonApplication::CommonApplication()
    : _eventAggregator(std::make_shared<Common::EventAggregator>()),
      _scheduler(
          std::make_unique<UpdateScheduler::Scheduler>(TimePerFrame, UpdateScheduler::Scheduler::Options::None)) {}

CommonApplication::~CommonApplication() {
    ReleaseStaticContexts();
    for (const auto& weak : _injected) {
        // lock() gives null for a context that is already destroyed. One injected into another
        // application since then keeps its newer pointer; the others get null, so their
        // Scheduler() returns null instead of reading a destroyed object.
        if (auto context = weak.lock(); context && context->_commonApplication == this)
            context->_commonApplication = nullptr;
    }
}

void CommonApplication::Store(std::type_index type, std::shared_ptr<ModuleContext<>> context) {
    _injected.push_back(context);
    auto it =
        std::find_if(_contextMap.begin(), _contextMap.end(), [&](const ContextEntry& e) { return e.Type == type; });
    if (it != _contextMap.end()) {
        it->Context = std::move(context);
    } else {
        _contextMap.push_back({type, std::move(context)});
    }
}

ModuleContext<>& CommonApplication::Find(std::type_index type) const {
    for (const auto& entry : _contextMap) {
        if (entry.Type == type) return *entry.Context;
    }
    throw System::KeyNotFoundException("The given key '" + boost::core::demangle(type.name()) +
                                       "' was not present in the dictionary.");
}

void CommonApplication::DisposeContext(std::type_index type) {
    auto it =
        std::find_if(_contextMap.begin(), _contextMap.end(), [&](const ContextEntry& e) { return e.Type == type; });
    if (it == _contextMap.end()) return;
    // This copy keeps the context alive should its own Dispose remove or replace its entry.
    std::shared_ptr<ModuleContext<>> context = it->Context;
    context->Dispose();
    // Dispose may have changed the map; find the entry again.
    it = std::find_if(_contextMap.begin(), _contextMap.end(), [&](const ContextEntry& e) { return e.Type == type; });
    // Dispose may have stored a new context under the same type; comparing pointers leaves that
    // one in the map.
    if (it != _contextMap.end() && it->Context == context) _contextMap.erase(it);
}

void CommonApplication::TickUpdate() {
    // By index: a context's tick may add a context, which must not invalidate the walk.
    for (std::size_t i = 0; i < _contextMap.size(); ++i) {
        // The size is read again on each pass, so a context added during the tick is ticked in the
        // same frame. The copy keeps the context alive if its tick drops its own entry.
        std::shared_ptr<ModuleContext<>> context = _contextMap[i].Context;
        context->TickInternal();
    }
    if (!_scheduler) throw System::NullReferenceException();
    _scheduler->Tick();
}

void CommonApplication::Dispose() {
    // The component statics go whatever happens below: a context's failing Dispose must not leave
    // components pointing at it.
    struct Release {
        CommonApplication& app;
        ~Release() { app.ReleaseStaticContexts(); }
    } release{*this};
    // The scheduler is still there during this loop, so a context's Dispose can reach it to
    // unschedule its work.
    for (std::size_t i = 0; i < _contextMap.size(); ++i) {
        std::shared_ptr<ModuleContext<>> context = _contextMap[i].Context;
        context->Dispose();
    }
    _contextMap.clear();
    if (_scheduler) {
        _scheduler->Dispose();
        _scheduler.reset();
    }
}

void CommonApplication::ReleaseStaticContexts() noexcept {
    // Release only compares the stored pointer with the current static context and never
    // dereferences it, so the pointer may outlive its context.
    for (const auto& entry : _staticContexts) entry.Release(entry.Context);
    _staticContexts.clear();
}

void ModuleContext<void>::Inject(Common::CommonApplication& application) {
    // Both fields are set before Init, which can therefore already use the bus and reach the
    // application.
    _commonApplication = &application;
    _eventAggregator = application._eventAggregator;
    Init();
}

UpdateScheduler::Scheduler* ModuleContext<void>::Scheduler() const noexcept {
    return _commonApplication != nullptr ? _commonApplication->Scheduler() : nullptr;
}

void ModuleContext<void>::TickInternal() {
    _eventAggregator->DispatchAsyncEvents();
    // ModuleContext does not derive from IEngineUpdateContext, so the object's dynamic type
    // decides; a context without that interface gets null and only drains the bus.
    if (auto* update = dynamic_cast<IEngineUpdateContext*>(this)) update->TickUpdate();
}

} // namespace Quarrowe::Common
