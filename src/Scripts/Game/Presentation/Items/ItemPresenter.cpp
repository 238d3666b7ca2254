/*
 * Each call fills a fresh record in one branch of a switch over the item's category: materials and
 * boosts take their texts from the definition row named by the item's value, the passes from
 * constants. Nothing is kept between calls, so the result depends only on the item and the
 * definitions.
 */
#include "Scripts/Game/Presentation/Items/ItemPresenter.h"

#include "Scripts/Definitions/BoostDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::Items {

using ::Definitions::ItemCategoryEnum;

ItemVisualData ItemPresenter::GetVisuals(const Game::Model::ValueObjects::Item& item) const {
    ItemVisualData visuals;
    switch (item.Id) {
    case ItemCategoryEnum::material: {
        // A value that names no material shows its amount on the unknown material's sprite.
        const auto material = Require(_services.Definitions).Find<::Definitions::MaterialDefinition>(item.Value);
        // The raw value stands in for the name key, so an unknown "ore_x" is shown as "ore_x".
        visuals.Name = material != nullptr ? material->NameLocaKey : item.Value;
        visuals.Description = ::Utils::NumberExtensions::ToCV3Format(item.Amount);
        visuals.SpriteId = material != nullptr ? material->SpriteId : std::string(AssetManager::UnknownSprite);
        break;
    }
    case ItemCategoryEnum::boost: {
        const auto boost = Require(_services.Definitions).Get<::Definitions::BoostDefinition>(item.Value);
        visuals.Name = boost->Id().ToString();
        visuals.Description = boost->Category;
        visuals.SpriteId = boost->SpriteId;
        break;
    }
    case ItemCategoryEnum::event_pass:
        // The item's value and amount play no part for a pass.
        visuals.Name = "event_pass_premium";
        visuals.Description = "event_pass_premium";
        visuals.SpriteId = ::Definitions::UISpriteIds::EventPassPremiumPassId.Id();
        break;
    case ItemCategoryEnum::era_pass:
        visuals.Name = "era_pass_premium";
        visuals.Description = "era_pass_premium";
        visuals.SpriteId = ::Definitions::UISpriteIds::EraPassId.Id();
        break;
    // A new category shows nothing until it gets a case here.
    default: break;
    }
    return visuals;
}

} // namespace Game::Presentation::Items
