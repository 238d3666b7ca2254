/*
 * Turns JSON values into text and back for the ToJson and FromJson templates.
 */
#include "Engine/JsonUtility.h"

#include "Engine/JsonReader.h"
#include "System/Exception.h"

namespace Engine {

std::string JsonUtility::Write(const Json& json, bool prettyPrint) {
    return json.dump(prettyPrint ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

JsonUtility::Json JsonUtility::Read(std::string_view text) {
    try {
        return JsonReader::Parse<Json>(text);
    } catch (const Json::exception& e) {
        // Json::exception is the common base, so malformed text and out-of-range numbers both
        // arrive here.
        throw System::ArgumentException(std::string("JSON parse error: ") + e.what());
    }
}

} // namespace Engine
