#pragma once
// The supply depot's badges: the four building codes, and over the cargo automation lines (in
// their order) the lines with income to collect, those whose income claim was not looked at and
// the lines not looked at. A line has income when the first entry of its uncollected income has
// an amount of at least 1.
#include <string>
#include <vector>

#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/TrainyardBuildingNotifications.h"

namespace Game::Presentation::Managers {

class SupplyDepotNotification final : public TrainyardBuildingNotifications<Detail::SupplyDepotTraits> {
public:
    void Init(PresentationContext* context, GameNotificationsManager* manager) override;

    void DepotIncomeCheck();
    void LineIncomeClaimUnseenCheck();
    void LineUnseenCheck();

protected:
    void QueueExtraUnseenCodes() override;

private:
    void OnCargoAutomationLineIncomeChanged(
        const Game::Model::CargoAutomation::CargoAutomationLineEvents::CargoAutomationLineIncomeChangedEvent& evt);
    void OnCargoAutomationLineChanged(
        const Game::Model::CargoAutomation::CargoAutomationLineEvents::CargoAutomationLineChangedEvent& evt);
};

} // namespace Game::Presentation::Managers
