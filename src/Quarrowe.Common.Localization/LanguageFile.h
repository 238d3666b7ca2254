#pragma once
// One language's dictionary and font. A file starts unloaded; Load reads the dictionary through
// its loader and the font from the resource store, each once.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Font.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Localization/DictionaryLoaderBase.h"

namespace Quarrowe::Common::Localization {

class LanguageFile {
public:
    LanguageFile(std::string path, std::string locale, std::shared_ptr<const DictionaryLoaderBase> dictionaryLoader);
    virtual ~LanguageFile() = default;

    const std::string& Path() const noexcept { return _path; }
    const std::string& Locale() const noexcept { return _locale; }
    Engine::Font* Font() const noexcept { return _font.Get(); }
    const std::shared_ptr<const DictionaryLoaderBase>& DictionaryLoader() const noexcept { return _dictionaryLoader; }
    // None until loaded.
    const LanguageDictionary* Dictionary() const noexcept { return _dictionary ? &*_dictionary : nullptr; }

    // The operations on the dictionary raise InvalidOperationException on a file never loaded.
    virtual bool ContainsKey(std::string_view key) const;
    // KeyNotFoundException for a missing key: callers test ContainsKey first.
    virtual const std::string& GetValue(std::string_view key) const;
    // The key of the first entry, in the order added, whose lower-case text starts with the
    // lower-case value; none when no entry matches.
    virtual std::optional<std::string> SearchKey(std::string_view value) const;
    virtual std::vector<std::string> GetKeys() const;
    // The font stored under "Fonts/" + Path; none when there is none (a later call tries again).
    virtual void LoadFont();
    // Reads the dictionary when none is held; what the loader raises reaches the caller.
    virtual void LoadDictionary();

    void Load();
    // Sets or replaces the text of key, in memory only.
    void Override(const std::string& key, std::string value);

private:
    const LanguageDictionary& Loaded() const;
    LanguageDictionary& Loaded();

    std::string _path;
    std::string _locale;
    Engine::Ref<Engine::Font> _font;
    std::shared_ptr<const DictionaryLoaderBase> _dictionaryLoader;
    std::optional<LanguageDictionary> _dictionary;
};

} // namespace Quarrowe::Common::Localization
