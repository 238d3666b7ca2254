#pragma once
// Fills an instance of a class from a string-keyed map of loosely typed values, as a JSON reader
// produces them (nlohmann::json: objects are the maps, arrays the lists, numbers Int64 or Double).
//
// A class takes part by naming itself (QUARROWE_TYPE_NAME) and declaring its public instance
// fields and writable properties once, in order, in a MapTraits specialization:
//
//   template <> struct MapTraits<Wagon> {
//       static constexpr MappedDataAttribute MappedData{};      // optional: map every member
//       using Base = RollingStock;                              // optional: inherit a base's members
//       static auto Members() {
//           return std::vector{MapField<&Wagon::Load>("Load"),
//                              MapField<&Wagon::Kind>("Kind", MappedValueAttribute("kind")),
//                              MapProperty<&Wagon::SetColor>("Color")};
//       }
//   };
//
// Which members are mapped: every listed one when the class or a base declares MappedData;
// otherwise only those carrying a MappedValueAttribute. The key is the attribute's Name when it
// has one, else the member's name; a later member with the same key replaces the earlier one in
// the earlier one's place. A derived class's own members come before its base's, as
// inherited members are listed.
//
// "Has a public instance field or property" (no mapping, nothing cached, when a type has none and
// no MappedData), answered per type:
//   - bool, char16_t, the 8- to 64-bit integers, float, double: none, so ConvertTo of them is none;
//   - std::string (Length), enums (their value field), System::DateTime, std::optional of a value
//     type (HasValue, Value), std::vector (Count, Capacity): yes, an empty mapping;
//   - a mapped class: yes when it lists a member or declares MappedData; a class whose only public
//     members are read-only properties, which it does not list, says so with
//     `static constexpr bool HasPublicMembers = true;` in its traits.
//
// A date in a nullable wrapper is not the date type itself: it converts through ChangeType, so its
// text is parsed without the UTC rule (Kind Unspecified for a text without zone).
//
// Member types and their C++ forms: the scalars above; text (std::string, where a null value
// reads as empty text, or std::optional<std::string>, which keeps null apart); enums (converted
// through their underlying integer); System::DateTime; std::optional<V> of a scalar, enum or date
// (the nullable wrapper); std::vector<E> (the generic list); a nested mapped class, as a value or
// as std::optional<C> to keep null apart. std::optional of text, a list or a class is that type
// itself with null kept: those are the reference-like types, which may be null. Where null is
// assigned to a member of another type, the member gets its type's default (T{}).
//
// Type texts in messages are the runtime's: "System.Int32", "System.Nullable`1[System.Int32]",
// "System.Collections.Generic.List`1[System.String]", a class's full name.
//
// Member injection never raises for bad input: a failing member is logged and skipped, and the
// others are filled. The cache of mappings is process-wide and not locked: use the converter
// from one thread at a time.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include <tsl/ordered_map.h>

#include "Quarrowe.Common.Utils/EnumUtils.h"
#include "Quarrowe.Common.Utils/TypeExtension.h"
#include "System/TypeTraits.h"
#include "Quarrowe.Common.Utils/TypeExtensions.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "System/DateTime.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

// Declared in a class's traits as `static constexpr MappedDataAttribute MappedData{};`: every
// listed member is mapped. Derived classes inherit it through their traits' Base.
struct MappedDataAttribute {};

// On one member: map it, under Name when given, else under the member's own name.
struct MappedValueAttribute {
    MappedValueAttribute() = default;
    explicit MappedValueAttribute(std::string name) : Name(std::move(name)) {}

    std::optional<std::string> Name;
};

// The runtime's error for creating a type that has no parameterless constructor.
class MissingMethodException : public System::SystemException {
public:
    MissingMethodException() : SystemException("No parameterless constructor defined for this object.") {}
    using SystemException::SystemException;
    const char* TypeName() const noexcept override { return "System.MissingMethodException"; }
};

// Specialised by each class that the converter fills (see the top of this file).
template <class T>
struct MapTraits;

enum class MapMemberKind { Field, Property };

// One public member as a class's traits list it, with the injection its type calls for.
template <class Owner>
struct MapMember {
    MapMemberKind Kind = MapMemberKind::Field;
    std::string Name;
    std::optional<MappedValueAttribute> MappedValue;
    TypeDescriptor Type;
    std::function<void(Owner&, const nlohmann::json&)> Setter;
};

// Assigns one mapped member of an instance of the class it was made for.
class MemberInjector {
public:
    MemberInjector() = default;
    MemberInjector(std::string name, TypeDescriptor memberType, std::type_index owner,
                   std::function<void(void*, const nlohmann::json&)> setter)
        : Name(std::move(name)), _memberType(memberType), _owner(owner), _setter(std::move(setter)) {}

    // The key.
    std::string Name;

    const TypeDescriptor& MemberType() const noexcept { return _memberType; }

    // Calls the setter when there is one. ArgumentException when the instance is not of the
    // class the injector belongs to; conversion errors of the value pass to the caller.
    template <class T>
    void Inject(T& instance, const nlohmann::json& value) const {
        if (!_setter) return;
        if (std::type_index(typeid(T)) != _owner) {
            throw System::ArgumentException("Member '" + Name + "' is not a member of the target object's type.");
        }
        _setter(static_cast<void*>(std::addressof(instance)), value);
    }

private:
    TypeDescriptor _memberType;
    std::type_index _owner = typeid(void);
    std::function<void(void*, const nlohmann::json&)> _setter;
};

class FieldInjector : public MemberInjector {
public:
    using MemberInjector::MemberInjector;
    const TypeDescriptor& FieldType() const noexcept { return MemberType(); }
};

class PropertyInjector : public MemberInjector {
public:
    using MemberInjector::MemberInjector;
    const TypeDescriptor& PropertyType() const noexcept { return MemberType(); }
};

// The mapping of one type: its injectors by key, in mapping order.
class TypeInfo {
public:
    TypeInfo(std::string name, tsl::ordered_map<std::string, FieldInjector> fields,
             tsl::ordered_map<std::string, PropertyInjector> properties)
        : Name(std::move(name)), Fields(std::move(fields)), Properties(std::move(properties)) {}

    // The type's simple name.
    std::string Name;
    tsl::ordered_map<std::string, FieldInjector> Fields;
    tsl::ordered_map<std::string, PropertyInjector> Properties;

    const std::string& ToString() const noexcept { return Name; }
};

namespace MapDetail {

template <class T>
inline constexpr bool AlwaysFalse = false;

using System::IsOptional;
using System::IsVector;

template <class T>
concept Scalar = std::same_as<T, bool> || std::same_as<T, char16_t> || std::same_as<T, float> ||
    std::same_as<T, double> ||(std::is_integral_v<T> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
                               !std::same_as<T, char8_t> && !std::same_as<T, char32_t> && sizeof(T) <= 8);

template <class T>
concept ListedClass = std::is_class_v<T> && requires {
    MapTraits<T>::Members();
};

template <class T>
concept MappedClass = ListedClass<T> && NamedType<T>;

// Text, lists and classes were reference types: they took null themselves.
template <class T>
concept ReferenceLike = std::same_as<T, std::string> || IsVector<T>::value || MappedClass<T>;

template <class T>
concept ValueLike = Scalar<T> || std::is_enum_v<T> || std::same_as<T, System::DateTime>;

template <class T>
concept Nullable = IsOptional<T>::value && ValueLike<typename T::value_type>;

// The type a member is mapped as: std::optional of a reference-like type is that type.
template <class T>
struct CanonicalOf {
    using type = T;
};
template <ReferenceLike T>
struct CanonicalOf<std::optional<T>> {
    using type = T;
};
template <class T>
using Canonical = typename CanonicalOf<std::remove_cv_t<T>>::type;

template <class T>
concept Text = std::same_as<T, std::string> || std::same_as<T, std::optional<std::string>>;

// What ConvertTo and ChangeType give: T itself when it is already optional, else std::optional<T>.
template <class T>
struct ResultOf {
    using type = std::optional<T>;
};
template <class T>
struct ResultOf<std::optional<T>> {
    using type = std::optional<T>;
};

template <class T>
concept Supported = Scalar<T> || std::same_as<T, std::string> || std::is_enum_v<T> ||
    std::same_as<T, System::DateTime> || IsVector<T>::value || ListedClass<T> ||
    (IsOptional<T>::value && (ValueLike<typename T::value_type> || ReferenceLike<typename T::value_type>));

std::string ScalarFullName(NumericType type);
std::string SimpleNameOf(std::string_view fullName);

template <class T>
std::string BuildFullName() {
    if constexpr (Scalar<T>) {
        return ScalarFullName(TypeExtensions::NumericTypeOf<T>());
    } else if constexpr (std::same_as<T, std::string>) {
        return "System.String";
    } else if constexpr (std::same_as<T, System::DateTime>) {
        return "System.DateTime";
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedType<T>)
            return std::string(TypeName<T>::Full);
        else
            return EnumTypeName<T>::Name();
    } else if constexpr (IsOptional<T>::value) {
        return "System.Nullable`1[" + BuildFullName<typename T::value_type>() + "]";
    } else if constexpr (IsVector<T>::value) {
        return "System.Collections.Generic.List`1[" + BuildFullName<typename T::value_type>() + "]";
    } else if constexpr (ListedClass<T>) {
        static_assert(NamedType<T>, "a mapped class names itself with QUARROWE_TYPE_NAME");
        return std::string(TypeName<T>::Full);
    } else {
        static_assert(AlwaysFalse<T>, "not a member type the map converter can fill");
    }
}

template <class T>
const TypeDescriptor& DescriptorOf() {
    using C = Canonical<T>;
    static const std::string full = BuildFullName<C>();
    static const std::string simple = SimpleNameOf(full);
    static const TypeDescriptor descriptor{typeid(C), full, simple};
    return descriptor;
}

// The general conversion of the runtime with the invariant culture, for scalars and text. Null
// gives "Null object cannot be converted to a value type." for a scalar, none for text; a list or
// map gives "Object must implement IConvertible."
bool ToBoolean(const nlohmann::json& value);
char16_t ToChar(const nlohmann::json& value);
std::int8_t ToSByte(const nlohmann::json& value);
std::uint8_t ToByte(const nlohmann::json& value);
std::int16_t ToInt16(const nlohmann::json& value);
std::uint16_t ToUInt16(const nlohmann::json& value);
std::int32_t ToInt32(const nlohmann::json& value);
std::uint32_t ToUInt32(const nlohmann::json& value);
std::int64_t ToInt64(const nlohmann::json& value);
std::uint64_t ToUInt64(const nlohmann::json& value);
float ToSingle(const nlohmann::json& value);
double ToDouble(const nlohmann::json& value);
std::optional<std::string> ToText(const nlohmann::json& value);
// To the date type: the text parsed by the invariant culture without styles.
System::DateTime ToDateTime(const nlohmann::json& value);
// To a type no loose value converts to: "Invalid cast from '{source}' to '{target}'." for a
// convertible value, "Object must implement IConvertible." for a list or map.
[[noreturn]] void ThrowInvalidCast(const nlohmann::json& value, std::string_view targetFullName);

template <Scalar T>
T ToScalar(const nlohmann::json& value) {
    if constexpr (std::same_as<T, bool>)
        return ToBoolean(value);
    else if constexpr (std::same_as<T, char16_t>)
        return ToChar(value);
    else if constexpr (std::same_as<T, float>)
        return ToSingle(value);
    else if constexpr (std::same_as<T, double>)
        return ToDouble(value);
    else if constexpr (std::is_signed_v<T> && sizeof(T) == 1)
        return static_cast<T>(ToSByte(value));
    else if constexpr (sizeof(T) == 1)
        return static_cast<T>(ToByte(value));
    else if constexpr (std::is_signed_v<T> && sizeof(T) == 2)
        return static_cast<T>(ToInt16(value));
    else if constexpr (sizeof(T) == 2)
        return static_cast<T>(ToUInt16(value));
    else if constexpr (std::is_signed_v<T> && sizeof(T) == 4)
        return static_cast<T>(ToInt32(value));
    else if constexpr (sizeof(T) == 4)
        return static_cast<T>(ToUInt32(value));
    else if constexpr (std::is_signed_v<T>)
        return static_cast<T>(ToInt64(value));
    else
        return static_cast<T>(ToUInt64(value));
}

// The text the date parse reads: a text itself, else the value's text form.
std::string TextForm(const nlohmann::json& value);
System::DateTime ParseUniversal(const nlohmann::json& value);

// "Cannot convert '{0}' to field type {1}! field={2} ex={3}" and the property form.
void LogInjectionError(MapMemberKind kind, const nlohmann::json& value, std::string_view memberType,
                       std::string_view key, const std::exception* error);

const TypeInfo* FindMapping(std::type_index type);
const TypeInfo* StoreMapping(std::type_index type, std::unique_ptr<TypeInfo> info);

template <class T>
struct MemberPointer;
template <class C, class M>
struct MemberPointer<M C::*> {
    using Owner = C;
    using Member = M;
};

template <class T>
struct SetterPointer;
template <class C, class R, class P>
struct SetterPointer<R (C::*)(P)> {
    using Owner = C;
    using Value = std::remove_cvref_t<P>;
};
template <class C, class R, class P>
struct SetterPointer<R (C::*)(P) noexcept> {
    using Owner = C;
    using Value = std::remove_cvref_t<P>;
};

} // namespace MapDetail

class MapConverter {
public:
    MapConverter() = delete;

    template <class T>
    using Result = typename MapDetail::ResultOf<std::remove_cv_t<T>>::type;

    // The cached or new mapping of T, or nullptr when T has none (nothing is cached then). The
    // pointer stays valid until ResetForTests.
    template <class T>
    static const TypeInfo* GetOrCreateMapping() {
        using C = MapDetail::Canonical<T>;
        static_assert(MapDetail::Supported<C>, "not a type the map converter can fill");
        if (const TypeInfo* cached = MapDetail::FindMapping(typeid(C))) return cached;
        if (!HasPublicMembers<C>() && !IsMappedData<C>()) return nullptr;
        tsl::ordered_map<std::string, FieldInjector> fields;
        tsl::ordered_map<std::string, PropertyInjector> properties;
        if constexpr (MapDetail::MappedClass<C>) {
            const bool mapAll = IsMappedData<C>();
            for (auto& member : AllMembers<C>()) {
                if (!mapAll && !member.MappedValue) continue;
                std::string key =
                    member.MappedValue && member.MappedValue->Name ? *member.MappedValue->Name : member.Name;
                auto setter = [set = std::move(member.Setter)](void* instance, const nlohmann::json& value) {
                    set(*static_cast<C*>(instance), value);
                };
                if (member.Kind == MapMemberKind::Field) {
                    fields.insert_or_assign(key, FieldInjector(key, member.Type, typeid(C), std::move(setter)));
                } else {
                    properties.insert_or_assign(key, PropertyInjector(key, member.Type, typeid(C), std::move(setter)));
                }
            }
        }
        return MapDetail::StoreMapping(typeid(C),
                                       std::make_unique<TypeInfo>(std::string(MapDetail::DescriptorOf<C>().ClassName),
                                                                  std::move(fields), std::move(properties)));
    }

    // None when T has no mapping or obj is null. A map fills a new T (made with its parameterless
    // constructor) member by member, logging and skipping members whose value does not convert;
    // keys without a member are ignored and members without a key keep their initial values.
    // Anything else converts: a date from its text (invariant, a text without zone taken as UTC,
    // the result in UTC), every other type by ChangeType, whose errors reach the caller.
    template <class T>
    static Result<T> ConvertTo(const nlohmann::json& obj) {
        using U = std::remove_cv_t<T>;
        using C = MapDetail::Canonical<U>;
        const TypeInfo* mapping = GetOrCreateMapping<C>();
        if (mapping == nullptr || obj.is_null()) return Result<T>();
        if (obj.is_object()) return CreateAndFill<U>(*mapping, obj);
        if constexpr (std::same_as<C, System::DateTime>) {
            return MapDetail::ParseUniversal(obj);
        } else {
            return ChangeType<U>(obj);
        }
    }

    // value converted to T. Null gives none for a type that takes null (std::optional, text, lists
    // and classes) and System::InvalidCastException "Cannot cast null to {T}" otherwise. An enum
    // converts through its underlying integer (any number, named or not); the rest by the runtime's
    // general conversion with the invariant culture, whose errors pass to the caller.
    template <class T>
    static Result<T> ChangeType(const nlohmann::json& value) {
        using U = std::remove_cv_t<T>;
        using C = MapDetail::Canonical<U>;
        static_assert(MapDetail::Supported<C>, "not a type the map converter can fill");
        if (value.is_null()) {
            if constexpr (TypeExtension::IsNullAssignable<U> || MapDetail::ReferenceLike<C>) {
                return Result<T>();
            } else {
                throw System::InvalidCastException("Cannot cast null to " +
                                                   std::string(MapDetail::DescriptorOf<U>().FullName));
            }
        }
        if constexpr (MapDetail::Nullable<U>) {
            return ChangeType<typename U::value_type>(value);
        } else if constexpr (MapDetail::Text<U>) {
            auto text = MapDetail::ToText(value);
            if constexpr (std::same_as<U, std::string>)
                return text ? std::move(*text) : std::string();
            else
                return text;
        } else if constexpr (std::is_enum_v<C>) {
            return static_cast<C>(MapDetail::ToScalar<std::underlying_type_t<C>>(value));
        } else if constexpr (MapDetail::Scalar<C>) {
            return MapDetail::ToScalar<C>(value);
        } else if constexpr (std::same_as<C, System::DateTime>) {
            return MapDetail::ToDateTime(value);
        } else {
            MapDetail::ThrowInvalidCast(value, MapDetail::DescriptorOf<C>().FullName);
        }
    }

    // Empties the cache of mappings: for tests.
    static void ResetForTests();
    static std::size_t CachedMappingCount();

private:
    template <class C>
    static constexpr bool IsMappedData() {
        if constexpr (!MapDetail::MappedClass<C>) {
            return false;
        } else {
            if constexpr (requires { MapTraits<C>::MappedData; }) {
                static_assert(std::same_as<std::remove_cv_t<decltype(MapTraits<C>::MappedData)>, MappedDataAttribute>,
                              "MappedData is declared as a MappedDataAttribute");
                return true;
            } else if constexpr (requires { typename MapTraits<C>::Base; }) {
                return IsMappedData<typename MapTraits<C>::Base>();
            } else {
                return false;
            }
        }
    }

    template <class C>
    static bool HasPublicMembers() {
        if constexpr (MapDetail::Scalar<C>) {
            return false;
        } else if constexpr (MapDetail::MappedClass<C>) {
            if constexpr (requires { MapTraits<C>::HasPublicMembers; }) {
                if (MapTraits<C>::HasPublicMembers) return true;
            }
            return !AllMembers<C>().empty();
        } else {
            return true;
        }
    }

    // The class's own members, then its base's.
    template <class C>
    static std::vector<MapMember<C>> AllMembers() {
        std::vector<MapMember<C>> members = MapTraits<C>::Members();
        if constexpr (requires { typename MapTraits<C>::Base; }) {
            using B = typename MapTraits<C>::Base;
            static_assert(std::is_base_of_v<B, C> && MapDetail::MappedClass<B>, "Base is a mapped base class of C");
            for (auto& inherited : AllMembers<B>()) {
                MapMember<C> member{
                    inherited.Kind, std::move(inherited.Name), std::move(inherited.MappedValue), inherited.Type, {}};
                member.Setter = [set = std::move(inherited.Setter)](C& instance, const nlohmann::json& value) {
                    set(static_cast<B&>(instance), value);
                };
                members.push_back(std::move(member));
            }
        }
        return members;
    }

    template <class U>
    static Result<U> CreateAndFill(const TypeInfo& mapping, const nlohmann::json& map) {
        using C = MapDetail::Canonical<U>;
        if constexpr (MapDetail::Nullable<U>) {
            // The runtime creates a nullable wrapper as null.
            return Result<U>();
        } else if constexpr (std::same_as<C, std::string> || !std::is_default_constructible_v<C>) {
            throw MissingMethodException();
        } else {
            C instance{};
            if constexpr (MapDetail::MappedClass<C>) {
                for (const auto& entry : mapping.Fields) Fill(entry.second, MapMemberKind::Field, instance, map);
                for (const auto& entry : mapping.Properties) Fill(entry.second, MapMemberKind::Property, instance, map);
            }
            return Result<U>(std::move(instance));
        }
    }

    template <class C>
    static void Fill(const MemberInjector& injector, MapMemberKind kind, C& instance, const nlohmann::json& map) {
        const auto found = map.find(injector.Name);
        if (found == map.end()) return;
        const TypeDescriptor& type = injector.MemberType();
        try {
            injector.Inject(instance, *found);
        } catch (const std::exception& e) {
            MapDetail::LogInjectionError(kind, *found, type.FullName, injector.Name, &e);
        } catch (...) {
            MapDetail::LogInjectionError(kind, *found, type.FullName, injector.Name, nullptr);
        }
    }
};

// The new value of a member of type M for one map value, or none to leave the member as it is.
template <class M>
std::optional<M> MapValueFor(const nlohmann::json& value) {
    using C = MapDetail::Canonical<M>;
    // Scalars and text take the general conversion itself, not ChangeType.
    if constexpr (MapDetail::Scalar<M>) {
        return MapDetail::ToScalar<M>(value);
    } else if constexpr (std::same_as<M, std::string>) {
        return MapDetail::ToText(value).value_or(std::string());
    } else if constexpr (MapDetail::Text<M>) {
        return std::optional<M>(MapDetail::ToText(value));
    } else if constexpr (MapDetail::IsVector<C>::value) {
        using E = typename C::value_type;
        if (!value.is_array()) return std::nullopt;
        C list;
        for (const auto& item : value) {
            auto element = MapConverter::ConvertTo<E>(item);
            if constexpr (MapDetail::IsOptional<E>::value) {
                list.push_back(std::move(element));
            } else if (element) {
                list.push_back(std::move(*element));
            } else if constexpr (MapDetail::ReferenceLike<E>) {
                list.push_back(E{});
            } else {
                // A list of a value type refuses null.
                throw System::ArgumentNullException::ForParameter("item");
            }
        }
        return M(std::move(list));
    } else if constexpr (MapDetail::IsOptional<M>::value) {
        return MapConverter::ConvertTo<M>(value);
    } else {
        auto converted = MapConverter::ConvertTo<M>(value);
        return converted ? std::move(*converted) : M{};
    }
}

// A field of the class listed with it; the injection is chosen by the field's type.
template <auto Field>
MapMember<typename MapDetail::MemberPointer<decltype(Field)>::Owner> MapField(
    std::string name, std::optional<MappedValueAttribute> mappedValue = std::nullopt) {
    using Owner = typename MapDetail::MemberPointer<decltype(Field)>::Owner;
    using M = typename MapDetail::MemberPointer<decltype(Field)>::Member;
    static_assert(!std::is_const_v<M> && !std::is_reference_v<M>, "a mapped field can be assigned");
    static_assert(MapDetail::Supported<MapDetail::Canonical<M>>, "not a member type the map converter can fill");
    return {MapMemberKind::Field, std::move(name), std::move(mappedValue), MapDetail::DescriptorOf<M>(),
            [](Owner& instance, const nlohmann::json& value) {
                if (auto next = MapValueFor<M>(value)) instance.*Field = std::move(*next);
            }};
}

// A writable property of the class, given by its setter.
template <auto Setter>
MapMember<typename MapDetail::SetterPointer<decltype(Setter)>::Owner> MapProperty(
    std::string name, std::optional<MappedValueAttribute> mappedValue = std::nullopt) {
    using Owner = typename MapDetail::SetterPointer<decltype(Setter)>::Owner;
    using M = typename MapDetail::SetterPointer<decltype(Setter)>::Value;
    static_assert(MapDetail::Supported<MapDetail::Canonical<M>>, "not a member type the map converter can fill");
    return {MapMemberKind::Property, std::move(name), std::move(mappedValue), MapDetail::DescriptorOf<M>(),
            [](Owner& instance, const nlohmann::json& value) {
                if (auto next = MapValueFor<M>(value)) (instance.*Setter)(std::move(*next));
            }};
}

} // namespace Quarrowe::Common::Utils
