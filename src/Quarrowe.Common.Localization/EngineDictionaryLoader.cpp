/*
 * Finds a language file asset by path and lets the asset build the dictionary from its own pairs;
 * a failed look-up throws before the asset is used.
 */
#include "Quarrowe.Common.Localization/EngineDictionaryLoader.h"

#include "Quarrowe.Common.Localization/EngineLanguageFileDefinition.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Localization {

LanguageDictionary EngineDictionaryLoader::LoadDictionary(const std::string& path) const {
    const auto* definition = Engine::Resources::Load<EngineLanguageFileDefinition>(path);
    if (definition == nullptr) throw System::NullReferenceException();
    return definition->ToDictionary();
}

} // namespace Quarrowe::Common::Localization
