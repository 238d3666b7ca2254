/*
 * Holds a language's texts and font, both empty until loaded. Reads and overrides of the
 * dictionary go through Loaded(), which throws while nothing is held, so LoadDictionary has to
 * come first. The two load steps skip what is already held, so repeating them is cheap.
 */
#include "Quarrowe.Common.Localization/LanguageFile.h"

#include "System/Exception.h"
#include "System/String.h"

#include <utility>

namespace Quarrowe::Common::Localization {

LanguageFile::LanguageFile(std::string path, std::string locale,
                           std::shared_ptr<const DictionaryLoaderBase> dictionaryLoader)
    : _path(std::move(path)), _locale(std::move(locale)), _dictionaryLoader(std::move(dictionaryLoader)) {}

const LanguageDictionary& LanguageFile::Loaded() const {
    if (!_dictionary) {
        throw System::InvalidOperationException("The LanguageFile has not been loaded yet. Please call Load() first");
    }
    return *_dictionary;
}

// as_const picks the const overload; without it this method would call itself without end.
LanguageDictionary& LanguageFile::Loaded() { return const_cast<LanguageDictionary&>(std::as_const(*this).Loaded()); }

bool LanguageFile::ContainsKey(std::string_view key) const {
    const LanguageDictionary& dictionary = Loaded();
    return dictionary.find(key) != dictionary.end();
}

const std::string& LanguageFile::GetValue(std::string_view key) const {
    const LanguageDictionary& dictionary = Loaded();
    const auto found = dictionary.find(key);
    if (found == dictionary.end()) {
        throw System::KeyNotFoundException("The given key '" + std::string(key) +
                                           "' was not present in the dictionary.");
    }
    return found->second;
}

std::optional<std::string> LanguageFile::SearchKey(std::string_view value) const {
    const LanguageDictionary& dictionary = Loaded();
    // Lower-casing both sides makes this a case-blind prefix match: "PLAY" finds the text "Play
    // again". An empty value matches the first entry.
    const std::string wanted = System::String::ToLowerInvariant(value);
    for (const auto& [key, text] : dictionary) {
        if (System::String::ToLowerInvariant(text).starts_with(wanted)) return key;
    }
    return std::nullopt;
}

std::vector<std::string> LanguageFile::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : Loaded()) keys.push_back(entry.first);
    return keys;
}

void LanguageFile::LoadFont() {
    if (_font) return;
    _font = Engine::Resources::Load<Engine::Font>("Fonts/" + _path);
}

void LanguageFile::LoadDictionary() {
    if (_dictionary) return;
    // If the loader throws, _dictionary stays empty and a later call reads again.
    _dictionary = _dictionaryLoader->LoadDictionary(_path);
}

void LanguageFile::Load() {
    LoadDictionary();
    LoadFont();
}

// An override survives another Load, because LoadDictionary returns early once a dictionary is
// held.
void LanguageFile::Override(const std::string& key, std::string value) {
    Loaded().insert_or_assign(key, std::move(value));
}

} // namespace Quarrowe::Common::Localization
