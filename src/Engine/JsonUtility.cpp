#include "Engine/JsonUtility.h"

#include "System/Exception.h"

namespace Engine {

std::string JsonUtility::Write(const Json& json, bool prettyPrint) {
    return json.dump(prettyPrint ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

JsonUtility::Json JsonUtility::Read(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        throw System::ArgumentException(std::string("JSON parse error: ") + e.what());
    }
}

} // namespace Engine
