#pragma once
// The rolling-stock models of the passenger road, the mega jobs, the supply depot, the gifts and
// crates and the small game records, beside the first half's models and the economy stand-in, with
// a recorder of the events they raise.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Backend/Commands/CommandDataConverter.h"
#include "Quarrowe.Common.Backend/Commands/CommandsExecutor.h"
#include "Scripts/Game/Model/Ad/AdSettingModel.h"
#include "Scripts/Game/Model/CrateAd/CrateAdModel.h"
#include "Scripts/Game/Model/CrateAd/CrateModel.h"
#include "Scripts/Game/Model/Game/GameModel.h"
#include "Scripts/Game/Model/Gifts/GiftsModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/RollingStock/RollingStockFixture.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotModel.h"

namespace Game::Model::Testing {

// The city's passenger supply and the passenger automation depot.
class PassengerEconomyStandIn final : public ModelBase<StandInSessionData>,
                                      public RollingStock::ICityPassengerSupply,
                                      public RollingStock::IPassengerAutomationUpkeep {
public:
    QUARROWE_TYPE_NAME(PassengerEconomyStandIn, "Tests.PassengerEconomyStandIn");
    static constexpr ModelAttribute Model{"test_passenger_economy"};
    using RegistryBases =
        Quarrowe::Common::Utils::TypeList<RollingStock::ICityPassengerSupply, RollingStock::IPassengerAutomationUpkeep>;

    std::int32_t perHour = 0;
    std::int32_t usedByLines = 0;
    std::vector<std::string> calls;

    std::int32_t GetCurrentPassengersPerHour() const override { return perHour; }
    std::int32_t UsedPassengersAmount() const override { return usedByLines; }
    void RecalculateCurrentIncome() override { calls.push_back("RecalculateCurrentIncome"); }
    void RecalculateCurrentMilestone(const Identifiers::PassengerAutomationLineId& line) override {
        calls.push_back("RecalculateCurrentMilestone " + line.Id());
    }
};

inline const ModelRegistry& SecondHalfModels() {
    static const ModelRegistry registry =
        ModelRegistry::Of<WagonDepot::WagonDepotModel, TrainRoute::TrainRouteModel, TrainCargo::TrainCargoModel,
                          SupplyDepot::SupplyDepotModel, Region::RegionModel, PassengerTrain::PassengerTrainModel,
                          PassengerStation::PassengerStationModel, MegaJob::WagonMegaJobModel,
                          MegaJob::LocomotiveMegaJobModel, Locomotive::LocomotiveModel, Location::LocationModel,
                          Job::JobModel, Gifts::GiftsModel, CrateAd::CrateAdModel, CrateAd::CrateModel, Game::GameModel,
                          Ad::AdSettingModel, EconomyStandIn, PassengerEconomyStandIn>();
    return registry;
}

class SecondHalfTest : public RollingStockTest {
protected:
    const ModelRegistry& Models() const override { return SecondHalfModels(); }

    // Appends the event's name to `events` each time it is raised.
    template <class TEvent>
    void Record(std::string name) {
        auto tap = std::make_unique<Tap<TEvent>>(this, std::move(name));
        context->EventAggregator()->Register<TEvent>(Quarrowe::Common::MakeHandler<&Tap<TEvent>::On>(tap.get()));
        taps.push_back(std::move(tap));
    }
    // The last recorded value of the event, for tests that read its members.
    template <class TEvent>
    const std::vector<TEvent>& Recorded() const {
        for (const auto& tap : taps) {
            if (auto* typed = dynamic_cast<const Tap<TEvent>*>(tap.get())) return typed->seen;
        }
        static const std::vector<TEvent> none;
        return none;
    }

    // The cargo road's blocks and the region, with the given blocks in place of or beside them (an
    // empty text leaves a block out).
    void LoadAll(const std::map<std::string, std::string>& given = {}) {
        std::vector<std::pair<std::string, std::string>> blocks;
        for (const auto& entry : TestBackend::RollingStockBlocks::CargoRoad(Iso(Start()))) {
            const auto found = given.find(entry.Type);
            blocks.emplace_back(entry.Type, found != given.end() ? found->second : entry.Data.dump());
        }
        blocks.emplace_back("region",
                            R"({"Regions": [{"DefinitionId": "region_1", "UnlockedAt": "2026-01-01T00:00:00Z"}]})");
        for (const auto& [type, block] : given) {
            const bool road = std::any_of(blocks.begin(), blocks.end(), [&](const auto& b) { return b.first == type; });
            if (!road) blocks.emplace_back(type, block);
        }
        Load(Blocks(blocks));
    }

    // A new application over the fixture, for a table test's next case.
    void SetUpFresh() {
        app->Dispose();
        taps.clear();
        events.clear();
        network.sent.clear();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        context = &app->GetContext<GameModelContext>();
        now = Start();
        context->SetServerTimeSource([this] { return now; });
        context->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
        context->CommandProcessor().InjectNetworkProcessor(&network);
    }

    // The backend's server command of that wire name, id and data, through the game's executor as an
    // answer would bring it.
    void ServerCommand(const std::string& name, const std::string& id, const Quarrowe::Common::Backend::Json& data) {
        const auto& executor = context->CommandsExecutor();
        const auto envelope =
            executor->Converter()->Read(Quarrowe::Common::Backend::Json{{"Command", name}, {"Id", id}, {"Data", data}});
        ASSERT_NE(envelope, nullptr);
        ASSERT_NE(envelope->CommandData(), nullptr) << name << " is no server command";
        executor->Process(envelope->CommandData(), envelope->Id);
    }

    struct TapBase {
        virtual ~TapBase() = default;
    };
    template <class TEvent>
    struct Tap final : TapBase {
        Tap(SecondHalfTest* owner, std::string name) : owner(owner), name(std::move(name)) {}
        // An object record is kept as its fields were at the raise.
        void On(Quarrowe::Common::EventArg<TEvent> evt) {
            if constexpr (Quarrowe::Common::ObjectEvent<TEvent>) {
                seen.push_back(*evt);
            } else {
                seen.push_back(evt);
            }
            owner->events.push_back(name);
        }
        SecondHalfTest* owner;
        std::string name;
        std::vector<TEvent> seen;
    };

    PassengerEconomyStandIn& City() { return *context->Get<PassengerEconomyStandIn>(); }
    PassengerTrain::PassengerTrainModel& PassengerTrains() {
        return *context->Get<PassengerTrain::PassengerTrainModel>();
    }
    PassengerStation::PassengerStationModel& Station() {
        return *context->Get<PassengerStation::PassengerStationModel>();
    }
    SupplyDepot::SupplyDepotModel& SupplyDepots() { return *context->Get<SupplyDepot::SupplyDepotModel>(); }

    std::vector<std::string> events;
    std::vector<std::unique_ptr<TapBase>> taps;
};

} // namespace Game::Model::Testing
