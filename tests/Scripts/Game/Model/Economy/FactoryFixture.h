/*
 * Puts factories into a test session from short JSON text and turns the events they raise into
 * lines that tests can compare. Tests build records with Record and Slot, pass them to
 * LoadFactories, and then act on the live models through Factories and Stock. LoadFactories also
 * connects the event handlers, so it has to run before anything is expected in the log. The text
 * is written against the current server time, so records should be built just before loading and
 * not after the clock has moved.
 */
#pragma once
// The factory model among the economy's models, with an event log of every factory event.
#include <string>
#include <vector>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Game/Model/Economy/EconomyFixture.h"
#include "Scripts/Game/Model/Factory/FactoryModel.h"
#include "Scripts/Game/Model/Factory/FactoryModelEvents.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"

namespace Game::Model::Testing {

class FactoryTest : public EconomyTest {
protected:
    using Events = Factory::FactoryModelEvents;

    // One factory record; the times are seconds from now.
    std::string Record(const std::string& id, int workers, const std::string& level, int regeneratedSecondsAgo = 0,
                       int slotsCount = 2, const std::string& slots = "[]",
                       const std::string& upgradeFinishedAt = "0001-01-01T00:00:00Z") const {
        // Values are pasted in without escaping, so ids must not contain quotes. The slots
        // argument is a complete JSON array and upgradeFinishedAt is finished time text, not a
        // number of seconds. Iso writes whole seconds, so any fraction of the current time is
        // lost.
        return R"({"DefinitionId": ")" + id + R"(", "Workers": )" + std::to_string(workers) +
               R"(, "LevelDefinitionId": ")" + level + R"(", "WorkersRegeneratedAt": ")" +
               Iso(now - System::TimeSpan::FromSeconds(regeneratedSecondsAgo)) + R"(", "SlotsCount": )" +
               std::to_string(slotsCount) + R"(, "Slots": )" + slots + R"(, "UpgradeFinishedAt": ")" +
               upgradeFinishedAt + R"("})";
    }
    // Makes a single array element; the caller adds the brackets and the commas between slots. A
    // negative finishInSeconds puts the finish in the past, so -1 means a second ago. The
    // completed flag is written as given and is not worked out from that time.
    std::string Slot(const std::string& id, const std::string& recipe, int finishInSeconds, const std::string& product,
                     int amount, bool completed = false) const {
        return R"({"Id": ")" + id + R"(", "RecipeDefinitionId": ")" + recipe + R"(", "StartedAt": ")" +
               Iso(now - System::TimeSpan::FromSeconds(10)) + R"(", "FinishAt": ")" +
               Iso(now + System::TimeSpan::FromSeconds(finishInSeconds)) +
               R"(", "MaterialAmounts": {"Items": [{"DefinitionId": ")" + product + R"(", "Amount": )" +
               std::to_string(amount) + R"(}]}, "IsProductionCompleted": )" + (completed ? "true" : "false") + "}";
    }
    // Changing the default amounts shifts the expected balances of every test that relies on them.
    void LoadFactories(const std::vector<std::string>& records, const std::string& materials =
                                                                    R"([{"DefinitionId": "money", "Amount": 5000},
        {"DefinitionId": "gem", "Amount": 500}, {"DefinitionId": "coal", "Amount": 20},
        {"DefinitionId": "fuel", "Amount": 30}])") {
        std::string list;
        // The comma goes in front of each record but the first, so an empty list gives a valid
        // empty array.
        for (const auto& record : records) list += (list.empty() ? "" : ",") + record;
        // Naming the warehouse here keeps LoadWith from adding its own block for it; the
        // locomotive depot is not named and still gets the default one.
        LoadWith({{"factory", R"({"Factories": [)" + list + "]}"},
                  {"warehouse", R"({"LevelDefinitionId": 1, "Materials": )" + materials + "}"},
                  {"material_availability", R"({"Materials": ["coal"]})"}});
        auto* bus = context->EventAggregator();
        using Quarrowe::Common::MakeHandler;
        // Each handler keeps the address of log_, so the log has to stay in place for as long as
        // events can arrive.
        bus->Register<Events::FactorySlotChangedEvent>(MakeHandler<&EventLog::OnSlot>(&log_));
        bus->Register<Events::FactoryWorkersChangedEvent>(MakeHandler<&EventLog::OnWorkers>(&log_));
        bus->Register<Events::FactoryChangedEvent>(MakeHandler<&EventLog::OnChanged>(&log_));
        bus->Register<Events::FactoryUpgradeStartedEvent>(MakeHandler<&EventLog::OnStarted>(&log_));
        bus->Register<Events::FactoryUpgradeEndEvent>(MakeHandler<&EventLog::OnEnd>(&log_));
        bus->Register<Events::FactoryProductionStartedEvent>(MakeHandler<&EventLog::OnProduction>(&log_));
        bus->Register<Events::FactoryProductionCompletedEvent>(MakeHandler<&EventLog::OnCompleted>(&log_));
        bus->Register<Events::FactoryBuildEvent>(MakeHandler<&EventLog::OnBuild>(&log_));
        bus->Register<Events::FactoryUpgradedEvent>(MakeHandler<&EventLog::OnUpgraded>(&log_));
    }
    Factory::FactoryModel& Factories() { return *context->Get<Factory::FactoryModel>(); }
    // Unlike the overload above, this returns the live record, so changes made by commands show
    // through it. The factory must exist, because the pointer is dereferenced unchecked.
    Factory::FactoryData& Record(const std::string& id) { return *Factories().FindFactory(Identifiers::FactoryId(id)); }
    Warehouse::WarehouseModel& Stock() { return *context->Get<Warehouse::WarehouseModel>(); }
    // Only the names are kept, in sending order; the contents of the commands are not compared.
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& command : network.sent) names.push_back(command.Name);
        return names;
    }

    // Each handler adds one line made of a fixed word and the ids, so a single comparison of the
    // list covers which events came, for which factory and in what order.
    struct EventLog {
        std::vector<std::string>* lines;
        void OnSlot(const Events::FactorySlotChangedEvent& e) {
            // The slot id is optional: with one the line reads slot 0 mill, without one slot -
            // factory_1.
            lines->push_back("slot " + (e.FactorySlotId ? e.FactorySlotId->Id() : std::string("-")) + " " +
                             e.FactoryId.Id());
        }
        void OnWorkers(const Events::FactoryWorkersChangedEvent& e) { lines->push_back("workers " + e.FactoryId.Id()); }
        void OnChanged(const Events::FactoryChangedEvent& e) { lines->push_back("changed " + e.FactoryId.Id()); }
        void OnStarted(const Events::FactoryUpgradeStartedEvent& e) {
            lines->push_back("upgrade started " + e.FactoryId.Id());
        }
        void OnEnd(const Events::FactoryUpgradeEndEvent& e) { lines->push_back("upgrade end " + e.FactoryId.Id()); }
        void OnProduction(const Events::FactoryProductionStartedEvent& e) {
            lines->push_back("production " + e.FactoryId.Id() + " " + e.MaterialId.Id());
        }
        void OnCompleted(const Events::FactoryProductionCompletedEvent& e) {
            lines->push_back("completed " + e.FactoryId.Id() + " " + e.MaterialId.Id());
        }
        void OnBuild(const Events::FactoryBuildEvent& e) { lines->push_back("build " + e.FactoryId.Id()); }
        void OnUpgraded(const Events::FactoryUpgradedEvent& e) {
            // The level is the one just reached, as in upgraded mill 2_mill.
            lines->push_back("upgraded " + e.FactoryId.Id() + " " + e.LevelDefinition->IdRaw);
        }
    };
    // Lines pile up for the whole test; a test interested only in later events clears the list
    // first.
    std::vector<std::string> events;
    // Points at the list in this same fixture object, so clearing or reading events acts on what
    // the handlers write.
    EventLog log_{&events};
};

} // namespace Game::Model::Testing
