#pragma once
// Turns a language file in the resource store into a map from key to text. One loader serves every
// language file of a configuration, so loaders keep no state of their own.
#include <string>

#include <tsl/ordered_map.h>

namespace Engine {
class TextAsset;
} // namespace Engine

namespace Quarrowe::Common::Localization {

// Key to text, in the order the entries were first added (a reverse search walks that order).
using LanguageDictionary = tsl::ordered_map<std::string, std::string>;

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
