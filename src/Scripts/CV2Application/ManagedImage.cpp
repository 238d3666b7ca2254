/*
 * Ties one UI image to a sprite id and to the asset manager that loads and releases its sprite.
 * Enabling queues the component with the manager, and LoadSprite acts only while the reload flag
 * is set.
 */
#include "Scripts/CV2Application/ManagedImage.h"

#include "Engine/Time.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"

namespace Game::Presentation {

void ManagedImage::Init(AssetManager* assetManager, Engine::Image* image) {
    _assetManager = assetManager;
    _assetManagerAlive = assetManager != nullptr ? assetManager->AliveToken() : std::weak_ptr<const bool>();
    _image = image;
}

void ManagedImage::SetSpriteId(std::string spriteId, bool setNativeSize) {
    _spriteId = std::move(spriteId);
    _setNativeSize = setNativeSize;
    _shouldLoadOnEnable = false;
}

void ManagedImage::OnEnable() {
    _isEnabled = true;
    // The flag is not tested here: an enable without a release queues too, and LoadSprite then
    // returns early.
    if (AssetManager* manager = Manager(); manager != nullptr && !_spriteId.empty()) manager->AddToReload(this);
}

void ManagedImage::OnDisable() {
    _isEnabled = false;
    // Drops any earlier mark, so a later LoadSprite works only if the flag is set again.
    _shouldLoadOnEnable = false;
    _disabledAt = Engine::Time::RealtimeSinceStartupAsFloat();
}

void ManagedImage::OnDestroy() { UnloadSprite(); }

void ManagedImage::UnloadSprite() {
    _shouldLoadOnEnable = true;
    if (AssetManager* manager = Manager()) manager->UnloadSprite(_image.Get());
}

void ManagedImage::LoadSprite() {
    AssetManager* manager = Manager();
    if (!_shouldLoadOnEnable || manager == nullptr) return;
    manager->LoadSprite(_image.Get(), _spriteId, _setNativeSize);
}

} // namespace Game::Presentation
