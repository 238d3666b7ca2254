// The client's boot as a player waits for it, on the wall clock: the release client started as
// scripts/run starts it (the test backend's executable over HTTPS on a free loopback port, the
// client with --backend and --ca-file), from its start until it prints that the game scene is
// loaded, at 60 frames per second on the real clock. Warm: a first boot, untimed, leaves the
// definitions and the player in the data folder, as a second start of scripts/run finds them.
// Ten boots; median_ms is the figure to read (the goal: under 500 ms on the CI machine).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

// A child process with its standard output read through a pipe.
class Child {
public:
    // Starts program with args; stdinPipe keeps a pipe on its standard input open until the end.
    Child(const std::vector<std::string>& args, bool stdinPipe) {
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) return;
        int in[2] = {-1, -1};
        if (stdinPipe && pipe2(in, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
        if (stdinPipe) posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        _out = out[0];
        if (stdinPipe) {
            close(in[0]);
            _in = in[1];
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { Stop(); }

    bool Started() const noexcept { return _pid > 0; }

    // The next whole line of output; none at the end of the output.
    std::optional<std::string> ReadLine() {
        for (;;) {
            if (const auto end = _buffer.find('\n'); end != std::string::npos) {
                std::string line = _buffer.substr(0, end);
                _buffer.erase(0, end + 1);
                return line;
            }
            char chunk[4096];
            const ssize_t got = read(_out, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return std::nullopt;
            _buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }

    // Asks the process to stop (SIGTERM, as scripts/run's stop does), drains and waits for it.
    int Stop() {
        if (_pid <= 0) return _status;
        if (_in >= 0) close(std::exchange(_in, -1));
        kill(_pid, SIGTERM);
        while (ReadLine()) {
        }
        int status = 0;
        while (waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
        }
        _pid = -1;
        close(std::exchange(_out, -1));
        _status = status;
        return status;
    }

private:
    pid_t _pid = -1;
    int _out = -1;
    int _in = -1;
    int _status = -1;
    std::string _buffer;
};

std::string After(const std::string& line, const std::string& prefix) {
    return line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : std::string();
}

struct Backend {
    Backend() : process({CORVALE_TEST_BACKEND, "--data-dir", CORVALE_BACKEND_DATA, "--https"}, true) {
        while (url.empty() || ca.empty()) {
            const auto line = process.ReadLine();
            if (!line) return;
            if (const std::string found = After(*line, "Test backend at "); !found.empty()) url = found;
            if (const std::string found = After(*line, "CA file: "); !found.empty()) ca = found;
        }
    }
    Child process;
    std::string url;
    std::string ca;
};

// One start of the client up to the running game; the seconds it took, none when it did not get there.
std::optional<double> BootOnce(const Backend& backend, const std::string& dataDir) {
    const auto started = std::chrono::steady_clock::now();
    Child client({CORVALE_CLIENT, "--backend", backend.url, "--ca-file", backend.ca, "--data-dir", dataDir,
                  "--seconds", "60"},
                 false);
    if (!client.Started()) return std::nullopt;
    while (const auto line = client.ReadLine()) {
        if (*line == "Client: boot state GameSceneLoaded") {
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
            client.Stop();
            return spent.count();
        }
        if (*line == "Client: boot state FatalError") break;
    }
    return std::nullopt;
}

void WarmClientBoot(benchmark::State& state) {
    const Backend backend;
    if (backend.url.empty() || backend.ca.empty()) {
        state.SkipWithError("the test backend did not start");
        return;
    }
    const auto dataDir = std::filesystem::temp_directory_path() / ("corvale-client-boot-" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    if (!BootOnce(backend, dataDir.string())) state.SkipWithError("the first boot did not reach the game");
    std::vector<double> boots;
    for (auto _ : state) {
        const auto spent = BootOnce(backend, dataDir.string());
        if (!spent) {
            state.SkipWithError("the boot did not reach the running game");
            break;
        }
        boots.push_back(*spent);
        state.SetIterationTime(*spent);
    }
    std::filesystem::remove_all(dataDir);
    if (boots.empty()) return;
    std::sort(boots.begin(), boots.end());
    const std::size_t n = boots.size();
    const double median = n % 2 == 1 ? boots[n / 2] : (boots[n / 2 - 1] + boots[n / 2]) / 2.0;
    state.counters["median_ms"] = median * 1e3;
    state.counters["min_ms"] = boots.front() * 1e3;
    state.counters["max_ms"] = boots.back() * 1e3;
}
BENCHMARK(WarmClientBoot)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
