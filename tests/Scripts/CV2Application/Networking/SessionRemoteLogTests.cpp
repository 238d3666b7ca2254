// The session's remote log against the test backend: what an error logged during a session sends,
// the command history a second session in the same process carries, and that an ended session's
// handler sends nothing more.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Application.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/CV2Application/Networking/CommandProcessorWithCommandHistory.h"
#include "Scripts/CV2Application/Networking/ConsentStep.h"
#include "Scripts/CV2Application/Networking/KibanaLogHandler.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/CV2Application/Services/Cv3DwhEventTracking.h"
#include "Scripts/Game/Model/GameModelContext.h"

namespace CV2Application::Networking::Testing {
namespace {

class SessionRemoteLogTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        CommandProcessorWithCommandHistory::ResetForTests();
        KibanaLogHandler::ResetAlreadyLoggedErrorsForTests();
    }
    void TearDown() override {
        SessionTest::TearDown();
        CommandProcessorWithCommandHistory::ResetForTests();
        KibanaLogHandler::ResetAlreadyLoggedErrorsForTests();
    }

    // A session through Finish.
    void StartSession() {
        Start();
        LogIn();
        ASSERT_TRUE(Await(Session().Finish()));
    }
    // Ends the running application as a restart does (its session disposed, which flushes the
    // remote log) and waits for its upload.
    void EndApplication() {
        app->Dispose();
        Settle();
        app.reset();
    }
    std::vector<TestBackend::Json> RecordsWith(const std::string& message) {
        std::vector<TestBackend::Json> found;
        for (const auto& record : Server().Logs().Records()) {
            if (record.value("message", "") == message) found.push_back(record);
        }
        return found;
    }
};

TEST_F(SessionRemoteLogTest, AnErrorLoggedDuringASessionReachesTheBackendAsARemoteRecord) {
    StartSession();
    ASSERT_NE(Session().KibanaLogHandler(), nullptr);
    ASSERT_NE(Session().EventTracking(), nullptr);
    ASSERT_NE(Session().NetworkProcessor(), nullptr);
    EXPECT_EQ(Session().NetworkProcessor()->MaxCommandStack(), 50);
    Log::Error("The yard lost a train", "SessionTest");
    EndApplication();

    ASSERT_TRUE(DriveUntil([&] { return !RecordsWith("The yard lost a train").empty(); }));
    const auto records = RecordsWith("The yard lost a train");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].value("logType", ""), "Error");
    EXPECT_EQ(records[0].value("tag", ""), "SessionTest");
    EXPECT_NE(records[0].value("playerId", ""), std::string(KibanaLogHandler::UnknownPlayerId));
    EXPECT_EQ(records[0].value("gameAccessToken", "?"), "");
    EXPECT_NE(records[0].value("actions", "").find(" Game init 1"), std::string::npos);
}

TEST_F(SessionRemoteLogTest, AfterARestartInOneProcessTheNextErrorRecordCountsGameInit2) {
    StartSession();
    EndApplication();
    StartSession();
    Log::Error("Second session failure", "SessionTest");
    EndApplication();

    ASSERT_TRUE(DriveUntil([&] { return !RecordsWith("Second session failure").empty(); }));
    const auto records = RecordsWith("Second session failure");
    ASSERT_EQ(records.size(), 1u);
    const std::string actions = records[0].value("actions", "");
    const std::size_t second = actions.find(" Game init 2");
    ASSERT_NE(second, std::string::npos) << actions;
    // Newest first: the first session's line stands below the second's.
    const std::size_t first = actions.find(" Game init 1");
    ASSERT_NE(first, std::string::npos) << actions;
    EXPECT_LT(second, first);
    EXPECT_EQ(CommandProcessorWithCommandHistory::GameInitCount(), 2);
}

TEST_F(SessionRemoteLogTest, AfterDisposeTheEndedSessionsHandlerNoLongerHearsOrSends) {
    auto& callback = Engine::Application::LogMessageReceivedThreaded();
    const std::size_t before = callback.Count();
    StartSession();
    const std::size_t during = callback.Count();
    EXPECT_EQ(during, before + 1);
    EndApplication();
    EXPECT_EQ(callback.Count(), before);

    // Only the second session's handler hears this one.
    StartSession();
    EXPECT_EQ(callback.Count(), during);
    Log::Warning("Heard by the second session", "SessionTest");
    EndApplication();
    ASSERT_TRUE(DriveUntil([&] { return !RecordsWith("Heard by the second session").empty(); }));
    Settle();
    EXPECT_EQ(RecordsWith("Heard by the second session").size(), 1u);

    // With no session left, nothing sends.
    Log::Error("Heard with no session at all", "SessionTest");
    Settle();
    EXPECT_TRUE(RecordsWith("Heard with no session at all").empty());
}

// The finishing step ends with the consent step; without a consent SDK its skipped path queues
// the two events and the tracker hears the end.
TEST_F(SessionRemoteLogTest, FinishRunsTheConsentStepWhichEndsWithoutAnSdk) {
    Start();
    LogIn();
    std::vector<std::string> order;
    using OnInitialized = Game::Model::GameModelContext::OnInitialized;
    using OnCMPInitialized = Game::Model::GameModelContext::OnCMPInitialized;
    app->EventAggregator().Register<OnCMPInitialized>(Quarrowe::Common::EventHandler<OnCMPInitialized>::FromCallable(
        [&order](const std::shared_ptr<OnCMPInitialized>&) { order.push_back("OnCMPInitialized"); }));
    app->EventAggregator().Register<OnInitialized>(Quarrowe::Common::EventHandler<OnInitialized>::FromCallable(
        [&order](const OnInitialized&) { order.push_back("OnInitialized"); }));
    ASSERT_TRUE(Await(Session().Finish()));
    // Queued: delivered on the application's next tick.
    EXPECT_TRUE(order.empty());
    app->TickUpdate();
    EXPECT_EQ(order, (std::vector<std::string>{"OnCMPInitialized", "OnInitialized"}));
    ASSERT_NE(Session().ConsentStep(), nullptr);
    EXPECT_TRUE(Session().ConsentStep()->IsEnded());
    EXPECT_TRUE(Session().EventTracking()->IsConsentStepEnded());

}

} // namespace
} // namespace CV2Application::Networking::Testing
