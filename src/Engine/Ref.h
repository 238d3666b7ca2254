#pragma once
// The weak handle to an engine object. It keeps the object's shared life state, never the object,
// so it tests false once the object has been destroyed (at the end of the frame) and never reads
// freed memory. Until then a destroyed object still reads as alive: it stays reachable until the
// end of the frame.
//
// Equality is object identity: two handles are equal when they were made from the same object,
// whether it is alive or not. Comparing with nullptr is true for an empty handle and for one whose
// object has gone ("a destroyed object compares equal to null").
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "System/Exception.h"
#include "System/TrackedObject.h"

namespace Engine {

template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    // A handle to any engine object; T may also be an interface an engine object implements.
    Ref(T* object) { Assign(object); }
    Ref(T& object) { Assign(&object); }

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : _life(other._life) {
        if (U* p = other.Get()) _object = p;
    }

    // The object while it is alive, else nullptr.
    T* Get() const noexcept { return IsAlive() ? _object : nullptr; }
    bool IsAlive() const noexcept { return _life && _life->alive.load(); }
    explicit operator bool() const noexcept { return IsAlive(); }
    // True when the handle was never given an object (as opposed to one that has gone).
    bool IsEmpty() const noexcept { return !_life; }

    // Reaching through an empty handle is a null reference; through a dead one, a missing one.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset() noexcept {
        _object = nullptr;
        _life.reset();
    }

    // The identity the handle compares by: the object's life state.
    const void* Identity() const noexcept { return _life.get(); }

    template <class U>
    bool operator==(const Ref<U>& other) const noexcept {
        return _life == other._life;
    }
    bool operator==(std::nullptr_t) const noexcept { return !IsAlive(); }
    bool operator==(const T* object) const noexcept { return *this == Ref(const_cast<T*>(object)); }

private:
    template <class U>
    friend class Ref;

    void Assign(T* object) {
        if (object == nullptr) return;
        const System::TrackedObject* tracked = nullptr;
        if constexpr (std::is_base_of_v<System::TrackedObject, T>) {
            tracked = object;
        } else {
            tracked = dynamic_cast<const System::TrackedObject*>(object);
        }
        if (tracked == nullptr) throw System::ArgumentException("The object is not an engine object.");
        _object = object;
        _life = tracked->Life();
    }

    T& Checked() const {
        if (!_life) throw System::NullReferenceException();
        if (!_life->alive.load()) throw System::MissingReferenceException();
        return *_object;
    }

    T* _object = nullptr;
    std::shared_ptr<System::LifeState> _life;
};

template <class T>
Ref(T*) -> Ref<T>;

// A handle to the same object as another type (dynamic_cast); empty when the object is gone or is
// not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    if (U* p = dynamic_cast<U*>(ref.Get())) return Ref<U>(p);
    return Ref<U>();
}

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept {
        return std::hash<const void*>()(ref.Identity());
    }
};
