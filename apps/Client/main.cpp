// The headless client: runs the engine stand-in on the real clock, loads the boot scene and ticks
// frames until its limit, a quit request, or SIGINT/SIGTERM.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Content/ContentRegistry.h"
#include "Engine/Application.h"
#include "Engine/DeviceSettings.h"
#include "Engine/EngineReset.h"
#include "Engine/FrameDriver.h"
#include "Engine/Logger.h"
#include "Engine/Preferences.h"
#include "Engine/Random.h"
#include "Engine/SceneManager.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "System/Exception.h"
#include "System/NumberFormat.h"

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

void OnSignal(int signal) { g_stopSignal = signal; }

void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode) {
    std::printf("Client: scene \"%s\" loaded (%s)\n", scene.Name().c_str(), Engine::ToString(mode));
}

struct Options {
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::string dataDir = "build/data";
    std::optional<Engine::SystemLanguage> language;
    std::string caFile;
    bool help = false;
};

constexpr const char* Usage =
    "Usage: Client [--frames N] [--seconds S] [--data-dir PATH] [--language NAME] [--ca-file PATH] [--help]\n"
    "Runs the headless game client at 60 frames per second.\n"
    "  --frames N      stop after N frames (N >= 1)\n"
    "  --seconds S     stop after S seconds of real time (S > 0)\n"
    "  --data-dir PATH the persistent data folder (default: build/data)\n"
    "  --language NAME the device language, e.g. German (default: the line \"language = NAME\"\n"
    "                  of device.cfg in the data folder, else English)\n"
    "  --ca-file PATH  also trust the certificate authorities in this PEM file (a local backend's)\n"
    "  --help          show this text\n"
    "Without a limit it runs until SIGINT or SIGTERM, or until the game quits.\n";

// Fails with a message naming the option; the caller prints usage and exits non-zero.
struct OptionError {
    std::string message;
};

std::string_view TakeValue(int argc, char** argv, int& i, std::string_view name) {
    if (i + 1 >= argc) throw OptionError{std::string(name) + " needs a value"};
    return argv[++i];
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        bool inlineValue = false;
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        auto valueFor = [&](std::string_view name) { return inlineValue ? value : TakeValue(argc, argv, i, name); };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            auto text = valueFor(arg);
            std::int64_t frames = 0;
            if (!System::Int64::TryParse(text, frames) || frames < 1)
                throw OptionError{"--frames needs a whole number of at least 1, not '" + std::string(text) + "'"};
            options.frames = frames;
        } else if (arg == "--seconds") {
            auto text = valueFor(arg);
            double seconds = 0;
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
            options.caFile = std::string(text);
        } else {
            throw OptionError{"unknown option '" + std::string(argv[i]) + "'"};
        }
    }
    return options;
}

} // namespace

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
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "Client: cannot create the data folder '%s': %s\n", options.dataDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    auto dataDir = std::filesystem::absolute(options.dataDir, ec).lexically_normal().string();
    Engine::Application::SetPersistentDataPath(dataDir);
    const Engine::SystemLanguage language = Engine::DeviceSettings::ApplyLanguage(
        options.language, std::filesystem::path(dataDir) / Engine::DeviceSettings::FileName);
    // Added to the system's trust store, never in its place.
    if (!options.caFile.empty())
        Quarrowe::Common::Backend::HttpClientSendBehaviour::SetAdditionalCaFile(options.caFile);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    std::printf("Client: data folder %s\n", Engine::Application::PersistentDataPath().c_str());
    std::printf("Client: device language %s\n", Engine::ToString(language));
    int exitCode = 0;
    {
        Engine::FrameDriver driver(std::make_unique<Engine::RealClock>());
        Engine::Time::SetTargetFrameRate(60);
        Engine::Random::SeedFromClock();

        Content::RegisterAll();
        Engine::SceneManager::SceneLoaded() +=
            System::Event<Engine::Scene, Engine::LoadSceneMode>::Handler::From<&OnSceneLoaded>();
        std::printf("Client: loading scene \"AppScene\"\n");
        Engine::SceneManager::LoadScene("AppScene");
        // A line a second, so a long run shows it is alive.
        double nextStatus = driver.Clock().Now() + 1.0;
        const auto statusLine = driver.AddPhaseCallback(Engine::FramePhase::EndOfFrameRoutines, [&driver, &nextStatus] {
            if (driver.Clock().Now() < nextStatus) return;
            nextStatus += 1.0;
            std::printf("Client: frame %d, %.1f s of game time\n", Engine::Time::FrameCount(),
                        static_cast<double>(Engine::Time::GameTime()));
        });

        const double start = driver.Clock().Now();
        auto keepRunning = [&] {
            if (g_stopSignal != 0) return false;
            if (options.frames && Engine::Time::FrameCount() >= *options.frames) return false;
            if (options.seconds && driver.Clock().Now() - start >= *options.seconds) return false;
            return true;
        };
        try {
            driver.Run(keepRunning);
        } catch (const std::exception& e) {
            Engine::Debug::DefaultLogger().LogException(e);
            exitCode = 1;
        }

        const char* reason = g_stopSignal == SIGINT                                            ? "SIGINT"
                             : g_stopSignal == SIGTERM                                         ? "SIGTERM"
                             : driver.QuitRequested()                                          ? "quit"
                             : options.frames && Engine::Time::FrameCount() >= *options.frames ? "frame limit"
                                                                                               : "time limit";
        std::printf("Client: stopping after %d frames (%s)\n", Engine::Time::FrameCount(), reason);
        // A last frame delivers the quit to every component, then everything is destroyed in order.
        driver.RemovePhaseCallback(statusLine);
        if (!driver.QuitRequested()) {
            driver.RequestQuit();
            driver.RunFrame();
        }
        Engine::Preferences::Save();
        Engine::ResetEngine();
    }
    std::printf("Client: stopped\n");
    return exitCode;
}
