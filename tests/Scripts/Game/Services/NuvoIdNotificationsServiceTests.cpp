// The account hub's notifications service against the test backend: one request per minute
// unless forced, requests that wait for the session, answers in order, failures only logged.
#include "Scripts/Game/Services/NuvoIdNotificationsService.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Services/RequestNuvoIdNotificationsUpdate.h"
#include "Scripts/Game/Services/ServiceProvider.h"

namespace Game::Services {
namespace {

using CV2Application::Networking::Testing::SessionTest;
using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

// Every time in these tests falls on one day in UTC, so two of them differ by their clock reading
// alone. The notification that StartSession serves is for the same day.
DateTime At(int hour, int minute, int second) { return DateTime(2026, 3, 1, hour, minute, second, DateTimeKind::Utc); }

class NotificationsServiceTest : public SessionTest {
protected:
    // The notification is put on the server before the session starts, so it is in place whenever
    // the first request comes. The service lookup below goes through the session, so this has to
    // run before Service() is called.
    void StartSession() {
        Server().GameServices().SetNotifications({{{"Id", "n1"},
                                                   {"Name", "daily_gift"},
                                                   {"NotifyFrom", "2026-03-01T10:00:00Z"},
                                                   {"NotifyTo", "2026-03-01T12:00:00Z"}}});
        Start();
        LogIn();
        ASSERT_TRUE(Await(Session().Finish()));
    }
    NuvoIdNotificationsService& Service() {
        auto* service = Session().Services()->Get<NuvoIdNotificationsService>();
        // A reference can't stand for a missing service, and an ASSERT doesn't compile in a
        // function that returns a value. The exception fails the test instead of letting it use a
        // null pointer.
        if (service == nullptr) throw std::runtime_error("no service");
        return *service;
    }
    Model::GameModelContext& Model() { return app->GetContext<Model::GameModelContext>(); }
};

TEST_F(NotificationsServiceTest, TwoUnforcedUpdatesAtOneTimeSendOneRequestAndAForcedOneAlwaysSends) {
    StartSession();
    std::vector<NuvoIdNotificationsData> updates;
    using Updated = GameNotificationEvents::OnGameNotificationsUpdated;
    // Registered before the first command, so no update can slip by unheard. The number of stored
    // updates is also what the waits below watch.
    app->EventAggregator().Register<Updated>(Quarrowe::Common::EventHandler<Updated>::FromCallable(
        [&updates](const Updated& evt) { updates.push_back(evt.Data); }));

    auto& processor = Model().CommandProcessor();
    // Both commands are processed with no tick between them. The first sends the request; the
    // second is refused because of it, which shows up as the failed command in the log.
    processor.Process(RequestNuvoIdNotificationsUpdateInput{false});
    processor.Process(RequestNuvoIdNotificationsUpdateInput{false});
    // The condition ticks the application itself, so polling also moves the work forward that it
    // is waiting for.
    ASSERT_TRUE(DriveUntil([&] {
        app->TickUpdate();
        return updates.size() == 1;
    }));
    // Leaves time for a second request to arrive. Counting at once could pass just because the
    // extra request was still on its way.
    Settle();
    EXPECT_EQ(Server().RequestCount("notifications"), 1u);
    EXPECT_TRUE(log.Contains("Execute command failed!"));
    ASSERT_TRUE(updates[0].Notifications.has_value());
    ASSERT_EQ(updates[0].Notifications->size(), 1u);
    EXPECT_EQ((*updates[0].Notifications)[0].Name, std::optional<std::string>("daily_gift"));
    ASSERT_TRUE(Service().LastData().has_value());

    // Same situation as the refused command, but forced: it adds a second update and a second
    // request.
    processor.Process(RequestNuvoIdNotificationsUpdateInput{true});
    ASSERT_TRUE(DriveUntil([&] {
        app->TickUpdate();
        return updates.size() == 2;
    }));
    EXPECT_EQ(Server().RequestCount("notifications"), 2u);
    // The local command never reaches the backend.
    for (const auto& request : Server().RequestsTo("command_processing_collection")) {
        EXPECT_EQ(request.Body.find("RequestNuvoIdNotificationsUpdate"), std::string::npos);
    }
}

TEST_F(NotificationsServiceTest, ARequestBeforeTheAccessTokenWaitsAndGoesOutFirstWithTheNext) {
    Start();
    ASSERT_TRUE(Await(Session().GetEndpoints()).Success);
    // The test makes its own service and hands it the session's backend, so it can make a request
    // when the endpoints are known but the login hasn't happened.
    NuvoIdNotificationsService service;
    service.ShareBackend(Session().SharedBackend());
    std::vector<std::string> answers;
    service.Request(At(10, 0, 0), [&answers](const NuvoIdNotificationsResponseData& r) {
        answers.push_back(r.Success ? "first ok" : "first failed");
    });
    // After settling, nothing has reached the server and the item is still in the queue, so it is
    // kept rather than dropped or failed.
    Settle();
    EXPECT_EQ(Server().RequestCount("notifications"), 0u);
    EXPECT_EQ(service.QueuedCount(), 1u);

    ASSERT_TRUE(Await(Session().Login()).Success);
    ASSERT_TRUE(Await(Session().Finish()));
    // This request, made after the login, sets the queue moving. The item from 10:00 is answered
    // before this one from 10:05, and neither is lost.
    service.Request(At(10, 5, 0), [&answers](const NuvoIdNotificationsResponseData& r) {
        answers.push_back(r.Success ? "second ok" : "second failed");
    });
    // One at a time, oldest first. An answer that is back before its request is awaited is taken at
    // once, so on a busy machine both may be in already.
    EXPECT_TRUE(service.IsSending() || answers.size() == 2);
    ASSERT_TRUE(DriveUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"first ok", "second ok"}));
    EXPECT_EQ(Server().RequestCount("notifications"), 2u);
    EXPECT_FALSE(service.IsSending());
}

TEST_F(NotificationsServiceTest, AFailedAnswerIsDroppedUnheardAndStillCountsAsTheLastUpdate) {
    StartSession();
    // The fault applies to one request. The first gets the error 500 and the second is answered
    // normally.
    Server().SetFault("notifications", TestBackend::Fault::Error(500, "Broken"), 1);
    std::vector<std::string> heard;
    const DateTime now = At(11, 0, 0);
    // Both calls use the same time and both reach the server, so Request itself doesn't hold back
    // a second call within the minute. An unforced command is refused before it gets that far.
    Service().Request(now, [&heard](const NuvoIdNotificationsResponseData&) { heard.push_back("failed one"); });
    Service().Request(now, [&heard](const NuvoIdNotificationsResponseData& r) {
        heard.push_back(r.Success ? "next ok" : "next failed");
    });
    // Waits for whichever callback comes first, then settles so that a late call for the failed
    // item would still be caught by the comparison.
    ASSERT_TRUE(DriveUntil([&] { return !heard.empty(); }));
    Settle();
    EXPECT_EQ(heard, std::vector<std::string>{"next ok"}) << "the failed item's callback is never called";
    EXPECT_EQ(Server().RequestCount("notifications"), 2u);
    EXPECT_TRUE(log.Contains("[NuvoIdNotificationsService] Request failed! "));
    EXPECT_FALSE(Service().IsSending());
    // The minute runs from the time given to Request and includes its end. For 11:00:00 the data
    // is still up to date at 11:01:00 and no longer at 11:01:01, though the next update is given
    // as 11:01:00. At 11:00:45, 15 seconds remain.
    EXPECT_TRUE(Service().IsUpToDate(now + TimeSpan::FromSeconds(60)));
    EXPECT_FALSE(Service().IsUpToDate(now + TimeSpan::FromSeconds(61)));
    EXPECT_EQ(Service().NextUpdateDateTime(), now + TimeSpan::FromSeconds(60));
    EXPECT_EQ(Service().GetRemainingTimeToUpdate(now + TimeSpan::FromSeconds(45)), TimeSpan::FromSeconds(15));
}

TEST(NuvoIdNotificationsDataTest, ShownAndFutureNotificationsIncludeBothEnds) {
    NuvoIdNotificationsData data;
    // Notifications is still unset here, which counts as nothing shown rather than as an error.
    EXPECT_FALSE(data.IsAnyNotificationShown(At(10, 0, 0)));
    data.Notifications = std::vector<NuvoIdNotificationsSessionData>{
        {std::string("a"), std::string("daily_gift"), At(10, 0, 0), At(11, 0, 0)},
        {std::string("b"), std::string("wheel_of_fortune"), At(12, 0, 0), At(13, 0, 0)},
        {std::string("c"), std::string("daily_gift"), At(14, 0, 0), At(15, 0, 0)},
    };
    struct Case {
        DateTime Now;
        const char* Type;
        bool Shown;
        bool ShownOfType;
        std::optional<std::string> Future;
    };
    // A notification is future while its start is not before the given time. At 10:00:00 "a" is
    // both shown and future; at 11:00:00 it is still shown, but the future one is already "c". At
    // 12:30:00 "b" is showing, so the general check is true while the one for daily_gift is false.
    const std::vector<Case> cases = {
        {At(9, 59, 59), "daily_gift", false, false, "a"},
        {At(10, 0, 0), "daily_gift", true, true, "a"},
        {At(11, 0, 0), "daily_gift", true, true, "c"},
        {At(11, 0, 1), "daily_gift", false, false, "c"},
        {At(12, 30, 0), "daily_gift", true, false, "c"},
        {At(12, 0, 0), "wheel_of_fortune", true, true, "b"},
        {At(15, 0, 1), "daily_gift", false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Now.ToString() + " " + c.Type);
        EXPECT_EQ(data.IsAnyNotificationShown(c.Now), c.Shown);
        EXPECT_EQ(data.IsAnyNotificationShownOfType(c.Now, c.Type), c.ShownOfType);
        const auto future = data.FindFutureNotificationOfType(c.Now, c.Type);
        // No result and a result without an Id would look alike here, so every notification in the
        // list has an Id.
        EXPECT_EQ(future ? future->Id : std::nullopt, c.Future);
    }
}

} // namespace
} // namespace Game::Services
