/*
 * Answers sprite requests from a map and turns to the engine's resources only on a miss. GetSprite
 * stores the outcome either way, so a name is looked up, and a failure logged, just once per
 * loader.
 */
#include "Scripts/Game/Presentation/Managers/AssetManagers/DynamicSpriteLoader.h"

#include "Engine/Resources.h"
#include "Engine/SpriteAtlas.h"
#include "Quarrowe.Common.Logger/Log.h"

namespace Game::Presentation {

DynamicSpriteLoader::DynamicSpriteLoader(std::string path, SpritePtr fallbackSprite)
    : _path(std::move(path)), _fallbackSprite(std::move(fallbackSprite)) {}

DynamicSpriteLoader::SpritePtr DynamicSpriteLoader::GetSprite(const std::string& fileName) {
    if (auto found = _mainDictionary.find(fileName); found != _mainDictionary.end()) return found->second;
    // The name comes from a sprite id: it only ever picks an entry of this folder.
    SpritePtr sprite;
    // A name such as "icons/coin" skips the load altogether and ends with the fallback, cached
    // under that full name.
    if (fileName.find('/') == std::string::npos && fileName != "." && fileName != "..") {
        if (auto* resource = Engine::Resources::Load<Engine::SpriteResource>(_path + "/" + fileName)) {
            sprite = resource->Sprite();
        }
    }
    if (sprite == nullptr) {
        Log::Debug("Sprite '" + fileName + " could not be found in path '" + _path + "'");
        sprite = _fallbackSprite;
    }
    _mainDictionary[fileName] = sprite;
    return sprite;
}

// The returned sprites are dropped on purpose: the calls only fill the map, so later requests for
// these names no longer load anything.
void DynamicSpriteLoader::PreloadSprites(const std::vector<std::string>& fileNames) {
    for (const auto& name : fileNames) GetSprite(name);
}

} // namespace Game::Presentation
