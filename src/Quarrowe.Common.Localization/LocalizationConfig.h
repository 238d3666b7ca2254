#pragma once
// The client's view of the localization configuration stored under "Configs/Localization". Each
// lookup of a language file returns a fresh, unloaded file object.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Localization/LocalizationConfigDefinition.h"

namespace Engine {
class LocalizationSettings;
} // namespace Engine

namespace Quarrowe::Common::Localization {

class ILocalization;
class LanguageFile;

class LocalizationConfig {
public:
    // Loads the definition; NullReferenceException at the first use of a field when there is none.
    LocalizationConfig();

    static LocalizationConfigDefinition* LoadConfigDefinition();

    // The string-table service over settings, made the provider's active instance.
    std::unique_ptr<ILocalization> CreateLocalization(Engine::LocalizationSettings& settings) const;

    const LocalizationConfigDefinition& LocalizationConfigDef() const;
    // Every entry's locale, in entry order, duplicates kept.
    std::vector<std::string> GetLocales() const;
    std::vector<std::string> LanguageFiles() const;
    std::shared_ptr<LanguageFile> GetLanguageFile(const std::string& path) const;
    // Exact, case-sensitive comparison; the first match wins.
    std::shared_ptr<LanguageFile> GetLanguageFileByLocale(const std::string& locale) const;

protected:
    // Built on first use; the loader's errors leave here.
    const LocalizationConfigDefinition::Files& GetLanguageFiles() const;

private:
    Engine::Ref<LocalizationConfigDefinition> _localizationConfigDef;
    mutable std::optional<LocalizationConfigDefinition::Files> _languageFilesCache;
};

} // namespace Quarrowe::Common::Localization
