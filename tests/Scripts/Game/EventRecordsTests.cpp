// The game's event records carry the names and kinds the bus and its error texts rely on.
#include <gtest/gtest.h>

#include <string>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Quarrowe.Common.Application/EventsLogger/EventsLogger.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineEvents.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneModelEvent.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataEvents.h"
#include "Scripts/Game/Model/EraScreenTransition/EraScreenTransitionEvents.h"
#include "Scripts/Game/Model/Factory/FactoryModelEvents.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Message/MessagesEvents.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotEvents.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationEvents.h"
#include "Scripts/Game/Model/Payment/PaymentModelEvents.h"
#include "Scripts/Game/Model/Region/RegionModelEvents.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteEvents.h"
#include "Scripts/Game/Model/Survey/SurveyEvents.h"
#include "Scripts/Game/Model/Trainyard/Station/MainTrains/TrainyardMainRailEvents.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeyModelEvents.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/AdTypes.h"
#include "Scripts/Game/Presentation/Managers/RegionManagerEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardPassengerTrainEvents.h"

namespace {

using Quarrowe::Common::EventTypeInfo;
using Quarrowe::Common::EventTypeKind;
using Quarrowe::Common::IEvent;
using Quarrowe::Common::TypeOf;

struct RecordRow {
    const EventTypeInfo* type;
    const char* fullName;
    EventTypeKind kind;
};

class GameEventRecords : public ::testing::TestWithParam<RecordRow> {};

TEST_P(GameEventRecords, HaveTheirFullNameAndKindAndImplementIEventAlone) {
    const EventTypeInfo& type = *GetParam().type;
    EXPECT_EQ(type.FullName, GetParam().fullName);
    EXPECT_EQ(static_cast<int>(type.Kind), static_cast<int>(GetParam().kind));
    ASSERT_EQ(type.Interfaces.size(), 1u);
    EXPECT_EQ(&type.Interfaces[0](), &TypeOf<IEvent>());
    EXPECT_NE(type.CreateDefault, nullptr);
}

using Game::Model::GameModelContext;
constexpr EventTypeKind Value = EventTypeKind::Value;
constexpr EventTypeKind Object = EventTypeKind::Object;

INSTANTIATE_TEST_SUITE_P(
    All, GameEventRecords,
    ::testing::Values(
        RecordRow{&TypeOf<GameModelContext::OnInitialized>(), "Game.Model.GameModelContext+OnInitialized", Value},
        RecordRow{&TypeOf<GameModelContext::OnCMPStarted>(), "Game.Model.GameModelContext+OnCMPStarted", Object},
        RecordRow{&TypeOf<GameModelContext::OnCMPInitialized>(), "Game.Model.GameModelContext+OnCMPInitialized",
                  Object},
        RecordRow{&TypeOf<Game::Model::CargoCrane::CargoCraneModelEvent::CargoCraneUpgradedEvent>(),
                  "Game.Model.CargoCrane.CargoCraneModelEvent+CargoCraneUpgradedEvent", Value},
        RecordRow{&TypeOf<Game::Model::PassengerStation::PassengerStationEvents::PassengerStationUpgradedEvent>(),
                  "Game.Model.PassengerStation.PassengerStationEvents+PassengerStationUpgradedEvent", Value},
        RecordRow{&TypeOf<Game::Model::CargoCrane::CargoCraneModelEvent::CargoCraneUpgradeEndEvent>(),
                  "Game.Model.CargoCrane.CargoCraneModelEvent+CargoCraneUpgradeEndEvent", Value},
        RecordRow{&TypeOf<Game::Model::PassengerStation::PassengerStationEvents::PassengerStationUpgradeEndEvent>(),
                  "Game.Model.PassengerStation.PassengerStationEvents+PassengerStationUpgradeEndEvent", Value},
        RecordRow{&TypeOf<Game::Model::PassengerStation::PassengerStationEvents::PassengerChangedEvent>(),
                  "Game.Model.PassengerStation.PassengerStationEvents+PassengerChangedEvent", Value},
        RecordRow{
            &TypeOf<
                Game::Model::Trainyard::Station::MainTrains::TrainyardMainRailEvents::FuelTrainArrivedAtStationEvent>(),
            "Game.Model.Trainyard.Station.MainTrains.TrainyardMainRailEvents+FuelTrainArrivedAtStationEvent", Value},
        RecordRow{&TypeOf<Game::Model::Factory::FactoryModelEvents::FactoryBuildEvent>(),
                  "Game.Model.Factory.FactoryModelEvents+FactoryBuildEvent", Value},
        RecordRow{&TypeOf<Game::Presentation::Camera::WorldCameraEvents::CameraStoppedFollowEvent>(),
                  "Game.Presentation.Camera.WorldCameraEvents+CameraStoppedFollowEvent", Value},
        RecordRow{
            &TypeOf<Game::Model::Trainyard::Station::MainTrains::TrainyardMainRailEvents::StationRailOccupiedEvent>(),
            "Game.Model.Trainyard.Station.MainTrains.TrainyardMainRailEvents+StationRailOccupiedEvent", Value},
        RecordRow{&TypeOf<Game::Model::Message::MessagesEvents::MessagesReadStatusChangesEvent>(),
                  "Game.Model.News.MessagesEvents+MessagesReadStatusChangesEvent", Value},
        RecordRow{&TypeOf<Game::Model::ClientStorageData::ClientStorageDataEvents::ClientStorageDataChangedEvent>(),
                  "Game.Model.ClientStorageData.ClientStorageDataEvents+ClientStorageDataChangedEvent", Value},
        RecordRow{&TypeOf<Game::Model::Region::RegionModelEvents::RegionChangedEvent>(),
                  "Game.Model.Region.RegionModelEvents+RegionChangedEvent", Value},
        RecordRow{&TypeOf<Game::Model::Region::RegionModelEvents::RegionLoadedEvent>(),
                  "Game.Model.Region.RegionModelEvents+RegionLoadedEvent", Value},
        RecordRow{&TypeOf<Game::Model::SocialInvite::SocialInviteEvents::SocialInviteRewardChangedEvent>(),
                  "Game.Model.SocialInvite.SocialInviteEvents+SocialInviteRewardChangedEvent", Value},
        RecordRow{&TypeOf<Game::Model::SocialInvite::SocialInviteEvents::SocialInviteLinkGeneratedEvent>(),
                  "Game.Model.SocialInvite.SocialInviteEvents+SocialInviteLinkGeneratedEvent", Value},
        RecordRow{&TypeOf<Game::Model::Survey::SurveyEvents::SurveyAddedEvent>(),
                  "Game.Model.Survey.SurveyEvents+SurveyAddedEvent", Value},
        RecordRow{&TypeOf<Game::Model::Survey::SurveyEvents::SurveyRemovedEvent>(),
                  "Game.Model.Survey.SurveyEvents+SurveyRemovedEvent", Value},
        RecordRow{&TypeOf<Game::Model::UnlockKey::UnlockKeyModelEvents::UnlockKeyModelKedChangedEvent>(),
                  "Game.Model.UnlockKey.UnlockKeyModelEvents+UnlockKeyModelKedChangedEvent", Value},
        RecordRow{&TypeOf<Game::Model::CargoAutomation::CargoAutomationLineEvents::CargoAutomationLineChangedEvent>(),
                  "Game.Model.CargoAutomation.CargoAutomationLineEvents+CargoAutomationLineChangedEvent", Value},
        RecordRow{
            &TypeOf<Game::Model::CargoAutomation::CargoAutomationLineEvents::CargoAutomationLineIncomeChangedEvent>(),
            "Game.Model.CargoAutomation.CargoAutomationLineEvents+CargoAutomationLineIncomeChangedEvent", Value},
        RecordRow{&TypeOf<Game::Model::PassengerAutomation::PassengerAutomationDepotEvents::
                              PassengerAutomationLineChangedEvent>(),
                  "Game.Model.PassengerAutomation.PassengerAutomationDepotEvents+PassengerAutomationLineChangedEvent",
                  Value},
        RecordRow{&TypeOf<Game::Model::PassengerAutomation::PassengerAutomationDepotEvents::
                              PassengerAutomationLineIncomeChangedEvent>(),
                  "Game.Model.PassengerAutomation.PassengerAutomationDepotEvents+"
                  "PassengerAutomationLineIncomeChangedEvent",
                  Value},
        RecordRow{&TypeOf<Game::Presentation::Trainyard::TrainyardCargoTrainEvents::LocomotiveUsedEvent>(),
                  "Game.Presentation.Trainyard.TrainyardCargoTrainEvents+LocomotiveUsedEvent", Value},
        RecordRow{&TypeOf<Game::Presentation::Trainyard::TrainyardCargoTrainEvents::LocomotiveMadeAvailableEvent>(),
                  "Game.Presentation.Trainyard.TrainyardCargoTrainEvents+LocomotiveMadeAvailableEvent", Value},
        RecordRow{&TypeOf<Game::Presentation::Managers::RegionManagerEvents::LocationToShowNewEvent>(),
                  "Game.Presentation.Managers.RegionManagerEvents+LocationToShowNewEvent", Value},
        RecordRow{&TypeOf<Game::Model::EraScreenTransition::EraScreenTransitionEvents::ChangeEraAnimationComplete>(),
                  "Game.Model.EraScreenTransition.EraScreenTransitionEvents+ChangeEraAnimationComplete", Value},
        RecordRow{&TypeOf<Game::Model::EraScreenTransition::EraScreenTransitionEvents::NewEraConfirmation>(),
                  "Game.Model.EraScreenTransition.EraScreenTransitionEvents+NewEraConfirmation", Value},
        RecordRow{&TypeOf<Game::Model::Payment::PaymentModelEvents::PaymentChangedEvent>(),
                  "Game.Model.Payment.PaymentModelEvents+PaymentChangedEvent", Value},
        RecordRow{&TypeOf<Game::Presentation::Managers::AdEvents::OnOfferWallAvailable>(),
                  "Game.Presentation.Managers.AdEvents+OnOfferWallAvailable", Value},
        RecordRow{&TypeOf<Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainDisassembledEvent>(),
                  "Game.Presentation.Trainyard.TrainyardCargoTrainEvents+TrainDisassembledEvent", Value},
        RecordRow{&TypeOf<Game::Presentation::Trainyard::TrainyardPassengerTrainEvents::TrainDisassembledEvent>(),
                  "Game.Presentation.Trainyard.TrainyardPassengerTrainEvents+TrainDisassembledEvent", Value},
        RecordRow{
            &TypeOf<Game::Presentation::Trainyard::TrainyardPassengerTrainEvents::TrainArrivedAtDespawnPointEvent>(),
            "Game.Presentation.Trainyard.TrainyardPassengerTrainEvents+TrainArrivedAtDespawnPointEvent", Value},
        RecordRow{&TypeOf<Quarrowe::Common::EventsLogger::SaveLogRequestedEvent>(),
                  "Quarrowe.Common.EventsLogger+SaveLogRequestedEvent", Value}),
    [](const ::testing::TestParamInfo<RecordRow>& info) {
        // The container keeps the names apart where two containers declare one short name.
        std::string name = info.param.fullName;
        name = name.substr(name.rfind('.', name.find('+')) + 1);
        name[name.find('+')] = '_';
        return name;
    });

} // namespace

namespace {

// Two containers that declare one short name declare two event types: neither trigger reaches the
// other's handlers.
TEST(GameEventRecords, TwinShortNamesAreSeparateTypesOnTheBus) {
    using Cargo = Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainDisassembledEvent;
    using Passenger = Game::Presentation::Trainyard::TrainyardPassengerTrainEvents::TrainDisassembledEvent;
    Quarrowe::Common::EventAggregator bus;
    int cargo = 0;
    int passenger = 0;
    bus.Register<Cargo>(Quarrowe::Common::EventHandler<Cargo>::FromCallable([&cargo](Cargo) { ++cargo; }), 0);
    bus.Register<Passenger>(
        Quarrowe::Common::EventHandler<Passenger>::FromCallable([&passenger](Passenger) { ++passenger; }), 0);
    bus.Trigger(Cargo{});
    EXPECT_EQ(cargo, 1);
    EXPECT_EQ(passenger, 0);
    bus.Trigger(Passenger{});
    bus.Trigger(Passenger{});
    EXPECT_EQ(cargo, 1);
    EXPECT_EQ(passenger, 2);
}

} // namespace
