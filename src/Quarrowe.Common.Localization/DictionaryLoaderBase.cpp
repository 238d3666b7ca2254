/*
 * Looks up a text resource by path and turns a missing one into an exception, so derived loaders
 * can use the returned reference without a null check.
 */
#include "Quarrowe.Common.Localization/DictionaryLoaderBase.h"

#include "Engine/Resources.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Localization {

const Engine::TextAsset& DictionaryLoaderBase::LoadTextAsset(const std::string& path) {
    const Engine::TextAsset* asset = Engine::Resources::Load<Engine::TextAsset>(path);
    if (asset == nullptr) {
        throw System::NullReferenceException("The Dictionary you've been trying to load doesn't exist. path=" + path);
    }
    return *asset;
}

} // namespace Quarrowe::Common::Localization
