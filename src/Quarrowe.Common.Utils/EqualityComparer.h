#pragma once
// An equality comparer chosen at run time (hash and equality that agree), as the maps and sets of
// this library take one: a default-made comparer is the type's own equality (operator== and
// std::hash). Hasher and KeyEqual adapt it to the standard unordered containers.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "System/Exception.h"
#include "System/String.h"

namespace Quarrowe::Common::Utils {

template <class T>
class EqualityComparer {
public:
    using EqualsFunction = std::function<bool(const T&, const T&)>;
    using HashFunction = std::function<std::size_t(const T&)>;

    EqualityComparer() = default;
    // Both functions must be given, and equal values must hash alike.
    EqualityComparer(EqualsFunction equals, HashFunction hash) : _equals(std::move(equals)), _hash(std::move(hash)) {
        if (!_equals || !_hash) throw System::ArgumentNullException::ForParameter("comparer");
    }

    static EqualityComparer Default() { return EqualityComparer(); }

    bool Equals(const T& a, const T& b) const { return _equals ? _equals(a, b) : a == b; }
    std::size_t GetHashCode(const T& value) const { return _hash ? _hash(value) : std::hash<T>{}(value); }
    bool IsDefault() const noexcept { return !_equals; }

    struct Hasher {
        EqualityComparer comparer;
        std::size_t operator()(const T& value) const { return comparer.GetHashCode(value); }
    };
    struct KeyEqual {
        EqualityComparer comparer;
        bool operator()(const T& a, const T& b) const { return comparer.Equals(a, b); }
    };

private:
    EqualsFunction _equals;
    HashFunction _hash;
};

// Texts equal under invariant case folding, as the runtime's ordinal ignore-case comparer.
inline EqualityComparer<std::string> OrdinalIgnoreCaseComparer() {
    return EqualityComparer<std::string>(
        [](const std::string& a, const std::string& b) { return System::String::EqualsIgnoreCase(a, b); },
        [](const std::string& text) { return std::hash<std::string>{}(System::String::ToUpperInvariant(text)); });
}

// The set that the multi-value maps and HashSetExtensions work with: a hash set with its comparer.
template <class T>
using HashSet = std::unordered_set<T, typename EqualityComparer<T>::Hasher, typename EqualityComparer<T>::KeyEqual>;

template <class T>
HashSet<T> MakeHashSet(const EqualityComparer<T>& comparer = {}) {
    return HashSet<T>(0, typename EqualityComparer<T>::Hasher{comparer},
                      typename EqualityComparer<T>::KeyEqual{comparer});
}

} // namespace Quarrowe::Common::Utils
