/*
 * Fills a warehouse tile from material data, keeps the item it shows apart from that data so the
 * amount can change later, and sends a tap to the shared material click handling.
 */
#include "Scripts/Game/Presentation/UI/Popups/Warehouse/WarehouseItemBehaviour.h"

#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/Game/Presentation/PresentationExtensions.h"
#include "System/Delegate.h"

namespace Game::Presentation::UI::Popups {

void WarehouseItemBehaviour::Init(const Game::Model::MaterialData& materialData) {
    _materialData = materialData;
    if (_itemButton) {
        Quarrowe::Common::Utils::SceneObjectUtils::SetOnClickListener(
            _itemButton, System::Delegate<void()>::Bind<&WarehouseItemBehaviour::OnItemClicked>(this));
    }
    _item = Game::Model::ValueObjects::Item(materialData.MaterialId, materialData.Amount);
    ReloadItem();
}

// Only the shown item changes; the material data keeps the amount given to Init.
void WarehouseItemBehaviour::SetAmount(std::int32_t amount) {
    _item.Amount = amount;
    ReloadItem();
}

// Does nothing when the tile has no item component.
void WarehouseItemBehaviour::ReloadItem() {
    if (auto* component = _materialItemComponent.Get()) component->SetItem(_item);
}

void WarehouseItemBehaviour::OnItemClicked() {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    PresentationExtensions::OnMaterialClicked(context->Services(), _materialData.MaterialId, true);
}

} // namespace Game::Presentation::UI::Popups
