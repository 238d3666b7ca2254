/*
 * Supplies the warehouse's part of the shared building upgrade popup: the building id, the level
 * and capacity pairs, and the popup that follows. Both ways onward look up a manager through the
 * presentation context, and without a context or manager no further popup opens.
 */
#include "Scripts/Game/Presentation/UI/Popups/WarehouseUpgrade/WarehouseUpgradePopupBehaviour.h"

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {

using ::Utils::NumberExtensions;

} // namespace

const Game::Model::Identifiers::TrainYardBuildingId& WarehouseUpgradePopupBehaviour::BuildingId() const {
    return Game::Model::Trainyard::TrainYardBuildingIds::Warehouse;
}

void WarehouseUpgradePopupBehaviour::ShowLevels(const Level* current, const Level* next) {
    const std::int32_t level = current != nullptr ? current->Level : 0;
    const std::int32_t capacity = current != nullptr ? current->Capacity : 0;
    // With no next row the target repeats the current value, so a last level 5 holding 300 shows 5
    // to 5 and 300 to 300.
    const std::int32_t nextLevel = next != nullptr ? next->Level : level;
    const std::int32_t nextCapacity = next != nullptr ? next->Capacity : capacity;
    SetFromTo(_levelFromTo.Get(), NumberExtensions::ToCV3Format(level), NumberExtensions::ToCV3Format(nextLevel));
    SetFromTo(_capacityFromTo.Get(), NumberExtensions::ToCV3Format(capacity), NumberExtensions::ToCV3Format(nextCapacity));
}

void WarehouseUpgradePopupBehaviour::AfterUpgradeSent() {
    if (_nextLevelDefinition != nullptr) {
        Base::AfterUpgradeSent();
    } else {
        OnWarehouseButtonClicked(true);
    }
}

void WarehouseUpgradePopupBehaviour::OnWarehouseButtonClicked(bool) {
    // The context is fetched before CloseSelf, so opening the warehouse does not depend on what
    // this popup still holds once closed. The popup closes even when there is no manager to open
    // the next one.
    PresentationContext* context = Base::Context();
    this->CloseSelf();
    if (auto* popups = context != nullptr ? context->Services().AutoPopupManager : nullptr) popups->OpenWarehouse();
}

void WarehouseUpgradePopupBehaviour::HandBack() {
    PresentationContext* context = Base::Context();
    if (auto* popups = context != nullptr ? context->Services().NewPopups : nullptr)
        popups->Open(::Game::Presentation::Popups::WarehouseUpgradeCompletePopupParameters{BuildingId()});
}

} // namespace Game::Presentation::UI::Popups
