#pragma once
// The data-asset form of a language file: an array of key/value pairs.
#include <string>
#include <vector>

#include "Engine/Resources.h"
#include "Quarrowe.Common.Localization/DictionaryLoaderBase.h"

namespace Quarrowe::Common::Localization {

class EngineLanguageFileDefinition final : public Engine::DataObject {
public:
    struct KeyValuePair {
        std::string Key;
        std::string Value;

        // Trims white space from both ends of Key and of Value.
        void Fix();
    };

    std::vector<KeyValuePair> Dictionary;

    std::string TypeName() const override { return "EngineLanguageFileDefinition"; }

    // One entry per pair, in array order; ArgumentException for a key met twice.
    LanguageDictionary ToDictionary() const;
    // Replaces the pairs with those of source whose trimmed value is not empty, in source's order,
    // each key and value trimmed.
    void RefillDictionary(const LanguageDictionary& source);
};

} // namespace Quarrowe::Common::Localization
