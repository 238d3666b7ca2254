#pragma once
// The companion of a UI image whose sprite the asset manager may release while the image is not
// shown: it remembers the sprite id, records when it was disabled, and queues itself for a
// reload when enabled again after a release. A new sprite id cancels a pending reload.
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/UI/Image.h"

namespace Game::Presentation {

class AssetManager;

class ManagedImage : public Engine::Cloneable<ManagedImage> {
public:
    void Init(AssetManager* assetManager, Engine::Image* image);
    void SetSpriteId(std::string spriteId, bool setNativeSize);
    // Releases the image's catalog sprite; the next enable reloads it.
    void UnloadSprite();
    // Loads the sprite id into the image, only after a release.
    void LoadSprite();

    bool ShouldLoadOnEnable() const noexcept { return _shouldLoadOnEnable; }
    void SetShouldLoadOnEnable(bool value) noexcept { _shouldLoadOnEnable = value; }
    bool IsEnabled() const noexcept { return _isEnabled; }
    void SetIsEnabled(bool value) noexcept { _isEnabled = value; }
    // Real time since start-up, seconds.
    float DisabledAt() const noexcept { return _disabledAt; }
    void SetDisabledAt(float value) noexcept { _disabledAt = value; }

    std::string TypeName() const override { return "ManagedImage"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AssetManager* Manager() const { return _assetManagerAlive.expired() ? nullptr : _assetManager; }

    AssetManager* _assetManager = nullptr;
    // The asset manager may go first: it is not an engine object.
    std::weak_ptr<const bool> _assetManagerAlive;
    Engine::Ref<Engine::Image> _image;
    std::string _spriteId;
    bool _setNativeSize = false;
    bool _shouldLoadOnEnable = false;
    bool _isEnabled = false;
    float _disabledAt = 0.0F;
};

} // namespace Game::Presentation
