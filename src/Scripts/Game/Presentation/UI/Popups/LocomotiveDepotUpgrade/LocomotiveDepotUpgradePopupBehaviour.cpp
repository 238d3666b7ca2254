/*
 * Fills in what the shared building-upgrade base leaves open for the depot: which building it is,
 * how its two levels are shown, and where to go when the upgrade is done.
 */
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDepotUpgrade/LocomotiveDepotUpgradePopupBehaviour.h"

#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {

using ::Utils::NumberExtensions;

} // namespace

const Game::Model::Identifiers::TrainYardBuildingId& LocomotiveDepotUpgradePopupBehaviour::BuildingId() const {
    return Game::Model::Trainyard::TrainYardBuildingIds::LocomotiveDepot;
}

// Works for both ends of the level table. With no next row the current values stand on both sides,
// so level 5 reads 5 to 5; with no current row the left side is 0, and if next is missing too both
// sides read 0.
void LocomotiveDepotUpgradePopupBehaviour::ShowLevels(const Level* current, const Level* next) {
    const std::int32_t level = current != nullptr ? current->Level : 0;
    const std::int32_t repair = current != nullptr ? current->RegeneratedDurabilityPerHour : 0;
    const std::int32_t nextLevel = next != nullptr ? next->Level : level;
    const std::int32_t nextRepair = next != nullptr ? next->RegeneratedDurabilityPerHour : repair;
    SetFromTo(_levelFromTo.Get(), NumberExtensions::ToCV3Format(level), NumberExtensions::ToCV3Format(nextLevel));
    if (auto* row = _trainDurabilityFromTo.Get()) {
        if (auto* text = row->Text.Get()) text->SetText(NumberExtensions::ToCV3Format(repair));
        if (!row->SubComponents.empty())
            if (auto* text = row->SubComponents[0].Text.Get()) text->SetText(NumberExtensions::ToCV3Format(nextRepair));
        // Aligned last, once both texts have their final length.
        if (auto* layout = row->Layout.Get()) layout->Align();
    }
}

void LocomotiveDepotUpgradePopupBehaviour::HandBack() {
    PresentationContext* context = Base::Context();
    // Both the context and the manager may be null; then the depot is simply not reopened.
    if (auto* popups = context != nullptr ? context->Services().AutoPopupManager : nullptr)
        popups->OpenLocoDepot(Parameters().EraId);
}

} // namespace Game::Presentation::UI::Popups
