/*
 * Picks the device language and hands it to Application. ApplyLanguage takes the command line's
 * value if there is one and otherwise lets ReadLanguage scan the file, where each value goes
 * through ParseLanguage and unusable lines are reported through Warn.
 */
#include "Engine/DeviceSettings.h"

#include <fstream>
#include <string>

#include "Engine/Logger.h"

namespace Engine {

namespace {

constexpr std::string_view LogTag = "DeviceSettings";

// The result is a view into the caller's text, so it lasts only as long as that text does.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

void Warn(const std::filesystem::path& file, int line, std::string_view what) {
    Debug::DefaultLogger().LogWarning(
        LogTag, file.string() + ":" + std::to_string(line) + ": " + std::string(what) + ", skipped");
}

} // namespace

std::optional<SystemLanguage> DeviceSettings::ParseLanguage(std::string_view name) {
    SystemLanguage language{};
    if (!TryParse(name, language)) return std::nullopt;
    return language;
}

std::optional<SystemLanguage> DeviceSettings::ReadLanguage(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::optional<SystemLanguage> language;
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        const std::string_view line = Trimmed(raw);
        if (line.empty() || line.front() == '#') continue;
        // Splits at the first '=', so "language = a=b" gives the value "a=b".
        const auto separator = line.find('=');
        if (separator == std::string_view::npos) {
            Warn(file, number, "a line without '='");
            continue;
        }
        const std::string_view key = Trimmed(line.substr(0, separator));
        const std::string_view value = Trimmed(line.substr(separator + 1));
        if (key != LanguageKey) {
            Warn(file, number, "unknown key '" + std::string(key) + "'");
            continue;
        }
        const auto parsed = ParseLanguage(value);
        if (!parsed) {
            Warn(file, number, "unknown language '" + std::string(value) + "'");
            continue;
        }
        // Reading goes on, so the last valid line wins; an unknown language further down leaves
        // the earlier one in place.
        language = parsed;
    }
    return language;
}

SystemLanguage DeviceSettings::ApplyLanguage(std::optional<SystemLanguage> commandLine,
                                             const std::filesystem::path& file) {
    SystemLanguage language = SystemLanguage::English;
    // With a command line value the file is not opened at all, so its warnings do not appear
    // either.
    if (commandLine) {
        language = *commandLine;
    } else if (const auto configured = ReadLanguage(file)) {
        language = *configured;
    }
    Application::SetSystemLanguage(language);
    return language;
}

} // namespace Engine
