#pragma once
// The popup library's JSON text of parameters and metadata, the short type names its messages
// carry, and the layout copy from a template onto its instance.
//
// A type is serializable when it has its to_json (found by argument-dependent lookup, as the JSON
// library finds it) and deserializable when it has its from_json; nothing here throws: a failure
// is logged and reported as false.
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "Engine/JsonReader.h"
#include "Quarrowe.Common.Logger/Log.h"

namespace Engine {
class Component;
}

namespace Quarrowe::Common::Popups {

using PopupJson = nlohmann::ordered_json;

template <class T>
concept JsonWritable = std::is_constructible_v<PopupJson, const T&>;
template <class T>
concept JsonReadable = nlohmann::detail::has_from_json<PopupJson, T>::value && std::is_default_constructible_v<T>;

class PopupUtils {
public:
    static constexpr std::string_view LogTag = "Popups";

    PopupUtils() = delete;

    // The class name without its namespaces ("TrainListPopupParameters").
    static std::string TypeName(const std::type_info& type);
    template <class T>
    static std::string TypeName() {
        return TypeName(typeid(T));
    }

    template <class T>
    static bool TrySerialize(const T& value, std::string& json) {
        json.clear();
        if constexpr (!JsonWritable<T>) {
            (void)value;
            Log::Error("Can't serialize type '" + TypeName<T>() + "' to json. Type is not serializable!", LogTag);
            return false;
        } else {
            try {
                json = PopupJson(value).dump();
                return true;
            } catch (const std::exception& failure) {
                json.clear();
                Log::Error(System::String::Format("Failed to serialize object '{0}'. Reason: {1}\n\n{2}", TypeName<T>(),
                                                  std::string(failure.what()), std::string()),
                           LogTag);
                return false;
            }
        }
    }

    template <class T>
    static bool TryDeserialize(std::string_view json, T& value) {
        std::string reason;
        if constexpr (!JsonReadable<T>) {
            reason = "Type is not deserializable";
        } else {
            try {
                value = Engine::JsonReader::Parse<PopupJson>(json).template get<T>();
                return true;
            } catch (const std::exception& failure) {
                reason = failure.what();
            }
        }
        if constexpr (std::is_default_constructible_v<T> && std::is_assignable_v<T&, T>) value = T{};
        LogDeserializeFailure<T>(json, reason);
        return false;
    }
    // Logged without a tag.
    template <class T>
    static void LogDeserializeFailure(std::string_view json, const std::string& reason) {
        Log::Error("Failed to deserialize object of type '" + TypeName<T>() + "'. Reason: " + reason +
                   " | Json: " + std::string(json) + "\n\n");
    }

    // The instance's UI rect takes the template's anchored 3D position, size delta and local scale;
    // nothing when either has no UI rect.
    static void FixInstantiationLayout(const Engine::Component* instance, const Engine::Component* templ);
};

} // namespace Quarrowe::Common::Popups
