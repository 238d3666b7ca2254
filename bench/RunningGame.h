#pragma once
// The running game for the benchmarks that measure its frames: a persistent data folder of the
// run's own, the local test backend over loopback with TLS, and the boot from the boot scene to
// the game scenes with the test definitions and an empty player, telemetry going to the backend.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

#include "Content/ContentRegistry.h"
#include "Content/Scenes/TrainyardStationObject.h"
#include "Engine/Application.h"
#include "Engine/FrameDriver.h"
#include "Engine/Object.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Quarrowe.Common.EventTracking/DwhService.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/LocomotiveDepotTrainManager.h"
#include "System/DateTime.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/TestBackend.h"
#include "TestBackend/TrainyardPlay.h"

namespace Bench {

inline constexpr double Frame = 1.0 / 60.0;
// The server clock of the started game: it stands still.
inline const System::DateTime GameServerTime(2024, 5, 1, 12, 0, 0, System::DateTimeKind::Utc);

class DataFolder {
public:
    explicit DataFolder(const std::string& name)
        : _path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_path);
        Engine::Application::SetPersistentDataPath(_path.string());
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    std::filesystem::path _path;
};

inline TestBackend::Server& Backend() {
    static TestBackend::Server* server = [] {
        TestBackend::Options options;
        options.Https = true;
        auto* made = new TestBackend::Server(options);
        Quarrowe::Common::Backend::HttpClientSendBehaviour::SetAdditionalCaFile(
            TestBackend::TestCertificates::Instance().CaFile());
        return made;
    }();
    return *server;
}

// Frames until the telemetry queue is empty and no send is out, for at most a few seconds.
inline void WaitForTelemetry(Engine::FrameDriver& driver, const Quarrowe::Common::EventTracking::DwhService& service) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((service.IsSendInProgress() || service.QueuedCount() > 0) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        driver.RunFrame(Frame);
    }
}

// The server clock the started game reads: GameServerTime unless a benchmark moves it.
inline System::DateTime& ServerClock() {
    static System::DateTime time = GameServerTime;
    return time;
}

// The game scenes up on the test definitions and the player data playerData makes from them (the
// initial-data answer's "Data" array), without the shipped data; the presentation context, or null
// when the application did not start.
template <class PlayerData>
inline Game::Presentation::PresentationContext* StartGameWithPlayer(Engine::FrameDriver& driver, PlayerData playerData) {
    Content::RegisterAll();
    Engine::SceneManager::LoadScene("AppScene");
    for (int i = 0; i < 2; ++i) driver.RunFrame(Frame);
    Engine::SceneManager::LoadSceneAsync("GameScene", Engine::LoadSceneMode::Additive);
    Engine::SceneManager::LoadSceneAsync(Content::UIScenePath, Engine::LoadSceneMode::Additive);
    Engine::SceneManager::LoadSceneAsync(Content::WorldScenePath, Engine::LoadSceneMode::Additive);
    for (int i = 0; i < 3; ++i) driver.RunFrame(Frame);
    auto* presentation = Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Context();
    if (presentation == nullptr) return nullptr;
    auto* model = presentation->GameModel();
    ServerClock() = GameServerTime;
    model->SetServerTimeSource([] { return ServerClock(); });
    model->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
    Game::Model::InitialData data(Game::Model::GameModels());
    Quarrowe::Common::Backend::Json answer = {{"Success", true}, {"Data", playerData(*model)}};
    data.ParseData(answer.get<Quarrowe::Common::Backend::InitialDataResponse>());
    model->LoadData(data);
    model->EventAggregator()->TriggerAsync(Game::Model::GameModelContext::OnInitialized{model});
    return presentation;
}

// The game scenes up on the test definitions and an empty player, without the shipped data; the
// presentation context, or null when the application did not start.
inline Game::Presentation::PresentationContext* StartGameWithEmptyPlayer(Engine::FrameDriver& driver) {
    return StartGameWithPlayer(driver, [](Game::Model::GameModelContext&) {
        return Quarrowe::Common::Backend::Json::array();
    });
}

// GameServerTime on the test backend's clock.
inline TestBackend::TrainyardPlay::Clock::time_point GameStart() {
    using namespace std::chrono;
    return sys_days{year{2024} / 5 / 1} + hours{12};
}

// The test backend's player, started at GameStart: the blocks of the initial-data folder with its
// trainyard play (trains arriving, one in the depot, the passenger station and the fuel station).
inline std::vector<nlohmann::ordered_json> TestPlayerBlocks(const std::string& initialDataFolder) {
    return TestBackend::TrainyardPlay::WithTrains(TestBackend::InitialDataEndpoints::BlocksFromFolder(initialDataFolder),
                                                  GameStart());
}

// The game scenes up on the test definitions, the shipped data (which holds the trainyard's
// description) and the player data playerData makes, with the trainyard station and the
// locomotive depot made again on the shipped trainyard once the data is in: the scenes came up
// before it, and the boot makes them data first. The presentation context, or null with the reason
// in error.
template <class PlayerData>
inline Game::Presentation::PresentationContext* StartGameOnShippedTrainyard(Engine::FrameDriver& driver,
                                                                           PlayerData playerData, std::string& error) {
    Content::RegisterShippedData(CORVALE_SOURCE_DATA);
    auto* presentation = StartGameWithPlayer(driver, std::move(playerData));
    if (presentation == nullptr) {
        error = "the application did not start";
        return nullptr;
    }
    for (int frame = 0; frame < 3; ++frame) driver.RunFrame(Frame);
    // The station is made again under the trainyard's world, where the scene had it.
    Engine::Transform* trainyard = nullptr;
    for (auto* station : Engine::Object::FindObjectsOfType<Game::Presentation::TrainAI::TrainyardStation>(true)) {
        trainyard = station->Transform()->Parent();
        Engine::Object::Destroy(station->SceneObject());
    }
    for (auto* depot : Engine::Object::FindObjectsOfType<Game::Presentation::Trainyard::LocomotiveDepotTrainManager>(true))
        Engine::Object::Destroy(depot->SceneObject());
    driver.RunFrame(Frame);
    if (trainyard == nullptr) {
        error = "the scenes made no trainyard station";
        return nullptr;
    }
    const Engine::Scene active = Engine::SceneManager::GetActiveScene();
    Engine::SceneManager::SetActiveScene(trainyard->SceneObject()->Scene());
    Content::Scenes::AddTrainyardStation(*trainyard);
    Engine::SceneManager::SetActiveScene(active);
    return presentation;
}

// The same with the shipped data (the music and sounds the game scene plays load) and telemetry
// going to the backend; the telemetry service, or null with the reason in error.
inline Quarrowe::Common::EventTracking::DwhService* BootRunningGame(Engine::FrameDriver& driver, std::string& error) {
    Content::RegisterShippedData(CORVALE_SOURCE_DATA);
    if (StartGameWithEmptyPlayer(driver) == nullptr) {
        error = "the application did not start";
        return nullptr;
    }
    // Start-up done: the client knows its telemetry URL.
    auto* main = Quarrowe::Common::NuvoEngineBehavior<CV2Application::Networking::MainContext>::Context();
    if (main == nullptr || main->DwhService() == nullptr) {
        error = "no telemetry service";
        return nullptr;
    }
    main->DwhService()->SetEndpointUrl(Backend().Url("dwh_events"));
    return main->DwhService();
}

} // namespace Bench
