#pragma once
// Resolves sprite ids: "$<loader>/<file>" from a resource-folder loader, "#<id>" from the sprite
// download cache, any other id from the main sprite atlas. Results other than downloads are
// cached, found or not (a missing atlas sprite is reported once).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/SpriteAtlas.h"
#include "Scripts/Game/Presentation/Managers/AssetManagers/DynamicSpriteLoader.h"
#include "Scripts/Game/Presentation/Managers/AssetManagers/SpriteDownloadManager.h"

namespace Game::Presentation {

class SpriteProvider {
public:
    using SpritePtr = std::shared_ptr<const Engine::Sprite>;
    static constexpr const char* LogTag = "SpriteProvider";

    // loaderPaths: "Sprites/Flags" registers a loader named "Flags" over that folder; a path without
    // "/" is an ArgumentException.
    SpriteProvider(const std::string& mainAtlas, const std::string& cdnUrl,
                   const std::vector<std::string>& loaderPaths);

    SpritePtr GetSprite(const std::string& spriteId);
    bool TryGetSprite(const std::string& spriteId, SpritePtr& sprite);
    void RegisterSpriteDownloadErrorCallback(const SpritePtr& referenceSprite,
                                             std::function<void()> onDownloadErrorOccurred);

    SpriteDownloadManager& Downloads() noexcept { return _spriteDownloadManager; }

private:
    SpritePtr FetchSpriteFromLoader(const std::string& spriteId);

    Engine::Ref<Engine::SpriteAtlas> _spriteAtlas;
    SpriteDownloadManager _spriteDownloadManager;
    std::map<std::string, SpritePtr> _loadedSprites;
    std::map<std::string, DynamicSpriteLoader> _spriteLoaders;
};

} // namespace Game::Presentation
