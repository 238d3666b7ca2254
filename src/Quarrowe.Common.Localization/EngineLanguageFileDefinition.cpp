/*
 * Converts between the asset's array of pairs and a LanguageDictionary, in both directions.
 */
#include "Quarrowe.Common.Localization/EngineLanguageFileDefinition.h"

#include "System/Exception.h"
#include "System/String.h"

namespace Quarrowe::Common::Localization {

void EngineLanguageFileDefinition::KeyValuePair::Fix() {
    Key = System::String::Trim(Key);
    Value = System::String::Trim(Value);
}

LanguageDictionary EngineLanguageFileDefinition::ToDictionary() const {
    LanguageDictionary dictionary;
    for (const KeyValuePair& pair : Dictionary) {
        // try_emplace leaves an existing entry alone and reports false, which reveals the repeat.
        // Keys are compared as stored, so "a" and "a " are two keys.
        if (!dictionary.try_emplace(pair.Key, pair.Value).second) {
            throw System::ArgumentException("An item with the same key has already been added. Key: " + pair.Key);
        }
    }
    return dictionary;
}

void EngineLanguageFileDefinition::RefillDictionary(const LanguageDictionary& source) {
    std::vector<KeyValuePair> pairs;
    for (const auto& [key, value] : source) {
        if (System::String::Trim(value).empty()) continue;
        KeyValuePair pair{key, value};
        pair.Fix();
        pairs.push_back(std::move(pair));
    }
    // The new pairs replace the old only once complete, so an exception on the way leaves the
    // asset unchanged.
    Dictionary = std::move(pairs);
}

} // namespace Quarrowe::Common::Localization
