#pragma once
// Reading a command's parameters and a player's blocks: a member of the wrong kind, or missing,
// reads as empty or 0, and the rule refuses what it then lacks.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace TestBackend::Fields {

inline std::string Text(const nlohmann::ordered_json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

inline std::int64_t Number(const nlohmann::ordered_json& object, const char* key) {
    if (!object.is_object()) return 0;
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

} // namespace TestBackend::Fields
