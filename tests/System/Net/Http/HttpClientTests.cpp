/*
 * Runs HttpClient and its handler through exchanges with servers on loopback, checking the answer
 * or exception the caller gets and, where it matters, the request the server recorded. A test
 * scripts the server by endpoint name, builds a request and passes it to the fixture, which starts
 * the exchange and pumps the main thread until the task has completed. Reading the task's result
 * then gives the response or rethrows the failure. For status lines that must go out exactly as
 * written, a small raw socket server takes the backend's place. Header rules, refused settings and
 * the counting of CA certificates are tested without an exchange.
 */
#include "System/Net/Http/HttpClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "../../RuntimeFixture.h"
#include "TestBackend/ReuseDropServer.h"
#include "TestBackend/TestBackend.h"
#include "TestBackend/TestCertificates.h"
#include "TestSupport/TemporaryFolder.h"

namespace System::Net::Http {
namespace {

using TestBackend::Fault;
using TestBackend::RecordedRequest;
using TestBackend::Reply;

// Compresses in one pass: the buffer is sized for the worst case first, so a single deflate call
// with Z_FINISH can take all the input and write the trailer.
std::string Gzip(const std::string& text) {
    z_stream stream{};
    // 15 is zlib's largest window; adding 16 asks for a gzip header and trailer instead of the
    // zlib ones, matching the "gzip" content encoding the caller declares.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the stream's settings, wrapper included, so it is asked for after
    // deflateInit2.
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
    // The cast only satisfies the type of next_in, which is not const by default; deflate does not
    // write to its input.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // total_out is the number of bytes really written. Without the cut, the unused zeros up to the
    // bound would be sent as part of the body.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Gives each test a server of its own and a client with default handler settings. A test that
// needs other settings replaces _client.
class HttpClientTest : public System::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        _handler = std::make_shared<HttpClientHandler>();
        _client = std::make_unique<HttpClient>(_handler);
        // In seconds. It ends an exchange that gets no answer, so that Finish does not wait on it
        // for good.
        _client->Timeout = 10;
    }
    // Undoes SetUp in reverse, so that the fixture's client and handler are released before the
    // runtime beneath them is taken down.
    void TearDown() override {
        _client.reset();
        _handler.reset();
        RuntimeFixture::TearDown();
    }

    HttpRequestMessage Request(HttpMethod method, const std::string& url) {
        HttpRequestMessage request;
        request.Method = method;
        request.RequestUri = url;
        return request;
    }

    // Waits (bounded by the exchange's own time-out) for the task and gives its outcome.
    Task<HttpResponseMessage> Finish(Task<HttpResponseMessage> task) {
        // The test's thread is the main thread, so it has to keep pumping while it waits. EXPECT
        // is used because ASSERT returns without a value, which a function returning a task cannot
        // do.
        EXPECT_TRUE(Pump([&] { return task.IsCompleted(); }));
        return task;
    }
    // GetResult rethrows a failed exchange, so a test that expects an answer fails with the
    // exchange's own exception.
    HttpResponseMessage Send(HttpRequestMessage request, CancellationToken token = {}) {
        return Finish(_client->SendAsync(std::move(request), token)).GetResult();
    }
    // The failure of the exchange, rethrown for EXPECT_THROW and friends.
    void SendExpectingFailure(HttpRequestMessage request, CancellationToken token = {}) {
        Finish(_client->SendAsync(std::move(request), token)).GetResult();
    }

    // gtest builds a new fixture object for each test, and the exact counts of recorded requests
    // below rely on starting from an unused server.
    TestBackend::Server _server;
    std::shared_ptr<HttpClientHandler> _handler;
    std::unique_ptr<HttpClient> _client;
};

TEST_F(HttpClientTest, GetCarriesTheHeadersAndReadsTheAnswerWithItsHeaders) {
    _server.SetHandler("api", [](const RecordedRequest&) {
        Reply reply = Reply::Of({{"Success", true}});
        reply.Headers = {{"X-Answer", "yes"}};
        return reply;
    });
    // Handlers and records go by the endpoint, the first part of the path: /api/item?x=1 is
    // answered by the handler for "api" and recorded with path /api/item and query x=1.
    auto request = Request(HttpMethod::Get, _server.Url("api") + "/item?x=1");
    request.Headers.Add("QRWE-Request-Id", "abc");
    HttpResponseMessage response = Send(std::move(request));

    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(response.ReasonPhrase, "OK");
    EXPECT_EQ(response.Content, R"({"Success":true})");
    // Asked for in lower case although the server sent X-Answer: header lookup ignores case.
    EXPECT_EQ(response.Headers.TryGet("x-answer"), "yes");
    auto recorded = _server.RequestsTo("api");
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].Method, "GET");
    EXPECT_EQ(recorded[0].Path, "/api/item");
    EXPECT_EQ(recorded[0].Query, "x=1");
    EXPECT_EQ(recorded[0].Header("QRWE-Request-Id"), "abc");
    EXPECT_FALSE(recorded[0].Header("Content-Type"));
    EXPECT_FALSE(recorded[0].Header("Accept"));
    EXPECT_TRUE(recorded[0].Body.empty());
}

TEST_F(HttpClientTest, PostSendsTheBodyAndContentTypeAsGiven) {
    auto request = Request(HttpMethod::Post, _server.Url("start_game"));
    request.Headers.Add("Content-Type", "application/json");
    request.Content = R"({"Token":"t"})";
    Send(std::move(request));
    Send(Request(HttpMethod::Post, _server.Url("start_game")));

    auto recorded = _server.RequestsTo("start_game");
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].Method, "POST");
    EXPECT_EQ(recorded[0].Body, R"({"Token":"t"})");
    EXPECT_EQ(recorded[0].Header("Content-Type"), "application/json");
    // A POST without content: an empty body and no content type.
    EXPECT_EQ(recorded[1].Header("Content-Length"), "0");
    // For a POST, libcurl would by default name a form content type, so its absence shows that the
    // client holds that default back.
    EXPECT_FALSE(recorded[1].Header("Content-Type"));
}

TEST_F(HttpClientTest, AnAwaitOnTheMainThreadContinuesThere) {
    // Empty until the coroutine has passed its await, which tells "did not get there" apart from
    // "continued on another thread".
    std::optional<bool> onMain;
    // A coroutine lambda's captures live in the lambda object, not in the coroutine's frame. It
    // therefore needs a name that stays in scope until the task has completed; calling a temporary
    // would leave the references dangling after the first suspension.
    auto caller = [&]() -> Task<> {
        HttpResponseMessage response = co_await _client->SendAsync(Request(HttpMethod::Get, _server.Url("eula")));
        EXPECT_EQ(response.StatusCode, 200);
        onMain = MainThread::IsCurrent();
    };
    Task<> task = caller();
    ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
    // Rethrows what the coroutine threw; without it a failed exchange would show only as an empty
    // onMain.
    task.GetResult();
    EXPECT_EQ(onMain, true);
}

TEST_F(HttpClientTest, CompressedAnswersAreDecoded) {
    for (auto encoding : {TestBackend::Encoding::Gzip, TestBackend::Encoding::Deflate}) {
        SCOPED_TRACE(encoding == TestBackend::Encoding::Gzip ? "gzip" : "deflate");
        _server.SetEncoding("definitions", encoding);
        // 5000 equal letters shrink to a small fraction of their size, so a body passed on without
        // decoding could not match.
        _server.SetHandler("definitions", [](const RecordedRequest&) { return Reply{200, std::string(5000, 'a')}; });
        HttpResponseMessage response = Send(Request(HttpMethod::Get, _server.Url("definitions")));
        EXPECT_EQ(response.Content, std::string(5000, 'a'));
        // The endpoint is used once per round, so the last record belongs to this round's
        // encoding. The client offers both encodings each time, whichever one the server picks.
        EXPECT_EQ(_server.Requests().back().Header("Accept-Encoding"), "gzip, deflate");
    }
}

TEST_F(HttpClientTest, AGzipRequestBodyArrivesIntact) {
    std::string json = R"([{"Message":"one"},{"Message":"two"}])";
    auto request = Request(HttpMethod::Post, _server.Url("applogs"));
    request.Headers.Add("Content-Type", "application/json");
    request.Headers.Add("Content-Encoding", "gzip");
    // The client gets bytes that are already compressed and sends them as they are; the header
    // alone tells the server how to read them.
    request.Content = Gzip(json);
    Send(std::move(request));

    auto recorded = _server.RequestsTo("applogs");
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].Header("Content-Encoding"), "gzip");
    // Compared with the plain JSON, not the gzip bytes: the backend unpacks a body before
    // recording it, so a match shows that the compressed bytes arrived undamaged.
    EXPECT_EQ(recorded[0].Body, json);
}

TEST_F(HttpClientTest, AnErrorStatusIsAnAnswerNotAFailure) {
    for (int status : {403, 500, 503}) {
        SCOPED_TRACE(status);
        _server.SetFault("login", Fault::HttpStatus(status), 1);
        // Send rethrows failures, so reaching the next line already shows that a 403 or 500 did
        // not turn into an exception.
        HttpResponseMessage response = Send(Request(HttpMethod::Post, _server.Url("login")));
        EXPECT_EQ(response.StatusCode, status);
        EXPECT_FALSE(response.IsSuccessStatusCode());
        EXPECT_FALSE(response.ReasonPhrase.empty());
    }
}

// An exchange asked for on a worker runs on that worker, and its answer and failures reach the
// task as from the main thread: no other worker is woken for it.
TEST_F(HttpClientTest, AnExchangeAskedForOnAWorkerRunsThereWithTheSameOutcome) {
    // Written on the worker and read on the test's thread, hence atomic, as is the flag below.
    std::atomic<std::thread::id> askedOn;
    std::atomic<bool> doneBeforeTheAwait = false;
    auto ask = [&](std::string url) {
        // The url is captured by value because ask returns while the worker may still need it. The
        // rest is captured by reference, which holds because Finish waits for the task before the
        // test's locals go away.
        return Task<>::Run([&, url]() -> Task<HttpResponseMessage> {
            askedOn = std::this_thread::get_id();
            Task<HttpResponseMessage> exchange = _client->SendAsync(Request(HttpMethod::Get, url));
            // Read before the await: true here means that SendAsync did the whole exchange inside
            // the call instead of handing it to another thread.
            doneBeforeTheAwait = exchange.IsCompleted();
            co_return co_await exchange;
        });
    };
    auto answered = Finish(ask(_server.Url("login")));
    ASSERT_TRUE(answered.IsCompletedSuccessfully());
    EXPECT_NE(askedOn.load(), std::this_thread::get_id());
    EXPECT_TRUE(doneBeforeTheAwait) << "the exchange ran in the worker's call";
    // Which status "login" gives to a GET does not matter here, only that an HTTP answer came
    // back.
    EXPECT_GT(answered.Result().StatusCode, 0);

    // Relies on nothing listening on port 1 of the loopback address, so that the connection is
    // refused at once.
    auto refused = Finish(ask("http://127.0.0.1:1/none"));
    EXPECT_TRUE(refused.IsFaulted());
}

// Answers one exchange on loopback with a status line as given, then closes.
class RawAnswerServer {
public:
    // Listens before the thread starts, so a client may connect as soon as the constructor
    // returns; the connection waits in the backlog until it is accepted.
    explicit RawAnswerServer(std::string statusLine) : _statusLine(std::move(statusLine)) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which lets the system choose a free one.
        // getsockname then reads the chosen port back into the same structure.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The steps stop at the first failure. The thread is then not started and _port stays 0,
        // so the test is marked failed and the destructor has nothing to join.
        if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(_listener, 1) != 0 ||
            ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "no loopback listener";
            return;
        }
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { AnswerOne(); });
    }
    // On Linux the shutdown wakes an accept that is still waiting, so the join returns even if no
    // client came. The close follows the join, so that the descriptor's number cannot be given to
    // something else while the thread uses it.
    ~RawAnswerServer() {
        ::shutdown(_listener, SHUT_RDWR);
        if (_thread.joinable()) _thread.join();
        ::close(_listener);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/status"; }

private:
    void AnswerOne() {
        const int client = ::accept(_listener, nullptr, nullptr);
        if (client < 0) return;
        std::string request;
        char buffer[1024];
        // The blank line that ends the headers may be split between two reads, so the search
        // covers all that was received so far and not just the last piece. A body would not be
        // waited for; the requests sent here have none.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            // 0 means the client has closed its side, a negative value an error. Either way no
            // more headers will come, so the loop must end.
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        // A length of 0 completes the answer with its headers, and "close" tells the client not to
        // keep the connection. MSG_NOSIGNAL below keeps a client that has already gone from ending
        // the test process with SIGPIPE.
        const std::string answer = _statusLine + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        (void)::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(client);
    }

    std::string _statusLine;
    int _listener = -1;
    int _port = 0;
    std::thread _thread;
};

TEST_F(HttpClientTest, AStatusLineWithoutAReasonPhraseGetsTheStandardText) {
    // The phrase sent by the server wins, even an unusual one: 429 keeps "Slow Down". With none,
    // or just a trailing space as for 404, the text is chosen by the status code, and 599, which
    // has no standard text, stays empty.
    const struct {
        const char* statusLine;
        int status;
        const char* reason;
    } cases[] = {
        {"HTTP/1.1 503", 503, "Service Unavailable"},
        {"HTTP/1.1 404 ", 404, "Not Found"},
        {"HTTP/1.1 429 Slow Down", 429, "Slow Down"},
        {"HTTP/1.1 599", 599, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statusLine);
        // A new server for each case, since one instance answers a single connection.
        RawAnswerServer server(c.statusLine);
        HttpResponseMessage response = Send(Request(HttpMethod::Get, server.Url()));
        EXPECT_EQ(response.StatusCode, c.status);
        EXPECT_EQ(response.ReasonPhrase, c.reason);
    }
}

TEST_F(HttpClientTest, AnAnswerLaterThanTheTimeOutFailsAsCanceledWithoutAToken) {
    _client->Timeout = 0.2;
    // The delay is far longer than the time-out of 0.2 seconds, so the answer cannot win the race
    // on a slow machine.
    _server.SetFault("login", Fault::Delay(5));
    try {
        SendExpectingFailure(Request(HttpMethod::Post, _server.Url("login")));
        FAIL() << "no time-out";
    } catch (const TaskCanceledException& error) {
        // A time-out and a caller's cancel throw the same type. They differ in the token, which is
        // not cancelled here, and in the inner TimeoutException checked below.
        EXPECT_FALSE(CancellationTokenOf(error).IsCancellationRequested());
        EXPECT_NE(std::string(error.what()).find("HttpClient.Timeout of 0.2 seconds"), std::string::npos)
            << error.what();
        ASSERT_TRUE(error.InnerException());
        EXPECT_STREQ(error.InnerException()->TypeName(), "System.TimeoutException");
    }
}

TEST_F(HttpClientTest, CancellingAbortsAnExchangeThatWaitsForTheServer) {
    // Longer than the client's 10 seconds, so the server's answer cannot end the exchange first.
    // Had the cancel no effect, the time-out would end it, and the token check below would notice.
    _server.SetFault("login", Fault::Delay(30));
    CancellationTokenSource source;
    Task<HttpResponseMessage> task =
        _client->SendAsync(Request(HttpMethod::Post, _server.Url("login")), source.Token());
    // Without this wait the cancel could come before anything was sent, which is the case of the
    // next test.
    ASSERT_TRUE(_server.WaitForRequests("login", 1));
    source.Cancel();
    Finish(task);
    ASSERT_TRUE(task.IsCanceled());
    try {
        task.GetResult();
    } catch (const TaskCanceledException& error) {
        EXPECT_TRUE(CancellationTokenOf(error) == source.Token());
    }
}

TEST_F(HttpClientTest, AnAlreadyCanceledTokenSendsNothing) {
    CancellationTokenSource source;
    source.Cancel();
    EXPECT_THROW(SendExpectingFailure(Request(HttpMethod::Get, _server.Url("eula")), source.Token()),
                 TaskCanceledException);
    // The exception alone could also come from an exchange stopped half-way; the zero count shows
    // that the token is checked before the request goes out.
    EXPECT_EQ(_server.Requests().size(), 0u);
}

TEST_F(HttpClientTest, FailuresBelowHttpCarryLibcurlsText) {
    int closedPort = 0;
    {
        // Started only to learn a port number that was free a moment ago. The inner scope ends the
        // server, so that nothing listens there when the "refused" case connects.
        TestBackend::Server gone;
        closedPort = gone.Port();
    }
    _server.SetFault("login", Fault::Drop());
    // Two cases fail on the network and two for the URL itself, yet all must give the same
    // exception type. The file URL has to fail although libcurl can be built to read local files.
    struct Case {
        const char* name;
        std::string url;
    } cases[] = {
        {"dropped mid-answer", _server.Url("login")},
        {"refused", "http://127.0.0.1:" + std::to_string(closedPort) + "/login"},
        {"empty URL", ""},
        {"not http", "file:///etc/hostname"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            SendExpectingFailure(Request(HttpMethod::Post, c.url));
            ADD_FAILURE() << "no failure";
        } catch (const HttpRequestException& error) {
            // Just the presence of a text is checked, since its wording may differ between libcurl
            // versions.
            EXPECT_FALSE(std::string(error.what()).empty());
        }
    }
}

TEST_F(HttpClientTest, AnAnswerOverTheSizeLimitFails) {
    HttpClientHandlerSettings settings;
    settings.MaxResponseContentBufferSize = 1000;
    // The limit belongs to the handler's settings, so the client from SetUp is replaced. The new
    // one keeps its default time-out, not the 10 seconds set there.
    _client = std::make_unique<HttpClient>(std::make_shared<HttpClientHandler>(std::move(settings)));
    // One byte over the limit of 1000, the smallest body that has to fail.
    _server.SetHandler("definitions", [](const RecordedRequest&) { return Reply{200, std::string(1001, 'x')}; });
    try {
        SendExpectingFailure(Request(HttpMethod::Get, _server.Url("definitions")));
        FAIL() << "no failure";
    } catch (const HttpRequestException& error) {
        EXPECT_NE(std::string(error.what()).find("maximum buffer size: 1000"), std::string::npos) << error.what();
    }
}

TEST_F(HttpClientTest, ConnectionsAreKeptAliveBetweenExchanges) {
    Send(Request(HttpMethod::Get, _server.Url("eula")));
    Send(Request(HttpMethod::Get, _server.Url("eula")));
    auto recorded = _server.RequestsTo("eula");
    ASSERT_EQ(recorded.size(), 2u);
    // The remote port is the client's end of the connection: the same number twice means that the
    // second request went over the first one's connection.
    EXPECT_EQ(recorded[0].RemotePort, recorded[1].RemotePort);
}

// A reused connection that the server closes on receiving the request: without a word of answer,
// libcurl would send the request again on a new connection.
TEST_F(HttpClientTest, AnExchangeWhoseReusedConnectionDiesFailsAndIsNotSentAgain) {
    TestBackend::ReuseDropServer server;
    // Opens the connection that the next request will reuse, and shows that the server answers
    // normally at first.
    EXPECT_EQ(Send(Request(HttpMethod::Get, server.Url("first"))).StatusCode, 200);
    auto dropped = Request(HttpMethod::Post, server.Url("second"));
    dropped.Content = R"({"n":2})";
    EXPECT_THROW(SendExpectingFailure(std::move(dropped)), HttpRequestException);
    EXPECT_EQ(Send(Request(HttpMethod::Get, server.Url("third"))).StatusCode, 200);

    const auto requests = server.Requests();
    std::vector<std::string> paths;
    for (const auto& request : requests) paths.push_back(request.Path);
    // "/second" appears once: the server did receive it, and the client did not repeat it. A POST
    // sent twice could take effect twice.
    EXPECT_EQ(paths, (std::vector<std::string>{"/first", "/second", "/third"}));
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].RemotePort, requests[1].RemotePort);
    // The dead connection was dropped and a new one opened, so one failed exchange does not spoil
    // the client for the next.
    EXPECT_NE(requests[1].RemotePort, requests[2].RemotePort);
}

TEST(HttpClientHandlerTest, ABufferLimitThatIsNotPositiveIsRefusedAtConstruction) {
    // Zero is refused like -1; it does not stand for "no limit".
    for (std::int64_t limit : {std::int64_t{0}, std::int64_t{-1}}) {
        HttpClientHandlerSettings settings;
        settings.MaxResponseContentBufferSize = limit;
        EXPECT_THROW(HttpClientHandler{std::move(settings)}, ArgumentOutOfRangeException);
    }
}

TEST(HttpHeadersTest, LookupsIgnoreCaseAndBadHeadersAreRefused) {
    HttpHeaders headers;
    headers.Add("QRWE-Silent", "True");
    // Set replaces the value of a name that differs only in case. Had it added a second entry, the
    // count below would be 2.
    headers.Set("qrwe-silent", "False");
    EXPECT_EQ(headers.All().size(), 1u);
    EXPECT_EQ(headers.TryGet("QRWE-SILENT"), "False");
    // A line break in a value would end the header and let the rest pass as a header of its own,
    // here "Injected: yes".
    EXPECT_THROW(headers.Add("X-Bad", "a\r\nInjected: yes"), FormatException);
    EXPECT_THROW(headers.Add("Bad Name", "v"), FormatException);
    EXPECT_THROW(headers.Add("", "v"), FormatException);
    EXPECT_TRUE(headers.Remove("QRWE-Silent"));
    EXPECT_FALSE(headers.Contains("QRWE-Silent"));
}

TEST(HttpClientTimeoutTest, ANonPositiveTimeOutIsRefused) {
    HttpClient client;
    // NaN needs its own case because comparisons such as "timeout <= 0" are false for it, so a
    // check written that way would let it through.
    for (double timeout : {0.0, -1.0, std::nan("")}) {
        client.Timeout = timeout;
        // Setting the field checks nothing; SendAsync does, and it throws from the call itself, so
        // no task has to be waited for.
        EXPECT_THROW(client.SendAsync(HttpRequestMessage{}), ArgumentOutOfRangeException);
    }
}

} // namespace
} // namespace System::Net::Http

namespace System::Net::Http {
namespace {

// A CA file counts the certificates the trust store would take from it; one that holds none would
// fail every handshake.
TEST(CaCertificatesTest, AFileCountsTheCertificatesTheTrustStoreTakesFromIt) {
    TestSupport::TemporaryFolder folder;
    // The stream is a temporary that is flushed and closed at the end of its statement, so the
    // file is complete before its path is handed back. Binary mode keeps the line ends as written.
    const auto write = [&folder](const char* name, const std::string& text) {
        const auto path = folder.Path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    };
    const std::string ca = TestBackend::TestCertificates::Instance().CaPem();
    struct Case {
        const char* Name;
        std::string Path;
        int Count;
    };
    // Distinct certificates are counted, not PEM blocks, so the same one twice gives 1. A block
    // that does not decode, a missing file and an empty path give 0 rather than an exception.
    const Case cases[] = {
        {"the test CA", TestBackend::TestCertificates::Instance().CaFile(), 1},
        {"the same certificate twice", write("twice.pem", ca + ca), 1},
        {"an empty file", write("empty.pem", ""), 0},
        {"text", write("notes.pem", "not a certificate\n"), 0},
        {"a broken certificate", write("broken.pem", "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n"), 0},
        {"no file", (folder.Path() / "missing.pem").string(), 0},
        {"no name", std::string(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(CountCaCertificates(c.Path), c.Count);
    }
}

} // namespace
} // namespace System::Net::Http
