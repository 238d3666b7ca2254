#pragma once
// The production economy's models (boosts, warehouse, locomotive depot) with the player model,
// over the fixture definitions, and a stand-in for the era and event models they ask. Server time
// and the scheduler's clock move together (Advance).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/EraViewDefaults.h"
#include "Scripts/Game/Model/Event/IActiveEventRuns.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "System/TimeSpan.h"
#include "Scripts/Game/Model/SmallModelsFixture.h"

namespace Game::Model::Testing {

class EraAndEventsStandIn final : public ModelBase<StandInSessionData>,
                                  public RollingStock::IRollingStockEraModel,
                                  public RollingStock::IRollingStockEventModel,
                                  public Rewards::IEraRewardTarget,
                                  public Event::IActiveEventRuns,
                                  public EraViewDefaults {
public:
    QUARROWE_TYPE_NAME(EraAndEventsStandIn, "Tests.EraAndEventsStandIn");
    static constexpr ModelAttribute Model{"test_era_and_events"};
    using RegistryBases =
        Quarrowe::Common::Utils::TypeList<RollingStock::IRollingStockEraModel, RollingStock::IRollingStockEventModel,
                                          Rewards::IEraRewardTarget, Event::IActiveEventRuns, Era::IEraModel>;

    std::string era = "era_1";
    std::string eraYear = "1931";
    // The era years not visited yet.
    std::vector<std::string> aheadYears{"1933"};
    std::vector<std::string> activeEvents;
    std::vector<std::string> activeRuns;

    Identifiers::EraId GetCurrentEra() const override { return Identifiers::EraId(era); }
    Identifiers::EraYearId GetCurrentEraYear() const override { return Identifiers::EraYearId(eraYear); }
    std::vector<Identifiers::EraId> GetEraAndAllPreviousEras(const Identifiers::EraId& eraId) const override {
        return {eraId};
    }
    bool VisitedEraYear(const Identifiers::EraYearId& year) const override {
        for (const auto& ahead : aheadYears) {
            if (year.HasValue() && year.Id() == ahead) return false;
        }
        return true;
    }
    RollingStock::EventMembership IsJobFromActiveEvent(const Identifiers::MaterialId&) const override { return {}; }
    bool IsEventActiveOrInExpiration(const Identifiers::EventId& eventId) const override {
        for (const auto& active : activeEvents) {
            if (eventId.HasValue() && eventId.Id() == active) return true;
        }
        return false;
    }
    void ProceedToNextEraYear() override {}
    std::vector<Identifiers::EventRunId> GetActiveOrInExpirationEventRuns() const override {
        std::vector<Identifiers::EventRunId> runs;
        for (const auto& run : activeRuns) runs.emplace_back(run);
        return runs;
    }
};

const ModelRegistry& EconomyModels();

class EconomyTest : public SmallModelsTest {
protected:
    const ModelRegistry& Models() const override { return EconomyModels(); }

    // The blocks given, and for the buildings that cannot start without a level the lowest one when
    // a test names none.
    void LoadWith(std::vector<std::pair<std::string, std::string>> blocks) {
        for (const auto& [type, block] :
             {std::pair<std::string, std::string>{"warehouse", R"({"LevelDefinitionId": 1})"},
              {"locomotive_depot", R"({"Level": 1})"}}) {
            const bool named =
                std::any_of(blocks.begin(), blocks.end(), [&](const auto& b) { return b.first == type; });
            if (!named) blocks.emplace_back(type, block);
        }
        Load(Blocks(blocks));
    }
    void Advance(System::TimeSpan span) {
        now = now + span;
        RunFrame(span.TotalSeconds());
        app->TickUpdate();
    }
    // One more frame and tick without moving the server clock: delivers queued events and runs
    // entries due within a frame.
    void Tick() {
        RunFrame();
        app->TickUpdate();
    }
    static std::string Iso(System::DateTime time) { return time.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ssK"); }

    Boost::BoostModel& Boosts() { return *context->Get<Boost::BoostModel>(); }
    EraAndEventsStandIn& Eras() { return *context->Get<EraAndEventsStandIn>(); }
};

} // namespace Game::Model::Testing
