/*
 * Turns short C++ descriptions into the JSON blocks the models load, and turns the events that
 * follow into plain strings, so a test can compare state, order of notifications and sent commands
 * as text. A test composes blocks with the builders, hands them to LoadAutomation, then moves time
 * or processes commands while the handlers append to the shared events list in firing order.
 * Blocks refer to one another by string alone: a locomotive names its line and the line's slot
 * names the locomotive, so a test has to keep both sides in agreement. SetUpFresh swaps in a new
 * application, after which blocks and handlers have to be loaded again.
 */
#pragma once
// The cargo automation lines and the passenger automation depot over the fixture definitions,
// beside the real locomotive, passenger-train and passenger-station models and the economy
// stand-in (warehouse stock, era, boosts, depot regeneration). The city's passenger supply is a
// number a test sets. Blocks are written by the tests; server time and the scheduler's clock move
// together.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineEvents.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotEvents.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/RollingStock/RollingStockFixture.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"

namespace Game::Model::Testing {

class CityPassengersStandIn final : public ModelBase<StandInSessionData>, public RollingStock::ICityPassengerSupply {
public:
    QUARROWE_TYPE_NAME(CityPassengersStandIn, "Tests.CityPassengersStandIn");
    static constexpr ModelAttribute Model{"test_city_passengers"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<RollingStock::ICityPassengerSupply>;

    // Read anew at each query, so a test can change it through City() in the middle of a run and
    // the next query sees the new number.
    std::int32_t perHour = 100;
    std::int32_t GetCurrentPassengersPerHour() const override { return perHour; }
};

// The registry is built on the first call and the same const object is handed out afterwards, so
// the reference that Models() returns stays valid for the whole run. A model that a test reaches
// through context->Get has to be listed here.
inline const ModelRegistry& AutomationModels() {
    static const ModelRegistry registry =
        ModelRegistry::Of<PassengerTrain::PassengerTrainModel, PassengerStation::PassengerStationModel,
                          Locomotive::LocomotiveModel, CargoAutomation::CargoAutomationLineModel,
                          PassengerAutomation::PassengerAutomationDepotModel, EconomyStandIn, CityPassengersStandIn>();
    return registry;
}

class AutomationTest : public RollingStockTest {
protected:
    const ModelRegistry& Models() const override { return AutomationModels(); }

    // One owned locomotive of that power, serving the line when one is named.
    static std::string Locomotive(const std::string& reference, int power, const std::string& line = "") {
        // Apart from the reference and the line, power is the one value that differs between
        // locomotives; tests pick it to land on a chosen milestone. Durability starts at 10, which
        // is what makes the drop to 0 on release visible.
        std::string text = R"({"DefinitionId": "loco_steam_1", "Reference": ")" + reference +
                           R"(", "Level": 1, "Durability": 10, "Stats": {"Power": {"Power": )" + std::to_string(power) +
                           R"(, "Level": 1}, "Durability": {"Durability": 10, "Level": 1}, "Speed": {"Speed": 75,)"
                           R"( "Level": 1}, "FuelEfficiency": {"FuelEfficiency": 2, "Level": 1}}, "Wagons": [],)"
                           R"( "EraDefinitionId": "era_1", "StatDefinitionId": "stat_era_1_1")";
        // A free locomotive gets no line key at all, not an empty one. The closing brace is added
        // last so that this optional key can still be appended.
        if (!line.empty()) text += R"(, "CargoAutomationLineDefinitionId": ")" + line + "\"";
        return text + "}";
    }
    // Expects finished objects from Locomotive(). The separator goes in front of each object but
    // the first, so an empty vector gives a valid empty array.
    static std::string LocomotiveBlock(const std::vector<std::string>& locomotives) {
        std::string joined;
        for (const auto& locomotive : locomotives) joined += (joined.empty() ? "" : ", ") + locomotive;
        return R"({"Locomotives": [)" + joined + R"(], "UnassignedLocomotives": []})";
    }
    // {"Items": [{"DefinitionId": id, "Amount": n}]}, or an empty list for no amount.
    static std::string Income(const std::string& material = "", int amount = 0) {
        // Without a material the amount is dropped too. The result is a list that is present but
        // empty, which Text() shows as an empty string and not as "absent".
        if (material.empty()) return R"({"Items": []})";
        return R"({"Items": [{"DefinitionId": ")" + material + R"(", "Amount": )" + std::to_string(amount) + "}]}";
    }
    // The seconds given are offsets from the start of the test.
    struct CargoLine {
        // Tests fill this struct by position, for example {"cargo_line_1", "cl1_m3", slots,
        // Income("coal", 40), Income("coal", 25), 0, 3600}. Current and Uncollected share a type,
        // and so do the two times, so swapping either pair would still compile and quietly change
        // what the tests load.
        std::string Id;
        // Empty means the line has reached no milestone; the key is then left out of the block.
        std::string Milestone;
        std::vector<std::pair<std::string, std::string>> Slots; // slot row id, locomotive reference or ""
        // Finished JSON from Income(), pasted into the block without quotes, so a bare material
        // name here would break the block.
        std::string Current = Income();
        std::string Uncollected = Income();
        // A negative offset lies before the start of the test, as for a cycle that ran while the
        // game was closed.
        double LastRecalculated = 0;
        // The default fits the 3600 s cycle of cargo_line_1; a line with another cycle needs its
        // own value, such as 7200 for cargo_line_2.
        double NextCollect = 3600;
    };
    // Lines are written in the order given, with no sorting, so a test can load them out of order
    // and check that the model sorts them.
    std::string CargoLines(const std::vector<CargoLine>& lines) const {
        std::string joined;
        for (const auto& line : lines) {
            std::string slots;
            for (const auto& [slot, locomotive] : line.Slots) {
                // The std::string wrapper is needed because the conditional gives a plain
                // character pointer, and two of those can't be joined with +.
                slots += (slots.empty() ? "" : ", ") + std::string(R"({"Definition": ")") + slot + "\"";
                if (!locomotive.empty()) {
                    // Power is written as 0 whatever the locomotive has. The total of 70 that a
                    // test expects from locomotives of 30 and 40 therefore can't come from this
                    // number.
                    slots += R"(, "Locomotive": {"Reference": ")" + locomotive + R"(", "Power": 0, "AssignedFrom": ")" +
                             Iso(Start()) + "\"}";
                }
                slots += "}";
            }
            joined += (joined.empty() ? "" : ", ") + std::string(R"({"DefinitionId": ")") + line.Id + "\"" +
                      (line.Milestone.empty() ? "" : R"(, "CurrentMilestoneDefinitionId": ")" + line.Milestone + "\"") +
                      R"(, "Slots": [)" + slots + R"(], "CurrentIncome": )" + line.Current +
                      R"(, "UncollectedIncome": )" + line.Uncollected + R"(, "UnlockedAt": ")" + Iso(Start()) +
                      R"(", "LastRecalculatedAt": ")" + At(line.LastRecalculated) +
                      R"(", "NextCollectAvailableAt": ")" + At(line.NextCollect) + "\"}";
        }
        return R"({"CargoAutomationLines": [)" + joined + "]}";
    }
    // A new application over the fixture, for a table test's next case.
    void SetUpFresh() {
        // The old application is disposed while it still exists, and the recorded events and
        // commands are dropped, so the next case sees nothing of the one before.
        app->Dispose();
        events.clear();
        network.sent.clear();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        // The pointer into the old application is no longer valid once that has been replaced, so
        // it has to be taken again before anything else uses the context.
        context = &app->GetContext<GameModelContext>();
        now = Start();
        // The lambda captures the fixture and reads now at each call, so later changes to now
        // reach the models without setting the source again.
        context->SetServerTimeSource([this] { return now; });
        context->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
        // The new context has to be given the recording network again, otherwise Sent() and
        // network.sent would miss the commands of this case.
        context->CommandProcessor().InjectNetworkProcessor(&network);
    }
    // Counted from Start() and not from now, so the result stays the same after time has been
    // advanced. At(3600) is one hour after the start, At(-60) a minute before it.
    static std::string At(double seconds) { return Iso(Start() + System::TimeSpan::FromSeconds(seconds)); }

    void LoadAutomation(const std::vector<std::pair<std::string, std::string>>& blocks) {
        // Works on a copy, to which the station block is added, so callers pass just the blocks
        // their test is about and no station of their own.
        std::vector<std::pair<std::string, std::string>> all = blocks;
        all.emplace_back("passenger_station", R"({"LevelDefinitionId": 1, "PassengersRegeneratedAt": ")" +
                                                  Iso(Start()) + R"(", "Rails": []})");
        // Loading comes before the handlers are registered, so events raised while loading, such
        // as those of cycles that close at start, don't show up in events.
        Load(Blocks(all));
        context->EventAggregator()
            ->Register<CargoAutomation::CargoAutomationLineEvents::CargoAutomationLineChangedEvent>(
                Quarrowe::Common::MakeHandler<&AutomationTest::OnCargoChanged>(this));
        context->EventAggregator()
            ->Register<CargoAutomation::CargoAutomationLineEvents::CargoAutomationLineIncomeChangedEvent>(
                Quarrowe::Common::MakeHandler<&AutomationTest::OnCargoIncome>(this));
        context->EventAggregator()->Register<Presentation::Trainyard::TrainyardCargoTrainEvents::LocomotiveUsedEvent>(
            Quarrowe::Common::MakeHandler<&AutomationTest::OnUsed>(this));
        context->EventAggregator()
            ->Register<Presentation::Trainyard::TrainyardCargoTrainEvents::LocomotiveMadeAvailableEvent>(
                Quarrowe::Common::MakeHandler<&AutomationTest::OnAvailable>(this));
    }
    // Wire names of the commands handed on to the backend, each marked when sent at once.
    std::vector<std::string> Sent() const {
        // The suffix " now" marks a command sent at once, so expecting the bare name also checks
        // that the command was not marked that way.
        std::vector<std::string> names;
        for (const auto& command : network.sent)
            names.push_back(command.Name + (command.SendImmediately ? " now" : ""));
        return names;
    }
    // Shares the events list with the line handlers, which lets a test check how locomotive events
    // interleave with line events and not just that they occurred.
    void OnUsed(const Presentation::Trainyard::TrainyardCargoTrainEvents::LocomotiveUsedEvent& evt) {
        events.push_back("used " + evt.LocomotiveReferenceId.Id());
    }
    void OnAvailable(const Presentation::Trainyard::TrainyardCargoTrainEvents::LocomotiveMadeAvailableEvent& evt) {
        events.push_back("available " + evt.LocomotiveReferenceId.Id());
    }
    // One owned passenger train of that capacity, serving the line when one is named.
    static std::string PassengerTrain(const std::string& reference, int capacity, const std::string& line = "") {
        // Built like Locomotive(), with capacity in place of power as the value tests vary. The
        // line key is again left out for a free train.
        std::string text =
            R"({"Reference": ")" + reference +
            R"(", "DefinitionId": "pt_steam_1", "Level": 1, "Stats": {"PassengerCapacity": {"Capacity": )" +
            std::to_string(capacity) +
            R"(, "Level": 1}, "Durability": {"Durability": 10, "Level": 1}, "Speed": {"Speed": 75,)"
            R"( "Level": 1}, "FuelEfficiency": {"FuelEfficiency": 2, "Level": 1}}, "Durability": 10,)"
            R"( "DurabilityRegeneratedAt": ")" +
            Iso(Start()) + R"(", "EraDefinitionId": "era_1", "StatDefinitionId": "pt_stat_era_1_1")";
        if (!line.empty()) text += R"(, "PassengerAutomationLineDefinitionId": ")" + line + "\"";
        return text + "}";
    }
    static std::string PassengerTrainBlock(const std::vector<std::string>& trains) {
        std::string joined;
        for (const auto& train : trains) joined += (joined.empty() ? "" : ", ") + train;
        return R"({"PassengerTrains": [)" + joined + R"(], "UnassignedPassengerTrains": []})";
    }
    // Carries no income and no times, unlike CargoLine: here those belong to the depot as a whole
    // and are arguments of Depot(). Whether the line runs is stated by its own flag and doesn't
    // follow from the milestone.
    struct PassengerLine {
        std::string Id;
        std::string Milestone;
        bool Active = false;
        std::vector<std::pair<std::string, std::string>> Slots; // slot row id, train reference or ""
    };
    // The depot's block; times are offsets from the start of the test.
    std::string Depot(const std::vector<PassengerLine>& lines, double lastRecalculated = 0, double nextCollect = 3600,
                      const std::string& current = Income(), const std::string& uncollected = Income(),
                      int used = 0) const {
        // With the default arguments this describes a depot whose cycle starts with the test, is
        // due after 3600 s, and has no income and no passengers used.
        std::string joined;
        for (const auto& line : lines) {
            std::string slots;
            for (const auto& [slot, train] : line.Slots) {
                slots += (slots.empty() ? "" : ", ") + std::string(R"({"Definition": ")") + slot + "\"";
                if (!train.empty()) {
                    // Capacity is written as 0 here, as Power is for cargo; the real number stands
                    // in the train's own stats, set through PassengerTrain().
                    slots += R"(, "Train": {"Reference": ")" + train + R"(", "Capacity": 0, "AssignedFrom": ")" +
                             Iso(Start()) + "\"}";
                }
                slots += "}";
            }
            // Active is spelled out as a word because std::to_string would turn the bool into 1 or
            // 0, which JSON doesn't read as true or false.
            joined += (joined.empty() ? "" : ", ") + std::string(R"({"DefinitionId": ")") + line.Id + "\"" +
                      (line.Milestone.empty() ? "" : R"(, "CurrentMilestoneDefinitionId": ")" + line.Milestone + "\"") +
                      R"(, "Slots": [)" + slots + R"(], "Active": )" + (line.Active ? "true" : "false") +
                      R"(, "UnlockedAt": ")" + Iso(Start()) + "\"}";
        }
        return R"({"Lines": [)" + joined + R"(], "CurrentIncome": )" + current + R"(, "UncollectedIncome": )" +
               uncollected + R"(, "UsedPassengersAmount": )" + std::to_string(used) + R"(, "CreatedAt": ")" +
               Iso(Start()) + R"(", "LastRecalculatedAt": ")" + At(lastRecalculated) +
               R"(", "NextCollectAvailableAt": ")" + At(nextCollect) + "\"}";
    }
    // Kept apart from LoadAutomation, so depot events are recorded just for tests that ask for
    // them, and from this call on. After SetUpFresh it has to be called again.
    void RecordPassengerEvents() {
        context->EventAggregator()
            ->Register<PassengerAutomation::PassengerAutomationDepotEvents::PassengerAutomationLineChangedEvent>(
                Quarrowe::Common::MakeHandler<&AutomationTest::OnPassengerChanged>(this));
        context->EventAggregator()
            ->Register<PassengerAutomation::PassengerAutomationDepotEvents::PassengerAutomationLineIncomeChangedEvent>(
                Quarrowe::Common::MakeHandler<&AutomationTest::OnPassengerIncome>(this));
    }
    // The slot id is added when the event carries one, so a change of one slot and a change of the
    // whole line give different texts.
    void OnPassengerChanged(
        const PassengerAutomation::PassengerAutomationDepotEvents::PassengerAutomationLineChangedEvent& evt) {
        events.push_back("changed " + evt.PassengerAutomationLineDefinitionId.Id() +
                         (evt.PassengerAutomationLineSlotDefinitionId
                              ? " " + evt.PassengerAutomationLineSlotDefinitionId.Id()
                              : ""));
    }
    // The event's content isn't read, so two such events show as two equal entries; tests can
    // check their number and place in the order.
    void OnPassengerIncome(
        const PassengerAutomation::PassengerAutomationDepotEvents::PassengerAutomationLineIncomeChangedEvent&) {
        events.push_back("depot income");
    }
    // Dereferences the result directly, which relies on the depot model being listed in
    // AutomationModels().
    PassengerAutomation::PassengerAutomationDepotModel& PassengerDepot() {
        return *context->Get<PassengerAutomation::PassengerAutomationDepotModel>();
    }
    PassengerAutomation::PassengerAutomationLineData& PassengerLineData(const std::string& id) {
        return PassengerDepot().RequireLine(Identifiers::PassengerAutomationLineId(id));
    }
    PassengerTrain::PassengerTrainModel& PassengerTrains() {
        return *context->Get<PassengerTrain::PassengerTrainModel>();
    }

    // Gives "changed cargo_line_1 cl1_s3" when a slot is named and "changed cargo_line_1" when the
    // event is about the line as a whole.
    void OnCargoChanged(const CargoAutomation::CargoAutomationLineEvents::CargoAutomationLineChangedEvent& evt) {
        events.push_back(
            "changed " + evt.CargoAutomationLineDefinitionId.Id() +
            (evt.CargoAutomationLineSlotDefinitionId ? " " + evt.CargoAutomationLineSlotDefinitionId.Id() : ""));
    }
    void OnCargoIncome(const CargoAutomation::CargoAutomationLineEvents::CargoAutomationLineIncomeChangedEvent& evt) {
        events.push_back("income " + evt.CargoAutomationLineDefinitionId.Id());
    }

    CargoAutomation::CargoAutomationLineModel& Lines() {
        return *context->Get<CargoAutomation::CargoAutomationLineModel>();
    }
    // Returns a reference and not a copy: writes through it reach the model, and one that a test
    // holds on to shows later changes.
    CargoAutomation::CargoAutomationLineData& Line(const std::string& id) {
        return Lines().RequireLine(Identifiers::CargoAutomationLineId(id));
    }
    CityPassengersStandIn& City() { return *context->Get<CityPassengersStandIn>(); }
    // "material amount" per entry; "absent" for an absent list.
    static std::string Text(const ValueObjects::MaterialItems& items) {
        // A list that isn't there is told apart from one that is empty, since an empty list gives
        // an empty string. Several entries come out as "coal 100, gem 5".
        if (!items.Items) return "absent";
        std::string text;
        for (const auto& material : *items.Items) {
            text += (text.empty() ? "" : ", ") + material.DefinitionId.Id() + " " + std::to_string(material.Amount);
        }
        return text;
    }

    // What fired, in order. Tests clear it just before the step they check, so that events of the
    // setup don't mix in.
    std::vector<std::string> events;
};

} // namespace Game::Model::Testing
