/*
 * Builds a sprite record over part of a texture, after checking that the rectangle lies within it.
 */
#include "Engine/UI/Sprite.h"

#include <atomic>

#include "Engine/Texture2D.h"
#include "System/Exception.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit) {
    static std::atomic<std::int32_t> nextId{1};
    if (texture == nullptr) throw System::ArgumentNullException::ForParameter("texture");
    // The negated test also turns away NaN coordinates. Touching the far edge is allowed: x 32
    // with width 32 fits a texture 64 wide.
    if (!(rect.x >= 0.0F && rect.y >= 0.0F && rect.width >= 0.0F && rect.height >= 0.0F &&
          rect.x + rect.width <= static_cast<float>(texture->Width()) &&
          rect.y + rect.height <= static_cast<float>(texture->Height()))) {
        throw System::ArgumentException("Could not create sprite: the rectangle is outside the texture.");
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->size = Vector2(rect.width, rect.height);
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    // The counter is atomic, so sprites created on different threads get different ids.
    sprite->instanceId = nextId.fetch_add(1);
    return sprite;
}

} // namespace Engine
