// The asset provider's hot paths on the scriptable fake loader: starting, completing and releasing
// 10,000 handles beside the same count of std::unordered_map inserts, finds and erases (the
// registry must stay O(1) per handle); the retryer's idle per-frame pass; and the latency from a
// loader completion to the continuation awaiting the handle, in frames.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/CatalogLoader/FakeCatalogLoader.h"
#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Time.h"
#include "Engine/UI/Sprite.h"
#include "Quarrowe.Common.AssetProvider/CatalogAssetProvider.h"
#include "Quarrowe.Common.AssetProvider/CatalogFailedHandleRetryerBehaviour.h"
#include "System/Task.h"

namespace {

using Quarrowe::Common::AssetProvider::CatalogAssetProvider;
using Quarrowe::Common::AssetProvider::IAssetHandle;

constexpr int HandleCount = 10000;

void HandlesStartCompleteRelease(benchmark::State& state) {
    Engine::ResetForTests();
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    auto loader = std::make_shared<Engine::Catalog::FakeCatalogLoader>();
    CatalogAssetProvider provider(nullptr, loader);
    provider.Initialize();
    driver.RunFrame(1.0 / 60.0);
    const auto count = static_cast<int>(state.range(0));
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("Icons/" + std::to_string(i));
    std::vector<std::shared_ptr<IAssetHandle<Engine::Catalog::AnyAsset>>> handles(count);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) handles[i] = provider.LoadAsset<Engine::Catalog::AnyAsset>(keys[i]);
        driver.RunFrame(1.0 / 60.0);
        for (auto& handle : handles) handle->Release();
        benchmark::DoNotOptimize(provider.ActiveHandleCount());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
// 10,000 and four times as many: the time per handle stays flat when every step is O(1).
BENCHMARK(HandlesStartCompleteRelease)->Arg(HandleCount)->Arg(4 * HandleCount)->Unit(benchmark::kMillisecond);

// The peer: the registry's own work alone, on a plain hash map.
void UnorderedMapInsertFindErase(benchmark::State& state) {
    std::vector<std::shared_ptr<int>> values;
    for (int i = 0; i < HandleCount; ++i) values.push_back(std::make_shared<int>(i));
    for (auto _ : state) {
        std::unordered_map<std::int32_t, std::shared_ptr<int>> map;
        for (int i = 0; i < HandleCount; ++i) map[i + 1] = values[i];
        long sum = 0;
        for (int i = 0; i < HandleCount; ++i) sum += *map.find(i + 1)->second;
        for (int i = 0; i < HandleCount; ++i) map.erase(i + 1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * HandleCount);
}
BENCHMARK(UnorderedMapInsertFindErase)->Unit(benchmark::kMillisecond);

// One frame with the retryer idle (nothing waiting, between two check passes) against an empty one.
void RetryerIdleFrame(benchmark::State& state) {
    Engine::ResetForTests();
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    auto loader = std::make_shared<Engine::Catalog::FakeCatalogLoader>();
    CatalogAssetProvider provider(nullptr, loader);
    if (state.range(0) != 0) provider.Initialize();
    driver.RunFrame(1.0 / 60.0);
    for (auto _ : state) driver.RunFrame(1.0 / 600.0);
}
BENCHMARK(RetryerIdleFrame)->Arg(0)->Arg(1)->ArgNames({"retryer"});

// Frames from the catalog step that completes a load to the awaiting continuation (0: the same
// frame), reported as a counter.
void AwaitLatencyInFrames(benchmark::State& state) {
    Engine::ResetForTests();
    Engine::FrameDriver driver(std::make_unique<Engine::SimulatedClock>());
    auto loader = std::make_shared<Engine::Catalog::FakeCatalogLoader>();
    loader->SetCompletionFrames(2);
    CatalogAssetProvider provider(nullptr, loader);
    provider.Initialize();
    driver.RunFrame(1.0 / 60.0);
    double frames = 0;
    long samples = 0;
    for (auto _ : state) {
        auto handle = provider.LoadAsset<Engine::Sprite>("Icons/coin");
        std::int32_t resumed = -1;
        auto waiter = [](std::shared_ptr<IAssetHandle<Engine::Sprite>> h, std::int32_t* at) -> System::Task<> {
            co_await h->GetAwaitable();
            *at = Engine::Time::FrameCount();
        }(handle, &resumed);
        std::int32_t completed = -1;
        while (resumed < 0) {
            driver.RunFrame(1.0 / 60.0);
            if (completed < 0 && handle->IsLoaded()) completed = Engine::Time::FrameCount();
        }
        frames += resumed - completed;
        ++samples;
        handle->Release();
    }
    state.counters["latency_frames"] = samples > 0 ? frames / static_cast<double>(samples) : -1.0;
}
BENCHMARK(AwaitLatencyInFrames);

} // namespace

BENCHMARK_MAIN();
