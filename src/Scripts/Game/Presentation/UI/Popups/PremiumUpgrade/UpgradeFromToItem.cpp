/*
 * Loads the item's sprite and writes the old and new level into the texts of the progress
 * component.
 */
#include "Scripts/Game/Presentation/UI/Popups/PremiumUpgrade/UpgradeFromToItem.h"

#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

void UpgradeFromToItem::Init(const std::string& buildingIconName, std::int32_t fromLevel, std::int32_t toLevel) {
    PresentationContext* context = Context();
    if (auto* image = _itemImage.Get(); image != nullptr && context != nullptr && context->HasAssets())
        context->Assets().LoadSprite(image, buildingIconName, false);
    auto* progress = _fromToProgress.Get();
    if (progress == nullptr) return;
    const std::int32_t levels[] = {fromLevel, toLevel};
    // Bounded by both the two levels and the parts present: with one sub-component only the old
    // level is written, with none nothing is.
    for (std::size_t i = 0; i < 2 && i < progress->SubComponents.size(); ++i) {
        if (auto* text = progress->SubComponents[i].Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(levels[i]));
    }
}

} // namespace Game::Presentation::UI::Popups
