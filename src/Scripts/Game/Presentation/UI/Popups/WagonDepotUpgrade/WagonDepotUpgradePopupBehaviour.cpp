/*
 * Supplies the depot's part of an upgrade popup: which building it is for, what the current and
 * next level offer, and the completion popup that HandBack opens. BuildingId is the single source
 * of the building's id here, also for HandBack.
 */
#include "Scripts/Game/Presentation/UI/Popups/WagonDepotUpgrade/WagonDepotUpgradePopupBehaviour.h"

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
using ::Utils::NumberExtensions;

} // namespace

const Game::Model::Identifiers::TrainYardBuildingId& WagonDepotUpgradePopupBehaviour::BuildingId() const {
    return Game::Model::Trainyard::TrainYardBuildingIds::WagonDepot;
}

// With no current level the rows keep their earlier texts. The translated words follow only the
// second number: capacities 50 and 80 give 50 on the left and 80 plus the words on the right.
void WagonDepotUpgradePopupBehaviour::ShowLevels(const Level* current, const Level* next) {
    if (current == nullptr) return;
    PresentationContext* context = Base::Context();
    SetFromTo(_levelFromTo.Get(), NumberExtensions::ToCV3Format(current->Level), NumberExtensions::ToCV3Format(next->Level));
    SetFromTo(_wagonCargoFromTo.Get(), NumberExtensions::ToCV3Format(current->Diff().boxcar),
              NumberExtensions::ToCV3Format(next->Diff().boxcar) + " " + Actions::Translate(context, "GUI638"));
    SetFromTo(_wagonAmountFromTo.Get(), NumberExtensions::ToCV3Format(current->Capacity),
              NumberExtensions::ToCV3Format(next->Capacity) + " " + Actions::Translate(context, "GUI150"));
}

void WagonDepotUpgradePopupBehaviour::HandBack() {
    PresentationContext* context = Base::Context();
    // Without a context or a popup manager nothing is opened.
    if (auto* popups = context != nullptr ? context->Services().NewPopups : nullptr)
        popups->Open(::Game::Presentation::Popups::WagonDepotUpgradeCompletePopupParameters{BuildingId()});
}

} // namespace Game::Presentation::UI::Popups
