#pragma once
// What scene widgets ask of the asset manager: putting an item's icon or a sprite into an image. The asset
// manager of the presentation layer implements it; until then tests hand in a fake.
#include <string>

#include "Engine/UI/Image.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"

namespace Game::Presentation {

class IAssetManager {
public:
    virtual ~IAssetManager() = default;

    // Looks up the item's visual data into visualData and shows the item's icon in the image.
    virtual void LoadSprite(Engine::Image* image, const Game::Model::ValueObjects::Item& item,
                            ItemVisualData& visualData) = 0;
    // The sprite of an id into the image (from the main atlas, or loaded later); an empty id
    // clears the image.
    virtual void LoadSprite(Engine::Image* image, const std::string& spriteId, bool setNativeSize) = 0;
};

} // namespace Game::Presentation
