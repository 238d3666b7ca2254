#pragma once
// Null-aware tests over any sequence. "Null" is how C++ holds an absent sequence: a null raw or
// smart pointer, an empty std::optional, a null C text. The Detail helpers are shared by the other
// collection extensions of this library: they turn a null sequence, a null predicate or an index
// outside the sequence into the runtime's exception instead of undefined behaviour.
#include <climits>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "System/Delegate.h"
#include "System/Exception.h"
#include "System/TypeTraits.h"

namespace Quarrowe::Common::Utils {

namespace Detail {

using System::IsOptional;

template <class T>
concept SmartPointer = requires(const T& p) {
    { p.get() } -> std::convertible_to<const volatile void*>;
    *p;
    static_cast<bool>(p);
};

// A handle that may hold no sequence.
template <class T>
concept NullableSource = std::is_pointer_v<T> || SmartPointer<T> || IsOptional<T>::value;

// The sequence behind a handle (NullReferenceException for an empty one), or the argument itself.
template <class S>
decltype(auto) Require(S&& source) {
    using D = std::remove_cvref_t<S>;
    if constexpr (NullableSource<D>) {
        if (!source) throw System::NullReferenceException();
        return *source;
    } else {
        return std::forward<S>(source);
    }
}

// Counts as the runtime's 32-bit Count and Length.
template <class R>
int CountOf(R&& items) {
    const auto size = std::ranges::size(items);
    if (size > static_cast<decltype(size)>(INT_MAX)) throw System::OverflowException();
    return static_cast<int>(size);
}

template <class Exception, class R>
decltype(auto) ElementAt(R&& items, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= std::ranges::size(items)) {
        if constexpr (std::is_same_v<Exception, System::ArgumentOutOfRangeException>) {
            throw Exception(
                "Index was out of range. Must be non-negative and less than the size of the collection. "
                "(Parameter 'index')");
        } else {
            throw Exception();
        }
    }
    return std::ranges::begin(items)[index];
}

template <class F>
struct IsStdFunction : std::false_type {};
template <class Sig>
struct IsStdFunction<std::function<Sig>> : std::true_type {};
template <class F>
struct IsDelegate : std::false_type {};
template <class Sig>
struct IsDelegate<System::Delegate<Sig>> : std::true_type {};

// A predicate or comparison that can be null fails only when it is about to be called.
template <class F>
void RequireCallable(const F& function) {
    using D = std::remove_cvref_t<F>;
    if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> || IsStdFunction<D>::value ||
                  IsDelegate<D>::value) {
        if (!function) throw System::NullReferenceException();
    }
}

template <class T>
const std::vector<T>& SharedEmpty() {
    static const std::vector<T> empty;
    return empty;
}

template <class T>
constexpr bool IsCharPointer = std::is_same_v<T, const char*> || std::is_same_v<T, char*>;
template <class T>
constexpr bool IsCharArray = std::is_array_v<T>&& std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>;

} // namespace Detail

class EnumerableExtensions {
public:
    EnumerableExtensions() = delete;

    // True for a null or empty sequence. Sized sequences (texts, arrays, containers) answer from
    // their size; any other sequence is asked for its first element only.
    template <class S>
    static bool IsNullOrEmpty(S&& sequence) {
        using D = std::remove_cvref_t<S>;
        if constexpr (std::is_null_pointer_v<D>) {
            return true;
        } else if constexpr (Detail::IsCharPointer<D>) {
            return sequence == nullptr || sequence[0] == '\0';
        } else if constexpr (Detail::IsCharArray<D>) {
            return sequence[0] == '\0';
        } else if constexpr (Detail::NullableSource<D>) {
            return !sequence || IsNullOrEmpty(*sequence);
        } else if constexpr (std::ranges::sized_range<S>) {
            return std::ranges::size(sequence) == 0;
        } else {
            return std::ranges::begin(sequence) == std::ranges::end(sequence);
        }
    }

    template <class S>
    static bool NotNullOrEmpty(S&& sequence) {
        return !IsNullOrEmpty(std::forward<S>(sequence));
    }

    // The sequence itself; for null, the one shared (read-only) empty sequence of T.
    template <class T>
    static const std::vector<T>& EmptyIfNull(const std::vector<T>* sequence) {
        return sequence != nullptr ? *sequence : Detail::SharedEmpty<T>();
    }
};

} // namespace Quarrowe::Common::Utils
