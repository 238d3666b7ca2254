// The typed sender's own cost per request (serialise, headers, worker hop, parse) against the local
// test backend over loopback, beside a bare libcurl exchange of the same request in the same run.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <memory>
#include <string>

#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Login/Login.h"
#include "System/MainThread.h"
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

} // namespace

BENCHMARK_MAIN();
