/*
 * Reads through the engine's reader and writes with the JSON library's dump.
 */
#include "Quarrowe.Common.Backend/Json/JsonParserPolymorph.h"

#include "Engine/JsonReader.h"
#include "System/String.h"

namespace Quarrowe::Common::Backend {

Json JsonParserPolymorph::Parse(std::string_view text) const {
    if (System::String::IsNullOrWhiteSpace(text)) return Json();
    return Engine::JsonReader::Parse<Json>(text);
}

std::string JsonParserPolymorph::Serialize(const Json& value) const {
    // Invalid UTF-8 is written as U+FFFD, where dump's default handler would throw; -1 means no
    // line breaks.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Quarrowe::Common::Backend
