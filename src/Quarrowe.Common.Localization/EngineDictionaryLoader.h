#pragma once
// Reads the data-asset form (EngineLanguageFileDefinition) stored under a path.
#include "Quarrowe.Common.Localization/DictionaryLoaderBase.h"

namespace Quarrowe::Common::Localization {

class EngineDictionaryLoader final : public DictionaryLoaderBase {
public:
    // NullReferenceException when no such asset is stored; ArgumentException for a repeated key.
    LanguageDictionary LoadDictionary(const std::string& path) const override;
};

} // namespace Quarrowe::Common::Localization
