#pragma once
// The device facts the headless client takes from outside instead of a phone: the command line
// first, then the device file in the persistent data folder, then the default (English).
//
// The device file holds "key = value" lines; blank lines and lines starting with "#" are skipped,
// spaces around key and value are trimmed. Its one key is "language", whose value is a member
// name of SystemLanguage ("German", "ChineseSimplified"; letter case counts). An unknown key, an
// unknown language or a line without "=" is logged as a warning and skipped: a bad device file
// never stops the client.
#include <filesystem>
#include <optional>
#include <string_view>

#include "Engine/Application.h"

namespace Engine {

class DeviceSettings {
public:
    DeviceSettings() = delete;

    static constexpr std::string_view FileName = "device.cfg";
    static constexpr std::string_view LanguageKey = "language";

    // The language a member name names; none otherwise.
    static std::optional<SystemLanguage> ParseLanguage(std::string_view name);
    // The file's language; none when the file is missing or sets none.
    static std::optional<SystemLanguage> ReadLanguage(const std::filesystem::path& file);
    // Sets the device language from the command line's value, else the file's, else English, and
    // returns it.
    static SystemLanguage ApplyLanguage(std::optional<SystemLanguage> commandLine, const std::filesystem::path& file);
};

} // namespace Engine
