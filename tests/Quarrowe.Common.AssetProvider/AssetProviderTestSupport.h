/*
 * Builds a fresh fake loader and provider for each test and offers helpers that move time, start
 * the provider and count log messages. A test scripts the loader, calls the provider, then runs
 * frames and looks at the results. SetUp leaves the provider uninitialized, so a test can choose
 * the configuration or watch the initialization itself.
 */
#pragma once
// A provider over the scriptable fake loader, on the simulated clock, with the log captured.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/CatalogLoader/FakeCatalogLoader.h"
#include "Engine/Logger.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.AssetProvider/CatalogAssetProvider.h"
#include "Quarrowe.Common.AssetProvider/CatalogFailedHandleRetryerBehaviour.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace AssetProviderTests {

using Engine::Catalog::FakeCatalogLoader;
using Quarrowe::Common::AssetProvider::AssetProviderConfiguration;
using Quarrowe::Common::AssetProvider::CatalogAssetProvider;
using Quarrowe::Common::AssetProvider::IAssetHandle;
using Quarrowe::Common::AssetProvider::RetryFlags;

class ProviderTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        loader = std::make_shared<FakeCatalogLoader>();
        provider = std::make_unique<CatalogAssetProvider>(nullptr, loader);
    }
    // Reachability is static state shared by the whole process, so it is put back here for tests
    // that changed it. The provider goes first, while the engine is still set up.
    void TearDown() override {
        provider.reset();
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        EngineTest::TearDown();
    }
    void Initialize(std::optional<AssetProviderConfiguration> configuration = std::nullopt) {
        provider->Initialize(std::move(configuration));
        RunFrame();
    }
    // Frames of dt until seconds of real time have passed.
    void RunFor(double seconds, double dt = 0.1) {
        // The small tolerance absorbs rounding: from zero, ten steps of 0.1 add up to just under
        // 1.0, and an exact comparison would run an eleventh frame.
        const double until = Engine::Time::RealtimeSinceStartup() + seconds;
        while (Engine::Time::RealtimeSinceStartup() < until - 1e-9) RunFrame(dt);
    }
    std::vector<std::string> Warnings() const { return log.Conditions(Engine::LogType::Warning); }
    std::vector<std::string> Errors() const { return log.Conditions(Engine::LogType::Error); }
    // Counts matching lines, not matches: a line that holds the fragment twice adds one.
    static int Count(const std::vector<std::string>& lines, const std::string& fragment) {
        int n = 0;
        for (const auto& line : lines) n += line.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }

    TestSupport::LogCapture log;
    std::shared_ptr<FakeCatalogLoader> loader;
    std::unique_ptr<CatalogAssetProvider> provider;
};

inline FakeCatalogLoader::Failure RemoteFailure(std::string text) {
    return {FakeCatalogLoader::FailureKind::RemoteDownload, std::move(text)};
}

} // namespace AssetProviderTests
