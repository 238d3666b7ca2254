#pragma once
// The annotation base the binding annotations derive from. Annotations here are inert data for
// tooling that works on components outside the running application; nothing reads them at run time.
#include <array>
#include <cstddef>
#include <deque>
#include <list>
#include <type_traits>
#include <vector>

namespace Quarrowe::Common::Attributes {

namespace Detail {
template <class T>
struct IsArray : std::is_array<T> {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <class T, class A>
struct IsList<std::deque<T, A>> : std::true_type {};
template <class T, class A>
struct IsList<std::list<T, A>> : std::true_type {};
} // namespace Detail

// What Match is asked about, reduced to what an annotation can look at: whether the value is
// absent, an array, or a list (a sequence with indexed, resizable storage; text and maps are not).
class MatchTarget {
public:
    static MatchTarget Null() noexcept { return MatchTarget(nullptr, false, false); }

    template <class T>
    static MatchTarget Of(const T& value) noexcept {
        return MatchTarget(&value, Detail::IsArray<T>::value, Detail::IsList<T>::value);
    }
    template <class T>
    static MatchTarget Of(const T* value) noexcept {
        return value == nullptr ? Null() : Of(*value);
    }

    bool IsNull() const noexcept { return _address == nullptr; }
    bool IsArray() const noexcept { return _isArray; }
    bool IsList() const noexcept { return _isList; }
    const void* Address() const noexcept { return _address; }

private:
    MatchTarget(const void* address, bool isArray, bool isList) noexcept
        : _address(address), _isArray(isArray), _isList(isList) {}

    const void* _address;
    bool _isArray;
    bool _isList;
};

class Attribute {
public:
    virtual ~Attribute() = default;
    // Base: true only for this very annotation.
    virtual bool Match(const MatchTarget& obj) const { return obj.Address() == this; }

protected:
    Attribute() = default;
    Attribute(const Attribute&) = default;
    Attribute& operator=(const Attribute&) = default;
};

// Marker of the annotations that tooling lists as the maker's own.
class INuvoAttribute {
public:
    virtual ~INuvoAttribute() = default;

protected:
    INuvoAttribute() = default;
    INuvoAttribute(const INuvoAttribute&) = default;
    INuvoAttribute& operator=(const INuvoAttribute&) = default;
};

} // namespace Quarrowe::Common::Attributes
