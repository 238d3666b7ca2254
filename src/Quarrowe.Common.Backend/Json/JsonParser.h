#pragma once
// The parser over the engine's JSON utility: none of the client's settings and no converters,
// only the records' own mapping. The client's calls use JsonParserPolymorph instead.
#include <string>
#include <string_view>

#include "Quarrowe.Common.Backend/Json/JsonParserPolymorph.h"

namespace Quarrowe::Common::Backend {

class JsonParser final : public IJsonParser {
public:
    // Blank text reads as null, as with the polymorph parser; every other refusal of IJsonParser
    // throws System::ArgumentException.
    Json Parse(std::string_view text) const override;
    bool ReadsPlainText() const noexcept override { return true; }
    std::string Serialize(const Json& value) const override;
};

} // namespace Quarrowe::Common::Backend
