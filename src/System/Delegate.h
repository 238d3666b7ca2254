#pragma once
// A callable with identity. Two delegates are equal when they call the same function on the same
// target; a delegate made from a lambda equals only its own copies. A delegate bound to a
// TrackedObject (an engine object) can tell that its target has died and then refuses to call it.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "System/Exception.h"
#include "System/TrackedObject.h"

namespace System {

namespace Detail {
// One distinct address per bound function; a variable, so identical-code folding cannot merge two.
template <auto F>
struct FunctionTag {
    static inline char id = 0;
};
template <class F>
struct CallableTag {
    static inline char id = 0;
};

template <class M>
struct MemberTraits;
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...)> {
    using Class = C;
};
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...) const> {
    using Class = const C;
};
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...) noexcept> {
    using Class = C;
};
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...) const noexcept> {
    using Class = const C;
};

template <class T>
const void* NormalizedAddress(T* p) noexcept {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(p);
    } else {
        return static_cast<const void*>(p);
    }
}
} // namespace Detail

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;

    // A member function on a target: Delegate<void(int)>::Bind<&Foo::OnValue>(foo).
    template <auto M, class C>
    static Delegate Bind(C* target) {
        using Class = typename Detail::MemberTraits<decltype(M)>::Class;
        static_assert(std::is_convertible_v<C*, Class*>, "target does not have this member function");
        if (target == nullptr) throw ArgumentNullException::ForParameter("target");
        Delegate d;
        Class* t = target;
        d._object = const_cast<void*>(static_cast<const void*>(t));
        d._target = Detail::NormalizedAddress(t);
        d._method = &Detail::FunctionTag<M>::id;
        d._thunk = [](void* object, A... args) -> R {
            return (static_cast<Class*>(object)->*M)(std::forward<A>(args)...);
        };
        if constexpr (std::is_base_of_v<TrackedObject, std::remove_const_t<Class>>) {
            d._life = static_cast<const TrackedObject*>(t)->Life();
        }
        return d;
    }

    // A free or static function: Delegate<void(int)>::From<&OnValue>().
    template <auto F>
    static Delegate From() {
        Delegate d;
        d._method = &Detail::FunctionTag<F>::id;
        d._thunk = [](void*, A... args) -> R { return F(std::forward<A>(args)...); };
        return d;
    }

    // A closure. Its identity is its own heap box, so only copies of this delegate equal it.
    template <class F>
    static Delegate FromCallable(F f) {
        using Box = std::decay_t<F>;
        Delegate d;
        auto box = std::make_shared<Box>(std::move(f));
        d._object = box.get();
        d._target = box.get();
        d._method = &Detail::CallableTag<Box>::id;
        d._keep = std::move(box);
        d._thunk = [](void* object, A... args) -> R { return (*static_cast<Box*>(object))(std::forward<A>(args)...); };
        return d;
    }

    // A closure tied to an engine object's life: it is dead once that object is.
    template <class F>
    static Delegate FromCallable(const TrackedObject* owner, F f) {
        Delegate d = FromCallable(std::move(f));
        if (owner != nullptr) d._life = owner->Life();
        return d;
    }

    explicit operator bool() const noexcept { return _thunk != nullptr; }

    // Calls the function. Calling an empty delegate or one whose target has died throws.
    R operator()(A... args) const {
        if (_thunk == nullptr) throw NullReferenceException();
        if (TargetIsGone()) throw MissingReferenceException();
        return _thunk(_object, std::forward<A>(args)...);
    }

    // Calls a non-empty delegate its caller has just found alive (TargetIsGone false), without
    // checking again.
    R CallAlive(A... args) const { return _thunk(_object, std::forward<A>(args)...); }

    // The call of a non-empty delegate as a plain function and its first argument:
    // Function(Object, args...) is CallAlive(args...). Valid while this delegate lives; a caller
    // that keeps it checks the target's life itself (LifeState below).
    struct RawCall {
        void* Object;
        R (*Function)(void*, A...);
    };
    RawCall Raw() const noexcept { return {_object, _thunk}; }
    // The shared life state of a tracked target, null for an untracked delegate; it lives as long
    // as this delegate.
    const LifeState* Life() const noexcept { return _life.get(); }

    // The normalised target address, nullptr for free functions.
    const void* Target() const noexcept { return _target; }
    const void* Method() const noexcept { return _method; }
    // True when the delegate was bound to a tracked object (or tied to one) that has since died.
    bool TargetIsGone() const noexcept { return _life && !_life->alive.load(); }
    bool IsTracked() const noexcept { return static_cast<bool>(_life); }

    friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
        return a._target == b._target && a._method == b._method;
    }
    friend bool operator!=(const Delegate& a, const Delegate& b) noexcept { return !(a == b); }

    std::size_t Hash() const noexcept {
        std::size_t h = std::hash<const void*>{}(_target);
        return h ^ (std::hash<const void*>{}(_method) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
    }

private:
    void* _object = nullptr;
    const void* _target = nullptr;
    const void* _method = nullptr;
    R (*_thunk)(void*, A...) = nullptr;
    std::shared_ptr<void> _keep;
    std::shared_ptr<LifeState> _life;
};

} // namespace System

template <class R, class... A>
struct std::hash<System::Delegate<R(A...)>> {
    std::size_t operator()(const System::Delegate<R(A...)>& d) const noexcept { return d.Hash(); }
};
