/*
 * Serves sprites from a map keyed by material id, filling a missing entry through one image shared
 * by all materials.
 */
#include "Scripts/Game/Presentation/Managers/MaterialSpriteManager.h"

#include "Scripts/Game/Presentation/Managers/AssetManager.h"

namespace Game::Presentation {

MaterialSpriteManager::SpritePtr MaterialSpriteManager::GetMaterialSprite(
    const Game::Model::Identifiers::MaterialId& materialId) {
    if (auto found = _materialSprites.find(materialId.Id()); found != _materialSprites.end()) return found->second;
    MaterialSpriteManagerBehaviour* behaviour = _behaviour.Get();
    Engine::Image* image = behaviour != nullptr ? behaviour->TempImage.Get() : nullptr;
    // Nothing is cached on this path, so a later call tries again once there is an image.
    if (image == nullptr) return nullptr;
    _assets.LoadMaterialSprite(image, materialId);
    SpritePtr sprite = image->Sprite();
    _materialSprites[materialId.Id()] = sprite;
    return sprite;
}

} // namespace Game::Presentation
