// The trainyard buildings keep one upgrade timer each on the server clock: it raises the
// building's upgrade end once the stored finish time is reached, a new schedule replaces the old
// one, and a speed-up ends the upgrade at once without a second end later.
#include <string>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneModel.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneModelEvent.h"
#include "Scripts/Game/Model/Economy/EconomyFixture.h"
#include "Scripts/Game/Model/FuelStation/FuelStationEvents.h"
#include "Scripts/Game/Model/FuelStation/FuelStationModel.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotEvents.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"

namespace Game::Model::Testing {
namespace {

using System::TimeSpan;

// The four member structs give the typed tests the same four names: Model, EndEvent, Block and
// Name. A further building needs a struct with these names and an entry in BuildingMembers.
struct LocomotiveDepotMember {
    using Model = LocomotiveDepot::LocomotiveDepotModel;
    using EndEvent = LocomotiveDepot::LocomotiveDepotEvents::LocomotiveDepotUpgradeEndEvent;
    // The depot stores its level under "Level", while the other three blocks use
    // "LevelDefinitionId".
    static std::string Block(const std::string& finishedAt) {
        return R"({"Level": 1, "UpgradeFinishedAt": ")" + finishedAt + R"("})";
    }
    static constexpr const char* Name = "locomotive_depot";
};
struct WarehouseMember {
    using Model = Warehouse::WarehouseModel;
    using EndEvent = Warehouse::WarehouseEvents::WarehouseUpgradeEndEvent;
    // The warehouse keeps its stock in the same block as its upgrade time, so the materials are
    // written here too.
    static std::string Block(const std::string& finishedAt) {
        return R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "money", "Amount": 5000}],
                   "UpgradeFinishedAt": ")" +
               finishedAt + R"("})";
    }
    static constexpr const char* Name = "warehouse";
};
struct CargoCraneMember {
    using Model = CargoCrane::CargoCraneModel;
    using EndEvent = CargoCrane::CargoCraneModelEvent::CargoCraneUpgradeEndEvent;
    static std::string Block(const std::string& finishedAt) {
        return R"({"LevelDefinitionId": 1, "Rails": [], "UpgradeFinishedAt": ")" + finishedAt + R"("})";
    }
    static constexpr const char* Name = "cargo_crane";
};
struct FuelStationMember {
    using Model = FuelStation::FuelStationModel;
    using EndEvent = FuelStation::FuelStationEvents::FuelStationUpgradeEndEvent;
    static std::string Block(const std::string& finishedAt) {
        return R"({"LevelDefinitionId": 1, "Capacity": 0, "CapacityOverflow": 0, "UpgradeFinishedAt": ")" + finishedAt +
               R"("})";
    }
    static constexpr const char* Name = "fuel_station";
};

template <class Member>
class BuildingUpgradeTimerTest : public EconomyTest {
protected:
    // Counts deliveries instead of setting a flag, so that a second end of the same upgrade shows
    // up as 2.
    struct EndCounter {
        int count = 0;
        void On(const typename Member::EndEvent&) { ++count; }
    };

    // The finish time is now + endsIn, and a negative span puts it in the past. The counter is
    // registered after the load, so it counts the ends delivered from then on.
    void LoadBuilding(TimeSpan endsIn) {
        LoadWith({{Member::Name, Member::Block(Iso(now + endsIn))}});
        context->EventAggregator()->template Register<typename Member::EndEvent>(
            Quarrowe::Common::MakeHandler<&EndCounter::On>(&ends));
    }
    typename Member::Model& Building() { return *context->template Get<typename Member::Model>(); }

    EndCounter ends;
};

using BuildingMembers = ::testing::Types<LocomotiveDepotMember, WarehouseMember, CargoCraneMember, FuelStationMember>;
TYPED_TEST_SUITE(BuildingUpgradeTimerTest, BuildingMembers);

// The base class depends on the type parameter, so fixture members are reached through this-> in
// the test bodies.
TYPED_TEST(BuildingUpgradeTimerTest, AStoredUpgradeEndsOnceAtItsFinishTime) {
    this->LoadBuilding(TimeSpan::FromSeconds(600));
    EXPECT_TRUE(this->Building().IsUpgrading());
    // One second short of the finish time nothing may be raised; the next second reaches 600
    // exactly and must raise the end.
    this->Advance(TimeSpan::FromSeconds(599));
    EXPECT_EQ(this->ends.count, 0);
    this->Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(this->ends.count, 1);
    // The end event does not apply the upgrade; it leaves the building ready to be finished.
    EXPECT_TRUE(this->Building().CanFinishUpgrade());
    // Another 600 s would show a timer that repeats or was armed twice.
    this->Advance(TimeSpan::FromSeconds(600));
    EXPECT_EQ(this->ends.count, 1);
}

TYPED_TEST(BuildingUpgradeTimerTest, ASpeedUpEndsTheUpgradeAtOnceAndTheOldScheduleIsGone) {
    this->LoadBuilding(TimeSpan::FromSeconds(600));
    this->Building().SpeedUpUpgrade();
    // Checked without a tick in between, so the end is raised within the speed-up call itself.
    EXPECT_EQ(this->ends.count, 1);
    EXPECT_FALSE(this->Building().IsUpgrading());
    // Runs past the original finish time. A schedule left over from the load would raise the count
    // to 2 here.
    this->Advance(TimeSpan::FromSeconds(600));
    EXPECT_EQ(this->ends.count, 1);
}

TYPED_TEST(BuildingUpgradeTimerTest, AFinishTimeAlreadyPastSchedulesNothing) {
    // One second in the past already counts as over: the building is not upgrading, and the 600 s
    // that follow bring no late end.
    this->LoadBuilding(TimeSpan::FromSeconds(-1));
    EXPECT_FALSE(this->Building().IsUpgrading());
    this->Advance(TimeSpan::FromSeconds(600));
    EXPECT_EQ(this->ends.count, 0);
}

} // namespace
} // namespace Game::Model::Testing
