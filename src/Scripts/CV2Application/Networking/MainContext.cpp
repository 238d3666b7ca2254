/*
 * Builds one session's backend, tracking, login and notification objects and carries the session
 * from endpoints through login to loaded models. Init must run first; GetEndpoints, Login and
 * Finish then follow in that order, as Finish reads the endpoint addresses and the login data kept
 * in _sessionInfo. Finish loads definitions and starts the game side by side, then loads the
 * initial data and wires up the command processor. Objects here hand raw pointers to one another,
 * so Dispose detaches and destroys them in a fixed order. The shared _alive flag tells late
 * continuations and callbacks that the session is over.
 */
#include "Scripts/CV2Application/Networking/MainContext.h"

#include "Scripts/Game/Presentation/UI/Popups/NuvoId/NuvoIdPopupBehaviour.h"

#include <array>
#include <sstream>

#include "Engine/Application.h"
#include "Engine/Logger.h"
#include "Engine/Preferences.h"
#include "Engine/Screen.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Backend/Commands/CommandsExecutor.h"
#include "Quarrowe.Common.Backend/Http/CommonRequestHeaders.h"
#include "Quarrowe.Common.EventTracking/DwhService.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Logger/Writer.h"
#include "Quarrowe.Common.Utils/FileUtils.h"
#include "Quarrowe.Common.UxLibrary/Format/UXLibFormatSettings.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/CV2Application/ErrorResponseDataHandler.h"
#include "Scripts/CV2Application/Networking/CommandProcessorWithCommandHistory.h"
#include "Scripts/CV2Application/Networking/ConsentStep.h"
#include "Scripts/CV2Application/Networking/KibanaLogHandler.h"
#include "Scripts/CV2Application/Networking/LoginContext.h"
#include "Scripts/CV2Application/Networking/StartGameException.h"
#include "Scripts/CV2Application/Services/Cv3DwhEventTracking.h"
#include "Scripts/CV2Application/Services/InAppPurchasesService.h"
#include "Scripts/Game/Firebase/FirebaseAnalyticsManager.h"
#include "Scripts/Game/Firebase/NuvoFirebase.h"
#include "Scripts/Game/Notifications/NotificationsService.h"
#include "Scripts/Game/Presentation/Popups/ConnectionLostWarningBehaviour.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Services/ServiceProvider.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Game/Model/BonusCoins/TransactionPayload.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Exception.h"
#include "System/IO/File.h"
#include "System/String.h"

namespace CV2Application::Networking {

using namespace Quarrowe::Common::Backend;
using Quarrowe::Common::Utils::FileUtils;
using Services::Events::LoadStep;

namespace {

constexpr const char* ImpersonateEditorKey = "impersonate_editor";
// Commands the remote log's history keeps.
constexpr std::int32_t NetworkCommandMemory = 50;

// Only a System::Exception carries a stack trace; for other exceptions the text is the message
// alone.
std::string DescribeFailure(const std::exception& ex) {
    std::string text = ex.what();
    if (const auto* managed = dynamic_cast<const System::Exception*>(&ex)) text += "\n" + managed->StackTrace();
    return text;
}

} // namespace

// The prefixes a link must begin with to reach the login context. The two custom schemes name no
// host, so IsUnder matches them by scheme alone.
const std::vector<std::string>& MainContext::ValidUrls() {
    static const std::vector<std::string> urls = {
        "https://corvale.quarrowe.com", "com.quarrowe.corvale://",   "corvale://",
        "https://corvale.app.link",     "https://corvale.page.link",
    };
    return urls;
}

MainContext::MainContext() = default;
// Repeats what Dispose does, so the flag also falls when the context is destroyed without a
// Dispose.
MainContext::~MainContext() { *_alive = false; }

Game::Model::Payment::IInAppPurchaseConsumer* MainContext::PaymentConsumer() const noexcept {
    return _inAppPurchasesService.get();
}

void MainContext::Init() {
    // Added after the game model context, so it is there already.
    Quarrowe::CorvaleApplication* application = CommonApplication();
    if (application == nullptr) throw System::NullReferenceException();
    const AppConfig& config = application->AppConfig();
    // This one flag sets the engine's stack traces and log filter here, and further down the level
    // of the remote log handler: Debug in development, Warning otherwise.
    const bool dev = config.IsDevelopment();
    // Process-wide, as the engine's logger is: it stays so across restarts.
    Engine::Logger& engineLogger = Engine::Debug::DefaultLogger();
    const Engine::StackTraceLogType stackType =
        dev ? Engine::StackTraceLogType::ScriptOnly : Engine::StackTraceLogType::None;
    engineLogger.SetStackTraceLogType(Engine::LogType::Warning, stackType);
    engineLogger.SetStackTraceLogType(Engine::LogType::Log, stackType);
    engineLogger.SetFilterLogType(dev ? Engine::LogType::Log : Engine::LogType::Error);
    // The screen never sleeps while the client runs.
    Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
    // Borrowed, not owned; Dispose sets it back to null.
    _gameModelContext = &application->GetContext<Game::Model::GameModelContext>();

    // The backend gets this handler, with the commands executor as its successor.
    // LoadAndWriteDefinitions also calls it directly for a failed version request.
    _responseDataHandler = std::make_shared<ErrorResponseDataHandler>(*application, AliveToken());
    _responseDataHandler->SetSuccessor(_gameModelContext->CommandsExecutor());

    // Reward lists and colours are read and written by their own converters (RewardConverter,
    // ColorConverter), bound to their types at compile time: there is no list to install.
    Quarrowe::Common::EventAggregator* bus = EventAggregator();
    // The callback is stored in the backend, which login coroutines share and may keep past this
    // context. The weak pointer covers a destroyed context, the flag one that is disposed but
    // still there.
    std::weak_ptr<bool> alive = _alive;
    _backend = std::make_shared<BackendFacade>(
        config.LogUrl(), CreateClientInformation(), _responseDataHandler, [bus, alive](System::DateTime time) {
            const auto living = alive.lock();
            if (!living || !*living || bus == nullptr) return;
            bus->Trigger(Game::Presentation::Popups::ConnectionLostWarningBehaviour::ConnectionLostWarningEvent{time});
        });
    // The executor reads the server commands of every answer through this converter.
    _backend->RequestSender().SetCommandDataConverter(_gameModelContext->CommandsExecutor()->Converter());
    _backend->SetDeviceId(config.DeviceId());
    _backend->Configuration().LogMode = LogMode::None;
    _gameModelContext->SetServerTimeSource([this] { return ServerTime(); });
    // Empty for now: FinishSteps calls CreateServices once the definitions are loaded and the game
    // has started.
    _services = std::make_unique<Game::Services::ServiceProvider>();
    _gameModelContext->SetServices(_services.get());

    // Made before the endpoints are known; FinishSteps sets its address from the DwhEvents
    // endpoint.
    _dwhService = std::make_shared<Quarrowe::Common::EventTracking::DwhService>(
        std::nullopt, std::make_shared<CommonHeadersHandler>(_backend->SharedCommonHeaders()));
    // Registers the game's own record classes.
    _eventTracking = std::make_unique<Services::Cv3DwhEventTracking>(_dwhService);

    // The session goes on without analytics when they cannot be made.
    try {
        // If the second object fails, _firebase stays set while _firebaseAnalytics is null, so
        // later code tests each pointer on its own.
        _firebase = std::make_unique<Plugins::Quarrowe::Firebase::NuvoFirebase>(*_backend, _eventTracking.get());
        _firebaseAnalytics =
            std::make_unique<Game::Firebase::Implementation::FirebaseAnalyticsManager>(*_firebase, EventAggregator());
    } catch (const std::exception&) {}

    _loginContext = std::make_unique<LoginContext>(_backend);
    // Set before any login can start, since Login reads the flag when it begins.
    if (config.ForceDeviceIdLogin()) _loginContext->ForceDeviceId();

    const auto level = dev ? Quarrowe::Common::Logger::LogLevel::Debug : Quarrowe::Common::Logger::LogLevel::Warning;
    _kibanaLogHandler = Quarrowe::Common::Logger::Writer::Create<Networking::KibanaLogHandler>(
        level, *_backend, *_gameModelContext, [application] { application->Restart(); });

    _notificationsService = std::make_unique<Game::Notifications::NotificationsService>(
        _gameModelContext, _eventTracking.get(), _backend.get());
    // Titles and texts come from the presentation's localization once it exists.
    _notificationsService->SetTranslator([application](const std::string& key) {
        try {
            // Looked up on every call, because the presentation may come later than this Init.
            // Until it has a localization, the key itself is returned as the text.
            auto& presentation = application->GetContext<Game::Presentation::PresentationContext>();
            if (presentation.HasLocalization()) return presentation.Localization().Translate(key);
        } catch (const System::KeyNotFoundException&) {
        }
        return key;
    });
    _inAppPurchasesService = std::make_unique<Services::InAppPurchasesService>(*this, *_gameModelContext);
    Quarrowe::Common::UxLibrary::UXLibFormatSettings::SetProjectFormat(
        {"n", ::Utils::NumberExtensions::CV3NumberFormatInfo()});

    // Stays after the creation of _loginContext, which ProcessApplicationUrl uses without a null
    // test, and so before Login, where an impersonation token has to be known.
    ProcessApplicationUrl(GetApplicationUrl());
    Log::Debug("Initialised", LogTag);
}

ClientInformation MainContext::CreateClientInformation() const {
    const Quarrowe::CorvaleApplication* application = CommonApplication();
    // Without an application the version is empty instead of the call failing.
    const std::string version = application != nullptr ? application->AppConfig().ClientVersion() : std::string();
    // The only store this client is published in.
    return ClientInformation(std::string("google_play"), version,
                             Engine::Application::IsEditor() ? std::optional<std::string>("editor") : std::nullopt);
}

// The backend's clock in full precision; it throws until Init has made the backend.
System::DateTime MainContext::ServerTimeMilliseconds() const {
    if (!_backend) throw System::NullReferenceException();
    return _backend->GetTime();
}

System::DateTime MainContext::ServerTime() const {
    const System::DateTime time = ServerTimeMilliseconds();
    // Cuts the fraction of a second by subtracting the remainder: 12:00:05.750 becomes
    // 12:00:05.000. It rounds down, so the result does not run ahead of the backend's clock, and
    // Kind is kept.
    return System::DateTime(time.Ticks() - time.Ticks() % System::TimeSpan::TicksPerSecond, time.Kind());
}

void MainContext::TickUpdate() {
    // Ticks count even before there is a backend; Dispose logs the total.
    if (++_tickCount == 1) Log::Debug("First tick", LogTag);
    if (_backend) _backend->Update(Engine::Time::DeltaTime());
}

System::Task<ResponseData> MainContext::GetEndpoints() {
    // The session may go (a restart) while a request is on its way: nothing of it is touched then.
    const std::shared_ptr<bool> alive = _alive;
    ReportLoadStep(LoadStep::GetEndpointsStarted);
    const std::string apiUrl = CommonApplication()->AppConfig().ApiUrl();
    ResponseData response = co_await _backend->GetEndpointsAsync(apiUrl);
    // The answer still goes to the caller, but the finished step is not reported, since that would
    // read a member.
    if (!*alive) co_return response;
    ReportLoadStep(LoadStep::GetEndpointsFinished);
    co_return response;
}

System::Task<LoginResponse> MainContext::Login() {
    const std::shared_ptr<bool> alive = _alive;
    ReportLoadStep(LoadStep::LoginStarted);
    LoginResponse response = co_await _loginContext->Login();
    if (!*alive) co_return response;
    // A failed login also clears the data of an earlier one, so later steps cannot work with a
    // stale player.
    _sessionInfo.LoginData = response.Success ? response.Data : std::nullopt;
    // The source is assigned through a returned reference and can be called after this session.
    // The lambda shares the flag and tests it before it touches this, and it reads the login data
    // at the time of the call.
    Game::Presentation::UI::Popups::NuvoIdPopupBehaviour::ConsentRequiredSource() = [alive, this] {
        return *alive && Networking::ConsentStep::RequiredBy(_sessionInfo.LoginData);
    };
    ReportLoadStep(LoadStep::LoginFinished);
    co_return response;
}

// Turns failures into false, so the caller gets no exception derived from std::exception. Handlers
// are tried in order, so the narrower one stands first: a StartGameException ends the start
// without the error line that other failures write.
System::Task<bool> MainContext::Finish() {
    try {
        co_await FinishSteps();
    } catch (const StartGameException&) {
        co_return false;
    } catch (const std::exception& ex) {
        Log::Error("Error occurred at MainContext.Login: " + DescribeFailure(ex), LogTag);
        co_return false;
    }
    co_return true;
}

System::Task<> MainContext::FinishSteps() {
    _dwhService->SetEndpointUrl(_backend->GetUrl(NuvoEndpoints::DwhEvents));
    try {
        if (_firebase) {
            const auto& login = _sessionInfo.LoginData;
            // Thrown inside the try on purpose of control flow: a login without a profile becomes
            // the log line below, and the start goes on without Firebase.
            if (!login || !login->Profile) throw System::NullReferenceException();
            _firebase->Init(login->Profile->PlayerId.value_or(""), login->GameAccessToken.value_or(""));
        }
    } catch (const std::exception& ex) {
        Log::Error(System::String::Format("Firebase initialization failed! ex={0}", ex.what()), LogTag);
    }

    // Both run at once; when both fail, the definitions step's failure is the one reported.
    System::Task<> definitions = LoadAndWriteDefinitions();
    System::Task<ResponseData> startGame = StartGame();
    std::exception_ptr failure;
    // The failure is held back rather than thrown at once, so that startGame is awaited to its end
    // as well before this method leaves.
    try {
        co_await definitions;
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        co_await startGame;
    } catch (...) {
        // Kept only when the definitions step succeeded, which gives that step's failure
        // precedence.
        if (!failure) failure = std::current_exception();
    }
    if (failure) std::rethrow_exception(failure);

    const std::array<const Game::Services::ServiceRegistry*, 1> services{&Game::Services::GameServices()};
    _services->CreateServices(services, _backend);
    Game::Model::BonusCoins::TransactionPayloadConverter::RegisterContent(Game::Model::BonusCoins::TransactionPayloads());
    auto initialData = std::make_shared<Game::Model::InitialData>(Game::Model::GameModels());
    // The call gets a copy of the shared pointer, so the filled data is still here for LoadData
    // below.
    co_await LoadInitialData(initialData);
    _backend->InitSenders();
    // Comes before InitializeCommands, so the network processor is already in place when the
    // commands are initialised.
    InjectNetworkProcessor();
    // The models have to be loaded before the PlayerModel is requested on the next step; a false
    // result ends the start and is logged by Finish.
    if (!_gameModelContext->LoadData(*initialData)) throw System::Exception("Model initialization failed!");
    // The company's name and logo changes ask the backend through the session's facade.
    _gameModelContext->Require<Game::Model::Player::PlayerModel>().SetBackendFacade(_backend.get());
    _gameModelContext->CommandProcessor().InitializeCommands();
    InitCMP();
}

// Reuses the file on disk when its SHA-1 equals the checksum the backend names, and downloads it
// otherwise. Either way LoadDefinitions reads from the same path, and a failure before that leaves
// this step as an exception.
System::Task<> MainContext::LoadAndWriteDefinitions() {
    ReportLoadStep(LoadStep::LoadDefinitionsStarted);
    const std::string path = FileUtils::GetPersistentPath(DefinitionsFileName);
    DefinitionsResponse response = co_await _backend->LoadDefinitionsVersionAsync();
    if (!response.Success) {
        // The handler gets the failed answer itself; the exception after it only carries a general
        // message to Finish.
        _responseDataHandler->HandleResponseData(response);
        throw System::Exception("Can't get definitions version!");
    }
    _sessionInfo.DefinitionsData = response.Data;
    const DefinitionsResponseData data = response.Data.value_or(DefinitionsResponseData{});
    const std::string checksum = data.Checksum.value_or("");
    const std::optional<std::string> local = FileUtils::SHA1Checksum(path);
    // A file without a checksum of its own counts as different. If the answer names no checksum,
    // the comparison is with an empty text, so a download follows and WriteVerified refuses it.
    if (!local || *local != checksum) {
        const std::string url = data.Url.value_or("");
        Log::Debug("Checksum is different! Downloading definitions from server. url=" + url, LogTag);
        RequestResult result = co_await _backend->DownloadDefinitionsAsync(url);
        // The bytes are checked and written only after a successful download; a download without
        // bytes is checked as empty content.
        if (!result.Success || !WriteVerified(path, result.Bytes.value_or(std::vector<std::uint8_t>{}), checksum)) {
            throw System::Exception("Can't download definitions!");
        }
    }
    _gameModelContext->LoadDefinitions(data.Version.value_or(""), path);
    ReportLoadStep(LoadStep::LoadDefinitionsFinished);
}

// Hashes the bytes in memory first and writes only on a match, so a damaged download does not
// replace the existing file. False covers both a mismatch and a failed write.
bool MainContext::WriteVerified(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                const std::string& checksum) {
    std::string received;
    try {
        std::istringstream content(std::string(bytes.begin(), bytes.end()));
        received = FileUtils::SHA1Checksum(content);
    } catch (const std::exception&) {
        received.clear();
    }
    // The test for an empty checksum is needed because a failed hash leaves received empty too,
    // and the two would otherwise match.
    if (checksum.empty() || received != checksum) {
        // An error, so that a release build reports it too.
        Log::Error("The downloaded definitions do not match the checksum " + checksum + "; the file is kept as it was.",
                   LogTag);
        return false;
    }
    // Through a temporary file of its own, renamed over path: another client downloading into the
    // same folder at once neither truncates this download nor sees a part of it.
    try {
        System::IO::File::WriteAllBytes(path, bytes);
    } catch (const std::exception& e) {
        Log::Error(std::string("Could not write the downloaded definitions: ") + e.what(), LogTag);
        return false;
    }
    return true;
}

System::Task<ResponseData> MainContext::StartGame() {
    ReportLoadStep(LoadStep::StartGameStarted);
    ResponseData response = co_await _backend->StartGameAsync();
    // This exception type makes Finish return false without an error line of its own.
    if (!response.Success) throw StartGameException("Game could not start!");
    ReportLoadStep(LoadStep::StartGameFinished);
    co_return response;
}

System::Task<> MainContext::LoadInitialData(std::shared_ptr<Game::Model::InitialData> initialData) {
    ReportLoadStep(LoadStep::LoadInitialDataStarted);
    // An answer that failed (a block that cannot be read fails its whole answer) has gone to the
    // response handlers, which show its popup; building the models without it would replace the
    // player's data by defaults, so the start fails as a refused start of the game does.
    // Awaited into a local first: g++ 12 leaves the frame unresumable when the await is the
    // condition of an if whose branch throws.
    const bool loaded = co_await _backend->LoadInitialData(std::move(initialData));
    if (!loaded) throw StartGameException("Initial data could not be loaded!");
    ReportLoadStep(LoadStep::LoadInitialDataFinished);
}

void MainContext::ReportLoadStep(Services::Events::LoadStep step) {
    // Without event tracking, as after Dispose, the step is dropped.
    if (_eventTracking) _eventTracking->SendLoadTimeEvent(Services::Events::LoadAction::Preloader, step);
}

void MainContext::InitCMP() {
    // A step from an earlier run is disposed before it is replaced, so two are not active
    // together.
    if (_consentStep) _consentStep->Dispose();
    _consentStep = std::make_unique<Networking::ConsentStep>(*_gameModelContext, CommonApplication()->AppConfig(),
                                                             _eventTracking.get());
    // Whether consent is required comes from the data Login stored, so this belongs after the
    // login.
    _consentStep->InitCMP(Networking::ConsentStep::RequiredBy(_sessionInfo.LoginData));
}

void MainContext::InjectNetworkProcessor() {
    // Repeated calls do nothing until Dispose clears the flag; a second processor would destroy
    // the one whose pointer is already handed out.
    if (_isNetworkProcessorInjected) return;
    _isNetworkProcessorInjected = true;
    _networkProcessor = std::make_unique<CommandProcessorWithCommandHistory>(*_backend, NetworkCommandMemory);
    // The log handler and the command processor both get a raw pointer, while _networkProcessor
    // keeps ownership. Dispose hands null to both before it destroys the object.
    if (_kibanaLogHandler) _kibanaLogHandler->InjectComaCommandProcessorWithHistory(_networkProcessor.get());
    _gameModelContext->CommandProcessor().InjectNetworkProcessor(_networkProcessor.get());
}

// Either service may be missing, and the other still runs.
void MainContext::PostStartInitialization() {
    if (_notificationsService) _notificationsService->Initialize();
    if (_eventTracking) {
        _eventTracking->SendAdvertisingIdentifier();
        _eventTracking->SendCapabilities();
    }
}

// A link stored in the preferences goes before the one the application was opened with. The key is
// deleted as it is read, so the link counts for one start. An empty stored value is returned as it
// is, and ProcessApplicationUrl then does nothing.
std::string MainContext::GetApplicationUrl() {
    if (Engine::Preferences::HasKey(ImpersonateEditorKey)) {
        std::string url = Engine::Preferences::GetString(ImpersonateEditorKey);
        Engine::Preferences::DeleteKey(ImpersonateEditorKey);
        return url;
    }
    return Engine::Application::AbsoluteURL();
}

void MainContext::ProcessApplicationUrl(const std::string& urlString) {
    if (urlString.empty()) return;
    const std::optional<ApplicationLink> link = ApplicationLink::Parse(urlString);
    for (const std::string& valid : ValidUrls()) {
        // The text begins with the prefix as written, case and all; a link must besides keep to the
        // prefix's host (not merely begin with its name). A text that is no link counts by its
        // beginning alone, so that the login context reports it.
        if (!urlString.starts_with(valid)) continue;
        const std::optional<ApplicationLink> prefix = link ? ApplicationLink::Parse(valid) : std::nullopt;
        if (!link || (prefix && link->IsUnder(*prefix))) {
            _loginContext->TryProcessImpersonateLink(urlString);
            return;
        }
    }
}

// Works in three stages: lower the flag so that pending work stops at its next test, detach and
// dispose the parts while what they point to still exists, then destroy them with users ahead of
// what they use.
void MainContext::Dispose() {
    Log::Debug(System::String::Format("Disposed after {0} ticks", _tickCount), LogTag);
    *_alive = false;
    if (_notificationsService) _notificationsService->Dispose();
    if (_isNetworkProcessorInjected && _gameModelContext != nullptr) {
        // Withdraws the raw pointer while the processor still exists; it is destroyed near the
        // end.
        _gameModelContext->CommandProcessor().InjectNetworkProcessor(nullptr);
    }
    // Unsubscribed before the backend goes, so no record of a later message reaches a closed sender.
    if (_kibanaLogHandler) {
        _kibanaLogHandler->InjectComaCommandProcessorWithHistory(nullptr);
        _kibanaLogHandler->Dispose();
        _kibanaLogHandler.reset();
    }
    if (_inAppPurchasesService) _inAppPurchasesService->Dispose();
    // Disposed but not released: coroutines still under way may share the facade, and the last
    // holder destroys it.
    if (_backend) _backend->Dispose();
    if (_firebaseAnalytics) _firebaseAnalytics->Dispose();
    if (_consentStep) {
        _consentStep->Dispose();
        _consentStep.reset();
    }
    _inAppPurchasesService.reset();
    _notificationsService.reset();
    // The analytics manager was built on *_firebase, and _firebase on the event tracking pointer,
    // so they go in this order and _eventTracking follows below.
    _firebaseAnalytics.reset();
    _firebase.reset();
    // Cleared only while the model context still points to this session's provider, so one
    // installed by somebody else is left in place.
    if (_gameModelContext != nullptr && _gameModelContext->Services() == _services.get()) {
        _gameModelContext->SetServices(nullptr);
    }
    _services.reset();
    _eventTracking.reset();
    _networkProcessor.reset();
    // With the flag down, InjectNetworkProcessor can install a new processor again.
    _isNetworkProcessorInjected = false;
    _gameModelContext = nullptr;
}

} // namespace CV2Application::Networking
