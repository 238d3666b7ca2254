// The typed sender's own cost per request (serialise, headers, worker hop, parse) against the local
// test backend over loopback, beside a bare libcurl exchange of the same request in the same run.
// And the set-up of a new HTTPS connection by the client's transport, beside bare libcurl
// connections whose trust store is already loaded (the goal: at most 1.5 times theirs) and whose
// store is loaded again for each connection (what the transport did before it shared one store).
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Login/Login.h"
#include "System/MainThread.h"
#include "System/Net/Http/HttpClient.h"
#include "TestBackend/TestBackend.h"

namespace {

using namespace Quarrowe::Common::Backend;

struct Setup {
    Setup() {
        System::MainThread::Bind();
        facade =
            std::make_unique<BackendFacade>("", ClientInformation("bench", "1.0.0", std::nullopt), nullptr, nullptr);
        facade->SetDeviceId("bench-device");
        facade->Configuration().LogMode = LogMode::None;
        Await(facade->GetEndpointsAsync(server.DiscoveryUrl()));
        Await(facade->LoginAsync(
            LoginRequestData{LoginType::DeviceId, "bench-device", std::nullopt, std::nullopt, Json()}));
        url = facade->GetUrl(NuvoEndpoints::Login);
    }
    template <class T>
    static T Await(System::Task<T> task) {
        while (!task.IsCompleted()) System::MainThread::RunPending();
        return task.GetResult();
    }
    TestBackend::Server server;
    std::unique_ptr<BackendFacade> facade;
    std::string url;
};

Setup& Shared() {
    static Setup setup;
    return setup;
}

const LoginRequestData& Body() {
    static const LoginRequestData body{LoginType::DeviceId, "bench-device", std::nullopt, std::nullopt, Json()};
    return body;
}

void TypedSender(benchmark::State& state) {
    auto& setup = Shared();
    for (auto _ : state) {
        auto response = Setup::Await(setup.facade->RequestSender().SendDataAsync<LoginResponse>(setup.url, Body(), 0));
        if (!response.Success) state.SkipWithError("request failed");
        benchmark::DoNotOptimize(response);
    }
}
BENCHMARK(TypedSender)->UseRealTime();

size_t Collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

void BareCurl(benchmark::State& state) {
    auto& setup = Shared();
    Json json;
    to_json(json, Body());
    const std::string body = json.dump();
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : setup.facade->CommonHeaders().Snapshot())
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    headers = curl_slist_append(headers, "Content-Type: application/json");
    std::string answer;
    curl_easy_setopt(curl, CURLOPT_URL, setup.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    for (auto _ : state) {
        answer.clear();
        if (curl_easy_perform(curl) != CURLE_OK) state.SkipWithError("request failed");
        benchmark::DoNotOptimize(answer);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}
BENCHMARK(BareCurl)->UseRealTime();

// ---- New HTTPS connections ---------------------------------------------------------------------

struct HttpsSetup {
    HttpsSetup() {
        System::MainThread::Bind();
        // The bare peers trust the same certificates from one file: the system bundle and the test CA.
        CURL* easy = curl_easy_init();
        char* systemFile = nullptr;
        curl_easy_getinfo(easy, CURLINFO_CAINFO, &systemFile);
        std::ostringstream both;
        if (systemFile != nullptr) both << std::ifstream(systemFile, std::ios::binary).rdbuf();
        curl_easy_cleanup(easy);
        both << std::ifstream(TestBackend::TestCertificates::Instance().CaFile(), std::ios::binary).rdbuf();
        bundle = TestBackend::TestCertificates::Instance().CaFile() + ".with-system.pem";
        std::ofstream(bundle, std::ios::binary) << both.str();
    }
    TestBackend::Server server{TestBackend::Options{true}};
    std::string url = server.BaseUrl() + "/eula";
    std::string bundle;
};

HttpsSetup& Https() {
    static HttpsSetup setup;
    return setup;
}

// One request on a new handler, so on a new connection with a full handshake.
bool GetOnNewConnection(const std::string& url) {
    System::Net::Http::HttpClientHandlerSettings settings;
    settings.AdditionalCaFile = TestBackend::TestCertificates::Instance().CaFile();
    System::Net::Http::HttpClient client(std::make_shared<System::Net::Http::HttpClientHandler>(std::move(settings)));
    System::Net::Http::HttpRequestMessage request;
    request.RequestUri = url;
    return Setup::Await(client.SendAsync(std::move(request))).StatusCode == 200;
}

void NewHttpsConnection(benchmark::State& state) {
    auto& setup = Https();
    // The process's first connection builds the shared store; the cases time the ones after it.
    if (!GetOnNewConnection(setup.url)) state.SkipWithError("request failed");
    for (auto _ : state) {
        if (!GetOnNewConnection(setup.url)) state.SkipWithError("request failed");
    }
}
BENCHMARK(NewHttpsConnection)->Unit(benchmark::kMillisecond)->UseRealTime();

// Bare libcurl, a new connection and a full handshake per request; `cacheSeconds` 0 loads the trust
// store for each connection, otherwise the handle's cached store is reused.
void BareCurlNewHttpsConnection(benchmark::State& state, long cacheSeconds) {
    auto& setup = Https();
    CURL* curl = curl_easy_init();
    std::string answer;
    curl_easy_setopt(curl, CURLOPT_URL, setup.url.c_str());
    curl_easy_setopt(curl, CURLOPT_CAINFO, setup.bundle.c_str());
    curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(curl, CURLOPT_CA_CACHE_TIMEOUT, cacheSeconds);
    curl_easy_setopt(curl, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    // The first request loads the store the cached case keeps.
    if (curl_easy_perform(curl) != CURLE_OK) state.SkipWithError("request failed");
    {
            for (auto _ : state) {
            answer.clear();
            if (curl_easy_perform(curl) != CURLE_OK) state.SkipWithError("request failed");
            benchmark::DoNotOptimize(answer);
        }
    }
    curl_easy_cleanup(curl);
}
BENCHMARK_CAPTURE(BareCurlNewHttpsConnection, storeLoaded, 86400L)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BareCurlNewHttpsConnection, storeLoadedEachTime, 0L)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
