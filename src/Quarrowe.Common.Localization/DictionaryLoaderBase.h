#pragma once
// Turns a language file in the resource store into a map from key to text. One loader serves every
// language file of a configuration, so loaders keep no state of their own.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

namespace Engine {
class TextAsset;
} // namespace Engine

namespace Quarrowe::Common::Localization {

// Hashes a key the same way whether it comes as a string or a view, so that a lookup by view
// makes no copy of the key.
struct LanguageKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

// Key to text, in the order the entries were first added (a reverse search walks that order).
using LanguageDictionary = tsl::ordered_map<std::string, std::string, LanguageKeyHash, std::equal_to<>>;

class DictionaryLoaderBase {
public:
    virtual ~DictionaryLoaderBase() = default;

    // Raises what the form's parse raises; never returns a partial dictionary of the line form.
    virtual LanguageDictionary LoadDictionary(const std::string& path) const = 0;

protected:
    // The text resource under path; NullReferenceException naming the path when there is none.
    static const Engine::TextAsset& LoadTextAsset(const std::string& path);
};

} // namespace Quarrowe::Common::Localization
