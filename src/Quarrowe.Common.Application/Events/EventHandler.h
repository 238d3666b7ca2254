#pragma once
// The handler type of the bus. A value record reaches its handler by value (the handler's own
// copy), an object record as the shared object, and a handler of an event interface receives the
// event as the bus holds it. Identity is the delegate's: same handler type, target and method.
#include <memory>
#include <type_traits>

#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "System/Delegate.h"

namespace Quarrowe::Common {

namespace Detail {
template <class T>
struct EventArgOf {
    using Type = const AnyEvent&;
};
template <ValueEvent T>
struct EventArgOf<T> {
    using Type = T;
};
template <ObjectEvent T>
struct EventArgOf<T> {
    using Type = const std::shared_ptr<T>&;
};
} // namespace Detail

template <EventOrInterface T>
using EventArg = typename Detail::EventArgOf<T>::Type;

template <EventOrInterface T>
using EventHandler = System::Delegate<void(EventArg<T>)>;

namespace Detail {
// The event type a handler method takes: void (C::*)(E), (const E&) or (std::shared_ptr<E>).
template <class M>
struct HandlerMethodTraits;
template <class C, class A>
struct HandlerMethodTraits<void (C::*)(A)> {
    using Class = C;
    using Arg = std::remove_cvref_t<A>;
};
template <class C, class A>
struct HandlerMethodTraits<void (C::*)(A) noexcept> : HandlerMethodTraits<void (C::*)(A)> {};
template <class C, class A>
struct HandlerMethodTraits<void (C::*)(A) const> {
    using Class = const C;
    using Arg = std::remove_cvref_t<A>;
};
template <class C, class A>
struct HandlerMethodTraits<void (C::*)(A) const noexcept> : HandlerMethodTraits<void (C::*)(A) const> {};

template <class A>
struct EventOfArg {
    using Type = A;
};
template <class E>
struct EventOfArg<std::shared_ptr<E>> {
    using Type = E;
};
} // namespace Detail

// The event type that a handler method `M` handles (not deducible for interface handlers).
template <auto M>
using HandlerEventOf = typename Detail::EventOfArg<typename Detail::HandlerMethodTraits<decltype(M)>::Arg>::Type;
template <auto M>
using HandlerClassOf = typename Detail::HandlerMethodTraits<decltype(M)>::Class;

// A handler bound to a member function: MakeHandler<&Popup::OnMaterialChanged>(this).
template <auto M, class C>
EventHandler<HandlerEventOf<M>> MakeHandler(C* target) {
    return EventHandler<HandlerEventOf<M>>::template Bind<M>(target);
}
// The same for a handler of an event interface, whose type cannot be read off the method:
// MakeHandler<IEvent, &Log::OnAnyEvent>(this).
template <EventOrInterface E, auto M, class C>
EventHandler<E> MakeHandler(C* target) {
    return EventHandler<E>::template Bind<M>(target);
}

} // namespace Quarrowe::Common
