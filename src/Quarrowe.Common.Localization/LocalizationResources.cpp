/*
 * Loads a folder's language data into the resource store: the configuration is parsed and checked,
 * the text files it names become text assets, and the definition is registered last. A missing
 * text file therefore throws before the configuration is registered, while assets created up to
 * then stay in the store.
 */
#include "Quarrowe.Common.Localization/LocalizationResources.h"

#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Resources.h"
#include "Quarrowe.Common.Localization/LocalizationConfigDefinition.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Localization {
namespace {

// Binary mode keeps the bytes as they are, line ends included.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw System::FileNotFoundException("Could not find file '" + file.string() + "'.");
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

} // namespace

void LocalizationResources::RegisterFolder(const std::filesystem::path& folder) {
    nlohmann::json json;
    try {
        // Only the JSON library's errors are translated below; ReadFile's FileNotFoundException
        // passes through unchanged.
        json = nlohmann::json::parse(ReadFile(folder / "Configs" / "Localization.json"));
    } catch (const nlohmann::json::exception& error) {
        throw System::ArgumentException(std::string("Localization configuration is not valid JSON: ") + error.what());
    }
    std::unique_ptr<LocalizationConfigDefinition> definition = LocalizationConfigDefinition::FromJson(json);
    // Compares both spellings that GetDictionaryLoader accepts. An unknown name counts as text
    // here and is refused only when the loader is resolved.
    const bool textForm =
        definition->DefaultDictionaryFileType != "EngineDictionaryLoader" &&
        definition->DefaultDictionaryFileType != "Quarrowe.Common.Localization.EngineDictionaryLoader";
    if (textForm) {
        for (const auto& entry : definition->LanguageFilePaths) {
            // Keeps an asset already stored, so a second run or two entries sharing a path don't
            // create it twice.
            if (Engine::Resources::Exists(entry.ToolRelativePath)) continue;
            Engine::Resources::Create<Engine::TextAsset>(entry.ToolRelativePath,
                                                         ReadFile(folder / (entry.ToolRelativePath + ".txt")));
        }
    }
    Engine::Resources::Register("Configs/Localization", std::move(definition));
}

} // namespace Quarrowe::Common::Localization
