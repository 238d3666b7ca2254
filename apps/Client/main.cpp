// The headless client: runs the engine stand-in on the real clock, loads the boot scene and ticks
// frames until its limit, a quit request, or SIGINT/SIGTERM. The boot plays against the backend
// of config.xml in the data folder (--backend writes it there); the console names each boot
// state, the loading bar's target, each popup as it opens and closes (from the popup manager's
// reports), and then a status line every few seconds. With --screenshot it writes a picture of
// the screen whenever what --show prints would change, and at each touch-script shot step.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Content/ContentRegistry.h"
#include "Content/PopupTitles.h"
#include "Content/RunningApplication.h"
#include "Engine/Object.h"
#include "Engine/Application.h"
#include "Engine/DeviceSettings.h"
#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Input/TouchScript.h"
#include "Engine/Logger.h"
#include "Engine/Preferences.h"
#include "Engine/Random.h"
#include "Engine/Rendering/ScreenCapture.h"
#include "Engine/Resources.h"
#include "Engine/SceneManager.h"
#include "Engine/SystemInfo.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Commands/CommandsSender.h"
#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "Quarrowe.Common.EngineTools/RuntimeData.h"
#include "Quarrowe.Common.EngineTools/RuntimeDataAsset.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/PopupEvents.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/CV2Application/AppStateManager.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/CV2Application/Presentation/Preloader.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Exception.h"
#include "System/NumberFormat.h"
#include "Platform/GameCenterPlugin.h"
#include "System/Net/Http/HttpClient.h"
#include "Platform/TestPaymentsStore.h"
#include "PlayerView.h"
#include "TrainyardConsole.h"

namespace {

// The one type the language lets a signal handler write while the main program reads it. 0 means
// no signal yet; otherwise it keeps the signal number, which main uses both to stop the loop and
// to name the reason.
volatile std::sig_atomic_t g_stopSignal = 0;

// Does nothing but store the number, since printing or freeing memory is not allowed inside a
// signal handler. The frame loop notices the value at its next check.
void OnSignal(int signal) { g_stopSignal = signal; }

void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode) {
    std::printf("Client: scene \"%s\" loaded (%s)\n", scene.Name().c_str(), Engine::ToString(mode));
}

// The memory a device started with --low-memory reports, in megabytes.
constexpr int LowMemoryMegabytes = 1024;

// The command line as parsed, before anything acts on it. An empty optional or an empty string
// means that the option was not given, which is why Parse refuses empty values for the folders and
// files.
struct Options {
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::string dataDir = "build/data";
    std::optional<Engine::SystemLanguage> language;
    std::string caFile;
    std::string backend;
    // The touch script's steps, read and parsed before the boot.
    std::optional<std::vector<Engine::TouchStep>> touch;
    std::string touchFile;
    // The folder pictures of the screen go to; empty for none.
    std::string screenshot;
    bool show = false;
    bool development = false;
    bool testStore = false;
    bool testPlatformLogin = false;
    bool lowMemory = false;
    bool help = false;
};

constexpr const char* Usage =
    "Usage: Client [--frames N] [--seconds S] [--data-dir PATH] [--language NAME] [--backend URL]\n"
    "              [--ca-file PATH] [--touch FILE] [--show] [--screenshot DIR] [--development]\n"
    "              [--test-store] [--test-platform-login] [--low-memory] [--help]\n"
    "Runs the headless game client at 60 frames per second.\n"
    "  --frames N      stop after N frames (N >= 1)\n"
    "  --seconds S     stop after S seconds of real time (S > 0)\n"
    "  --data-dir PATH the persistent data folder (default: build/data)\n"
    "  --language NAME the device language, e.g. German (default: the line \"language = NAME\"\n"
    "                  of device.cfg in the data folder, else English)\n"
    "  --backend URL   the backend's endpoint-discovery URL, written into config.xml in the data folder\n"
    "                  (default: the URL config.xml names)\n"
    "  --ca-file PATH  also trust the certificate authorities in this PEM file (a local backend's);\n"
    "                  a file that holds no certificate is refused\n"
    "  --touch FILE    play this script of finger steps, one a line (wait SECONDS, wait-for TEXT\n"
    "                  [within SECONDS], tap PATH, tap-text TEXT, drag PATH PATH, drag-ground X Z X Z,\n"
    "                  hold SECONDS PATH, back, shot NAME), then stop; a step that cannot be done\n"
    "                  stops the client with status 3\n"
    "  --show          print what a player would see whenever it changes: screen, popups, HUD\n"
    "                  amounts, tutorial steps, trains in the trainyard, the train the camera\n"
    "                  follows\n"
    "  --screenshot DIR write a picture of the screen (PNG, the screen's size) to DIR/NNNN-SCREEN.png\n"
    "                  whenever what --show prints would change, and to DIR/NAME.png at each touch\n"
    "                  script step 'shot NAME'\n"
    "  --development   run as a development build: warnings and plain log lines reach the console\n"
    "                  (otherwise only errors do once the session starts), and the developer tools\n"
    "                  (developer and performance menus, environment switch, impersonation, test\n"
    "                  tracks) exist; a release build has none of them\n"
    "  --test-store    the store in its test mode: every product sells at a test price, and a purchase\n"
    "                  is charged by the purchase server the backend under test plays (the test\n"
    "                  backend's) and reported to the backend as a device store reports it\n"
    "  --test-platform-login the device signed in to its platform's game service: the account\n"
    "                  restore's platform login succeeds with a test identity\n"
    "  --low-memory    the device reports 1024 MB of memory: a low-memory device wherever the game's\n"
    "                  threshold (the definitions' setting shit_device_ram_size) is above that\n"
    "  --help          show this text\n"
    "Without a limit it runs until SIGINT or SIGTERM, or until the game quits.\n";

// Fails with a message naming the option; the caller prints usage and exits non-zero.
struct OptionError {
    std::string message;
};

// Moves i onto the value, so that the loop in Parse does not read it again as an option. The next
// argument is taken as it stands, even with a leading dash: "--frames -5" reaches the range check
// and is refused there.
std::string_view TakeValue(int argc, char** argv, int& i, std::string_view name) {
    if (i + 1 >= argc) throw OptionError{std::string(name) + " needs a value"};
    return argv[++i];
}

// Accepts both "--name value" and "--name=value". When an option is repeated, the last one wins.
// Finding --help does not end the loop, so a mistake later on the line is still reported instead
// of the help text. The first mistake throws OptionError.
Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        bool inlineValue = false;
        // Cuts at the first '=' and no further: "--touch=a=b.txt" gives the name "--touch" and the
        // value "a=b.txt". Both views point into argv, so they stay valid for the whole run.
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // Called from the branches that need a value, so a plain flag never swallows the argument
        // after it.
        auto valueFor = [&](std::string_view name) { return inlineValue ? value : TakeValue(argc, argv, i, name); };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            auto text = valueFor(arg);
            std::int64_t frames = 0;
            // Text that is not a number and numbers below 1 share one message; a limit of 0 would
            // stop the loop before its first frame.
            if (!System::Int64::TryParse(text, frames) || frames < 1)
                throw OptionError{"--frames needs a whole number of at least 1, not '" + std::string(text) + "'"};
            options.frames = frames;
        } else if (arg == "--seconds") {
            auto text = valueFor(arg);
            double seconds = 0;
            // Written as !(seconds > 0) rather than seconds <= 0 so that NaN is refused too: every
            // comparison with NaN is false. The upper bound also shuts out infinity.
            if (!System::Double::TryParse(text, seconds) || !(seconds > 0) || seconds > 1e9)
                throw OptionError{"--seconds needs a positive number, not '" + std::string(text) + "'"};
            options.seconds = seconds;
        } else if (arg == "--data-dir") {
            auto text = valueFor(arg);
            if (text.empty()) throw OptionError{"--data-dir needs a folder"};
            options.dataDir = std::string(text);
        } else if (arg == "--language") {
            auto text = valueFor(arg);
            options.language = Engine::DeviceSettings::ParseLanguage(text);
            if (!options.language)
                throw OptionError{"--language needs a language name such as English or German, not '" +
                                  std::string(text) + "'"};
        } else if (arg == "--ca-file") {
            auto text = valueFor(arg);
            if (text.empty() || !std::filesystem::is_regular_file(std::string(text)))
                throw OptionError{"--ca-file needs a readable file, not '" + std::string(text) + "'"};
            // Refused here: trusted as it is, it would fail every TLS handshake of the session.
            if (System::Net::Http::CountCaCertificates(std::string(text)) == 0)
                throw OptionError{"--ca-file '" + std::string(text) +
                                  "' holds no certificate (a PEM file of CA certificates is needed)"};
            options.caFile = std::string(text);
        } else if (arg == "--touch") {
            const std::string file(valueFor(arg));
            std::ifstream in(file, std::ios::binary);
            // is_regular_file is tested besides the stream, because on some platforms a folder can
            // be opened as a file and would then read as an empty script.
            if (file.empty() || !std::filesystem::is_regular_file(file) || !in)
                throw OptionError{"--touch needs a readable file, not '" + file + "'"};
            std::ostringstream text;
            text << in.rdbuf();
            Engine::TouchScriptParse parsed = Engine::ParseTouchScript(text.str());
            // A bad step ends the run here, with the script's own line number, before any folder
            // is made or scene loaded.
            if (parsed.error)
                throw OptionError{"--touch " + file + " line " + std::to_string(parsed.error->line) + ": " +
                                  parsed.error->message};
            options.touch = std::move(parsed.steps);
            options.touchFile = file;
        } else if (arg == "--screenshot") {
            auto text = valueFor(arg);
            if (text.empty()) throw OptionError{"--screenshot needs a folder"};
            options.screenshot = std::string(text);
        } else if (arg == "--show" && !inlineValue) {
            options.show = true;
        } else if (arg == "--development" && !inlineValue) {
            options.development = true;
        } else if (arg == "--test-store" && !inlineValue) {
            options.testStore = true;
        } else if (arg == "--test-platform-login" && !inlineValue) {
            options.testPlatformLogin = true;
        } else if (arg == "--low-memory" && !inlineValue) {
            options.lowMemory = true;
        } else if (arg == "--backend") {
            auto text = valueFor(arg);
            if (!text.starts_with("https://") && !text.starts_with("http://"))
                throw OptionError{"--backend needs an http or https URL, not '" + std::string(text) + "'"};
            options.backend = std::string(text);
        } else {
            // Quotes argv[i] and not arg, which has lost its "=value" part by now, so the user
            // sees the argument exactly as typed.
            throw OptionError{"unknown option '" + std::string(argv[i]) + "'"};
        }
    }
    // Refused before the boot, as a malformed step is.
    if (const Engine::TouchStep* shot = options.touch ? Engine::FirstShot(*options.touch) : nullptr;
        shot != nullptr && options.screenshot.empty())
        throw OptionError{"--touch " + options.touchFile + " line " + std::to_string(shot->line) +
                          ": shot needs --screenshot DIR"};
    return options;
}

// What the console shows of the running client: the loading bar's target as it moves, each popup
// opened, the trainyard's trains (TrainyardConsole.h), and every few seconds the session's state
// with the warehouse's stock.
class Console {
public:
    // In seconds of the driver's clock, the one main passes to EndOfFrame.
    static constexpr double StatusInterval = 5.0;

    // With a touch script the player is at the screen: the trains' markers wait for the script's taps.
    void SetPlayerAtScreen(bool atScreen) { _trainyard.SetTapsMarkers(!atScreen); }

    // Any state other than GameSceneLoaded clears _booted again, so if the boot runs a second
    // time, trainyard polling and the session part of the status line pause until the game scene
    // is back.
    void OnBootState(CV2Application::AppStateManager::BootState state) {
        std::printf("Client: boot state %s\n", CV2Application::AppStateManager::ToString(state));
        std::fflush(stdout);
        _booted = state == CV2Application::AppStateManager::BootState::GameSceneLoaded;
    }

    // Each session's presentation has its own bus; the popup stack reports on it.
    void Attach(Game::Presentation::PresentationContext& presentation) {
        // Popups of the previous session will not report their closing on the new bus, so their
        // titles are dropped here.
        _titles.clear();
        if (Quarrowe::Common::EventAggregator* bus = presentation.EventAggregator()) {
            using Quarrowe::Common::MakeHandler;
            bus->Register<PopupEvents::OnPopupOpened>(MakeHandler<&Console::OnPopupOpened>(this));
            bus->Register<PopupEvents::OnPopupClosed>(MakeHandler<&Console::OnPopupClosed>(this));
        }
        // Called with or without a bus; the trainyard console makes that test itself and still
        // needs the presentation for its polling.
        _trainyard.Attach(presentation);
    }

    // Runs once a frame and prints the loading bar's target when it has changed, and the status
    // when it is due. The early return for the status must stay last, as anything placed after it
    // would run only every few seconds.
    void EndOfFrame(double now) {
        const float target = CV2Application::Presentation::Preloader::Target();
        // An exact comparison of floats is right here: the stored value is a copy of an earlier
        // target, not the result of a calculation.
        if (target != _lastTarget) {
            _lastTarget = target;
            std::printf("Client: loading bar %.3f (showing %.3f)\n", static_cast<double>(target),
                        static_cast<double>(CV2Application::Presentation::Preloader::Progress()));
        }
        // Held back until the game scene is loaded, so no marker is looked for or tapped during
        // the boot.
        if (_booted) _trainyard.EndOfFrame();
        if (now < _nextStatus) return;
        // Counted from now and not from the time it was due, so a long stall gives one line and
        // not a burst. If the status was due at 10 and the frame comes at 23, the next is due at
        // 28.
        _nextStatus = now + StatusInterval;
        PrintStatus();
    }

private:
    using PopupEvents = Quarrowe::Common::Popups::PopupEvents;
    // One popup id may be open more than once, so the instance number is part of the key: "Shop#1"
    // and "Shop#2" keep separate titles.
    static std::string InstanceKey(const std::string& popupId, std::uint64_t instanceId) {
        return popupId + "#" + std::to_string(instanceId);
    }
    // The title is read while the popup is open and kept for its closing line.
    void OnPopupOpened(const PopupEvents::OnPopupOpened& opened) {
        std::string title;
        // The popup may not be found under these ids; the title is then empty, and the line is
        // still printed and the entry still made.
        if (const auto* popup = Quarrowe::Common::Popups::PopupManager::Instance().Get(opened.PopupId, opened.InstanceId))
            title = Content::ShownPopupTitle(*popup);
        _titles[InstanceKey(opened.PopupId, opened.InstanceId)] = title;
        std::printf("Client: popup opened %s \"%s\"\n", opened.PopupId.c_str(), title.c_str());
        std::fflush(stdout);
    }
    void OnPopupClosed(const PopupEvents::OnPopupClosed& closed) {
        const auto found = _titles.find(InstanceKey(closed.PopupId, closed.InstanceId));
        // A copy, because the entry it comes from is erased on the next line. Without an entry the
        // title prints as empty quotes.
        const std::string title = found != _titles.end() ? found->second : std::string();
        // Keeps the map down to the popups that are still open, however long the client runs.
        if (found != _titles.end()) _titles.erase(found);
        std::printf("Client: popup closed %s \"%s\"\n", closed.PopupId.c_str(), title.c_str());
        std::fflush(stdout);
    }

    // Looks the context up anew on each call instead of keeping a pointer, since the application
    // may replace its session. A missing application and a GetContext that throws both give null.
    static CV2Application::Networking::MainContext* Session() {
        auto* application = Content::RunningApplication();
        if (application == nullptr) return nullptr;
        try {
            return &application->GetContext<CV2Application::Networking::MainContext>();
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    // Assembles one output line from several printf calls and ends and flushes it at the bottom.
    // The server part and the warehouse part are left out when their source is missing, so early
    // lines carry the frame count and game time alone.
    void PrintStatus() const {
        std::printf("Client: frame %d, %.1f s of game time", Engine::Time::FrameCount(),
                    static_cast<double>(Engine::Time::GameTime()));
        auto* session = _booted ? Session() : nullptr;
        const auto* backend = session != nullptr ? session->Backend() : nullptr;
        const auto* sender = backend != nullptr ? backend->GetCommandsSender() : nullptr;
        // A sender can only have been reached through a session, so this one test also covers the
        // use of session below.
        if (sender != nullptr) {
            std::printf("; server time %s; commands sent %lld in %lld collections, heartbeats %lld%s",
                        session->ServerTime().ToString("yyyy'-'MM'-'dd' 'HH':'mm':'ss").c_str(),
                        static_cast<long long>(sender->ConfirmedCommands()),
                        static_cast<long long>(sender->ConfirmedCollections()),
                        static_cast<long long>(sender->ConfirmedHeartbeats()),
                        sender->IsStopped() ? " (sender stopped)" : "");
        }
        if (_booted) {
            // An empty stock leaves out the label too, rather than printing "warehouse:" with
            // nothing behind it.
            if (const std::string stock = _trainyard.WarehouseStock(); !stock.empty())
                std::printf("; warehouse: %s", stock.c_str());
        }
        std::printf("\n");
        std::fflush(stdout);
    }

    std::unordered_map<std::string, std::string> _titles;
    TrainyardConsole _trainyard;
    // Starts at a value below zero, so that a first target of 0 already differs and is printed.
    float _lastTarget = -1.0F;
    // Zero makes the first status due at once, without waiting for a full interval.
    double _nextStatus = 0.0;
    bool _booted = false;
};

} // namespace

// Exit codes: 0 for a normal end or --help, 1 for a failed setup or an exception out of the frame
// loop, 2 for a bad command line, 3 for a touch script step that failed. The order of the setup
// matters, as later steps read the paths and settings that earlier ones put in place.
int main(int argc, char** argv) {
    Options options;
    try {
        options = Parse(argc, argv);
    } catch (const OptionError& error) {
        std::fprintf(stderr, "Client: %s\n%s", error.message.c_str(), Usage);
        return 2;
    }
    if (options.help) {
        std::fputs(Usage, stdout);
        return 0;
    }

    std::error_code ec;
    // A folder that already exists is not an error here; ec is set when the path cannot be
    // created.
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "Client: cannot create the data folder '%s': %s\n", options.dataDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    // Made absolute once, against the current working directory, and tidied as text: "a/../b"
    // loses its detour. The engine and the config file then share one spelling of the path.
    auto dataDir = std::filesystem::absolute(options.dataDir, ec).lexically_normal().string();
    Engine::Application::SetPersistentDataPath(dataDir);
    const Engine::SystemLanguage language = Engine::DeviceSettings::ApplyLanguage(
        options.language, std::filesystem::path(dataDir) / Engine::DeviceSettings::FileName);
    // The left test guards the write: without --backend the config file is not touched. What is
    // written stays in the data folder, so a later run without the option uses the same backend.
    if (!options.backend.empty() && !CV2Application::AppConfig::WriteApiUrlOverride(dataDir, options.backend)) {
        std::fprintf(stderr, "Client: cannot write the backend into %s/%s\n", dataDir.c_str(),
                     CV2Application::AppConfig::ConfigFileName);
        return 1;
    }
    // Added to the system's trust store, never in its place.
    if (!options.caFile.empty())
        Quarrowe::Common::Backend::HttpClientSendBehaviour::SetAdditionalCaFile(options.caFile);

    // Over the transport the backend's requests use, so that it trusts the same authorities.
    if (options.testStore)
        Platform::PaymentsStore::Install(std::make_shared<Platform::TestPaymentsStore>(
            Quarrowe::Common::Backend::HttpClientSendBehaviour::CreateDefaultHandler()));

    // The test platform pieces are installed before any scene loads, so the game finds them in
    // place when it first asks.
    if (options.testPlatformLogin) Platform::GameCenterPlugin::Install(std::make_shared<Platform::TestGameCenterPlugin>());
    if (options.lowMemory) Engine::SystemInfo::SetSystemMemorySize(LowMemoryMegabytes);

    // Set once the options and folders are settled; until this point Ctrl+C ends the process in
    // the system's default way, without the orderly shutdown below.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    std::printf("Client: data folder %s\n", Engine::Application::PersistentDataPath().c_str());
    std::printf("Client: device language %s\n", Engine::ToString(language));
    int exitCode = 0;
    {
        // Lives in its own block together with the console, the view and the pictures, so all of
        // them are destroyed before the final "stopped" line is printed.
        Engine::FrameDriver driver(std::make_unique<Engine::RealClock>());
        Engine::Time::SetTargetFrameRate(60);
        // Seeded from the clock, so two runs with the same options and script can still draw
        // different random numbers.
        Engine::Random::SeedFromClock();

        // The shipped data (sprite atlases, catalog, languages) from the source tree's data folder.
        try {
            // Failure ends the run with status 1 before the driver has run a frame, so the
            // shutdown steps at the end of the block are not needed on this path.
            Content::RegisterShippedData(CORVALE_SHIPPED_DATA);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Client: cannot read the shipped data in %s: %s\n", CORVALE_SHIPPED_DATA, e.what());
            return 1;
        }
        Content::RegisterAll();
        // Every build carries its runtime data (the account popup reads its project code there);
        // only --development marks it a development build.
        Engine::Resources::Create<Quarrowe::Common::EngineTools::RuntimeDataAsset>(
            std::string(Quarrowe::Common::EngineTools::RuntimeData::ResourceName))
            ->IsDevelopment = options.development;
        if (options.development) Engine::Application::SetIsDevelopmentBuild(true);
        // Declared ahead of the factory, whose lambdas hold it by reference. It must outlive them,
        // which is why the factory is cleared before this block ends.
        Console console;
        // A script takes the player's place, so automatic marker taps are switched off for as long
        // as the client runs, not just while the script plays.
        console.SetPlayerAtScreen(options.touch.has_value());
        // The application calls this with the session and presentation it has made. The console is
        // attached first, so that its handlers are on the bus before the state manager exists and
        // can open popups.
        Quarrowe::CorvaleApplication::SetAppStateManagerFactory(
            [&console](CV2Application::Networking::MainContext& session,
                       Game::Presentation::PresentationContext& presentation) {
                console.Attach(presentation);
                // Two calls in a row: Factory takes the boot state callback and returns a maker,
                // which is then called at once with this session and presentation.
                return CV2Application::AppStateManager::Factory(
                    [&console](CV2Application::AppStateManager::BootState state) { console.OnBootState(state); })(
                    session, presentation);
            });
        // Added before LoadScene, so that the boot scene itself is reported.
        Engine::SceneManager::SceneLoaded() +=
            System::Event<Engine::Scene, Engine::LoadSceneMode>::Handler::From<&OnSceneLoaded>();
        // Without a backend the boot can only fail on an empty address: say what to give first.
        if (CV2Application::AppConfig(true).ApiUrl().empty())
            std::printf("Client: no backend: give --backend URL, or an apiUrl in config.xml\n");
        std::printf("Client: loading scene \"AppScene\"\n");
        Engine::SceneManager::LoadScene("AppScene");
        std::optional<Engine::TouchPlayer> touch;
        // The steps are moved out, which leaves options.touch set but without usable contents.
        // From here on the code tests touch instead.
        if (options.touch) touch.emplace(std::move(*options.touch));
        // Pictures cost nothing without --screenshot: no frame is drawn unless one is due. A folder
        // that cannot be written is reported once, and the client plays on without pictures.
        std::optional<Engine::ScreenCapture> pictures;
        bool picturesReported = false;
        auto reportPictures = [&] {
            // Called after each attempt to write, but the flag lets the failure through once; a
            // lost folder would otherwise print a line for each picture.
            if (picturesReported || !pictures || !pictures->Failed()) return;
            picturesReported = true;
            std::printf("Client: no pictures: %s\n", pictures->Failure().c_str());
            std::fflush(stdout);
        };
        if (!options.screenshot.empty()) {
            pictures.emplace(options.screenshot);
            // Checked straight away, because opening the folder may already have failed before any
            // picture is due.
            reportPictures();
        }
        // A script with a shot step but no --screenshot was refused in Parse, so a player left
        // without a handler here has no shots to take.
        if (touch && pictures) {
            touch->SetShotHandler([&](const std::string& name) {
                pictures->Write(name);
                reportPictures();
            });
        }
        Client::PlayerView view;
        // Does the client's own work at the end of each frame, in a fixed order: the console
        // reports and taps, the view is compared and pictured, and the script advances last. The
        // numbered picture therefore belongs to the frame as it stood before the script moved on.
        // The handle is kept so that the callback can be removed before shutdown.
        const auto statusLine = driver.AddPhaseCallback(Engine::FramePhase::EndOfFrameRoutines, [&] {
            console.EndOfFrame(driver.Clock().Now());
            // Pictures need the comparison even without --show; Update is then told not to print,
            // but still answers whether something changed.
            if (options.show || pictures) {
                if (view.Update(options.show) && pictures) {
                    pictures->WriteNumbered(view.ScreenName());
                    reportPictures();
                }
            }
            if (touch) touch->Advance();
        });

        // Measured after the setup, so that reading the shipped data does not eat into the
        // --seconds limit.
        const double start = driver.Clock().Now();
        // Answers whether another frame should run. A signal, a script that is no longer playing,
        // the frame limit and the time limit each end the loop on their own, whichever comes
        // first. With --frames 100 it turns false as soon as the frame count reads 100.
        auto keepRunning = [&] {
            if (g_stopSignal != 0) return false;
            if (touch && touch->CurrentState() != Engine::TouchPlayer::State::Playing) return false;
            if (options.frames && Engine::Time::FrameCount() >= *options.frames) return false;
            if (options.seconds && driver.Clock().Now() - start >= *options.seconds) return false;
            return true;
        };
        try {
            driver.Run(keepRunning);
        } catch (const std::exception& e) {
            // Logged and turned into status 1 instead of leaving main, so that the shutdown below
            // still runs and the preferences are saved.
            Engine::Debug::DefaultLogger().LogException(e);
            exitCode = 1;
        }

        // The test of exitCode keeps the 1 of an exception from being replaced by 3; a failed step
        // is reported when nothing worse has happened.
        if (touch && touch->CurrentState() == Engine::TouchPlayer::State::Failed && exitCode == 0) {
            std::printf("Client: touch script line %d: %s\n", touch->Failure()->line, touch->Failure()->message.c_str());
            exitCode = 3;
        }
        // True for a failed script as well as a finished one; the reason below tells them apart by
        // the exit code.
        const bool touchDone = touch && touch->CurrentState() != Engine::TouchPlayer::State::Playing;
        // The first match wins, so the order is a ranking. If SIGINT arrives on the frame that
        // also reaches the limit, the reason given is "SIGINT".
        const char* reason = g_stopSignal == SIGINT                                            ? "SIGINT"
                             : g_stopSignal == SIGTERM                                         ? "SIGTERM"
                             : driver.QuitRequested()                                          ? "quit"
                             : touchDone && exitCode == 3                                      ? "touch script failed"
                             : touchDone                                                       ? "touch script done"
                             : options.frames && Engine::Time::FrameCount() >= *options.frames ? "frame limit"
                                                                                               : "time limit";
        std::printf("Client: stopping after %d frames (%s)\n", Engine::Time::FrameCount(), reason);
        // A last frame delivers the quit to every component, then everything is destroyed in order.
        driver.RemovePhaseCallback(statusLine);
        // When the game asked to quit by itself, the request is already with the driver and is not
        // made a second time.
        if (!driver.QuitRequested()) {
            driver.RequestQuit();
            driver.RunFrame();
        }
        // Saved after the last frame, so that values the components store while quitting are
        // written too, and before the engine's state is reset.
        Engine::Preferences::Save();
        Engine::ResetEngine();
        // The stored factory still refers to the local console, so it is replaced by an empty one
        // before the console is destroyed at the end of the block.
        Quarrowe::CorvaleApplication::SetAppStateManagerFactory({});
    }
    std::printf("Client: stopped\n");
    return exitCode;
}
