#pragma once
// Sprites of one resource folder by file name, cached for good (a missing one caches the
// fallback sprite).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/Sprite.h"

namespace Game::Presentation {

class DynamicSpriteLoader {
public:
    using SpritePtr = std::shared_ptr<const Engine::Sprite>;

    DynamicSpriteLoader(std::string path, SpritePtr fallbackSprite);

    SpritePtr GetSprite(const std::string& fileName);
    void PreloadSprites(const std::vector<std::string>& fileNames);

private:
    std::map<std::string, SpritePtr> _mainDictionary;
    std::string _path;
    SpritePtr _fallbackSprite;
};

} // namespace Game::Presentation
