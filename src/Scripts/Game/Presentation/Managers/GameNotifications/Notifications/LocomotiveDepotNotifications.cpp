/*
 * Adds one badge of its own to the codes that the shared building base handles for the depot. The
 * added check counts the current era's locomotives and passenger trains that the player owns but
 * has not looked at, and reports them as one total. Init sets up the base's claim check and
 * building handlers next to the registrations made here, and the two QueueExtra overrides put the
 * additional code on the refresh list.
 */
#include "Scripts/Game/Presentation/Managers/GameNotifications/Notifications/LocomotiveDepotNotifications.h"

#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerTrain/IPassengerTrainModel.h"

namespace Game::Presentation::Managers {

using Code = GameNotificationTypeEnum;

void LocomotiveDepotNotifications::Init(PresentationContext* context, GameNotificationsManager* manager) {
    NotificationsBase::Init(context, manager);
    RegisterCheck(Code::LOCOMOTIVE_DEPOT_UPGRADE, [this] { UpgradeDepotCheck(); });
    RegisterCheck(Code::LOCOMOTIVE_DEPOT_UNSEEN, [this] { UnseenDepotCheck(); });
    RegisterCheck(Code::LOCOMOTIVE_DEPOT_UPGRADE_UNSEEN, [this] { UnseenUpgradeCheck(); });
    RegisterCheck(Code::LOCOMOTIVE_DEPOT_LOCOMOTIVE_AND_TRAIN_UNSEEN, [this] { UnseenLocomotiveAndTrainCheck(); });
    RegisterClaimCheck();
    SubscribeBuildingHandlers();
}

void LocomotiveDepotNotifications::UnseenLocomotiveAndTrainCheck() {
    std::int32_t total = 0;
    const auto* eras = Context()->GetModel<Game::Model::Era::IEraModel>();
    const auto* seen = ClientStorage();
    auto* definitions = Context()->Definitions();
    // The era, the seen marks and the definitions are needed for both halves of the count. If one
    // is missing, the total stays 0 and the badge is switched off below.
    if (eras != nullptr && seen != nullptr && definitions != nullptr) {
        const auto era = eras->GetCurrentEra();
        // Each vehicle model is tested separately, so a missing locomotive model does not keep the
        // passenger trains from being counted, and the other way round.
        if (const auto* locomotives = Context()->GetModel<Game::Model::Locomotive::ILocomotiveModel>()) {
            for (const auto& row : ::Definitions::LocomotiveDefinitionExtension::GetLocomotiveDefinitionsByEra(
                     *definitions, era, true))
                if (locomotives->OwnsLocomotive(row->Id()) && !seen->IsLocomotiveSeen(row->Id())) ++total;
        }
        if (const auto* trains = Context()->GetModel<Game::Model::PassengerTrain::IPassengerTrainModel>()) {
            for (const auto& row :
                 ::Definitions::PassengerTrainDefinitionExtension::GetPassengerTrainDefinitionsByEra(*definitions, era))
                if (trains->OwnsPassengerTrainId(row->Id()) && !seen->IsPassengerTrainSeen(row->Id())) ++total;
        }
    }
    // Two unseen locomotives and one unseen train give an active badge with count 3; with nothing
    // unseen the call passes false and 0.
    Manager()->RefreshNotificationType(Code::LOCOMOTIVE_DEPOT_LOCOMOTIVE_AND_TRAIN_UNSEEN, total > 0, total);
}

// The check looks only at rows of the current era, so a change of era can alter the total although
// nothing was acquired or looked at.
void LocomotiveDepotNotifications::QueueExtraEraCodes() {
    Manager()->AddTypeToRefreshList(Code::LOCOMOTIVE_DEPOT_LOCOMOTIVE_AND_TRAIN_UNSEEN);
}

void LocomotiveDepotNotifications::QueueExtraUnseenCodes() {
    Manager()->AddTypeToRefreshList(Code::LOCOMOTIVE_DEPOT_LOCOMOTIVE_AND_TRAIN_UNSEEN);
}

} // namespace Game::Presentation::Managers
