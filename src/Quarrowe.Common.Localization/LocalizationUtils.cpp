/*
 * Looks up language codes and native names by linear search in two constant tables. The codes of
 * the first are the keys of the second, so a new language needs a row in both; without the second
 * row, GetNativeName gives none for a code that GetLanguageCode returns.
 */
#include "Quarrowe.Common.Localization/LocalizationUtils.h"

#include <string_view>
#include <utility>

namespace Quarrowe::Common::Localization {
namespace {

using Engine::SystemLanguage;

// English has no row because the fallback in GetLanguageCode already yields "en".
constexpr std::pair<SystemLanguage, std::string_view> LanguageCodes[] = {
    {SystemLanguage::Catalan, "ca"},
    {SystemLanguage::Czech, "cs"},
    {SystemLanguage::Danish, "da"},
    {SystemLanguage::Dutch, "nl"},
    {SystemLanguage::French, "fr"},
    {SystemLanguage::German, "de"},
    {SystemLanguage::Hungarian, "hu"},
    {SystemLanguage::Italian, "it"},
    {SystemLanguage::Japanese, "ja"},
    {SystemLanguage::Korean, "ko"},
    {SystemLanguage::Polish, "pl"},
    {SystemLanguage::Portuguese, "pt"},
    {SystemLanguage::Romanian, "ro"},
    {SystemLanguage::Russian, "ru"},
    {SystemLanguage::Slovak, "sk"},
    {SystemLanguage::Spanish, "es"},
    {SystemLanguage::Swedish, "sv"},
    {SystemLanguage::Turkish, "tr"},
    {SystemLanguage::ChineseSimplified, "zh-Hans"},
};

// The endonyms of the languages the client can offer.
constexpr std::pair<std::string_view, std::string_view> NativeNames[] = {
    {"en", "English"},    {"ca", "català"},  {"cs", "čeština"},   {"da", "dansk"},    {"nl", "Nederlands"},
    {"fr", "français"},   {"de", "Deutsch"}, {"hu", "magyar"},    {"it", "italiano"}, {"ja", "日本語"},
    {"ko", "한국어"},     {"pl", "polski"},  {"pt", "português"}, {"ro", "română"},   {"ru", "русский"},
    {"sk", "slovenčina"}, {"es", "español"}, {"sv", "svenska"},   {"tr", "Türkçe"},   {"zh-Hans", "中文（简体）"},
};

} // namespace

// German gives "de"; a language without a row runs through the table and gives "en", so the result
// is never empty.
std::string LocalizationUtils::GetLanguageCode(SystemLanguage language) {
    for (const auto& [candidate, code] : LanguageCodes) {
        if (candidate == language) return std::string(code);
    }
    return "en";
}

// Asks the engine at each call and keeps nothing.
std::string LocalizationUtils::GetLanguageByDevice() {
    return GetLanguageCode(Engine::Application::GetSystemLanguage());
}

// Matches the whole code, including case: "zh-Hans" is found, "zh" and "zh-hans" are not. There is
// no fallback to English, so the caller must handle an absent name.
std::optional<std::string> LocalizationUtils::GetNativeName(const std::string& languageCode) {
    for (const auto& [code, name] : NativeNames) {
        if (code == languageCode) return std::string(name);
    }
    return std::nullopt;
}

} // namespace Quarrowe::Common::Localization
