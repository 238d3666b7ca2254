// Runs the local test backend by hand:
//   TestBackend [--port N] [--data-dir DIR] [--https] [--certificate trusted|self-signed|other-host]
//               [--print-port] [--dispatch-error CODE] [--declined-purchases N] [--command-error CODE]
//               [--silent-after SECONDS] [--ask-rating] [--refuse-command NAME CODE] [--offer-restore]
//               [--coin-spending-fails STATUS] [--scenario NAME|DIR]...
// --data-dir serves DIR/data.sqlite as the definitions and DIR/initial_data/*.json as the player's
// blocks (a build's data folder, build/<preset>/data, holds both); each --scenario lays a road's
// starting state over them, in order, in a temporary copy (Scenarios.h): a NAME is
// DIR/scenarios/NAME, anything else a scenario's folder. Prints the discovery URL to
// point a client at (its config.xml apiUrl), and serves until standard input closes or the process
// is interrupted. With --https it prints the path of the test CA file, for a client's extra CA
// setting. With the initial data it plays the trainyard of a new player (TrainyardPlay.h) and
// prints a line for each such command it receives (CommandNotes.h): "Test backend: command NAME
// PARAMETERS", and one for each server command it answers with: "Test backend: server command NAME
// DATA". It keeps each player's blocks by player id (PlayerState.h): every command that changes
// the player is checked and booked there by its play (Plays.h), and a refused request is noted as
// "Test backend: refused NAME: REASON".
// --dispatch-error CODE answers every request that carries a dispatch's
// "CargoJobDispatchingWizard:Complete" with that error code instead; --command-error CODE answers
// every request of the command endpoints so (4 asks for a newer client version); --refuse-command
// NAME CODE answers so every request that carries the command NAME (a backend failing one request
// of a player, as the account deletion's refusal); --silent-after
// SECONDS leaves every command request unanswered from that many seconds after the start on;
// --ask-rating has the player asked for a rating (RateBoxPlay.h); --offer-restore has the device's
// platform login hold another player's progress, which the account restore offers (RestorePlay.h). The real-money purchases of a
// client whose store is in its test mode are charged and taken as PaymentPlay.h tells;
// --declined-purchases N declines the first N of them. --coin-spending-fails STATUS fails the charge
// of every market purchase priced in the maker's coin with that status (BonusCoinsPlay.h).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <poll.h>
#include <unistd.h>

#include "TestBackend/PlayerState.h"
#include "TestBackend/Plays.h"
#include "TestBackend/Scenarios.h"
#include "TestBackend/TestBackend.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

constexpr const char* DispatchCommand = "CargoJobDispatchingWizard:Complete";

// Every request of the command endpoints that carries the command (every request, for none) is
// answered with the error code.
void RefuseCommands(TestBackend::Server& server, std::int64_t code, std::optional<std::string> command) {
    for (const bool collection : {true, false}) {
        const std::string endpoint = collection ? "command_processing_collection" : "command_processing";
        server.SetHandler(endpoint, [&server, code, collection, command](const TestBackend::RecordedRequest& request) {
            if (!command || request.Body.find(*command) != std::string::npos) {
                std::cout << "Test backend: refused " << command.value_or("a command request") << " with error " << code
                          << std::endl;
                return TestBackend::Reply::Of(server.ErrorEnvelope(code, "The command is refused"));
            }
            return collection ? server.Commands().HandleCollection(server, request)
                              : server.Commands().HandleSingle(server, request);
        });
    }
}

int Usage() {
    std::cerr
        << "usage: TestBackend [--port N] [--data-dir DIR] [--https] [--certificate trusted|self-signed|other-host] "
           "[--print-port] [--dispatch-error CODE] [--declined-purchases N] [--command-error CODE]"
            " [--silent-after SECONDS] [--ask-rating] [--refuse-command NAME CODE] [--offer-restore]"
           " [--coin-spending-fails STATUS] [--scenario NAME|DIR]...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    TestBackend::Options options;
    bool printPort = false;
    std::optional<std::int64_t> dispatchError;
    int declinedPurchases = 0;
    std::optional<std::int64_t> commandError;
    std::optional<std::pair<std::string, std::int64_t>> refusedCommand;
    std::optional<double> silentAfter;
    bool askRating = false;
    bool offerRestore = false;
    std::optional<std::filesystem::path> dataDir;
    std::vector<std::string> scenarios;
    std::optional<std::int64_t> coinSpendingFails;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            try {
                options.Port = std::stoi(argv[++i]);
            } catch (...) {
                return Usage();
            }
            if (options.Port < 0 || options.Port > 65535) return Usage();
        } else if (arg == "--data-dir" && i + 1 < argc) {
            const std::filesystem::path dir = argv[++i];
            if (!std::filesystem::is_directory(dir)) {
                std::cerr << "TestBackend: no such folder: " << dir.string() << "\n";
                return Usage();
            }
            dataDir = dir;
            if (std::filesystem::is_regular_file(dir / "data.sqlite")) {
                options.DefinitionsFile = (dir / "data.sqlite").string();
            }
            if (std::filesystem::is_directory(dir / "initial_data")) {
                options.InitialDataFolder = (dir / "initial_data").string();
            }
        } else if (arg == "--scenario" && i + 1 < argc) {
            scenarios.emplace_back(argv[++i]);
        } else if (arg == "--https") {
            options.Https = true;
        } else if (arg == "--certificate" && i + 1 < argc) {
            std::string kind = argv[++i];
            if (kind == "trusted") {
                options.Certificate = TestBackend::CertificateKind::Trusted;
            } else if (kind == "self-signed") {
                options.Certificate = TestBackend::CertificateKind::SelfSigned;
            } else if (kind == "other-host") {
                options.Certificate = TestBackend::CertificateKind::OtherHost;
            } else {
                return Usage();
            }
        } else if (arg == "--silent-after" && i + 1 < argc) {
            try {
                silentAfter = std::stod(argv[++i]);
            } catch (...) {
                return Usage();
            }
            if (*silentAfter < 0) return Usage();
        } else if (arg == "--refuse-command" && i + 2 < argc) {
            try {
                const std::string name = argv[++i];
                refusedCommand = std::make_pair(name, std::stoll(argv[++i]));
            } catch (...) {
                return Usage();
            }
        } else if (arg == "--coin-spending-fails" && i + 1 < argc) {
            try {
                coinSpendingFails = std::stoll(argv[++i]);
            } catch (...) {
                return Usage();
            }
        } else if (arg == "--ask-rating") {
            askRating = true;
        } else if (arg == "--offer-restore") {
            offerRestore = true;
        } else if (arg == "--print-port") {
            printPort = true;
        } else if (arg == "--declined-purchases" && i + 1 < argc) {
            try {
                declinedPurchases = std::stoi(argv[++i]);
            } catch (...) {
                return Usage();
            }
        } else if ((arg == "--dispatch-error" || arg == "--command-error") && i + 1 < argc) {
            try {
                (arg == "--dispatch-error" ? dispatchError : commandError) = std::stoll(argv[++i]);
            } catch (...) {
                return Usage();
            }
        } else {
            return Usage();
        }
    }
    if (!scenarios.empty() && !dataDir) {
        std::cerr << "TestBackend: --scenario needs --data-dir, the data it is laid over\n";
        return Usage();
    }
    // Declared before everything that reads the data it serves, so that it outlives them.
    std::optional<TestBackend::ScenarioOverlay> overlay;
    if (!scenarios.empty()) {
        try {
            overlay.emplace(*dataDir, scenarios);
        } catch (const std::exception& error) {
            std::cerr << "TestBackend: " << error.what() << "\n";
            return 2;
        }
        options.InitialDataFolder = overlay->InitialDataFolder().string();
        options.DefinitionsFile = overlay->DefinitionsFile().string();
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        // Declared before the server, whose handlers use it, so that it outlives them.
        TestBackend::PlayerState players;
        TestBackend::Plays plays(players, {options.DefinitionsFile, declinedPurchases, coinSpendingFails, askRating,
                                           offerRestore});
        TestBackend::Server server(options);
        if (!options.InitialDataFolder.empty()) {
            players.OnRefusal([](const std::string& command, const std::string& reason) {
                std::cout << "Test backend: refused " << command << ": " << reason << std::endl;
            });
            plays.Install(server);
        }
        if (dispatchError) RefuseCommands(server, *dispatchError, DispatchCommand);
        if (commandError) RefuseCommands(server, *commandError, std::nullopt);
        if (refusedCommand) RefuseCommands(server, refusedCommand->second, refusedCommand->first);
        const auto started = std::chrono::steady_clock::now();
        bool silent = false;
        if (printPort) {
            std::cout << server.Port() << std::endl;
        } else {
            std::cout << "Test backend at " << server.DiscoveryUrl() << std::endl;
        }
        if (options.Https) std::cout << "CA file: " << TestBackend::TestCertificates::Instance().CaFile() << std::endl;
        while (g_stop == 0) {
            if (silentAfter && !silent &&
                std::chrono::steady_clock::now() - started >= std::chrono::duration<double>(*silentAfter)) {
                // A request held unanswered until the server stops: the backend is out of reach.
                silent = true;
                for (const char* endpoint : {"command_processing_collection", "command_processing"})
                    server.SetFault(endpoint, TestBackend::Fault::Delay(24.0 * 3600.0));
                std::cout << "Test backend: silent" << std::endl;
            }
            pollfd input{STDIN_FILENO, POLLIN, 0};
            int ready = poll(&input, 1, 200);
            if (ready > 0) {
                char buffer[256];
                if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) break;
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "TestBackend: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
