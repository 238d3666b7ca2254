/*
 * Checks GoogleAppUpdater against a fake store: a check asks for update info, starts an immediate
 * update if one is available and allowed, and calls the failure callback when no update comes of
 * it. The work is spread over frames, so a test starts a check, advances the frames with RunFrames
 * and only then reads the callback count, the log and the store's counters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/SceneObject.h"
#include "Platform/AppUpdateManager.h"
#include "Scripts/CV2Application/GoogleAppUpdater.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace CV2ApplicationTests {
namespace {

using Platform::AppUpdateErrorCode;
using Platform::UpdateAvailability;

class GoogleAppUpdaterTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store = std::make_shared<Platform::FakeAppUpdateManager>();
        // Install hands back the manager it replaces, and TearDown puts that one in place again so
        // that the fake does not reach other tests.
        previous = Platform::AppUpdateManager::Install(store);
    }
    void TearDown() override {
        Platform::AppUpdateManager::Install(previous);
        EngineTest::TearDown();
    }
    std::shared_ptr<Platform::FakeAppUpdateManager> store;
    std::shared_ptr<Platform::IAppUpdateManager> previous;
    TestSupport::LogCapture log;
};

TEST_F(GoogleAppUpdaterTest, EveryOutcomeWithoutAnUpdateCallsOnFailed) {
    struct Case {
        const char* name;
        AppUpdateErrorCode infoError;
        UpdateAvailability availability;
        bool immediateAllowed;
        const char* line;
        int starts;
    };
    // Each row gets one step further than the one before it. Only the last reaches the start
    // request, which the fake answers with ErrorUserCanceled, and that also counts as a failure.
    const Case cases[] = {
        {"info failed", AppUpdateErrorCode::ErrorApiNotAvailable, UpdateAvailability::Unknown, false,
         "[GoogleAppUpdater] Get app update info failed! error=ErrorApiNotAvailable", 0},
        {"no update", AppUpdateErrorCode::NoError, UpdateAvailability::UpdateNotAvailable, false,
         "[GoogleAppUpdater] No update available!", 0},
        {"not allowed", AppUpdateErrorCode::NoError, UpdateAvailability::UpdateAvailable, false,
         "[GoogleAppUpdater] Immediate update type is not allowed!", 0},
        {"update came back", AppUpdateErrorCode::NoError, UpdateAvailability::UpdateAvailable, true,
         "[GoogleAppUpdater] Start update failed! error=ErrorUserCanceled", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        store->InfoError = c.infoError;
        store->Info = {c.availability, c.immediateAllowed};
        // One fake serves all rows, so its counter is set back by hand.
        store->StartRequests = 0;
        int failed = 0;
        // The callback holds a reference to the local counter, so the frames have to run before
        // the counter goes out of scope.
        CV2Application::GoogleAppUpdater::CheckForUpdate([&] { ++failed; });
        RunFrames(2);
        EXPECT_EQ(failed, 1);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(store->StartRequests, c.starts);
    }
    // These are the options of the last row, the only one that starts an update.
    ASSERT_TRUE(store->LastOptions.has_value());
    EXPECT_TRUE(store->LastOptions->Immediate);
    EXPECT_FALSE(store->LastOptions->AllowAssetPackDeletion);
    // One updater object for every check, kept across scene loads.
    ASSERT_NE(CV2Application::GoogleAppUpdater::Instance(), nullptr);
    EXPECT_EQ(Engine::SceneObject::Find("GoogleAppUpdater"),
              CV2Application::GoogleAppUpdater::Instance()->SceneObject());
}

TEST_F(GoogleAppUpdaterTest, WaitsForAPendingRequestOverFrames) {
    // The request now stays pending. Five frames later the callback must not have run, and the
    // single info request shows that waiting does not ask the store again.
    store->CompleteAtOnce = false;
    int failed = 0;
    CV2Application::GoogleAppUpdater::CheckForUpdate([&] { ++failed; });
    RunFrames(5);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(store->InfoRequests, 1);
}

TEST_F(GoogleAppUpdaterTest, TheHeadlessStoreHasNoUpdateService) {
    // With no manager installed a check still ends in the failure callback, through the same error
    // path as a store that reports ErrorApiNotAvailable.
    Platform::AppUpdateManager::Install(nullptr);
    int failed = 0;
    CV2Application::GoogleAppUpdater::CheckForUpdate([&] { ++failed; });
    RunFrames(2);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(log.Contains("Get app update info failed! error=ErrorApiNotAvailable"));
}

} // namespace
} // namespace CV2ApplicationTests
