#pragma once
// Sprites downloaded by URL, kept until Clear. Main thread only.
#include <memory>
#include <string>
#include <unordered_map>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"
#include "System/Task.h"

namespace Quarrowe::Common::Backend {
class NuvoIdApi;
}

namespace Quarrowe::Common::NuvoId {

class SimpleSpriteCache {
public:
    // Downloads the image over the account service's binary read; the API must outlive the cache.
    explicit SimpleSpriteCache(Backend::NuvoIdApi* api = nullptr) : _api(api) {}

    // Nothing for a missing image or an empty URL; a cached sprite is set at once, otherwise the
    // download runs and its sprite is cached and set.
    void LoadSprite(const Engine::Ref<Engine::Image>& image, const std::string& url);
    // Downloads url and, on success, sets a sprite of the whole texture (pivot at the centre) on
    // the image and stores it in cache when one is given. A failed download changes nothing; an
    // image gone meanwhile is left alone.
    // The map is shared so that a download finishing after its cache is gone stores into nothing
    // that was freed.
    using Map = std::unordered_map<std::string, std::shared_ptr<const Engine::Sprite>>;
    static System::Task<> LoadSpriteRoutine(Backend::NuvoIdApi& api, Engine::Ref<Engine::Image> image,
                                            std::string url, std::shared_ptr<Map> cache = nullptr);
    // Empties the cache; every cached sprite's texture is released with it.
    void Clear() { _cache->clear(); }
    std::size_t Count() const noexcept { return _cache->size(); }

private:
    Backend::NuvoIdApi* _api;
    std::shared_ptr<Map> _cache = std::make_shared<Map>();
};

} // namespace Quarrowe::Common::NuvoId
