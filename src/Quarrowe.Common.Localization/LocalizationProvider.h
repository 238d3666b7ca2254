#pragma once
// The process-wide access point to the active localization service, for code that holds no
// reference to the presentation context. The service's owner keeps it alive; a service that goes
// away while active leaves the provider without one. The provider owns only the service that
// ChangeLanguage creates.
#include <memory>
#include <string>
#include <string_view>

#include "Quarrowe.Common.Localization/ILocalization.h"

namespace Quarrowe::Common::Localization {

class DictionaryLoaderBase;
class LanguageFile;

class LocalizationProvider {
public:
    LocalizationProvider() = delete;

    static void SetActiveInstance(ILocalization* instance);
    static ILocalization* GetActiveInstance();
    // Clears the active instance when it is instance (its owner is destroying it).
    static void ForgetInstance(const ILocalization* instance);

    // The operations below raise NullReferenceException "No Localization Instance was ever
    // created." without an active instance.
    static void RegisterLanguageChangedEvent(const ILocalization::LanguageChanged& call);
    static void UnregisterLanguageChangedEvent(const ILocalization::LanguageChanged& call);
    static std::string Translate(std::string_view translationCode);
    static std::string Translate(std::string_view translationCode, const System::FormatValues* args);
    static std::string SmartTranslate(std::string_view translationCode);
    static std::string SmartTranslate(std::string_view translationCode, const System::FormatValues* args);
    static std::optional<std::string> InverseTranslate(std::string_view value);
    static Engine::Font* GetCurrentLanguageDefaultFont();
    static std::string GetCurrentLanguageFilePath();
    // With createIfNotExists and no active instance: a file-based service over languageFile
    // becomes active. Otherwise only checks that there is an instance.
    static void ChangeLanguage(std::shared_ptr<LanguageFile> languageFile, bool createIfNotExists);
    // The text of translationCode in the one given file. The file-based service built for it stays
    // to itself: the active instance, and so the game's language, is left as it was.
    static std::string TranslateExternal(const std::string& langFilePath, const std::string& languageCode,
                                         std::shared_ptr<const DictionaryLoaderBase> dictLoader,
                                         std::string_view translationCode, const System::FormatValues* args);

    // Tests: no active instance, and the created service released.
    static void ResetForTests();

private:
    static ILocalization& AssertInstanceExists();
};

} // namespace Quarrowe::Common::Localization
