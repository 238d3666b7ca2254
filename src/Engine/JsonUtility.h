#pragma once
// The engine's own JSON text utility: no settings and no converters. A record converts through its
// own to_json / from_json (found by argument-dependent lookup), so it reads and writes here as it
// does everywhere else; only the text is the utility's.
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace Engine {

class JsonUtility {
public:
    using Json = nlohmann::ordered_json;

    JsonUtility() = delete;

    // Compact unless prettyPrint (four-space indentation). Invalid UTF-8 in a text is written as
    // U+FFFD rather than failing the whole write.
    template <class T>
    static std::string ToJson(const T& value, bool prettyPrint = false) {
        if constexpr (std::is_same_v<T, Json>) {
            return Write(value, prettyPrint);
        } else {
            Json json;
            to_json(json, value);
            return Write(json, prettyPrint);
        }
    }

    // System::ArgumentException when the text is not JSON (empty text included), nests deeper than
    // JsonReader::MaxDepth or holds a number beyond a double's range. A JSON value of the wrong
    // shape fails as the record's from_json fails.
    template <class T>
    static T FromJson(std::string_view text) {
        if constexpr (std::is_same_v<T, Json>) {
            return Read(text);
        } else {
            const Json json = Read(text);
            T value{};
            from_json(json, value);
            return value;
        }
    }

private:
    static std::string Write(const Json& json, bool prettyPrint);
    static Json Read(std::string_view text);
};

} // namespace Engine
