/*
 * Answers questions about locales and language files from one stored definition. Locale and path
 * lists are read from its entries at each call, while file lookups walk a Files object built once
 * and kept. All of them reach the definition through LocalizationConfigDef, which throws when it
 * is absent.
 */
#include "Quarrowe.Common.Localization/LocalizationConfig.h"

#include "Engine/Resources.h"
#include "Quarrowe.Common.Localization/EngineLocalization.h"
#include "Quarrowe.Common.Localization/LanguageFile.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Localization {

// A definition that was not found does not fail here but at the first method that needs it.
LocalizationConfig::LocalizationConfig() : _localizationConfigDef(LoadConfigDefinition()) {}

LocalizationConfigDefinition* LocalizationConfig::LoadConfigDefinition() {
    return Engine::Resources::Load<LocalizationConfigDefinition>("Configs/Localization");
}

std::unique_ptr<ILocalization> LocalizationConfig::CreateLocalization(Engine::LocalizationSettings& settings) const {
    return std::make_unique<EngineLocalization>(settings);
}

const LocalizationConfigDefinition& LocalizationConfig::LocalizationConfigDef() const {
    const LocalizationConfigDefinition* definition = _localizationConfigDef.Get();
    if (definition == nullptr) throw System::NullReferenceException();
    return *definition;
}

std::vector<std::string> LocalizationConfig::GetLocales() const {
    std::vector<std::string> locales;
    for (const auto& entry : LocalizationConfigDef().LanguageFilePaths) locales.push_back(entry.Locale);
    return locales;
}

std::vector<std::string> LocalizationConfig::LanguageFiles() const {
    std::vector<std::string> paths;
    for (const auto& entry : LocalizationConfigDef().LanguageFilePaths) paths.push_back(entry.ToolRelativePath);
    return paths;
}

const LocalizationConfigDefinition::Files& LocalizationConfig::GetLanguageFiles() const {
    // If GetFiles throws, the cache stays empty and the next call tries again. Once filled it is
    // never replaced, so the returned reference lasts as long as this object.
    if (!_languageFilesCache) _languageFilesCache.emplace(LocalizationConfigDef().GetFiles());
    return *_languageFilesCache;
}

std::shared_ptr<LanguageFile> LocalizationConfig::GetLanguageFile(const std::string& path) const {
    for (auto& file : GetLanguageFiles().Walk()) {
        if (file->Path() == path) return file;
    }
    // Null means no file has this path; callers have to test for it.
    return nullptr;
}

std::shared_ptr<LanguageFile> LocalizationConfig::GetLanguageFileByLocale(const std::string& locale) const {
    for (auto& file : GetLanguageFiles().Walk()) {
        // With two files for "en", the one walked first is returned and the other cannot be
        // reached by locale.
        if (file->Locale() == locale) return file;
    }
    return nullptr;
}

} // namespace Quarrowe::Common::Localization
