/*
 * Runs the backend facade against a local test server and checks both the responses and the
 * requests the server recorded. Discovery comes first, because it supplies the URLs that later
 * calls use; a login then adds the token and player headers that session requests carry. Tests
 * change the server's endpoints, faults or handlers before the call they are meant to affect.
 * Calls return tasks, which need frames to complete: Await yields the response, while Drive is
 * used where the task's exception is the point. The TLS suites at the end repeat discovery against
 * servers with different certificates and protocol versions.
 */
#include "BackendTestFixture.h"

#include <filesystem>
#include <sys/stat.h>

#include "Engine/Application.h"
#include "System/IO/File.h"
#include "TestSupport/LogCapture.h"

namespace BackendTests {
namespace {

using TestBackend::Fault;

class BackendFacadeTest : public BackendTest {};

TEST_F(BackendFacadeTest, DiscoveryFillsTheUrlsAndTheLogUrl) {
    // Before discovery, and for an unknown key after it, the answer is an empty string and not an
    // exception.
    EXPECT_EQ(Facade().GetUrl("login"), "");
    ASSERT_TRUE(Discover());
    EXPECT_EQ(Facade().GetUrl("login"), Server().Url("login"));
    EXPECT_EQ(Facade().GetUrl("no_such_key"), "");
    EXPECT_EQ(Facade().LogEndpointUrl(), Server().Url("applogs"));
}

TEST_F(BackendFacadeTest, DiscoveryWithoutAppLogsKeepsTheDefaultLogUrl) {
    // The endpoint list is read during discovery, so it has to be changed first.
    Server().RemoveEndpoint("applogs");
    ASSERT_TRUE(Discover());
    EXPECT_EQ(Facade().LogEndpointUrl(), "http://127.0.0.1:1/default-logs");
}

TEST_F(BackendFacadeTest, ARepeatedEndpointNameFailsDiscoveryAndKeepsTheOldUrls) {
    ASSERT_TRUE(Discover());
    const std::string startGame = Facade().GetUrl("start_game");
    Server().DuplicateEndpoint("login");
    // A second change in the same answer. If the list were applied entry by entry, this URL could
    // slip in before the repeated name is noticed.
    Server().SetEndpointUrl("start_game", "http://127.0.0.1:1/changed");
    auto task = Facade().GetEndpointsAsync(Server().DiscoveryUrl());
    Drive([&] { return task.IsCompleted(); });
    ASSERT_TRUE(task.IsFaulted());
    // A repeated name surfaces as an exception from the task, unlike an error sent by the backend,
    // which comes back as a failed response.
    EXPECT_THROW(task.GetResult(), System::ArgumentException);
    EXPECT_EQ(Facade().GetUrl("start_game"), startGame);
}

TEST_F(BackendFacadeTest, AFailedDiscoveryReturnsTheBackendsError) {
    Server().SetFault("discovery", Fault::Error(10, "Maintenance"));
    const auto response = Await(Facade().GetEndpointsAsync(Server().DiscoveryUrl()));
    EXPECT_FALSE(response.Success);
    EXPECT_EQ(response.Error.Code, 10);
    EXPECT_EQ(response.Error.Message, "Maintenance");
    EXPECT_TRUE(response.IsFatalError());
}

TEST_F(BackendFacadeTest, StartGameBeforeLoginFailsAndSendsNothing) {
    Discover();
    auto task = Facade().StartGameAsync();
    Drive([&] { return task.IsCompleted(); });
    // The refusal arrives through the task, and the zero count below shows that it comes before
    // anything is sent.
    EXPECT_THROW(task.GetResult(), System::InvalidOperationException);
    EXPECT_EQ(Server().RequestCount("start_game"), 0u);
}

TEST_F(BackendFacadeTest, CommonHeadersGoOnEveryRequestAndTheLoginHeadersOnlyAfterLogin) {
    Discover();
    ASSERT_TRUE(LoginByDevice().Success);
    const auto started = Await(Facade().StartGameAsync());
    EXPECT_TRUE(started.Success);
    // The facade keeps the time from the server's answer, not its own clock.
    EXPECT_EQ(Facade().GameStarted(), started.Time);

    const auto player = Server().CurrentPlayer();
    for (const auto& request : Server().Requests()) {
        SCOPED_TRACE(request.Endpoint);
        EXPECT_EQ(request.Header("QRWE-Client-Version"), "1.2.3");
        EXPECT_EQ(request.Header("QRWE-Device-Token"), "device-1");
        // A missing header is read as JSON null, so the absent value is not dereferenced.
        const auto info = Json::parse(request.Header("QRWE-Client-Information").value_or("null"));
        EXPECT_EQ(info.value("Store", ""), "test_store");
        EXPECT_EQ(info.value("Language", ""), "en");
        EXPECT_FALSE(info.contains("Identifier"));
        EXPECT_FALSE(request.Header("QRWE-Silent"));
        // Login itself counts as before: the token and player id arrive in its answer, so its own
        // request cannot carry them.
        const bool afterLogin = request.Endpoint == "start_game";
        EXPECT_EQ(request.Header("QRWE-Game-Access-Token").has_value(), afterLogin);
        EXPECT_EQ(request.Header("QRWE-Player-Id").has_value(), afterLogin);
        if (afterLogin) {
            EXPECT_EQ(request.Header("QRWE-Game-Access-Token"), player.GameAccessToken);
            EXPECT_EQ(request.Header("QRWE-Player-Id"), player.PlayerId);
        }
    }
}

TEST_F(BackendFacadeTest, SilentHeaderOnlyOnRestoreAccountAndLoadProgress) {
    Discover();
    // Here the exception comes from the call itself, so no task has to be driven.
    EXPECT_THROW(Facade().Login().RestoreAccountAsync<Json>(LoginRequestData{}, true),
                 System::InvalidOperationException);
    EXPECT_EQ(Server().RequestCount("login_restore_url"), 0u);
    LoginByDevice();
    Await(Facade().Login().RestoreAccountAsync<Json>(LoginRequestData{LoginType::Email, "a@b"}, true));
    Await(Facade().Login().LoadProgressAsync<Json>(LoginRequestData{LoginType::Email, "a@b"}, false));
    Await(Facade().Login().RestoreAsync(std::string("token"), LoginType::NuvoIdLogin, "a@b", true, std::nullopt));
    const auto restores = Server().RequestsTo("login_restore_url");
    // Two calls share this endpoint, and the attempt made before login is not among them.
    ASSERT_EQ(restores.size(), 2u);
    EXPECT_EQ(restores[0].Header("QRWE-Silent"), "True");
    // The header belongs to the call, not to the endpoint: RestoreAsync posts to the same URL and
    // sends none. Where it is sent, the flag is written out, so false becomes the text False and
    // not a missing header.
    EXPECT_FALSE(restores[1].Header("QRWE-Silent"));
    EXPECT_EQ(Server().RequestsTo("load_progress").at(0).Header("QRWE-Silent"), "False");
    EXPECT_EQ(restores[0].BodyJson()["CurrentRememberMeToken"], Server().CurrentPlayer().RememberMeToken);
}

TEST_F(BackendFacadeTest, LoginOrderFirstByDeviceThenByStoredTokenInANewProcess) {
    Discover();
    ASSERT_TRUE(LoginByDevice().Success);
    const auto token = Server().CurrentPlayer().RememberMeToken;
    EXPECT_EQ(Facade().Login().TokenStorage().GetToken(), token);

    // A second process: a new facade reading the preference file again.
    Engine::Preferences::ReloadFromDisk();
    NewFacade();
    Discover();
    const auto stored = RememberMeTokenPreferencesStorage().GetToken();
    ASSERT_EQ(stored, token);
    const auto response = Await(
        Facade().LoginAsync(LoginRequestData{LoginType::RememberMeToken, stored, std::nullopt, std::nullopt, Json()}));
    EXPECT_TRUE(response.Success);
    const auto login = Server().RequestsTo("login").back().BodyJson();
    // The wire name of the login type differs from the enum name.
    EXPECT_EQ(login["LoginType"], "remember_me_token");
    EXPECT_EQ(login["Identity"], token);
}

TEST_F(BackendFacadeTest, AnExpiredTokenAnsweredWithCode2LeavesTheStateForTheDeviceFallback) {
    Discover();
    // The last argument limits the fault to one request, which lets the device login below succeed
    // on the same endpoint.
    Server().SetFault("login", Fault::Error(BackendErrorCodes::InvalidOrExpireLoginToken), 1);
    const auto failed = Await(
        Facade().LoginAsync(LoginRequestData{LoginType::RememberMeToken, "old", std::nullopt, std::nullopt, Json()}));
    EXPECT_FALSE(failed.Success);
    EXPECT_EQ(failed.Error.Code, 2);
    EXPECT_TRUE(failed.IsFatalError());
    EXPECT_FALSE(Facade().IsSessionInitialized());
    // Code 2 counts as fatal, yet the facade stays usable: no session and no token header are left
    // behind to disturb the next login.
    EXPECT_FALSE(Facade().CommonHeaders().ContainsKey("QRWE-Game-Access-Token"));
    ASSERT_TRUE(LoginByDevice().Success);
    EXPECT_TRUE(Facade().IsSessionInitialized());
}

TEST_F(BackendFacadeTest, ImpersonationWorksOnlyInDevelopmentBuilds) {
    Discover();
    Server().SetImpersonationTokens({"imp"});
    const LoginRequestData impersonate{LoginType::Impersonate, "imp", std::nullopt, std::nullopt, Json()};
    Engine::Application::SetIsDevelopmentBuild(false);
    EXPECT_FALSE(Await(Facade().LoginAsync(impersonate)).Success);
    // Refused on the client: the server would accept this token, as the development build shows,
    // but no request reaches it.
    EXPECT_EQ(Server().RequestCount("login"), 0u);
    Engine::Application::SetIsDevelopmentBuild(true);
    EXPECT_TRUE(Await(Facade().LoginAsync(impersonate)).Success);
}

TEST_F(BackendFacadeTest, TokensStayOutOfTheLogAndAreStoredOwnerOnly) {
    TestSupport::LogCapture capture;
    // Set before the first request, so that discovery and login are logged in the most talkative
    // mode too.
    Facade().Configuration().LogMode = LogMode::Verbose;
    Discover();
    LoginByDevice();
    // Makes the second login fail, since an error path may log the request, including the stored
    // token.
    Server().SetFault("login", Fault::HttpStatus(500));
    Await(Facade().LoginAsync(
        LoginRequestData{LoginType::RememberMeToken, "stored-token", std::nullopt, std::nullopt, Json()}));
    const auto player = Server().CurrentPlayer();
    EXPECT_TRUE(capture.Contains("Login successful! playerId=" + player.PlayerId));
    EXPECT_FALSE(capture.Contains(player.RememberMeToken));
    EXPECT_FALSE(capture.Contains(player.GameAccessToken));
    EXPECT_FALSE(capture.Contains("stored-token"));

    struct stat info {};
    ASSERT_EQ(::stat(Engine::Preferences::FilePath().c_str(), &info), 0);
    // The mask keeps the permission bits and drops the file type. 0600 means read and write for
    // the owner and nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(BackendFacadeTest, AnUnreadableLoginAnswerKeepsItsTokensOutOfTheErrorAndTheLog) {
    TestSupport::LogCapture capture;
    Discover();
    // The answer claims success and holds both tokens, but its profile is a string where an object
    // is expected, so parsing fails with the tokens already in hand.
    Server().SetHandler("login", [](const TestBackend::RecordedRequest&) {
        return TestBackend::Reply::Of(Json{{"Success", true},
                                           {"Data",
                                            {{"GameAccessToken", "leaked-access"},
                                             {"RememberMeToken", "leaked-remember"},
                                             {"Profile", "not a profile"}}}});
    });
    const auto response =
        Await(Facade().LoginAsync(LoginRequestData{LoginType::DeviceId, "device", std::nullopt, std::nullopt, Json()}));
    EXPECT_EQ(response.Error.Code, ClientErrorCodes::JsonParseError);
    ASSERT_TRUE(response.Error.ErrorMessage);
    // Both token values begin with the same prefix, so one search covers the two.
    EXPECT_EQ(response.Error.ErrorMessage->find("leaked-"), std::string::npos) << *response.Error.ErrorMessage;
    // The rest of the answer has to stay in the message, or the cause of the parse error could not
    // be seen.
    EXPECT_NE(response.Error.ErrorMessage->find(R"("Profile":"not a profile")"), std::string::npos);
    EXPECT_TRUE(capture.Contains("[Login] Error: "));
    EXPECT_FALSE(capture.Contains("leaked-"));
}

TEST_F(BackendFacadeTest, SupportPageQueryValuesAreEscaped) {
    Server().SetHandler("support_url", [this](const TestBackend::RecordedRequest&) {
        return TestBackend::Reply::Of(Server().Envelope({{"Url", "https://support.example.invalid/page"}}));
    });
    Discover();
    // The list may already hold entries, so the wait below looks for growth and not for a fixed
    // size.
    const std::size_t opened = Engine::Application::OpenedUrls().size();
    Facade().OpenSupport(NameValuePairs{{"node", "faq"}, {"x", "a&b=c"}, {"empty", ""}});
    // Until the page opens on the answer: no part of the request outlives the facade.
    Drive([&] { return Engine::Application::OpenedUrls().size() > opened; });
    const auto requests = Server().RequestsTo("support_url");
    ASSERT_EQ(requests.size(), 1u);
    // In a&b=c the ampersand becomes %26 and the equals sign %3D, otherwise the value would split
    // into a second parameter. The pair with an empty value is left out.
    EXPECT_EQ(requests[0].Query, "node=faq&x=a%26b%3Dc");
}

TEST_F(BackendFacadeTest, AuthorizedUrlWithoutTargetSendsNothing) {
    Discover();
    EXPECT_FALSE(Await(Facade().GetWebAuthorizedUrl("")));
    EXPECT_EQ(Server().RequestCount("web_authorized_url"), 0u);
}

TEST_F(BackendFacadeTest, EulaUrlTakesTheClientLanguage) {
    Server().SetEndpointUrl("localized_eula", "https://eula.invalid/:language:");
    Discover();
    Facade().ClientInformation().Language = "de";
    // The placeholder is filled in when the URL is requested, so a language changed after
    // discovery takes effect. An empty language falls back to en.
    EXPECT_EQ(Facade().Login().GetEulaUrl(), "https://eula.invalid/de");
    Facade().ClientInformation().Language = "";
    EXPECT_EQ(Facade().Login().GetEulaUrl(), "https://eula.invalid/en");
}

class BackendTlsTest : public BackendTest, public ::testing::WithParamInterface<TestBackend::CertificateKind> {};

TEST_P(BackendTlsTest, TalksHttpsOnlyToTheTrustedCertificate) {
    // The options switch the server to HTTPS with the certificate kind under test.
    Server(TestBackend::Options{true, GetParam()});
    const auto response = Await(Facade().GetEndpointsAsync(Server().DiscoveryUrl()));
    if (GetParam() == TestBackend::CertificateKind::Trusted) {
        EXPECT_TRUE(response.Success);
    } else {
        EXPECT_FALSE(response.Success);
        // A rejected certificate gives the same pair of codes as a failed protocol negotiation in
        // the next suite, so callers see one kind of transport failure.
        EXPECT_EQ(response.Error.Code, 3001);
        EXPECT_EQ(response.Error.StatusCode, 5002);
    }
}

INSTANTIATE_TEST_SUITE_P(Certificates, BackendTlsTest,
                         ::testing::Values(TestBackend::CertificateKind::Trusted,
                                           TestBackend::CertificateKind::SelfSigned,
                                           TestBackend::CertificateKind::OtherHost));

class BackendOldTlsTest : public BackendTest, public ::testing::WithParamInterface<TestBackend::TlsVersion> {};

TEST_P(BackendOldTlsTest, AServerSpeakingOnlyTls10Or11GetsATransportFailureAndNothingSent) {
    // The certificate is of a trusted kind, which leaves the protocol version as the reason for
    // the failure.
    TestBackend::Options options{true, TestBackend::CertificateKind::TrustedRsa};
    options.Tls = GetParam();
    Server(options);
    const auto response = Await(Facade().GetEndpointsAsync(Server().DiscoveryUrl()));
    EXPECT_FALSE(response.Success);
    EXPECT_EQ(response.Error.Code, 3001);
    EXPECT_EQ(response.Error.StatusCode, 5002);
    // Unlike the backend's own error codes 2 and 10 above, a transport failure does not count as
    // fatal.
    EXPECT_FALSE(response.IsFatalError());
    // The handshake fails before any HTTP is exchanged, so the server has no request to record.
    EXPECT_EQ(Server().Requests().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Versions, BackendOldTlsTest,
                         ::testing::Values(TestBackend::TlsVersion::Tls1_0, TestBackend::TlsVersion::Tls1_1));

} // namespace
} // namespace BackendTests
