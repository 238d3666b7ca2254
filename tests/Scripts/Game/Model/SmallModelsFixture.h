#pragma once
// A game model context over the fixture definitions with the survey, rate-box, social-invite and
// material-availability models, and a stand-in for the warehouse and era models that rewards reach.
// A test group may build another list of models (Models()); the commands sent on to the backend
// are recorded.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Application/Commands/Network/INetworkCommandProcessor.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilityModel.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Game/Model/RateBox/RateBoxModel.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteModel.h"
#include "Scripts/Game/Model/Survey/SurveyModel.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/DateTime.h"
#include "TestSupport/DevelopmentBuild.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Model::Testing {

struct StandInSessionData {};
inline void from_json(const Quarrowe::Common::Backend::Json&, StandInSessionData&) {}

class WarehouseStandIn final : public ModelBase<StandInSessionData>,
                               public Rewards::IWarehouseRewardTarget,
                               public Rewards::IEraRewardTarget {
public:
    QUARROWE_TYPE_NAME(WarehouseStandIn, "Tests.WarehouseStandIn");
    static constexpr ModelAttribute Model{"test_warehouse"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<Rewards::IWarehouseRewardTarget, Rewards::IEraRewardTarget>;

    std::vector<std::string> added;

    void Add(const Identifiers::MaterialId& id, std::int32_t amount) override {
        added.push_back(id.Id() + " " + std::to_string(amount));
    }
    void Remove(const Identifiers::MaterialId& id, std::int32_t amount) override {
        added.push_back(id.Id() + " " + std::to_string(-amount));
    }
    std::shared_ptr<const ::Definitions::MaterialDefinition> GetScaledMaterialDefinition(
        const std::shared_ptr<const ::Definitions::MaterialDefinition>& material,
        const Identifiers::EraId&) const override {
        return material;
    }
    std::optional<Rewards::MaterialScaleCoefficient> GetMaterialScaleDefinition(
        const Identifiers::MaterialId& id, const Identifiers::EraId&) const override {
        // Twice the amount for gems in every era, to show that a share pays the scaled reward.
        if (id.Id() == "gem") return Rewards::MaterialScaleCoefficient{2.0f, 1.0f};
        return std::nullopt;
    }
    bool HasMaterialScaleDefinition(const Identifiers::MaterialId& id) const override { return id.Id() == "gem"; }
    Identifiers::EraId GetCurrentEra() const override { return Identifiers::EraId("era_1"); }
    void ProceedToNextEraYear() override {}
};

// The commands the pipeline hands on to the backend, in order.
class RecordingNetwork final : public Quarrowe::Common::INetworkCommandProcessor {
public:
    struct Sent {
        std::string Name;
        Quarrowe::Common::Backend::Json Parameters;
        bool SendImmediately = false;
    };
    void Process(const Quarrowe::Common::CommandInput& input, const Quarrowe::Common::ICommandOutputData&,
                 const Quarrowe::Common::CommandAttribute& attribute) override {
        sent.push_back({std::string(attribute.CommandName()), input.ToJson(), attribute.SendImmediately()});
    }
    // "<wire name> <parameters>" per command.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const Sent& command : sent) lines.push_back(command.Name + " " + command.Parameters.dump());
        return lines;
    }
    std::vector<Sent> sent;
};

inline const ModelRegistry& SmallModels() {
    static const ModelRegistry registry =
        ModelRegistry::Of<Survey::SurveyModel, SocialInvite::SocialInviteModel, RateBox::RateBoxModel,
                          MaterialAvailability::MaterialAvailabilityModel, WarehouseStandIn>();
    return registry;
}

class SmallModelsTest : public TestSupport::EngineTest {
protected:
    // 2026-03-10 10:00:00 UTC.
    static System::DateTime Start() { return System::DateTime(2026, 3, 10, 10, 0, 0, System::DateTimeKind::Utc); }

    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::SetDevelopmentBuild(true);
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        context = &app->GetContext<GameModelContext>();
        now = StartTime();
        context->SetServerTimeSource([this] { return now; });
        context->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
        context->CommandProcessor().InjectNetworkProcessor(&network);
        assemblies = {&Models()};
    }
    void TearDown() override {
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }

    // Where the server clock stands when a test begins.
    virtual System::DateTime StartTime() const { return Start(); }
    // The models a test group builds; the small models with the warehouse stand-in unless it says.
    virtual const ModelRegistry& Models() const { return SmallModels(); }

    // Envelopes of the given data names and block texts, for Load; a block left empty is left out.
    static std::string Blocks(const std::vector<std::pair<std::string, std::string>>& blocks) {
        std::string joined;
        for (const auto& [type, block] : blocks) {
            if (block.empty()) continue;
            if (!joined.empty()) joined += ",";
            joined += R"({"Type": ")" + type + R"(", "Data": )" + block + "}";
        }
        return joined;
    }

    // The blocks as the backend sends them, in one initial-data answer; an empty list for none.
    void Load(const std::string& blocks = "") {
        InitialData data(Models());
        data.ParseData(Quarrowe::Common::Backend::Json::parse(R"({"Success": true, "Data": [)" + blocks + "]}")
                           .get<Quarrowe::Common::Backend::InitialDataResponse>());
        ASSERT_TRUE(context->LoadData(&data, &assemblies));
    }

    // A copy of the fixture with one setting changed, opened in place of the fixture.
    void UseSetting(const std::string& module, const std::string& name, const std::string& value);

    Survey::SurveyModel& Surveys() { return *context->Get<Survey::SurveyModel>(); }
    SocialInvite::SocialInviteModel& Invites() { return *context->Get<SocialInvite::SocialInviteModel>(); }
    MaterialAvailability::MaterialAvailabilityModel& Materials() {
        return *context->Get<MaterialAvailability::MaterialAvailabilityModel>();
    }
    WarehouseStandIn& Warehouse() { return *context->Get<WarehouseStandIn>(); }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    GameModelContext* context = nullptr;
    System::DateTime now;
    RecordingNetwork network;
    // Models(), set up before each test.
    std::vector<const ModelRegistry*> assemblies;
};

} // namespace Game::Model::Testing
