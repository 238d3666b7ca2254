#pragma once
// JSON writing and reading that report failure as a result and a log record, never an exception.
//
// Only types marked serializable are written: arithmetic types, text, and containers and
// optionals of them count as marked; a class marks itself with
//   static constexpr bool IsSerializable = true;
// next to its to_json / from_json.
#include <concepts>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/JsonReader.h"
#include "Quarrowe.Common.Utils/EnumUtils.h"
#include "System/TypeTraits.h"

namespace Quarrowe::Common::Utils {

template <typename T>
struct IsJsonSerializable : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T>> {};
template <>
struct IsJsonSerializable<std::string> : std::true_type {};
template <typename T>
requires requires { T::IsSerializable; }
struct IsJsonSerializable<T> : std::bool_constant<T::IsSerializable> {};
template <typename T>
struct IsJsonSerializable<std::vector<T>> : IsJsonSerializable<T> {};
template <typename T>
struct IsJsonSerializable<std::optional<T>> : IsJsonSerializable<T> {};
template <typename V>
struct IsJsonSerializable<std::map<std::string, V>> : IsJsonSerializable<V> {};
template <typename V>
struct IsJsonSerializable<std::unordered_map<std::string, V>> : IsJsonSerializable<V> {};

namespace Detail {
template <typename T>
struct IsStringMap : std::false_type {};
template <typename V>
struct IsStringMap<std::map<std::string, V>> : std::true_type {};
template <typename V>
struct IsStringMap<std::unordered_map<std::string, V>> : std::true_type {};

void LogJsonError(std::string_view message, bool tagged);

template <typename T>
std::string SimpleTypeName() {
    const std::string full = EnumTypeName<T>::Name();
    const auto dot = full.rfind('.', full.find('<'));
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

// The value's text form: its ToString() when it has one, its number or text, else its type's
// full name, as the runtime's default ToString.
template <typename T>
std::string ValueText(const T& value) {
    if constexpr (requires {
                      { value.ToString() } -> std::convertible_to<std::string>;
                  }) {
        return value.ToString();
    } else if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<const T&, std::string_view>) {
        return System::String::ValueToString(value);
    } else {
        return EnumTypeName<T>::Name();
    }
}
// get_to, except that a number goes only where its type holds it (Engine::JsonReader::GetNumber),
// inside lists, maps and optionals too: 2.5 or 3e9 never reads into an int. A record's own
// from_json reads its members itself.
template <typename T>
void ReadHeld(const nlohmann::json& j, T& value) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        Engine::JsonReader::GetNumber(j, value);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadHeld(j, number);
        value = static_cast<T>(number);
    } else if constexpr (System::IsVector<T>::value) {
        if (!j.is_array()) {
            j.get_to(value);
            return;
        }
        value.clear();
        for (const auto& item : j) {
            typename T::value_type element{};
            ReadHeld(item, element);
            value.push_back(std::move(element));
        }
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) {
            j.get_to(value);
            return;
        }
        value.clear();
        for (auto it = j.begin(); it != j.end(); ++it) ReadHeld(it.value(), value[it.key()]);
    } else if constexpr (System::IsOptional<T>::value) {
        if (j.is_null()) {
            value.reset();
        } else {
            ReadHeld(j, value.emplace());
        }
    } else {
        j.get_to(value);
    }
}

} // namespace Detail

class JsonUtils {
public:
    JsonUtils() = delete;

    // True with the compact JSON text. False with an empty text and an error record (tag
    // "JsonUtils") when the type is not marked serializable or writing fails.
    template <typename T>
    static bool TrySerialize(const T& value, std::string& json) {
        json.clear();
        if constexpr (!IsJsonSerializable<T>::value) {
            Detail::LogJsonError(
                "Can't serialize type '" + Detail::SimpleTypeName<T>() + "' to json. Type is not serializable!", true);
            return false;
        } else {
            try {
                json = nlohmann::json(value).dump();
                return true;
            } catch (const std::exception& e) {
                json.clear();
                Detail::LogJsonError(System::String::Format("Failed to serialize object '{0}'. Reason: {1}",
                                                            Detail::ValueText(value), std::string_view(e.what())),
                                     true);
                return false;
            }
        }
    }

    // True with the parsed value; false with T's default and an untagged error record. A number
    // that its target cannot hold exactly (2.5 or 3e9 into an int) is a failure.
    template <typename T>
    static bool TryDeserialize(std::string_view json, T& value) {
        value = T{};
        try {
            T read{};
            Detail::ReadHeld(Engine::JsonReader::Parse<nlohmann::json>(json), read);
            value = std::move(read);
            return true;
        } catch (const std::exception& e) {
            value = T{};
            // The message names the type parameter itself, not the type: log readers match this text.
            Detail::LogJsonError(std::string("Failed to deserialize object of type 'T'. Reason: ") + e.what() +
                                     " | Json: " + std::string(json),
                                 false);
            return false;
        }
    }
};

} // namespace Quarrowe::Common::Utils
