/*
 * Looks up an item's visuals and fills image slots from a reward. SetRewardVisuals pairs images
 * and items by index, so skipping one never shifts the others; surplus images are hidden and
 * surplus items are not shown.
 */
#include "Scripts/Game/Presentation/UI/Common/ItemExtensions.h"

#include "Engine/SceneObject.h"
#include "System/Exception.h"
#include "Scripts/Game/Presentation/Items/ItemPresenter.h"
#include "Scripts/Game/Presentation/Managers/ItemPresenter.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation {

ItemVisualData ItemExtensions::GetVisuals(const Game::Model::ValueObjects::Item& item, PresentationContext& context) {
    // The context's own presenter is preferred; the fallback is a temporary built for this one
    // call.
    if (const auto* presenter = context.GetManager<Managers::ItemPresenter>()) return presenter->GetVisuals(item);
    // A context whose managers are not made yet.
    return Items::ItemPresenter(context.Services()).GetVisuals(item);
}

void ItemExtensions::SetRewardVisuals(const std::vector<Engine::Image*>& images,
                                      const Game::Model::ValueObjects::IReward& reward, bool includeMaterials,
                                      const PresentationContext& context) {
    const Game::Model::ValueObjects::ItemList& items = reward.Items();
    const bool empty = reward.IsEmpty();
    for (std::size_t i = 0; i < images.size(); ++i) {
        Engine::Image* image = images[i];
        if (image == nullptr) throw System::NullReferenceException();
        // The null test and the bound come before the dereference below. With three images and two
        // items, image 2 is hidden.
        if (empty || items == nullptr || i >= items->size()) {
            image->SceneObject()->SetActive(false);
            continue;
        }
        const Game::Model::ValueObjects::Item& item = (*items)[i];
        // Leaves both the active state and the sprite of this image as they were.
        if (item.Id == Definitions::ItemCategoryEnum::material && !includeMaterials) continue;
        image->SceneObject()->SetActive(true);
        ItemVisualData visuals;
        context.Assets().LoadSprite(image, item, visuals);
    }
}

} // namespace Game::Presentation
