/*
 * Sets sprites on images from a map keyed by URL and fills that map from downloads. LoadSprite
 * answers a hit within the call; a miss starts LoadSpriteRoutine, which fetches, decodes, stores
 * and then shows the sprite. The routine is static and holds its own image reference, URL and map
 * pointer, so it does not touch the cache object while it runs.
 */
#include "Quarrowe.Common.NuvoId/SimpleSpriteCache.h"

#include <span>

#include "Engine/ImageConversion.h"
#include "Engine/Texture2D.h"
#include "Quarrowe.Common.Backend/NuvoId/NuvoIdApi.h"

namespace Quarrowe::Common::NuvoId {

void SimpleSpriteCache::LoadSprite(const Engine::Ref<Engine::Image>& image, const std::string& url) {
    if (!image || url.empty()) return;
    if (auto found = _cache->find(url); found != _cache->end()) {
        image->SetSprite(found->second);
        return;
    }
    if (_api == nullptr) return;
    System::Forget(LoadSpriteRoutine(*_api, image, url, _cache));
}

System::Task<> SimpleSpriteCache::LoadSpriteRoutine(Backend::NuvoIdApi& api, Engine::Ref<Engine::Image> image,
                                                    std::string url, std::shared_ptr<Map> cache) {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes = co_await api.LoadBinary(url);
    if (!bytes) co_return;
    auto texture = std::make_shared<Engine::Texture2D>(2, 2);
    if (!Engine::ImageConversion::LoadImage(*texture, std::span<const std::uint8_t>(*bytes))) co_return;
    // Width and height are read after decoding, because the texture starts out as 2 by 2.
    std::shared_ptr<const Engine::Sprite> sprite = Engine::Sprite::Create(
        texture, Engine::Rect(0.0F, 0.0F, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
        Engine::Vector2(0.5F, 0.5F));
    // Stored even if the image is gone, so the next request for this URL is a hit.
    if (cache) (*cache)[url] = sprite;
    if (image) image->SetSprite(sprite);
}

} // namespace Quarrowe::Common::NuvoId
