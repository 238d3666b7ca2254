/*
 * Turns the JSON configuration into a definition object, and that object into language files
 * sharing one dictionary loader. FromJson checks the shape and the paths first, throwing at the
 * first thing it can't accept, so its caller gets a complete definition or none. GetFiles then
 * resolves the configured loader name against a fixed table and hands the loader on with a copy of
 * the entries. Walk builds the language files from that copy.
 */
#include "Quarrowe.Common.Localization/LocalizationConfigDefinition.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "Quarrowe.Common.Localization/CsvDictionaryLoader.h"
#include "Quarrowe.Common.Localization/EngineDictionaryLoader.h"
#include "Quarrowe.Common.Localization/LanguageFile.h"
#include "Quarrowe.Common.Localization/XmlDictionaryLoader.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Localization {
namespace {

// The final dot belongs to the prefix: taking it off
// "Quarrowe.Common.Localization.CsvDictionaryLoader" leaves "CsvDictionaryLoader", the form the
// table lists.
constexpr std::string_view LoaderNamespace = "Quarrowe.Common.Localization.";

struct LoaderType {
    std::string_view name;
    std::shared_ptr<const DictionaryLoaderBase> (*create)();
};

// Gives each loader's factory one signature, so that its address fits LoaderType::create; the
// pointer to T converts to the base pointer on return.
template <class T>
std::shared_ptr<const DictionaryLoaderBase> Create() {
    return std::make_shared<T>();
}

// The loaders a configuration may name; a name from data creates nothing else.
constexpr LoaderType LoaderTypes[] = {
    {"CsvDictionaryLoader", &Create<CsvDictionaryLoader>},
    {"XmlDictionaryLoader", &Create<XmlDictionaryLoader>},
    {"EngineDictionaryLoader", &Create<EngineDictionaryLoader>},
};

// Checks the path segment by segment. "Texts/de.v2" passes as "Texts" and "de.v2", while "/a",
// "a//b" and "a/" each fail on an empty segment.
bool IsSafeResourcePath(std::string_view path) {
    if (path.empty()) return false;
    std::size_t start = 0;
    // The bound includes size() so that a trailing slash is caught: for "a/" the second round
    // starts at 2, finds an empty segment and refuses it. After a last segment that is accepted,
    // start becomes size() + 1 and the loop ends.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        // Spelled-out ranges don't depend on the C locale, and they refuse backslashes, colons and
        // the bytes of non-ASCII characters.
        const bool allowed = std::all_of(segment.begin(), segment.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                   c == '.';
        });
        if (!allowed) return false;
        start = end + 1;
    }
    return true;
}

// A missing field and one of another JSON type raise the same exception; an empty string is
// accepted.
std::string Field(const nlohmann::json& json, const char* name) {
    const auto found = json.find(name);
    if (found == json.end() || !found->is_string()) {
        throw System::ArgumentException(std::string("Localization configuration without text field ") + name);
    }
    return found->get<std::string>();
}

} // namespace

// Keeps the order of the entries. A second walk gives different objects, so state held in a file
// from the first isn't seen through the second.
std::vector<std::shared_ptr<LanguageFile>> LocalizationConfigDefinition::Files::Walk() const {
    std::vector<std::shared_ptr<LanguageFile>> files;
    files.reserve(_entries.size());
    for (const LanguageFilePath& entry : _entries) {
        files.push_back(std::make_shared<LanguageFile>(entry.ToolRelativePath, entry.Locale, _loader));
    }
    return files;
}

// The entries are copied, so the result stays valid after the definition is changed or destroyed,
// and doesn't see entries added later.
LocalizationConfigDefinition::Files LocalizationConfigDefinition::GetFiles() const {
    return Files(LanguageFilePaths, GetDictionaryLoader());
}

// Makes a new loader at each call. Names are compared exactly, including case.
std::shared_ptr<const DictionaryLoaderBase> LocalizationConfigDefinition::GetDictionaryLoader() const {
    if (DefaultDictionaryFileType.empty()) throw System::Exception("Dictionary file type empty!");
    std::string_view name = DefaultDictionaryFileType;
    if (name.starts_with(LoaderNamespace)) name.remove_prefix(LoaderNamespace.size());
    for (const LoaderType& type : LoaderTypes) {
        if (type.name == name) return type.create();
    }
    // Reports the name as configured, prefix included, because only the local view was shortened.
    throw System::Exception("Dictionary file type not found! " + DefaultDictionaryFileType);
}

// All three values must match to count as present, so one language may have several entries with
// different files.
void LocalizationConfigDefinition::AddLanguageFilePath(const std::string& language, const std::string& languageFile,
                                                       const std::string& relativePath) {
    const bool present =
        std::any_of(LanguageFilePaths.begin(), LanguageFilePaths.end(), [&](const LanguageFilePath& p) {
            return p.FileName == languageFile && p.LanguageCode == language && p.ToolRelativePath == relativePath;
        });
    if (present) return;
    // Filled by position: the two empty braces are Locale and ExportRelativePath, so reordering
    // the struct's fields would misplace the values.
    LanguageFilePaths.push_back(LanguageFilePath{language, {}, languageFile, relativePath, {}});
}

// Compares LanguageCode, not Locale. The pointer leads into the vector, so adding an entry may
// invalidate it.
const LocalizationConfigDefinition::LanguageFilePath* LocalizationConfigDefinition::GetLanguageFilePathByCode(
    const std::string& language) const {
    for (const LanguageFilePath& entry : LanguageFilePaths) {
        if (entry.LanguageCode == language) return &entry;
    }
    return nullptr;
}

std::unique_ptr<LocalizationConfigDefinition> LocalizationConfigDefinition::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw System::ArgumentException("Localization configuration is not an object");
    auto definition = std::make_unique<LocalizationConfigDefinition>();
    definition->DefaultDictionaryFileType = Field(json, "DefaultDictionaryFileType");
    definition->DefaultStringTableName = Field(json, "DefaultStringTableName");
    const auto entries = json.find("LanguageFilePaths");
    if (entries == json.end() || !entries->is_array()) {
        throw System::ArgumentException("Localization configuration without LanguageFilePaths");
    }
    for (const nlohmann::json& entry : *entries) {
        if (!entry.is_object()) throw System::ArgumentException("Language file entry is not an object");
        // The fields are read in the struct's order, left to right, so the exception names the
        // first one missing in that order.
        LanguageFilePath path{Field(entry, "LanguageCode"), Field(entry, "Locale"), Field(entry, "FileName"),
                              Field(entry, "ToolRelativePath"), Field(entry, "ExportRelativePath")};
        // This path becomes a resource key, and LocalizationResources also builds a file name from
        // it, so it is checked before the entry is kept.
        if (!IsSafeResourcePath(path.ToolRelativePath)) {
            throw System::ArgumentException("Language file path is not a safe resource path: " + path.ToolRelativePath);
        }
        definition->LanguageFilePaths.push_back(std::move(path));
    }
    return definition;
}

} // namespace Quarrowe::Common::Localization
