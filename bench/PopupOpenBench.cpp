// Each shipped popup opened and closed once in the booted client (against the local test backend):
// its instance taken from the template, the first layout, its open graph run to its end, then its
// close run to its end. Frames run back to back on a simulated clock; one benchmark per popup id,
// against a frame's 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../tests/Content/PopupOpeners.h"
#include "Content/ContentRegistry.h"
#include "Content/Scenes/GameScenes.h"
#include "Engine/Application.h"
#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/Preferences.h"
#include "Engine/Resources.h"
#include "Engine/SceneManager.h"
#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "Quarrowe.Common.EngineTools/RuntimeData.h"
#include "Quarrowe.Common.EngineTools/RuntimeDataAsset.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/CV2Application/AppStateManager.h"
#include "Scripts/Quarrowe/ApplicationContextComponent.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/MainThread.h"
#include "TestBackend/TestBackend.h"

namespace {

using BootState = CV2Application::AppStateManager::BootState;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

constexpr double Frame = 1.0 / 60.0;
// A popup that has not opened or closed after this many frames fails its benchmark.
constexpr int FrameBudget = 600;

struct BootedClient {
    BootedClient() : server(Options()) {
        folder = std::filesystem::temp_directory_path() / "corvale-popup-bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Application::SetPersistentDataPath(folder.string());
        Quarrowe::Common::Backend::HttpClientSendBehaviour::SetAdditionalCaFile(
            TestBackend::TestCertificates::Instance().CaFile());
        std::ofstream(folder / "config.xml") << "<config><apiUrl>" << server.DiscoveryUrl() << "</apiUrl></config>";
        PopupOpeners::OwnTheOpenersFactory(server.InitialData());
        Quarrowe::CorvaleApplication::SetAppStateManagerFactory(
            CV2Application::AppStateManager::Factory([this](BootState entered) { state = entered; }));
        driver = std::make_unique<Engine::FrameDriver>(std::make_unique<Engine::SimulatedClock>());
        Engine::Debug::DefaultLogger().SetFilterLogType(Engine::LogType::Error);
        Content::RegisterAll();
        Content::RegisterShippedData(CORVALE_SOURCE_DATA);
        // The account popup reads the runtime data asset, which the client holds only in its
        // development builds (see the closing note): it is given here, not development.
        Engine::Resources::Create<Quarrowe::Common::EngineTools::RuntimeDataAsset>(
            std::string(Quarrowe::Common::EngineTools::RuntimeData::ResourceName));
        Engine::SceneManager::LoadScene("AppScene");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (state != BootState::GameSceneLoaded && state != BootState::FatalError &&
               std::chrono::steady_clock::now() < deadline) {
            driver->RunFrame(
                System::MainThread::PendingPostCount() == 0 && System::MainThread::PendingCount() > 0 ? 0.5 : 0.0);
        }
        for (int i = 0; i < 10; ++i) driver->RunFrame(Frame);
    }
    ~BootedClient() {
        driver->RequestQuit();
        driver->RunFrame();
        Engine::ResetEngine();
        driver.reset();
        Engine::Preferences::ResetForTests();
        Quarrowe::CorvaleApplication::SetAppStateManagerFactory({});
        std::filesystem::remove_all(folder);
    }
    static TestBackend::Options Options() {
        TestBackend::Options options;
        options.Https = true;
        options.DefinitionsFile = CORVALE_FIXTURE_DEFINITIONS;
        options.InitialDataFolder = CORVALE_INITIAL_DATA;
        return options;
    }
    Quarrowe::CorvaleApplication* Application() const {
        auto hosts = Engine::Object::FindObjectsOfType<Quarrowe::Common::ApplicationContextComponent>();
        return hosts.empty() ? nullptr : hosts.front()->Application();
    }
    // Frames until done() holds or the budget is spent; whether it holds.
    template <class Done>
    bool RunUntil(Done done) {
        for (int i = 0; i < FrameBudget && !done(); ++i) driver->RunFrame(Frame);
        return done();
    }

    TestBackend::Server server;
    std::filesystem::path folder;
    BootState state = BootState::WaitingForInit;
    std::unique_ptr<Engine::FrameDriver> driver;
};

void OpenAndClose(benchmark::State& state, BootedClient& client, const std::string& id) {
    Quarrowe::CorvaleApplication* application = client.Application();
    const auto opener = PopupOpeners::Openers().find(id);
    if (client.state != BootState::GameSceneLoaded || application == nullptr) {
        state.SkipWithError("the boot did not reach the running game");
        return;
    }
    if (opener == PopupOpeners::Openers().end()) {
        state.SkipWithError("no opener for this popup");
        return;
    }
    const PopupOpeners::OpenerContext context{application->GetContext<Game::Presentation::PresentationContext>(),
                                              *application};
    auto& popups = PopupManager::Instance();
    int frames = 0;
    for (auto _ : state) {
        popups.OpenWithParameters(opener->second(context), Quarrowe::Common::Popups::PopupOptions::None);
        const bool opened = client.RunUntil([&] {
            ++frames;
            const auto* popup = popups.Get(id);
            return popup != nullptr && popup->State() == PopupState::Open;
        });
        const auto* popup = popups.Get(id);
        const std::uint64_t instance = popup != nullptr ? popup->InstanceId() : 0;
        popups.Close(id, instance);
        // The update popup opens again as it closes: the instance opened here is what must go.
        const bool closed = client.RunUntil([&] {
            ++frames;
            return popups.Get(id, instance) == nullptr;
        });
        if (PopupOpeners::NavigatesOnClose().count(id) != 0) {
            for (int i = 0; i < PopupOpeners::NavigationFrames; ++i) client.driver->RunFrame(Frame);
        }
        if (!opened || !closed) {
            state.SkipWithError(opened ? "it did not close" : "it did not open");
            popups.CloseAll(true);
            break;
        }
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    int result = 0;
    {
        BootedClient client;
        std::vector<std::string> ids;
        // Only the popups whose opener's parameters exist can be opened; the others are named.
        std::string withoutOpener;
        // Those that close themselves over the default data this benchmark boots.
        std::string overTheirData;
        for (auto* prototype : Engine::Resources::LoadAll<Quarrowe::Common::Popups::Popup<>>(Content::Scenes::PopupsFolder)) {
            if (PopupOpeners::OpenedOnlyOverTheirData().count(prototype->PopupId()) != 0) {
                overTheirData += " " + prototype->PopupId();
            } else if (PopupOpeners::Openers().count(prototype->PopupId()) != 0) {
                ids.push_back(prototype->PopupId());
            } else {
                withoutOpener += " " + prototype->PopupId();
            }
        }
        if (!withoutOpener.empty()) std::printf("PopupOpenBench: not timed, no opener yet:%s\n", withoutOpener.c_str());
        if (!overTheirData.empty())
            std::printf("PopupOpenBench: not timed, opened only over their data:%s\n", overTheirData.c_str());
        // The update popup stays open above what would open after it: it goes last.
        std::stable_partition(ids.begin(), ids.end(), [](const std::string& id) { return id != "update"; });
        for (const std::string& id : ids) {
            benchmark::RegisterBenchmark(("BM_OpenAndClosePopup/" + id).c_str(),
                                         [&client, id](benchmark::State& state) { OpenAndClose(state, client, id); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
        }
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return result;
}
