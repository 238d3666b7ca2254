#include "Scripts/Game/Presentation/SharedWidgets/Components/CollectRewardsBehaviour.h"

#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"

namespace Game::Presentation::SharedWidgets {

void CollectRewardsBehaviour::SetAndShow(const Game::Model::ValueObjects::ItemCollectionVO& items,
                                         bool isSpecialOfferPack, bool scale) {
    _shownItems.clear();
    _isCollected = false;
    if (items.IsEmpty()) return;
    PresentationContext* context = Context();
    const Game::Model::Warehouse::IWarehouseModel* warehouse =
        context != nullptr ? context->Services().WarehouseModel : nullptr;
    for (const auto& item : *items.Items()) {
        _shownItems.push_back(scale && warehouse != nullptr ? warehouse->ScaleItem(item, isSpecialOfferPack) : item);
    }
}

void CollectRewardsBehaviour::SetScrollViaCondition(bool scroll) { _isScrolling = scroll; }

void CollectRewardsBehaviour::ShowShineEffects() { _isShineShown = true; }

void CollectRewardsBehaviour::Collect() {
    if (_isCollected) return;
    _isCollected = true;
    PresentationContext* context = Context();
    Managers::ICollectManager* collect = context != nullptr ? context->Services().CollectManager : nullptr;
    if (collect == nullptr) return;
    for (const auto& item : _shownItems) {
        if (item.Id != ::Definitions::ItemCategoryEnum::material) continue;
        collect->Play(Game::Model::Identifiers::MaterialId(item.Value), Transform(), nullptr, item.Amount, 0.0F);
    }
}

void CollectRewardsBehaviour::CleanUp() {
    _shownItems.clear();
    _isScrolling = false;
    _isShineShown = false;
    _isCollected = false;
}

} // namespace Game::Presentation::SharedWidgets
