/*
 * Turns a sprite id into a sprite, choosing the source by the id's first character, and remembers
 * the answers. GetSprite is the entry that TryGetSprite also goes through: it looks in the cache,
 * asks one source and stores the result, null included, so a failed lookup is not tried again. Ids
 * starting with "#" skip that store, so the download manager is asked on each call. The folder
 * loaders are set up in the constructor, and a "$" id can only reach a name registered there.
 */
#include "Scripts/Game/Presentation/Managers/AssetManagers/SpriteProvider.h"

#include "Engine/Logger.h"
#include "Engine/Resources.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/Exception.h"

namespace Game::Presentation {

SpriteProvider::SpriteProvider(const std::string& mainAtlas, const std::string& cdnUrl,
                               const std::vector<std::string>& loaderPaths)
    : _spriteAtlas(Engine::Resources::Load<Engine::SpriteAtlas>(mainAtlas)), _spriteDownloadManager(cdnUrl) {
    for (const auto& path : loaderPaths) {
        const auto slash = path.find('/');
        if (slash == std::string::npos) {
            throw System::ArgumentException("A sprite loader path needs a folder and a name: " + path);
        }
        // "Sprites/Flags" is stored under "Flags". When two paths give the same name, the later
        // one replaces the earlier.
        _spriteLoaders.insert_or_assign(path.substr(slash + 1), DynamicSpriteLoader(path, nullptr));
    }
}

SpriteProvider::SpritePtr SpriteProvider::FetchSpriteFromLoader(const std::string& spriteId) {
    const std::string rest = spriteId.substr(1);
    // "$Flags/de" gives the name "Flags" and the file "de"; "$Flags" alone gives the name "Flags"
    // and an empty file name.
    const auto slash = rest.find('/');
    const std::string name = rest.substr(0, slash);
    auto loader = _spriteLoaders.find(name);
    if (loader == _spriteLoaders.end()) {
        Log::Error("No sprite loader named " + name +
                       " exists. Please add it to AssetManager as an argument to SpriteProvider",
                   LogTag);
        return nullptr;
    }
    return loader->second.GetSprite(slash == std::string::npos ? std::string() : rest.substr(slash + 1));
}

SpriteProvider::SpritePtr SpriteProvider::GetSprite(const std::string& spriteId) {
    if (spriteId.empty()) return nullptr;
    if (auto found = _loadedSprites.find(spriteId); found != _loadedSprites.end()) return found->second;
    SpritePtr sprite;
    const bool download = spriteId[0] == '#';
    if (spriteId[0] == '$') {
        sprite = FetchSpriteFromLoader(spriteId);
    } else if (download) {
        sprite = _spriteDownloadManager.FetchSprite(spriteId.substr(1));
    } else {
        // A null atlas is handled like a missing sprite: a warning, then a cached null.
        Engine::SpriteAtlas* atlas = _spriteAtlas.Get();
        sprite = atlas != nullptr ? atlas->GetSprite(spriteId) : nullptr;
        if (sprite == nullptr) {
            Engine::Debug::DefaultLogger().Log(
                Engine::LogType::Warning,
                "SpriteProvider.FetchSpriteFromSources error: MainSpriteAtlas is missing sprite: " + spriteId);
        }
    }
    if (sprite == nullptr) Log::Debug("Sprite '" + spriteId + "' not found.", LogTag);
    if (!download) _loadedSprites[spriteId] = sprite;
    return sprite;
}

bool SpriteProvider::TryGetSprite(const std::string& spriteId, SpritePtr& sprite) {
    sprite = GetSprite(spriteId);
    return sprite != nullptr;
}

void SpriteProvider::RegisterSpriteDownloadErrorCallback(const SpritePtr& referenceSprite,
                                                         std::function<void()> onDownloadErrorOccurred) {
    _spriteDownloadManager.RegisterSpriteDownloadErrorCallback(referenceSprite, std::move(onDownloadErrorOccurred));
}

} // namespace Game::Presentation
