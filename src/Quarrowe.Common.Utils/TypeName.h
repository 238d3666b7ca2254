#pragma once
// Printable names of the program's own types, kept as static data (there is no run-time type
// scan). A class states its full name, the dotted form with namespaces joined by "." and "+"
// between an enclosing type and one nested in it, with one line in its body:
//
//   class RegionModel : public ModelBase<RegionData> {
//       QUARROWE_TYPE_NAME(RegionModel, "Game.Model.Regions.RegionModel");
//       ...
//
// A type that cannot carry the line (a library type, an alias) gets a specialization of TypeName.
// The line names the class itself, so a derived class that leaves it out does not pass for its
// base: it simply has no name.
#include <concepts>
#include <string_view>

#define QUARROWE_TYPE_NAME(Self, FullName) \
    using QuarroweTypeNameOwner = Self;    \
    static constexpr std::string_view QuarroweFullTypeName = FullName

namespace Quarrowe::Common::Utils {

template <class T>
concept DeclaresOwnTypeName = requires {
    typename T::QuarroweTypeNameOwner;
    { T::QuarroweFullTypeName } -> std::convertible_to<std::string_view>;
}
&&std::same_as<typename T::QuarroweTypeNameOwner, T>;

template <class T>
struct TypeName;

template <DeclaresOwnTypeName T>
struct TypeName<T> {
    static constexpr std::string_view Full = T::QuarroweFullTypeName;
};

template <class T>
concept NamedType = requires {
    { TypeName<T>::Full } -> std::convertible_to<std::string_view>;
};

// The type's own name without namespaces and enclosing types: the text after the last "." or
// "+" (the whole text when it has neither).
constexpr std::string_view SimpleTypeName(std::string_view fullName) noexcept {
    const auto cut = fullName.find_last_of(".+");
    return cut == std::string_view::npos ? fullName : fullName.substr(cut + 1);
}

template <NamedType T>
constexpr std::string_view FullNameOf() noexcept {
    return TypeName<T>::Full;
}

template <NamedType T>
constexpr std::string_view SimpleNameOf() noexcept {
    return SimpleTypeName(TypeName<T>::Full);
}

} // namespace Quarrowe::Common::Utils
