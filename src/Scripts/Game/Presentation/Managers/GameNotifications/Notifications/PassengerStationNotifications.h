#pragma once
// The passenger station's badges: the four building codes; the station full (never at level 0);
// the passenger automation lines not looked at (one id per line); income of the automation depot
// waiting, and that income's claim not looked at.
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataEvents.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotEvents.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/TrainyardBuildingNotifications.h"

namespace Game::Presentation::Managers {

class PassengerStationNotifications final
    : public TrainyardBuildingNotifications<Detail::PassengerStationTraits> {
public:
    void Init(PresentationContext* context, GameNotificationsManager* manager) override;

    void FullPassengerCheck();
    void LineUnseenCheck();
    void IncomeClaimCheck();
    void IncomeClaimUnseenCheck();

protected:
    void QueueExtraUnseenCodes() override;

private:
    bool HasUncollectedIncome() const;
    void OnPassengerChanged(const Game::Model::PassengerStation::PassengerStationEvents::PassengerChangedEvent& evt);
    void OnPassengerAutomationLineChanged(
        const Game::Model::PassengerAutomation::PassengerAutomationDepotEvents::PassengerAutomationLineChangedEvent& evt);
    void OnPassengerAutomationLineIncomeChanged(
        const Game::Model::PassengerAutomation::PassengerAutomationDepotEvents::PassengerAutomationLineIncomeChangedEvent&
            evt);
    void OnClientStorageDataChanged(
        const Game::Model::ClientStorageData::ClientStorageDataEvents::ClientStorageDataChangedEvent& evt);
};

} // namespace Game::Presentation::Managers
