#pragma once
// The live-operations models with the real player, warehouse and boost models over the fixture
// definitions. Server time and the scheduler's clock move together (Advance); every event a test
// listens to is written to one journal, in the order raised.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Backend/Commands/CommandDataConverter.h"
#include "Quarrowe.Common.Backend/Commands/CommandsExecutor.h"
#include "Scripts/Game/Model/SmallModelsFixture.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "System/TimeSpan.h"

namespace Game::Model::Testing {

const ModelRegistry& LiveOpsModels();

class LiveOpsTest : public SmallModelsTest {
protected:
    const ModelRegistry& Models() const override { return LiveOpsModels(); }

    // The blocks given; the warehouse at its first level unless a test names it.
    void LoadWith(std::vector<std::pair<std::string, std::string>> blocks) {
        bool named = false;
        for (const auto& block : blocks) named = named || block.first == "warehouse";
        if (!named) blocks.emplace_back("warehouse", R"({"LevelDefinitionId": 1})");
        Load(Blocks(blocks));
    }
    void Advance(System::TimeSpan span) {
        now = now + span;
        RunFrame(span.TotalSeconds());
        app->TickUpdate();
    }
    // The backend's server command of that wire name and data, through the game's executor as an
    // answer would bring it; each call has an id of its own.
    void ServerCommand(const std::string& name, const Quarrowe::Common::Backend::Json& data) {
        const auto& executor = context->CommandsExecutor();
        const auto envelope = executor->Converter()->Read(Quarrowe::Common::Backend::Json{
            {"Command", name}, {"Id", "server_" + std::to_string(++serverCommands)}, {"Data", data}});
        ASSERT_NE(envelope, nullptr);
        ASSERT_NE(envelope->CommandData(), nullptr) << name << " is no server command";
        executor->Process(envelope->CommandData(), envelope->Id);
    }
    static std::string Iso(System::DateTime time) { return time.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ssK"); }

    template <class TEvent>
    struct Listener {
        std::vector<std::string>* journal;
        std::string (*describe)(const TEvent&);
        // An object record is described through the shared object.
        void On(Quarrowe::Common::EventArg<TEvent> event) {
            if constexpr (Quarrowe::Common::ObjectEvent<TEvent>) {
                journal->push_back(describe(*event));
            } else {
                journal->push_back(describe(event));
            }
        }
    };
    // Writes describe(event) to the journal for every TEvent raised from now on.
    template <class TEvent>
    void Listen(std::string (*describe)(const TEvent&)) {
        auto listener = std::make_shared<Listener<TEvent>>(Listener<TEvent>{&journal, describe});
        listeners.push_back(listener);
        context->EventAggregator()->Register<TEvent>(
            Quarrowe::Common::MakeHandler<&Listener<TEvent>::On>(listener.get()));
    }

    // Every model's data record as JSON, by data name.
    Quarrowe::Common::Backend::Json AllModelData();

    Warehouse::WarehouseModel& Stock() { return *context->Get<Warehouse::WarehouseModel>(); }

    int serverCommands = 0;
    std::vector<std::string> journal;
    std::vector<std::shared_ptr<void>> listeners;
};

} // namespace Game::Model::Testing
