#pragma once
// The keys of the shipped language files.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "TestSupport/FixturePaths.h"

namespace Content::Testing {

// The texts of data/Localization/Languages/<language>.txt by their keys.
inline std::map<std::string, std::string> LanguageTexts(const std::string& language) {
    std::map<std::string, std::string> texts;
    std::ifstream file(std::filesystem::path(TestSupport::FixturePaths::SourceData()) / "Localization" / "Languages" /
                       (language + ".txt"));
    std::string line;
    while (std::getline(file, line)) {
        const auto separator = line.find("*#*");
        if (separator != std::string::npos && separator > 0) texts.emplace(line.substr(0, separator), line.substr(separator + 3));
    }
    return texts;
}

// The keys of that file.
inline std::set<std::string> LanguageKeys(const std::string& language) {
    std::set<std::string> keys;
    for (const auto& [key, text] : LanguageTexts(language)) keys.insert(key);
    return keys;
}

// The keys of that file whose text is not the key itself (a year's key "1930" reads "1930"): a
// text on screen that is one of them is a key shown untranslated.
inline std::set<std::string> KeysUnlikeTheirTexts(const std::string& language) {
    std::set<std::string> keys;
    for (const auto& [key, text] : LanguageTexts(language)) {
        if (key != text) keys.insert(key);
    }
    return keys;
}

} // namespace Content::Testing
