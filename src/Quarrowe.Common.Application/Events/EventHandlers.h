#pragma once
// One order group of the bus: per handler type, a set of handler decorators kept in slot order.
//
// Changes during a dispatch: a pass walks the live set and never copies it. While any pass (at any
// nesting depth) walks the set of a handler type, an addition to that set waits in the group's
// queue until the group's outermost dispatch ends, and a removal only marks the decorator; the set
// is swept when its last walker leaves, and the queue runs after that. A nested pass over the same
// set (a handler that synchronously re-triggers its own event type) therefore walks the same
// unchanged slots; a once-only handler is still called once in all.
//
// Slot order: a new decorator takes the most recently vacated slot, else the next one after the
// last used; a set emptied by removals starts again from its first slot.
//
// Each slot keeps beside its decorator what a pass needs to call a plain handler (not once-only,
// of the set's own type) without reading the decorator: the delegate's bare call and the life state
// of a tracked target. One test of the slot's flags tells such a slot from every other kind.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "System/TrackedObject.h"

namespace Quarrowe::Common {

struct PropagationFlags {
    bool Stopped = false;
    bool StoppedImmediately = false;
};

namespace Detail {
// Logs a handler's failure on the application logger with the bus's tag.
void LogHandlerFailure(std::string_view handlerTypeName, const std::exception_ptr& failure);
} // namespace Detail

class EventHandlers {
public:
    // A registered handler as the group sees it, whatever its event type.
    class ITypeHandler {
    public:
        virtual ~ITypeHandler() = default;
        ITypeHandler(const ITypeHandler&) = delete;
        ITypeHandler& operator=(const ITypeHandler&) = delete;

        // Calls the handler; its failures are logged and never leave. A handler whose target has
        // died is not called and marks itself for the sweep.
        virtual void Invoke(const AnyEvent& evt) = 0;

        template <EventOrInterface T>
        bool CompareHandler(const EventHandler<T>& handler) const noexcept {
            return handler && _handlerType == &TypeOf<T>() && handler.Target() == _target &&
                   handler.Method() == _method;
        }
        // Decorators are equal when their handlers are: same handler type, target and method.
        bool SameHandler(const ITypeHandler& other) const noexcept {
            return _hash == other._hash && _handlerType == other._handlerType && _target == other._target &&
                   _method == other._method;
        }

        const EventTypeInfo& HandlerType() const noexcept { return *_handlerType; }
        std::size_t Hash() const noexcept { return _hash; }
        bool InvokeOnce() const noexcept { return _invokeOnce; }
        bool IsDisposable() const noexcept { return _isDisposable; }
        void SetIsDisposable(bool value) noexcept { _isDisposable = value; }

    protected:
        ITypeHandler(const EventTypeInfo& handlerType, const void* target, const void* method, std::size_t hash,
                     bool invokeOnce) noexcept
            : _handlerType(&handlerType), _target(target), _method(method), _hash(hash), _invokeOnce(invokeOnce) {}

    private:
        friend class EventHandlers;
        template <EventOrInterface T>
        friend class HandlerProperties;
        // Set only by HandlerProperties<T> of a value record T: a trigger that knows the record's
        // type calls such a decorator without the type-erased Invoke.
        const EventTypeInfo* _valueHandlerOf = nullptr;
        // Set only by HandlerProperties<T>: its delegate's bare call, the function pointer stored
        // as void (*)() and called only as the type it was made with (void (*)(void*, EventArg<T>)).
        // Null for a decorator that must always be called through Invoke.
        void* _callObject = nullptr;
        void (*_call)() = nullptr;
        const System::LifeState* _life = nullptr;
        const EventTypeInfo* _handlerType;
        const void* _target;
        const void* _method;
        std::size_t _hash;
        bool _invokeOnce;
        bool _isDisposable = false;
        bool _called = false;
    };

    template <EventOrInterface T>
    class HandlerProperties final : public ITypeHandler {
    public:
        HandlerProperties(EventHandler<T> handler, bool invokeOnce, bool disposeIfTargetIsNull)
            : ITypeHandler(TypeOf<T>(), handler.Target(), handler.Method(), handler.Hash(), invokeOnce),
              _handler(std::move(handler)), _disposeIfTargetIsNull(disposeIfTargetIsNull) {
            if constexpr (ValueEvent<T>) _valueHandlerOf = &TypeOf<T>();
            // A free function bound for its target's lifetime is disposed at its first call: only
            // Invoke does that.
            if (!(_disposeIfTargetIsNull && _handler.Target() == nullptr)) {
                const auto raw = _handler.Raw();
                _callObject = raw.Object;
                _call = reinterpret_cast<void (*)()>(raw.Function);
                _life = _handler.Life();
            }
        }

        void Invoke(const AnyEvent& evt) override {
            if (_handler.TargetIsGone() || (_disposeIfTargetIsNull && _handler.Target() == nullptr)) {
                SetIsDisposable(true);
                return;
            }
            // The handler is non-empty (registration refuses an empty one) and was just found alive.
            try {
                if constexpr (ValueEvent<T>) {
                    if (!evt) throw System::NullReferenceException();
                    if (evt.Type() != &TypeOf<T>()) throw System::InvalidCastException();
                    _handler.CallAlive(*static_cast<const T*>(evt.Data()));
                } else if constexpr (ObjectEvent<T>) {
                    _handler.CallAlive(evt.template As<T>());
                } else {
                    if (evt && !evt.template Is<T>()) throw System::InvalidCastException();
                    _handler.CallAlive(evt);
                }
            } catch (...) {
                Detail::LogHandlerFailure(TypeOf<T>().FullName, std::current_exception());
            }
        }

        // Invoke for a record already known to be a T: the same checks and failure logging.
        void InvokeRecord(const T& record) requires ValueEvent<T> {
            if (_handler.TargetIsGone() || (_disposeIfTargetIsNull && _handler.Target() == nullptr)) {
                SetIsDisposable(true);
                return;
            }
            try {
                _handler.CallAlive(record);
            } catch (...) {
                Detail::LogHandlerFailure(TypeOf<T>().FullName, std::current_exception());
            }
        }

    private:
        EventHandler<T> _handler;
        bool _disposeIfTargetIsNull;
    };

    // How a pass calls a decorator: through Invoke, whatever the event.
    struct AnyInvoker {
        const AnyEvent& Event;
        void operator()(ITypeHandler& handler) const { handler.Invoke(Event); }
    };
    // The same for a trigger of a value record of type T, which calls the decorators of T's own
    // handlers directly (one indirect call per handler instead of two).
    template <ValueEvent T>
    struct RecordInvoker {
        using RecordType = T;
        const AnyEvent& Event;
        const T& Record;
        void operator()(ITypeHandler& handler) const {
            if (handler._valueHandlerOf == &TypeOf<T>()) {
                static_cast<HandlerProperties<T>&>(handler).InvokeRecord(Record);
            } else {
                handler.Invoke(Event);
            }
        }
    };

    EventHandlers() = default;
    EventHandlers(const EventHandlers&) = delete;
    EventHandlers& operator=(const EventHandlers&) = delete;

    template <EventOrInterface T>
    void Add(const EventHandler<T>& handler, bool invokeOnce, bool disposeIfTargetIsNull) {
        AddDecorator(TypeOf<T>(), std::make_unique<HandlerProperties<T>>(handler, invokeOnce, disposeIfTargetIsNull));
    }

    // Files a decorator in the set of `setType`: at once, or after the group's dispatch when a pass
    // is walking that set. An equal decorator already there keeps its place and flags.
    void AddDecorator(const EventTypeInfo& setType, std::unique_ptr<ITypeHandler> decorator);

    // Removes every decorator of the handler, or marks it while a pass walks its set. A group
    // without a set of T gains an empty one, as with an addition: a dispatch that starts later
    // visits it, so a handler of T registered during that dispatch is called in it.
    template <EventOrInterface T>
    void RemoveAll(const EventHandler<T>& handler) {
        if (!handler) return;
        TypeSet& set = GetTypeHandlers(TypeOf<T>());
        if (set.Walking > 0) {
            for (auto& slot : set.Slots) {
                if (slot.Handler && slot.Handler->template CompareHandler<T>(handler)) {
                    slot.Handler->SetIsDisposable(true);
                    set.Marked = true;
                }
            }
            return;
        }
        RemoveWhere(set, [&handler](const ITypeHandler& d) { return d.template CompareHandler<T>(handler); });
    }

    // The group's dispatch of one event: the passes over every set that accepts it, each closed by
    // its sweep, then the deferred additions. Returns true when an immediate stop of the event's
    // concrete type (read from `concreteFlags`) ended it.
    bool Trigger(const AnyEvent& evt, const PropagationFlags& concreteFlags) {
        return Trigger(evt, concreteFlags, AnyInvoker{evt});
    }
    // The same, calling each decorator through `invoke` (AnyInvoker or RecordInvoker for evt).
    template <class Invoker>
    bool Trigger(const AnyEvent& evt, const PropagationFlags& concreteFlags, const Invoker& invoke);

    // Inspection: the live decorators of a handler type, in visiting order.
    std::size_t Count(const EventTypeInfo& handlerType) const noexcept;
    bool HasSet(const EventTypeInfo& handlerType) const noexcept;
    std::size_t QueuedAdditions() const noexcept { return _addActionQueue.size(); }

private:
    // Slot flags; a slot with none is called directly.
    static constexpr std::uint8_t TrackedTarget = 1;  // called directly while Life says alive
    static constexpr std::uint8_t ThroughHandler = 2; // once-only, or no bare call of the set's type
    static constexpr std::uint8_t Vacant = 4;
    struct Slot {
        void* Object = nullptr;
        void (*Call)() = nullptr;
        const System::LifeState* Life = nullptr;
        std::unique_ptr<ITypeHandler> Handler; // null: a vacated slot
        std::uint8_t Flags = Vacant;
    };
    // How a pass calls a slot without its decorator, for each kind of set it can do that for.
    template <ValueEvent T>
    struct RecordCall {
        static constexpr bool Direct = true;
        const T& Record;
        void operator()(const Slot& slot) const {
            reinterpret_cast<void (*)(void*, T)>(slot.Call)(slot.Object, Record);
        }
    };
    struct InterfaceCall {
        static constexpr bool Direct = true;
        const AnyEvent& Event;
        void operator()(const Slot& slot) const {
            reinterpret_cast<void (*)(void*, const AnyEvent&)>(slot.Call)(slot.Object, Event);
        }
    };
    // A set of a value or object record dispatched without its static type: every slot through its
    // decorator.
    struct NoDirectCall {
        static constexpr bool Direct = false;
        void operator()(const Slot&) const {}
    };

    struct TypeSet {
        const EventTypeInfo* HandlerType = nullptr;
        std::vector<Slot> Slots;
        std::vector<std::uint32_t> Free; // vacated slots, most recent last
        std::size_t Count = 0;
        int Walking = 0;
        // A decorator was marked since the last sweep; a set with none marked needs no sweep.
        bool Marked = false;
    };

    TypeSet& GetTypeHandlers(const EventTypeInfo& type);
    TypeSet* FindTypeHandlers(const EventTypeInfo& type) const noexcept;
    static void AddToTypeHandler(TypeSet& set, std::unique_ptr<ITypeHandler> decorator);
    // Sweeps the marked decorators once the set's last walker has left.
    static void LeaveWalk(TypeSet& set) {
        if (--set.Walking == 0 && set.Marked) Sweep(set);
    }
    static void Sweep(TypeSet& set);
    template <class Pred>
    static void RemoveWhere(TypeSet& set, Pred pred);
    void AddEnqueuedHandlers();
    template <class Invoker>
    bool Trigger_Internal(const AnyEvent& evt, const PropagationFlags& concreteFlags, const Invoker& invoke);
    // One pass over a set; returns true when an immediate stop ended it.
    template <class Invoker>
    static bool Walk(TypeSet& set, const AnyEvent& evt, const PropagationFlags& concreteFlags, const Invoker& invoke);
    template <class DirectCall, class Invoker>
    static bool WalkSlots(TypeSet& set, const PropagationFlags& concreteFlags, const DirectCall& direct,
                          const Invoker& invoke);

    std::vector<std::unique_ptr<TypeSet>> _items;
    std::deque<std::pair<TypeSet*, std::unique_ptr<ITypeHandler>>> _addActionQueue;
    int _depth = 0;
};

template <class Invoker>
bool EventHandlers::Trigger(const AnyEvent& evt, const PropagationFlags& concreteFlags, const Invoker& invoke) {
    ++_depth;
    bool stopped = false;
    try {
        stopped = Trigger_Internal(evt, concreteFlags, invoke);
    } catch (...) {
        if (--_depth == 0) AddEnqueuedHandlers();
        throw;
    }
    if (--_depth == 0 && !_addActionQueue.empty()) AddEnqueuedHandlers();
    return stopped;
}

template <class Invoker>
bool EventHandlers::Trigger_Internal(const AnyEvent& evt, const PropagationFlags& concreteFlags,
                                     const Invoker& invoke) {
    const EventTypeInfo& concrete = *evt.Type();
    // Sets added during the pass (a new handler type) are not visited by it.
    const std::size_t setCount = _items.size();
    for (std::size_t i = 0; i < setCount; ++i) {
        TypeSet& set = *_items[i];
        if (!set.HandlerType->IsAssignableFrom(concrete)) continue;
        bool stopped = false;
        ++set.Walking;
        try {
            stopped = Walk(set, evt, concreteFlags, invoke);
        } catch (...) {
            LeaveWalk(set);
            throw;
        }
        LeaveWalk(set);
        if (stopped) return true;
    }
    return false;
}

template <class Invoker>
bool EventHandlers::Walk(TypeSet& set, const AnyEvent& evt, const PropagationFlags& concreteFlags,
                         const Invoker& invoke) {
    if constexpr (requires { typename Invoker::RecordType; }) {
        using T = typename Invoker::RecordType;
        if (set.HandlerType == &TypeOf<T>()) return WalkSlots(set, concreteFlags, RecordCall<T>{invoke.Record}, invoke);
    }
    // A set of an interface type has only handlers of that interface, or decorators of their own.
    if (set.HandlerType->Kind == EventTypeKind::Interface) {
        return WalkSlots(set, concreteFlags, InterfaceCall{evt}, invoke);
    }
    return WalkSlots(set, concreteFlags, NoDirectCall{}, invoke);
}

template <class DirectCall, class Invoker>
bool EventHandlers::WalkSlots(TypeSet& set, const PropagationFlags& concreteFlags, const DirectCall& direct,
                              const Invoker& invoke) {
    // Nothing can add to or vacate a slot of a walked set, so the slots stay put.
    const Slot* const end = set.Slots.data() + set.Slots.size();
    for (const Slot* next = set.Slots.data(); next != end; ++next) {
        const Slot& slot = *next;
        if (DirectCall::Direct && (slot.Flags == 0 || (slot.Flags == TrackedTarget && slot.Life->alive.load()))) {
            // What the decorator's Invoke does for a live plain handler.
            try {
                direct(slot);
            } catch (...) {
                Detail::LogHandlerFailure(set.HandlerType->FullName, std::current_exception());
            }
        } else {
            ITypeHandler* handler = slot.Handler.get();
            if (handler == nullptr) continue;
            if (handler->_invokeOnce) {
                if (handler->_called) continue;
                handler->_called = true;
            }
            invoke(*handler);
            if (handler->_invokeOnce) handler->_isDisposable = true;
            if (handler->_isDisposable) set.Marked = true;
        }
        if (concreteFlags.StoppedImmediately) return true;
    }
    return false;
}

template <class Pred>
void EventHandlers::RemoveWhere(TypeSet& set, Pred pred) {
    // Removed decorators die after the set is consistent again: their handlers' captures may
    // reach back into the bus when destroyed.
    std::vector<std::unique_ptr<ITypeHandler>> removed;
    for (std::size_t slot = 0; slot < set.Slots.size(); ++slot) {
        Slot& entry = set.Slots[slot];
        if (!entry.Handler || !pred(*entry.Handler)) continue;
        removed.push_back(std::move(entry.Handler));
        entry = Slot{};
        set.Free.push_back(static_cast<std::uint32_t>(slot));
        if (--set.Count == 0) {
            set.Slots.clear();
            set.Free.clear();
        }
    }
}

} // namespace Quarrowe::Common
