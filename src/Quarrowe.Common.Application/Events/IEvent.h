#pragma once
// The event types of the bus. Every record carries its run-time descriptor as static data, declared
// by one macro line at the top of the record:
//
//   struct PlayerNameChangedEvent {
//       QUARROWE_VALUE_EVENT(PlayerNameChangedEvent, "Game.Model.Player.PlayerEvents+PlayerNameChangedEvent", IPlayerEvent);
//       StatusEnum Status{};
//   };
//
// Value records are plain aggregates, copied to each handler. Object records are classes created
// with std::make_shared and shared by every handler. The interface list names the event interfaces
// besides IEvent, which every event type implements implicitly. The printable name is the
// full dotted name ("+" between an enclosing type and the type nested in it).
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "System/Exception.h"

namespace Quarrowe::Common {

class AnyEvent;
struct EventTypeInfo;
using EventTypeGetter = const EventTypeInfo& (*)() noexcept;

enum class EventTypeKind : std::uint8_t { Value, Object, Interface, Other };

// What the bus knows of a type: identity (the address of its descriptor), name, event interfaces
// and how to make its default instance.
struct EventTypeInfo {
    std::string_view FullName;
    EventTypeKind Kind;
    // The event interfaces the type implements, in declared order, IEvent included (last).
    std::span<const EventTypeGetter> Interfaces;
    // The default instance; null when the type has no parameterless construction. A type that is
    // no event gives an empty event.
    AnyEvent (*CreateDefault)();
    // Value records: a heap copy of the record at the address given.
    std::shared_ptr<void> (*CopyValue)(const void*);

    bool IsEvent() const noexcept { return Kind == EventTypeKind::Value || Kind == EventTypeKind::Object; }
    // True when a handler of this type accepts an event of type `other`: the same type, or an
    // event interface that `other` implements.
    bool IsAssignableFrom(const EventTypeInfo& other) const noexcept {
        if (&other == this) return true;
        for (EventTypeGetter getter : other.Interfaces) {
            if (&getter() == this) return true;
        }
        return false;
    }
};

template <class T>
const EventTypeInfo& TypeOf() noexcept {
    return T::EventType();
}

template <class T>
concept DescribedType = requires {
    { T::EventType() } -> std::same_as<const EventTypeInfo&>;
    { T::EventKind } -> std::convertible_to<EventTypeKind>;
};
template <class T>
concept ValueEvent = DescribedType<T> && T::EventKind == EventTypeKind::Value;
template <class T>
concept ObjectEvent = DescribedType<T> && T::EventKind == EventTypeKind::Object;
template <class T>
concept EventInterface = DescribedType<T> && T::EventKind == EventTypeKind::Interface;
template <class T>
concept EventOrInterface = ValueEvent<T> || ObjectEvent<T> || EventInterface<T>;

// The event as the bus holds it: its type and the record or object. Empty is the null event. A
// view over a caller's record (what a synchronous trigger passes) becomes an owning copy when it
// is copied, so a handler that keeps an event never keeps a dangling one.
class AnyEvent {
public:
    AnyEvent() noexcept = default;

    template <ObjectEvent T>
    AnyEvent(std::shared_ptr<T> object) noexcept { // NOLINT: an object event is an event
        if (object) {
            _type = &TypeOf<T>();
            _data = object.get();
            _owner = std::move(object);
        }
    }

    // An owning copy of a value record.
    template <ValueEvent T>
    static AnyEvent Box(const T& record) {
        auto copy = std::make_shared<T>(record);
        AnyEvent e;
        e._type = &TypeOf<T>();
        e._data = copy.get();
        e._owner = std::move(copy);
        return e;
    }

    // A view over a record that outlives every use of the view.
    template <ValueEvent T>
    static AnyEvent View(const T& record) noexcept {
        AnyEvent e;
        e._type = &TypeOf<T>();
        e._data = const_cast<T*>(&record);
        return e;
    }

    AnyEvent(const AnyEvent& other) : _type(other._type), _data(other._data), _owner(other._owner) {
        if (_data != nullptr && !_owner) {
            _owner = _type->CopyValue(_data);
            _data = _owner.get();
        }
    }
    AnyEvent& operator=(const AnyEvent& other) {
        if (this != &other) *this = AnyEvent(other);
        return *this;
    }
    AnyEvent(AnyEvent&&) noexcept = default;
    AnyEvent& operator=(AnyEvent&&) noexcept = default;

    explicit operator bool() const noexcept { return _data != nullptr; }
    // The concrete type; null for the null event.
    const EventTypeInfo* Type() const noexcept { return _type; }
    const void* Data() const noexcept { return _data; }

    template <DescribedType T>
    bool Is() const noexcept {
        return _type != nullptr && TypeOf<T>().IsAssignableFrom(*_type);
    }

    // A value record comes out as a copy; an object record as the shared object (null for the
    // null event). Another type throws InvalidCastException.
    template <ValueEvent T>
    T As() const {
        if (_data == nullptr) throw System::NullReferenceException();
        if (_type != &TypeOf<T>()) throw System::InvalidCastException();
        return *static_cast<const T*>(_data);
    }
    template <ObjectEvent T>
    std::shared_ptr<T> As() const {
        if (_data == nullptr) return nullptr;
        if (_type != &TypeOf<T>()) throw System::InvalidCastException();
        return std::shared_ptr<T>(_owner, static_cast<T*>(_data));
    }

private:
    const EventTypeInfo* _type = nullptr;
    void* _data = nullptr;
    std::shared_ptr<void> _owner;
};

namespace Detail {

template <class T>
AnyEvent CreateDefault() {
    if constexpr (T::EventKind == EventTypeKind::Value) {
        return AnyEvent::Box(T{});
    } else if constexpr (T::EventKind == EventTypeKind::Object) {
        return AnyEvent(std::make_shared<T>());
    } else {
        // Not an event: the default instance is created and is no event.
        [[maybe_unused]] T instance{};
        return AnyEvent();
    }
}

template <class T>
std::shared_ptr<void> CopyValue(const void* record) {
    return std::make_shared<T>(*static_cast<const T*>(record));
}

template <class... I>
inline constexpr std::array<EventTypeGetter, sizeof...(I)> InterfaceList{&I::EventType...};

template <class T, EventTypeKind K>
constexpr EventTypeInfo Describe(std::string_view fullName, std::span<const EventTypeGetter> interfaces) {
    AnyEvent (*create)() = nullptr;
    if constexpr (K != EventTypeKind::Interface) {
        if constexpr (std::is_default_constructible_v<T>) create = &CreateDefault<T>;
    }
    std::shared_ptr<void> (*copy)(const void*) = nullptr;
    if constexpr (K == EventTypeKind::Value) copy = &CopyValue<T>;
    return EventTypeInfo{fullName, K, interfaces, create, copy};
}

template <class T>
constexpr void CheckRecord() {
    if constexpr (T::EventKind == EventTypeKind::Value) {
        static_assert(std::is_copy_constructible_v<T>, "a value event record must be copyable");
        static_assert(!std::is_polymorphic_v<T>, "a value event record is a plain struct");
    }
}

} // namespace Detail

// The root event interface: a marker that every event type implements.
struct IEvent {
    static constexpr EventTypeKind EventKind = EventTypeKind::Interface;
    static const EventTypeInfo& EventType() noexcept {
        static constexpr EventTypeInfo info{"Quarrowe.Common.IEvent", EventTypeKind::Interface, {}, nullptr, nullptr};
        return info;
    }
    IEvent() = delete;
};

} // namespace Quarrowe::Common

#define QUARROWE_DETAIL_DESCRIBE_TYPE(Kind, Self, FullName, ...)                                                       \
public:                                                                                                                \
    static constexpr ::Quarrowe::Common::EventTypeKind EventKind = ::Quarrowe::Common::EventTypeKind::Kind;            \
    static const ::Quarrowe::Common::EventTypeInfo& EventType() noexcept {                                             \
        ::Quarrowe::Common::Detail::CheckRecord<Self>();                                                               \
        static constexpr auto& interfaces = ::Quarrowe::Common::Detail::InterfaceList<__VA_ARGS__>;                    \
        static constexpr ::Quarrowe::Common::EventTypeInfo info =                                                      \
            ::Quarrowe::Common::Detail::Describe<Self, ::Quarrowe::Common::EventTypeKind::Kind>(FullName, interfaces); \
        return info;                                                                                                   \
    }                                                                                                                  \
    static_assert(true)

// A value record: QUARROWE_VALUE_EVENT(Name, "Full.Name", OtherEventInterfaces...);
#define QUARROWE_VALUE_EVENT(Self, FullName, ...) \
    QUARROWE_DETAIL_DESCRIBE_TYPE(Value, Self, FullName, __VA_OPT__(__VA_ARGS__, )::Quarrowe::Common::IEvent)
// An object record (a class shared by every handler): QUARROWE_OBJECT_EVENT(Name, "Full.Name", ...);
#define QUARROWE_OBJECT_EVENT(Self, FullName, ...) \
    QUARROWE_DETAIL_DESCRIBE_TYPE(Object, Self, FullName, __VA_OPT__(__VA_ARGS__, )::Quarrowe::Common::IEvent)
// An event interface deriving from IEvent (and from the interfaces listed).
#define QUARROWE_EVENT_INTERFACE(Self, FullName, ...) \
    QUARROWE_DETAIL_DESCRIBE_TYPE(Interface, Self, FullName, __VA_OPT__(__VA_ARGS__, )::Quarrowe::Common::IEvent)
// A type that is no event, for the run-time paths that accept any type.
#define QUARROWE_NON_EVENT_TYPE(Self, FullName) QUARROWE_DETAIL_DESCRIBE_TYPE(Other, Self, FullName)
