// The login order against the test backend: which login the session sends for each start, what it
// stores afterwards and which application links count.
#include <atomic>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Clock.h"
#include "Engine/FrameDriver.h"
#include "Engine/Preferences.h"
#include "Quarrowe.Common.Backend/Http/NuvoRequestSender.h"
#include "Quarrowe.Common.Backend/Json/JsonParserPolymorph.h"
#include "Quarrowe.Common.Backend/Storage/TokenStorage.h"
#include "Scripts/CV2Application/Networking/LoginHandler.h"
#include "Scripts/CV2Application/Networking/SessionFixture.h"
#include "System/Exception.h"

namespace CV2Application::Networking::Testing {
namespace {

using Quarrowe::Common::Backend::RememberMeTokenPreferencesStorage;

// The key that the token storage itself uses, so the tests can plant a token before the start and
// read what is left afterwards.
constexpr const char* TokenKey = RememberMeTokenPreferencesStorage::RememberMeTokenKey;

// One start of the session: what is stored and handed in, then what must be sent, stored and
// logged. The rows fill it by position, so a field inserted in the middle shifts the values of
// each row, while one added at the end leaves them valid with its default.
struct LoginCase {
    const char* Name;
    // Stored before the start; empty = none.
    std::string StoredToken;
    // The link the application was opened with; empty = none.
    std::string LaunchUrl;
    bool Development = true;
    bool ForceDeviceIdLogin = false;
    // A scripted error on the remember-me login; 0 = none.
    std::int64_t TokenLoginError = 0;
    // In the order of sending; two entries mean that the first login was refused and a second one
    // followed.
    std::vector<std::string> ExpectedTypes;
    // The identity of the last login; empty = the device id.
    std::string ExpectedIdentity;
    bool ExpectSuccess = true;
    // The token stored afterwards (the backend's is "remember-me-token-1"); empty = none.
    std::string ExpectedStoredToken;
    bool ExpectDeviceUpdate = false;
    // The start's one warning; empty = none about the link.
    std::string ExpectedWarning;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in
// failures instead of its bytes.
void PrintTo(const LoginCase& c, std::ostream* os) { *os << c.Name; }

// Serves as a valid stored token and as the one expected after a login: in the row with code 2 the
// stored value changes from "stale-token" to this one.
const std::string Backend = "remember-me-token-1";

// After the name a row lists stored token, link, development build, forced device id, token login
// error, expected types, identity, success, stored token, device update and warning. A forced
// device id wins over a stored token and over a link, and with neither present the login also goes
// by device id. Code 2 on the token leads to a second login by device id; code 5 ends in failure
// and leaves the stored token as it was.
const std::vector<LoginCase>& Cases() {
    // The link rows fix what counts as the game's link. A host that continues after the game's
    // domain, the domain placed in the user information, plain http and an upper-case beginning
    // are all passed over without a warning. Port 65535 is accepted and 65536 is malformed, as is
    // a space in the path; these two give a warning in which the text after "/impersonate/" is
    // replaced by "***". A path that ends right after "impersonate/" has no token, so the login
    // goes by device id.
    static const std::vector<LoginCase> cases = {
        {"FirstStartLogsInByDeviceIdAndStoresTheToken", "", "", true, false, 0, {"device_id"}, "", true, Backend, true},
        {"AStoredTokenLogsIn", Backend, "", true, false, 0, {"remember_me_token"}, Backend, true, Backend, true},
        {"CodeTwoOnTheTokenFallsBackOnceToTheDeviceId",
         "stale-token",
         "",
         true,
         false,
         2,
         {"remember_me_token", "device_id"},
         "",
         true,
         Backend,
         true},
        {"AnotherCodeOnTheTokenIsTheResult",
         "stale-token",
         "",
         true,
         false,
         5,
         {"remember_me_token"},
         "stale-token",
         false,
         "stale-token",
         false},
        {"ForcedDeviceIdWinsAndLeavesNoTrace", Backend, "", true, true, 0, {"device_id"}, "", true, Backend, false},
        {"AnImpersonationLinkLogsInWithItsTokenAndStoresNothing",
         "",
         "https://corvale.quarrowe.com/impersonate/impersonation-token",
         true,
         false,
         0,
         {"impersonate"},
         "impersonation-token",
         true,
         "",
         false},
        {"TheCustomSchemeCountsToo",
         "",
         "corvale://open/impersonate/impersonation-token",
         true,
         false,
         0,
         {"impersonate"},
         "impersonation-token",
         true,
         "",
         false},
        {"ForcedDeviceIdBeatsAnImpersonationLink",
         "",
         "https://corvale.quarrowe.com/impersonate/impersonation-token",
         true,
         true,
         0,
         {"device_id"},
         "",
         true,
         "",
         false},
        {"OutsideDevelopmentBuildsALinkIsIgnored",
         "",
         "https://corvale.quarrowe.com/impersonate/impersonation-token",
         false,
         false,
         0,
         {"device_id"},
         "",
         true,
         Backend,
         true},
        {"AHostThatOnlyBeginsWithTheGamesDomainIsNotOurs",
         "",
         "https://corvale.quarrowe.com.evil.example/impersonate/impersonation-token",
         true,
         false,
         0,
         {"device_id"},
         "",
         true,
         Backend,
         true},
        {"UserInformationDoesNotMakeAHostOurs",
         "",
         "https://corvale.quarrowe.com@evil.example/impersonate/impersonation-token",
         true,
         false,
         0,
         {"device_id"},
         "",
         true,
         Backend,
         true},
        {"AnotherSchemeOnTheGamesHostIsNotOurs",
         "",
         "http://corvale.quarrowe.com/impersonate/impersonation-token",
         true,
         false,
         0,
         {"device_id"},
         "",
         true,
         Backend,
         true},
        {"AMalformedLinkUnderOurPrefixIsOneWarningWithoutItsToken",
         "",
         "https://corvale.quarrowe.com/impersonate/secret token",
         true,
         false,
         0,
         {"device_id"},
         "",
         true,
         Backend,
         true,
         "Unable to create Uri from url=https://corvale.quarrowe.com/impersonate/***! exception="},
        {"TheBeginningIsComparedCaseAndAll",
         "",
         "HTTPS://CORVALE.QUARROWE.COM/impersonate/impersonation-token",
         true,
         false,
         0,
         {"device_id"},
         "",
         true,
         Backend,
         true},
        {"APortAboveTheLargestIsAMalformedLink",
         "",
         "https://corvale.quarrowe.com:65536/impersonate/impersonation-token",
         true,
         false,
         0,
         {"device_id"},
         "",
         true,
         Backend,
         true,
         "Unable to create Uri from url=https://corvale.quarrowe.com:65536/impersonate/***! exception="},
        {"TheLargestPortIsALink",
         "",
         "https://corvale.quarrowe.com:65535/impersonate/impersonation-token",
         true,
         false,
         0,
         {"impersonate"},
         "impersonation-token",
         true,
         "",
         false},
        {"APathEndingAfterImpersonateChangesNothing",
         "",
         "https://corvale.quarrowe.com/impersonate/",
         true,
         false,
         0,
         {"device_id"},
         "",
         true,
         Backend,
         true},
    };
    return cases;
}

// Serves the rows through TEST_P and the single cases below through TEST_F. GetParam() has a value
// only in the former, so the TEST_F cases must not call it.
class LoginOrderTest : public SessionTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LoginOrderTest, SendsTheChosenLoginAndStoresWhatItShould) {
    const LoginCase& c = GetParam();
    Server();
    // Token, launch URL, build kind, scripted error and configuration are all set before Start(),
    // because the start already reads some of them: the editor link test finds its key consumed
    // right after it.
    if (!c.StoredToken.empty()) Engine::Preferences::SetString(TokenKey, c.StoredToken);
    Engine::Application::SetAbsoluteURL(c.LaunchUrl);
    Engine::Application::SetIsDevelopmentBuild(c.Development);
    if (c.TokenLoginError != 0) Server().SetLoginError("remember_me_token", c.TokenLoginError);
    WriteConfig(c.ForceDeviceIdLogin ? "<forceDeviceIdLogin>true</forceDeviceIdLogin>" : "");
    Start();

    // The endpoints come first and the test stops if they fail; a login failing after that would
    // say nothing about which login was chosen.
    ASSERT_TRUE(Await(Session().GetEndpoints()).Success);
    const auto response = Await(Session().Login());
    EXPECT_EQ(response.Success, c.ExpectSuccess);
    EXPECT_EQ(Session().SessionInfo().LoginData.has_value(), c.ExpectSuccess);
    EXPECT_EQ(LoginTypes(), c.ExpectedTypes);
    const auto logins = Server().RequestsTo("login");
    ASSERT_FALSE(logins.empty());
    // Only the last login is compared: with code 2 the first request carried "stale-token" and the
    // second carries the device id. A request without the field reads as an empty string and fails
    // the comparison instead of throwing. The device id is known only at run time, so the rows
    // leave it empty and it is filled in here.
    const std::string identity = logins.back().BodyJson().value("Identity", std::string());
    EXPECT_EQ(identity, c.ExpectedIdentity.empty() ? Session().Backend()->DeviceId() : c.ExpectedIdentity);

    if (c.ExpectDeviceUpdate) {
        // The device update may reach the server after the login has been answered. The test waits
        // for the first one, and Settle() then leaves time for a second or an unwanted one, so
        // that the exact count of 1 or 0 means something.
        EXPECT_TRUE(DriveUntil([this] { return Server().RequestCount("update_device_id") >= 1; }));
    }
    Settle();
    EXPECT_EQ(Server().RequestCount("update_device_id"), c.ExpectDeviceUpdate ? 1u : 0u);
    // A key that is not there reads as an empty string, which is how the rows write "nothing
    // stored".
    EXPECT_EQ(Engine::Preferences::GetString(TokenKey), c.ExpectedStoredToken);
    std::vector<std::string> linkWarnings;
    for (const std::string& warning : log.Conditions(Engine::LogType::Warning)) {
        // Other warnings of a start are left out, so they cannot disturb the count of one.
        if (warning.find("Unable to create Uri") != std::string::npos) linkWarnings.push_back(warning);
    }
    if (c.ExpectedWarning.empty()) {
        EXPECT_EQ(linkWarnings, std::vector<std::string>{});
    } else {
        // An ASSERT, because the lines below index the first element.
        ASSERT_EQ(linkWarnings.size(), 1u);
        EXPECT_NE(linkWarnings[0].find(c.ExpectedWarning), std::string::npos) << linkWarnings[0];
        // The token in the malformed row is "secret token"; finding its first word would mean that
        // only part of it had been masked.
        EXPECT_EQ(linkWarnings[0].find("secret"), std::string::npos) << linkWarnings[0];
    }
}

// The row's name becomes part of the test's name, so it has to be unique and consist of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Starts, LoginOrderTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LoginOrderTest, AMalformedLinkIsOneWarningAndTheLoginGoesOn) {
    Engine::Application::SetIsDevelopmentBuild(true);
    // This link is handed in by code and not taken from the launch URL. It has no scheme, so it
    // cannot be parsed; it is dropped with a warning and the login goes on by device id.
    LoginContext::SetImpersonateLink("not a link");
    Start();
    LogIn();
    EXPECT_EQ(LoginTypes(), std::vector<std::string>{"device_id"});
    EXPECT_TRUE(log.Contains("Unable to create Uri from url=not a link!"));
}

TEST_F(LoginOrderTest, AHandedInLinkIsConsumedByTheNextLoginOnly) {
    Engine::Application::SetIsDevelopmentBuild(true);
    LoginContext::SetImpersonateLink("https://corvale.quarrowe.com/impersonate/impersonation-token");
    Start();
    LogIn();
    // Disposing the application and starting again acts as a restart in the same process. The link
    // was set through a static call and could outlive the first session, in which case the second
    // login would read "impersonate" too. The first login stored no token, so the second goes by
    // device id.
    app->Dispose();
    app.reset();
    Start();
    LogIn();
    EXPECT_EQ(LoginTypes(), (std::vector<std::string>{"impersonate", "device_id"}));
}

TEST_F(LoginOrderTest, ASessionGoneWhileItsLoginIsOnItsWayIsNotTouchedByTheAnswer) {
    // The answer is held at the server until well after the session is gone, as when the game
    // restarts during the login.
    Server().SetFault("login", TestBackend::Fault::Delay(1.5), 1);
    Start();
    ASSERT_TRUE(Await(Session().GetEndpoints()).Success);
    System::Task<Quarrowe::Common::Backend::LoginResponse> login = Session().Login();
    // Waits until the request has reached the server, so that the session goes away with its login
    // really under way and not before it was sent.
    ASSERT_TRUE(Server().WaitForRequests("login", 1));
    app->Dispose();
    app.reset();
    // The answer still arrives; the continuations end without reaching the freed session.
    ASSERT_TRUE(DriveUntil([&login] { return login.IsCompleted(); }));
    // The task is held by the test and completes with the server's answer although its session no
    // longer exists.
    EXPECT_TRUE(login.GetResult().Success);
    // A new session logs in as usual (with the token the late answer left, or by device id).
    Start();
    LogIn();
    // One login from each session; neither the late answer nor the new start caused a further one.
    EXPECT_EQ(LoginTypes().size(), 2u);
}

TEST_F(LoginOrderTest, TheEditorLinkKeyIsReadOnceAndDeleted) {
    Engine::Application::SetIsDevelopmentBuild(true);
    Engine::Preferences::SetString("impersonate_editor",
                                   "https://corvale.quarrowe.com/impersonate/impersonation-token");
    Start();
    // Checked before any login: the start itself takes the link out of the preferences, so a later
    // start would not find it again, while the login context keeps the token.
    EXPECT_FALSE(Engine::Preferences::HasKey("impersonate_editor"));
    EXPECT_EQ(Session().GetLoginContext()->ImpersonateToken(), std::optional<std::string>("impersonation-token"));
}

// A clock whose first reading on another thread than its maker's waits until the test releases
// it, so that the test decides what happens while a worker is inside that reading.
class GatedClock final : public Engine::Clock {
public:
    // Held jointly by the test and the clock, because the test reads the entries after the clock
    // is gone. The test's thread and the worker both add entries, hence the mutex.
    struct Events {
        std::mutex mutex;
        std::vector<std::string> order;
        // Each promise can be set only once; a second set_value would throw. That is why the gate
        // lets a single reading through to the waiting part.
        std::promise<void> readingStarted, release, destroyed;
        void Add(std::string event) {
            std::lock_guard lock(mutex);
            order.push_back(std::move(event));
        }
    };

    explicit GatedClock(std::shared_ptr<Events> events) : _events(std::move(events)) {}
    // The entry is added before the promise is set, so a test waiting on `destroyed` is sure to
    // find it.
    ~GatedClock() override {
        _events->Add("clock destroyed");
        _events->destroyed.set_value();
    }
    double Now() const override {
        // Readings on the maker's thread return at once and, through the short circuit, do not use
        // up the gate. For other threads exchange returns false to the first reading, which goes
        // on to wait, and true to later ones, which pass.
        if (std::this_thread::get_id() == _maker || _gated.exchange(true)) return _now.load();
        _events->Add("reading starts");
        _events->readingStarted.set_value();
        // After the release this method still reads `_now` and writes through `_events`, so the
        // clock has to stay alive until the reading ends, even when the driver is gone. That
        // lifetime is what the test checks.
        _release.wait();
        const double now = _now.load();
        _events->Add("reading ends");
        return now;
    }
    void WaitUntil(double time) override {
        // Jumps instead of sleeping, and only forward: at 3.0, waiting until 2.0 leaves the clock
        // at 3.0.
        if (time > _now.load()) _now.store(time);
    }

private:
    std::shared_ptr<Events> _events;
    // Initialized from `_events`, so it must be declared after it. A promise gives out its future
    // only once, so one Events object serves one clock.
    std::shared_future<void> _release = _events->release.get_future().share();
    std::thread::id _maker = std::this_thread::get_id();
    mutable std::atomic<bool> _gated{false};
    std::atomic<double> _now{0.0};
};

// The discovery call of a start fails once; its retry waits on a worker, which reads the driver's
// clock for the wait's end. The game may shut down meanwhile.
TEST(RetryWaitClockTest, AWorkerInsideTheRetryWaitsReadingFinishesItWhenTheDriverGoesMeanwhile) {
    using namespace Quarrowe::Common::Backend;
    Engine::ConsoleCapture quiet;
    auto events = std::make_shared<GatedClock::Events>();
    auto driver = std::make_unique<Engine::FrameDriver>(std::make_unique<GatedClock>(events));
    TestBackend::Server server;
    // A single failure: it sends the call into its retry wait, where the worker reads the clock.
    server.SetFault("discovery", TestBackend::Fault::HttpStatus(500), 1);
    NuvoRequestSender sender(std::make_shared<CommonRequestHeaders>(), std::make_shared<BackendTime>(),
                             std::make_shared<JsonParserPolymorph>(), std::make_shared<BackendConfiguration>());
    auto endpoints = sender.SendGetAsync<EndpointsResponseData>(server.DiscoveryUrl(), 1);

    events->readingStarted.get_future().wait();
    // Still one request: the worker is in the wait before the retry, not in the retry itself.
    EXPECT_EQ(server.RequestCount("discovery"), 1u);
    // The driver goes while the worker is blocked inside the reading, and the release comes only
    // after that. If the clock were freed together with the driver, "clock destroyed" would stand
    // before "driver gone".
    driver.reset();
    events->Add("driver gone");
    events->release.set_value();
    // The clock's last entry precedes this signal, so nothing writes `order` any more and it can
    // be read below without the mutex.
    events->destroyed.get_future().wait();
    EXPECT_EQ(events->order,
              (std::vector<std::string>{"reading starts", "driver gone", "reading ends", "clock destroyed"}));

    // The wait itself stays queued for a main thread that no longer runs frames; it goes with the queue.
    while (System::MainThread::PendingCount() == 0) std::this_thread::yield();
    EXPECT_FALSE(endpoints.IsCompleted());
    // Drops the queued wait, which would otherwise be left for whichever test next runs the main
    // thread's queue.
    System::MainThread::Reset();
}

TEST(ApplicationLinkTest, SegmentsKeepTheirSlashes) {
    const auto link = ApplicationLink::Parse("https://Corvale.Quarrowe.com:443/impersonate/tok/x?y=1#z");
    ASSERT_TRUE(link.has_value());
    EXPECT_EQ(link->Scheme, "https");
    // The host is lower-cased, while the port stays text and is kept even where it is the scheme's
    // default, as 443 is for https.
    EXPECT_EQ(link->Host, "corvale.quarrowe.com");
    EXPECT_EQ(link->Port, "443");
    // The leading slash is a segment of its own and the others keep the slash that ends them, so a
    // comparison has to use "impersonate/" and not "impersonate". Query and fragment are cut off:
    // "x?y=1#z" gives "x".
    EXPECT_EQ(link->Segments(), (std::vector<std::string>{"/", "impersonate/", "tok/", "x"}));
    EXPECT_FALSE(ApplicationLink::Parse("no scheme here").has_value());
    EXPECT_FALSE(ApplicationLink::Parse("https://host:12ab/").has_value());
    // Twenty digits do not fit into 64 bits; the port has to be refused and must not wrap round to
    // a small number.
    EXPECT_FALSE(ApplicationLink::Parse("https://host:99999999999999999999/").has_value());
    // Leading zeros do not make a port too long or too large: this one has the value 80 and is
    // kept as written.
    EXPECT_EQ(ApplicationLink::Parse("https://host:00080/")->Port, "00080");
}

} // namespace
} // namespace CV2Application::Networking::Testing

namespace CV2Application::Networking::Testing {
namespace {

TEST(LoginHandlerTest, AnAccountIsConnectedOnlyThroughGoogleHere) {
    // No list at all and an empty list both count as not connected.
    EXPECT_FALSE(LoginHandler::IsAccountConnected(std::nullopt));
    EXPECT_FALSE(LoginHandler::IsAccountConnected(std::vector<std::string>{}));
    // The match is found behind another entry, so it does not depend on Google being first.
    EXPECT_TRUE(LoginHandler::IsAccountConnected(std::vector<std::string>{"device_id", "google"}));
    EXPECT_FALSE(LoginHandler::IsAccountConnected(std::vector<std::string>{"iOs", "ios_team"}));
}

class LoginHandlerGameCenterTest : public TestSupport::EngineTest {
protected:
    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
};

TEST_F(LoginHandlerGameCenterTest, AGameCenterLoginFailsAtOnceAsAWarningWhenSilent) {
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent);
        log.Clear();
        LoginHandler handler;
        // This call sets whether the failure is silent, so it comes before the Game Center login;
        // the same failure is then logged as a warning or as an error.
        handler.LoginAsync(silent);
        auto task = handler.LoginIOSGameCenter();
        // The task is already faulted when it is returned, so no frames have to be driven before
        // looking at it.
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_THROW(task.GetResult(), System::Exception);
        const auto& lines = log.Conditions(silent ? Engine::LogType::Warning : Engine::LogType::Error);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], "[LoginHandler] GameCenter Login failed! error=Not supported on this platform! code=-1000");
        // Nothing stays pending: the next login runs again.
        EXPECT_TRUE(handler.LoginIOSGameCenter().IsFaulted());
        // A login still marked as running after the first failure would have made the second call
        // log this line.
        EXPECT_FALSE(log.Contains("Login already running!"));
    }
}

} // namespace
} // namespace CV2Application::Networking::Testing
