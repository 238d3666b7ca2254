#pragma once
// What a subtype-dispatch converter knows of a class it may read: its name, its identity and, when
// the class is one of the converter's Base, how to make and read it. A map of these by
// discriminator value is the only way a text from the backend selects a type.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Quarrowe.Common.Utils/TypeName.h"

namespace Quarrowe::Common::Backend {

template <class T>
std::string PrintableTypeName(bool full) {
    if constexpr (Utils::NamedType<T>) {
        return std::string(full ? Utils::FullNameOf<T>() : Utils::SimpleNameOf<T>());
    } else {
        return typeid(T).name();
    }
}

template <class Base>
struct SubTypeInfo {
    std::type_index Type = typeid(void);
    std::string FullName;
    // Null when the class does not derive from Base.
    std::shared_ptr<Base> (*Create)() = nullptr;
    void (*Read)(const Json&, Base&) = nullptr;
    // The same read straight from the text; null when the class has no read_json (it is then
    // read by Read from the JSON library's value of its text).
    void (*ReadOnDemand)(OnDemandJson&, Base&) = nullptr;
    // The class's to_json; null when it has none.
    void (*Write)(Json&, const Base&) = nullptr;

    bool IsSubType() const noexcept { return Create != nullptr; }
};

namespace Detail {

template <class Base, class T>
SubTypeInfo<Base> DescribeSubType() {
    SubTypeInfo<Base> info;
    info.Type = typeid(T);
    info.FullName = PrintableTypeName<T>(true);
    if constexpr (std::is_base_of_v<Base, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.Create = [] { return std::static_pointer_cast<Base>(std::make_shared<T>()); };
        info.Read = [](const Json& j, Base& value) { from_json(j, static_cast<T&>(value)); };
        if constexpr (ReadsOnDemand<T>) {
            info.ReadOnDemand = [](OnDemandJson& j, Base& value) { read_json(j, static_cast<T&>(value)); };
        }
        if constexpr (requires(Json & j, const T& value) { to_json(j, value); }) {
            info.Write = [](Json& j, const Base& value) { to_json(j, static_cast<const T&>(value)); };
        }
    }
    return info;
}

} // namespace Detail

template <class Base, class T>
const SubTypeInfo<Base>& SubTypeOf() {
    static const SubTypeInfo<Base> info = Detail::DescribeSubType<Base, T>();
    return info;
}

} // namespace Quarrowe::Common::Backend
