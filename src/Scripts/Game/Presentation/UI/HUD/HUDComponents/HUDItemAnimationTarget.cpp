/*
 * Accepts an item only when its category is material and its value is among the listed ids; an
 * empty list accepts nothing.
 */
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDItemAnimationTarget.h"

#include <algorithm>

namespace Game::Presentation::UI::HUD {

bool HUDItemAnimationTarget::IsHandled(const Item& item) const {
    if (item.Id != ::Definitions::ItemCategoryEnum::material) return false;
    return std::find(_materialIds.begin(), _materialIds.end(), item.Value) != _materialIds.end();
}

} // namespace Game::Presentation::UI::HUD
