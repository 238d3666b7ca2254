#pragma once
// The class scan behind the registries, over explicit registries (TypeRegistry.h) instead of a
// code module's types, and the test that finds the constructed generic base of a class, answered
// at compile time from the class's bases.
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <typeindex>

#include "Quarrowe.Common.Utils/TypeRegistry.h"

namespace Quarrowe::Common::Utils {

namespace Detail {

template <template <class...> class Raw, class... Arguments>
std::type_identity<Raw<Arguments...>> ProbeRawGeneric(const volatile Raw<Arguments...>*);
template <template <class...> class Raw>
void ProbeRawGeneric(...);

template <template <class...> class Raw, class T>
using ProbedRawGeneric = decltype(ProbeRawGeneric<Raw>(static_cast<T*>(nullptr)));

template <class T>
struct ArgumentsOf;
template <template <class...> class Raw, class... Arguments>
struct ArgumentsOf<Raw<Arguments...>> {
    using Tuple = std::tuple<Arguments...>;
};

} // namespace Detail

class AssemblyExtensions {
public:
    AssemblyExtensions() = delete;

    // The registered classes assignable to `type`, in registration order; each walk filters anew.
    template <class Kind>
    static typename TypeRegistry<Kind>::AssignableRange GetClassesAssignableTo(const TypeRegistry<Kind>& assembly,
                                                                               std::type_index type) {
        return assembly.AssignableTo(type);
    }
    template <class T, class Kind>
    static typename TypeRegistry<Kind>::AssignableRange GetClassesAssignableTo(const TypeRegistry<Kind>& assembly) {
        return assembly.AssignableTo(typeid(T));
    }

    // True when T is, or derives from, a specialization of the class template RawGeneric (e.g.
    // ModelBase<TData>); a generic interface that T only implements counts as well, since C++
    // does not tell bases apart. Ambiguous bases (two specializations) answer false.
    template <template <class...> class RawGeneric, class T>
    static constexpr bool IsSubclassOfRawGeneric = !std::is_void_v<Detail::ProbedRawGeneric<RawGeneric, T>>;

    // The constructed base found, e.g. ModelBase<RegionData>.
    template <template <class...> class RawGeneric, class T>
    requires IsSubclassOfRawGeneric<RawGeneric, T>
    using FoundGenericType = typename Detail::ProbedRawGeneric<RawGeneric, T>::type;

    // Argument I of the constructed base, e.g. TData of ModelBase<TData>.
    template <template <class...> class RawGeneric, class T, std::size_t I>
    requires IsSubclassOfRawGeneric<RawGeneric, T>
    using GenericArgument =
        std::tuple_element_t<I, typename Detail::ArgumentsOf<FoundGenericType<RawGeneric, T>>::Tuple>;
};

} // namespace Quarrowe::Common::Utils
