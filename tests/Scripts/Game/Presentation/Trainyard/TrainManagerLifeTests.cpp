// The train managers of the station and of the two depots share one life: their handlers and
// periodic steps are on the application's bus and scheduler from their start, and their end
// (Dispose for the station's, the component's destruction for the depots') removes them all, once.
#include <cstddef>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardMainRailsManager.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardMegaJobRailManager.h"
#include "Scripts/Game/Presentation/Trainyard/LocomotiveDepotTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardPassengerTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardPassengerTrainManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardStationFixture.h"
#include "Scripts/Game/Presentation/Trainyard/WagonDepotTrainManager.h"

namespace TrainyardTests {
namespace {

namespace Trainyard = Game::Presentation::Trainyard;
namespace TrainAI = Game::Presentation::TrainAI;
using MegaJobEvents = Game::Model::MegaJob::LocomotiveMegaJobEvents;

// Each member: how the station names it and one event it hears.
template <class Manager>
struct Member;
// The primary template has no body, so a manager added to StationManagers without its own
// specialization does not compile.
template <>
struct Member<Trainyard::TrainyardCargoTrainManager> {
    using Heard = Trainyard::TrainyardCargoTrainEvents::TrainArrivedAtStationEvent;
    // The station owns the lookup, so the typed test can reach each manager through one name
    // although the accessors differ.
    static auto* Of(TrainAI::TrainyardStation& station) { return station.CargoTrainManager(); }
};
template <>
struct Member<Trainyard::TrainyardPassengerTrainManager> {
    using Heard = Trainyard::TrainyardPassengerTrainEvents::TrainArrivedAtStationEvent;
    static auto* Of(TrainAI::TrainyardStation& station) { return station.PassengerTrainManager(); }
};
template <>
struct Member<TrainAI::TrainyardMainRailsManager> {
    using Heard = MegaJobEvents::FinishMegaJobEvent;
    static auto* Of(TrainAI::TrainyardStation& station) { return station.MainRailsManager(); }
};
template <>
struct Member<TrainAI::TrainyardMegaJobRailManager> {
    using Heard = MegaJobEvents::HasPlaceForLocomotiveEvent;
    static auto* Of(TrainAI::TrainyardStation& station) { return station.MegaJobRailManager(); }
};

// Managers are judged from outside, by how many handlers and scheduled steps exist before and
// after, without looking into their own state.
class TrainManagerLifeTest : public TrainyardStationTest {
protected:
    // Counts the handlers of exactly one event type, in group 0 only. A group that does not exist
    // counts as zero, so a first reading works before anyone has registered.
    template <class Event>
    std::size_t Handlers() const {
        const auto& type = Quarrowe::Common::TypeOf<Event>();
        const auto* group = context->EventAggregator()->FindGroup(type, 0);
        return group == nullptr ? 0 : group->Count(type);
    }
    // This is the total for the whole application, so it means something only when compared with
    // an earlier reading.
    int Scheduled() const { return app->Scheduler()->Count(); }
};

template <class Manager>
class StationManagerLife : public TrainManagerLifeTest {};
using StationManagers = ::testing::Types<Trainyard::TrainyardCargoTrainManager, Trainyard::TrainyardPassengerTrainManager,
                                         TrainAI::TrainyardMainRailsManager, TrainAI::TrainyardMegaJobRailManager>;
// The test body runs once for each type in the list, each time with a fresh fixture. The fixture
// is a dependent base there, hence the "this->" and "template" in the body.
TYPED_TEST_SUITE(StationManagerLife, StationManagers);

TYPED_TEST(StationManagerLife, DisposeRemovesItsHandlersAndItsPeriodicStepOnce) {
    using Heard = typename Member<TypeParam>::Heard;
    this->LoadRoad();
    this->WireStationServices();
    // Read before the station starts, so the rise of one afterwards belongs to the start and must
    // come from a single handler.
    const std::size_t before = this->template Handlers<Heard>();
    this->StartStation();
    TypeParam* manager = Member<TypeParam>::Of(*this->station);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(this->template Handlers<Heard>(), before + 1);
    // Read after the start, so it already includes the manager's step. If it were 6, Dispose would
    // have to leave 5 or fewer.
    const int scheduled = this->Scheduled();
    manager->Dispose();
    EXPECT_EQ(this->template Handlers<Heard>(), before);
    EXPECT_LT(this->Scheduled(), scheduled) << "its periodic step is cancelled";
    const int afterDispose = this->Scheduled();
    // A second Dispose must change neither count; one that removed again could take away something
    // that belongs to others.
    manager->Dispose();
    EXPECT_EQ(this->template Handlers<Heard>(), before);
    EXPECT_EQ(this->Scheduled(), afterDispose);
}

// The depots: the component's scene fields are left empty, it is bound to the station alone.
template <class Manager>
class DepotManagerLife : public TrainManagerLifeTest {};
using DepotManagers = ::testing::Types<Trainyard::LocomotiveDepotTrainManager, Trainyard::WagonDepotTrainManager>;
TYPED_TEST_SUITE(DepotManagerLife, DepotManagers);

TYPED_TEST(DepotManagerLife, ItsHandlersAndStepsLastFromItsStartToItsDestruction) {
    using Heard = Trainyard::TrainyardCargoTrainEvents::TrainBuiltEvent;
    this->LoadRoad();
    this->WireStationServices();
    this->StartStation();
    // The station is already running here, so whatever its own managers registered is part of both
    // readings and the difference is the depot's alone.
    const std::size_t handlers = this->template Handlers<Heard>();
    const int scheduled = this->Scheduled();
    Engine::SceneObject* depot = Engine::SceneObject::Create("Depot");
    // The object is inactive while the component is added and bound, so the component starts only
    // once it has its services and station. Activating it earlier would start it unbound.
    depot->SetActive(false);
    auto* manager = depot->AddComponent<TypeParam>();
    manager->Bind(&this->services, &this->trainyard, &this->builder, this->station, nullptr);
    depot->SetActive(true);
    this->RunFrame();
    EXPECT_EQ(this->template Handlers<Heard>(), handlers + 1);
    EXPECT_GT(this->Scheduled(), scheduled);
    // The frame after Destroy lets the destruction take place before the counts are read. The
    // manager pointer must not be used from here on.
    Engine::Object::Destroy(depot);
    this->RunFrame();
    EXPECT_EQ(this->template Handlers<Heard>(), handlers);
    // The count must return exactly to its first value, so a step left behind by the depot would
    // show.
    EXPECT_EQ(this->Scheduled(), scheduled);
}

} // namespace
} // namespace TrainyardTests
