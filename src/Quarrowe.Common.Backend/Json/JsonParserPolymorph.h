#pragma once
// Text <-> JSON for the backend client. Records convert through their own to_json / from_json;
// the parser only reads and writes the text, so every record reads the same way everywhere.
#include <optional>
#include <string>
#include <string_view>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Quarrowe::Common::Backend {

class IJsonParser {
public:
    virtual ~IJsonParser() = default;
    // Throws on text that is not JSON, nests deeper than Engine::JsonReader::MaxDepth or holds a
    // number beyond a double's range. Empty or blank text reads as null (no value), not as an
    // error.
    virtual Json Parse(std::string_view text) const = 0;
    virtual std::string Serialize(const Json& value) const = 0;
    // True when Parse is the plain depth-limited parse of the text and nothing else, so that a
    // record may be read straight from the text instead (OnDemandJson) with the same result.
    virtual bool ReadsPlainText() const noexcept { return false; }
};

class JsonParserPolymorph final : public IJsonParser {
public:
    Json Parse(std::string_view text) const override;
    bool ReadsPlainText() const noexcept override { return true; }
    std::string Serialize(const Json& value) const override;
};

// The record read from text; none when the text is "null" or empty. Throws on a bad read. What
// follows the text goes to the record's from_json (a converter the record reads through).
template <class T, class... Context>
std::optional<T> DeserializeObject(const IJsonParser& parser, std::string_view text, const Context&... context) {
    const Json json = parser.Parse(text);
    if (json.is_null()) return std::nullopt;
    T value{};
    from_json(json, value, context...);
    return value;
}

template <class T>
std::string SerializeObject(const IJsonParser& parser, const T& value) {
    Json json;
    to_json(json, value);
    return parser.Serialize(json);
}

} // namespace Quarrowe::Common::Backend
