#pragma once
// Registrations that end with their holder: Clear (or the holder's end) unregisters every handler
// added, once each. Each entry keeps a weak mark of its bus: a bus that ended first took its
// handlers with it, and Clear then touches nothing of it. Main thread only, as the bus.
//
//     _subscriptions.Add<&TrainManager::OnTrainBuilt>(bus, this);
//     _subscriptions.Add<IEvent>(bus, MakeHandler<IEvent, &Log::OnAnyEvent>(this));
//
// The holder is a member of the handlers' target: it ends before the rest of the target, so no
// handler of it outlives the object it calls.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "System/Exception.h"

namespace Quarrowe::Common {

class EventSubscriptions {
public:
    EventSubscriptions() = default;
    // Registrations name their target: a copy of the owner (a component cloned from a template)
    // starts with none, and an assigned owner keeps its own.
    EventSubscriptions(const EventSubscriptions&) noexcept {}
    EventSubscriptions& operator=(const EventSubscriptions&) noexcept { return *this; }
    // A removal that fails would leave a handler calling an ended object: it ends the program.
    ~EventSubscriptions() { Clear(); }

    template <EventOrInterface T>
    void Add(EventAggregator& bus, const EventHandler<T>& handler, std::int32_t order = 0) {
        // Everything that may fail comes before the registration: an added handler is always kept.
        _entries.reserve(_entries.size() + 1);
        Entry entry{bus.Liveness(), &bus, std::make_unique<Removal<T>>(handler)};
        bus.Register<T>(handler, order);
        _entries.push_back(std::move(entry));
    }
    template <auto Method, class C>
    void Add(EventAggregator& bus, C* target) {
        Add<HandlerEventOf<Method>>(bus, MakeHandler<Method>(target));
    }
    // A context's bus, which it may not have (yet): NullReferenceException then.
    template <auto Method, class C>
    void Add(EventAggregator* bus, C* target) {
        if (bus == nullptr) throw System::NullReferenceException();
        Add<Method>(*bus, target);
    }

    // Unregisters what was added, from the buses still alive; a second call finds nothing.
    void Clear() {
        std::vector<Entry> entries = std::move(_entries);
        _entries.clear();
        for (Entry& entry : entries) {
            if (entry.Bus.expired()) continue;
            entry.Remove->From(*entry.Target);
        }
    }

    std::size_t Count() const noexcept { return _entries.size(); }
    bool Empty() const noexcept { return _entries.empty(); }

private:
    struct IRemoval {
        virtual ~IRemoval() = default;
        virtual void From(EventAggregator& bus) const = 0;
    };
    template <EventOrInterface T>
    struct Removal final : IRemoval {
        explicit Removal(const EventHandler<T>& handler) : Handler(handler) {}
        void From(EventAggregator& bus) const override { bus.Unregister<T>(Handler); }
        EventHandler<T> Handler;
    };
    struct Entry {
        std::weak_ptr<const void> Bus;
        EventAggregator* Target = nullptr;
        std::unique_ptr<IRemoval> Remove;
    };
    std::vector<Entry> _entries;
};

} // namespace Quarrowe::Common
