// Runs the local test backend by hand:
//   TestBackend [--port N] [--data-dir DIR] [--https] [--certificate trusted|self-signed|other-host]
//               [--print-port]
// --data-dir serves DIR/data.sqlite as the definitions and DIR/initial_data/*.json as the player's
// blocks (a build's data folder, build/<preset>/data, holds both). Prints the discovery URL to
// point a client at (its config.xml apiUrl), and serves until standard input closes or the process
// is interrupted. With --https it prints the path of the test CA file, for a client's extra CA
// setting. With the initial data it plays the trainyard of a new player (TrainyardPlay.h) and
// prints a line for each trainyard command it receives: "Test backend: command NAME PARAMETERS".
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include <poll.h>
#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include "TestBackend/TestBackend.h"
#include "TestBackend/TrainyardPlay.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

// The distance of the job's location in the definitions file; -1 without one.
TestBackend::TrainyardPlay::JobDistance JobDistances(const std::string& definitionsFile) {
    if (definitionsFile.empty()) return {};
    return [definitionsFile](const std::string& jobId) -> std::int32_t {
        try {
            SQLite::Database database(definitionsFile, SQLite::OPEN_READONLY);
            SQLite::Statement query(database,
                                    "SELECT location.distance FROM job JOIN location ON location.id = job.location_id "
                                    "WHERE job.id = ?");
            query.bind(1, jobId);
            if (query.executeStep()) return query.getColumn(0).getInt();
        } catch (const std::exception& error) {
            std::cerr << "TestBackend: cannot read the job's distance: " << error.what() << "\n";
        }
        return -1;
    };
}

// The trainyard commands the backend notes on its output, as they arrive.
constexpr const char* NotedCommands[] = {"CargoCrane:ReserveRail", "TrainCargo:Unload", "Locomotive:DisassembleTrain",
                                         "PassengerTrain:ParkToDepot", "Job:Complete"};

int Usage() {
    std::cerr
        << "usage: TestBackend [--port N] [--data-dir DIR] [--https] [--certificate trusted|self-signed|other-host] "
           "[--print-port]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    TestBackend::Options options;
    bool printPort = false;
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
            if (std::filesystem::is_regular_file(dir / "data.sqlite")) {
                options.DefinitionsFile = (dir / "data.sqlite").string();
            }
            if (std::filesystem::is_directory(dir / "initial_data")) {
                options.InitialDataFolder = (dir / "initial_data").string();
            }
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
        } else if (arg == "--print-port") {
            printPort = true;
        } else {
            return Usage();
        }
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        TestBackend::Server server(options);
        if (!options.InitialDataFolder.empty()) {
            TestBackend::TrainyardPlay::Install(server, JobDistances(options.DefinitionsFile));
            for (const char* name : NotedCommands) {
                server.Commands().Respond(name, [name](const TestBackend::TrainyardPlay::Json& parameters) {
                    std::cout << "Test backend: command " << name << " " << parameters.dump() << std::endl;
                    return std::vector<TestBackend::TrainyardPlay::Json>();
                });
            }
        }
        if (printPort) {
            std::cout << server.Port() << std::endl;
        } else {
            std::cout << "Test backend at " << server.DiscoveryUrl() << std::endl;
        }
        if (options.Https) std::cout << "CA file: " << TestBackend::TestCertificates::Instance().CaFile() << std::endl;
        while (g_stop == 0) {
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
