#pragma once
// A whole application whose "tutorial" rows a test writes into a copy of the fixture definitions,
// with the tutorial behaviour started in a scene, floating texts and translations recorded, and
// every custom trigger and button click of the tutorial channel recorded.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialBehaviour.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/TrackedObject.h"
#include "TestSupport/DevelopmentBuild.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Presentation::Tutorial::Testing {

// Mirrors one row of the tutorial table. Tests fill it by position, so the order of the fields is
// part of its use; T2 and Condition come last so that short rows can leave them out.
struct StepRow {
    std::string Id;
    std::string Group;
    std::string Trigger;
    std::string T1;
    std::string Action;
    // Fills columns p1 to p15 in order. Missing entries are written as empty strings, and entries
    // past the fifteenth are not written.
    std::vector<std::string> P;
    int Count = -1;
    std::string T2;
    std::string Condition;
};

struct RecordingFloatingTexts final : INotificationManager {
    std::vector<std::pair<std::string, float>> shown;
    // Copies the text, because the view it receives need not outlive the call.
    void ShowFloatingText(std::string_view text, float duration) override { shown.emplace_back(text, duration); }
    void ShowFloatingTextHere(std::string_view, float) override {}
};

// Turns a key such as title into [title], so a test can tell a translated text from a raw key
// without needing real translations.
struct BracketLocalization final : Quarrowe::Common::Localization::ILocalizationProvider {
    std::string Translate(std::string_view key) const override { return "[" + std::string(key) + "]"; }
};

struct TutorialChannelRecorder : System::TrackedObject {
    std::vector<std::string> seen;
    // The prefix keeps a custom trigger and a button of the same name apart in the one list; the
    // optional second argument is not recorded.
    void OnCustom(const std::string& name, const std::optional<std::string>&) { seen.push_back("custom:" + name); }
    void OnClicked(const std::string& name) { seen.push_back("clicked:" + name); }
    TutorialChannelRecorder() {
        // The events are static and outlive this object, so each subscription made here is undone
        // in the destructor.
        TutorialEvents::TutorialCustomTriggerEvent +=
            decltype(TutorialEvents::TutorialCustomTriggerEvent)::Handler::Bind<&TutorialChannelRecorder::OnCustom>(this);
        TutorialEvents::ButtonClicked +=
            System::Event<const std::string&>::Handler::Bind<&TutorialChannelRecorder::OnClicked>(this);
    }
    ~TutorialChannelRecorder() override {
        // Removal works by binding the same method and object again, so these handlers must mirror
        // those in the constructor.
        TutorialEvents::TutorialCustomTriggerEvent -=
            decltype(TutorialEvents::TutorialCustomTriggerEvent)::Handler::Bind<&TutorialChannelRecorder::OnCustom>(this);
        TutorialEvents::ButtonClicked -=
            System::Event<const std::string&>::Handler::Bind<&TutorialChannelRecorder::OnClicked>(this);
    }
    // Compares whole entries, prefix included: custom:started is found, started alone is not.
    long Count(const std::string& entry) const { return std::count(seen.begin(), seen.end(), entry); }
};

class TutorialAppTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set before the application is constructed, so that its start-up already sees a
        // development build.
        TestSupport::SetDevelopmentBuild(true);
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        model = &app->GetContext<Game::Model::GameModelContext>();
        presentation = &app->GetContext<PresentationContext>();
        Engine::Debug::DefaultLogger().SetFilterLogType(Engine::LogType::Log);
        // A fixed time of 10:00 UTC makes data with end times, such as building upgrades, give the
        // same result on every run.
        model->SetServerTimeSource([] { return System::DateTime(2026, 3, 10, 10, 0, 0, System::DateTimeKind::Utc); });
        presentation->SetNewPopups(popups);
        presentation->SetNotifications(floating);
        presentation->SetLocalization(std::make_shared<BracketLocalization>());
    }
    void TearDown() override {
        // What the tutorial logged is the first thing to read when a step did not run.
        if (HasFailure()) {
            for (const auto& record : log.Records()) std::cerr << "log: " << record.condition << "\n";
        }
        // The check covers a SetUp that stopped before the application existed. After the reset,
        // model and presentation point to nothing valid until SetUp runs again.
        if (app) app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }

    // Every row in group "g1", which a new player gets enabled; then the behaviour starts. Further
    // blocks of the player's data ({"Type": ..., "Data": ...} each) come after the tutorial's.
    void Boot(const std::vector<StepRow>& rows, const std::vector<std::string>& dataBlocks = {}) {
        const std::filesystem::path copy = DataFolder() / "tutorial.sqlite";
        std::filesystem::copy_file(CORVALE_FIXTURE_DEFINITIONS, copy, std::filesystem::copy_options::overwrite_existing);
        {
            // The inner scope closes the statement and the connection before LoadDefinitions opens
            // the same file.
            SQLite::Database db(copy.string(), SQLite::OPEN_READWRITE);
            // Removes the fixture's own steps, so the tutorial consists of exactly the given rows.
            db.exec("DELETE FROM tutorial");
            std::string columns = "id, \"group\", trigger, t1, trigger_count, action, t2, condition";
            std::string values = "?, ?, ?, ?, ?, ?, ?, ?";
            // Eight fixed columns and fifteen parameters make 23 placeholders; the binding below
            // relies on this order.
            for (int i = 1; i <= 15; ++i) {
                columns += ", p" + std::to_string(i);
                values += ", ?";
            }
            SQLite::Statement insert(db, "INSERT INTO tutorial (" + columns + ") VALUES (" + values + ")");
            for (const StepRow& row : rows) {
                // SQLite refuses new bindings on a statement that has been stepped until it is
                // reset. Old values would survive the reset, but every placeholder is bound again
                // for each row.
                insert.reset();
                insert.bind(1, row.Id);
                insert.bind(2, row.Group.empty() ? std::string("g1") : row.Group);
                insert.bind(3, row.Trigger.empty() ? std::string("CustomTrigger") : row.Trigger);
                insert.bind(4, row.T1);
                insert.bind(5, row.Count);
                insert.bind(6, row.Action);
                insert.bind(7, row.T2);
                insert.bind(8, row.Condition);
                for (int i = 0; i < 15; ++i) {
                    // Placeholders count from 1 and the first eight are taken, so p1 is bound at 9
                    // and p15 at 23.
                    insert.bind(9 + i, i < static_cast<int>(row.P.size()) ? row.P[static_cast<std::size_t>(i)]
                                                                          : std::string());
                }
                insert.exec();
            }
            for (const std::string& statement : extraDefinitions) db.exec(statement);
        }
        model->LoadDefinitions("7", copy.string());
        Game::Model::InitialData data(Game::Model::GameModels());
        std::string blocks = R"({"Type": "tutorial", "Data": {"EnabledGroups": [], "IsAlreadyUsed": false}})";
        for (const std::string& block : dataBlocks) blocks += ", " + block;
        data.ParseData(Quarrowe::Common::Backend::Json::parse(R"({"Success": true, "Data": [)" + blocks + "]}")
                           .get<Quarrowe::Common::Backend::InitialDataResponse>());
        // A failed assertion leaves only Boot and not the calling test; the behaviour is then not
        // created.
        ASSERT_TRUE(model->LoadData(data));
        // The model announces itself and the application is updated once before the behaviour
        // exists, so the behaviour starts on loaded data.
        model->EventAggregator()->TriggerAsync(Game::Model::GameModelContext::OnInitialized{model});
        app->TickUpdate();
        behaviourObject = Engine::SceneObject::Create("TutorialBehaviour");
        behaviour = behaviourObject->AddComponent<TutorialBehaviour>();
        Tick();
    }
    // The engine's frame runs first and the application's update second. At the default step,
    // Ticks(5) advances the engine by 0.1.
    void Tick(double dt = 0.02) {
        RunFrame(dt);
        app->TickUpdate();
    }
    void Ticks(int count, double dt = 0.02) {
        for (int i = 0; i < count; ++i) Tick(dt);
    }
    // Runs the step whose trigger is CustomTrigger with this name.
    static void Fire(const std::string& name) { TutorialEvents::TutorialCustomTriggerEvent(name, std::nullopt); }
    TutorialManager& Manager() { return *presentation->TutorialManager(); }

    // Statements run on the copy of the definitions after the rows are written.
    std::vector<std::string> extraDefinitions;
    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    // Shared with the presentation, so a test can still read the records through its own pointer.
    // These recorders are made with the fixture and not in SetUp, so they keep their entries when
    // a test runs SetUp again.
    std::shared_ptr<Quarrowe::Common::Popups::RecordingPopupManager> popups =
        std::make_shared<Quarrowe::Common::Popups::RecordingPopupManager>();
    std::shared_ptr<RecordingFloatingTexts> floating = std::make_shared<RecordingFloatingTexts>();
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    // Points into the application and does not own anything; valid between SetUp and TearDown.
    Game::Model::GameModelContext* model = nullptr;
    PresentationContext* presentation = nullptr;
    Engine::SceneObject* behaviourObject = nullptr;
    // Null until Boot has run to its end.
    TutorialBehaviour* behaviour = nullptr;
    // Subscribed for the whole life of the fixture, so it also hears what happens during Boot, and
    // its entries add up over repeated boots in one test.
    TutorialChannelRecorder channel;
};

} // namespace Game::Presentation::Tutorial::Testing
