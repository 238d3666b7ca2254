#pragma once
// The locomotive depot's badges: the four building codes, and the count of the current era's
// owned locomotives (event locomotives included) and passenger trains not looked at yet.
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/TrainyardBuildingNotifications.h"

namespace Game::Presentation::Managers {

class LocomotiveDepotNotifications final : public TrainyardBuildingNotifications<Detail::LocomotiveDepotTraits> {
public:
    void Init(PresentationContext* context, GameNotificationsManager* manager) override;

    void UpgradeDepotCheck() { UpgradeCheck(); }
    void UnseenDepotCheck() { UnseenCheck(); }
    void UnseenLocomotiveAndTrainCheck();

protected:
    void QueueExtraEraCodes() override;
    void QueueExtraUnseenCodes() override;
};

} // namespace Game::Presentation::Managers
