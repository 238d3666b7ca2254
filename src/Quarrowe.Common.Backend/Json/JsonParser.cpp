/*
 * Hands both directions to the engine's JSON utility and keeps no state between calls.
 */
#include "Quarrowe.Common.Backend/Json/JsonParser.h"

#include <type_traits>

#include "Engine/JsonUtility.h"
#include "System/String.h"

namespace Quarrowe::Common::Backend {

static_assert(std::is_same_v<Json, Engine::JsonUtility::Json>, "the utility must read the client's JSON type");

Json JsonParser::Parse(std::string_view text) const {
    // A text of spaces alone returns null here and never reaches the utility.
    if (System::String::IsNullOrWhiteSpace(text)) return Json();
    return Engine::JsonUtility::FromJson<Json>(text);
}

std::string JsonParser::Serialize(const Json& value) const { return Engine::JsonUtility::ToJson(value); }

} // namespace Quarrowe::Common::Backend
