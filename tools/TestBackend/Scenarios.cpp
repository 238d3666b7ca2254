/*
 * Lays scenario folders over a temporary copy of the backend's data and hands out the resulting
 * paths. The constructor makes the temporary folder, copies the JSON blocks into it and calls Lay
 * once per scenario in the given order; Lay finds the folder through Resolve, checks its contents
 * and writes over the copy. The definitions are copied only when a scenario brings SQL. Paths
 * inside the temporary folder are good only while the overlay lives.
 */
#include "TestBackend/Scenarios.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>

namespace TestBackend {

namespace {

namespace fs = std::filesystem;

constexpr const char* BlocksFolder = "initial_data";
constexpr const char* DefinitionsSql = "definitions.sql";
constexpr const char* DefinitionsFileName = "data.sqlite";

// Dots and slashes are excluded, so a name cannot lead out of the scenarios folder; a relative
// folder called road has to be passed as ./road to be taken as a path.
bool IsName(const std::string& scenario) {
    return !scenario.empty() && std::all_of(scenario.begin(), scenario.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

std::string Known(const fs::path& scenarios) {
    std::vector<std::string> names;
    // With the error_code overloads a missing scenarios folder ends the loop and yields "none", so
    // the caller's ScenarioError is thrown and not a filesystem_error.
    std::error_code error;
    for (fs::directory_iterator entry(scenarios, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_directory()) names.push_back(entry->path().filename().string());
    }
    if (names.empty()) return "none";
    std::sort(names.begin(), names.end());
    std::string list;
    for (const auto& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}

std::string Read(const fs::path& file, const std::string& scenario) {
    std::ifstream input(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    // A file that failed to open has its fail bit set without the end-of-file bit, and that case
    // is caught here.
    if (!input && !input.eof()) throw ScenarioError("scenario " + scenario + ": cannot read " + file.string());
    return text;
}

} // namespace

fs::path ScenarioOverlay::Resolve(const fs::path& dataFolder, const std::string& scenario) {
    if (!IsName(scenario)) {
        if (!fs::is_directory(scenario)) throw ScenarioError("no scenario folder " + scenario);
        return scenario;
    }
    const fs::path scenarios = dataFolder / "scenarios";
    const fs::path folder = scenarios / scenario;
    if (!fs::is_directory(folder)) {
        throw ScenarioError("no scenario " + scenario + " in " + scenarios.string() + " (it has: " + Known(scenarios) +
                            ")");
    }
    return folder;
}

ScenarioOverlay::ScenarioOverlay(const fs::path& dataFolder, const std::vector<std::string>& scenarios) {
    std::string folder = (fs::temp_directory_path() / "corvale-scenario-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
    if (mkdtemp(folder.data()) == nullptr) {
        throw ScenarioError("cannot make a folder for the scenarios: " + std::string(std::strerror(errno)));
    }
    _folder = folder;
    try {
        if (fs::is_directory(dataFolder / BlocksFolder)) {
            _initialData = _folder / BlocksFolder;
            fs::create_directory(_initialData);
            for (const auto& entry : fs::directory_iterator(dataFolder / BlocksFolder)) {
                if (entry.is_regular_file() && entry.path().extension() == ".json")
                    fs::copy_file(entry.path(), _initialData / entry.path().filename());
            }
        }
        // This points at the original file for now; Lay swaps in a copy before the first SQL runs.
        if (fs::is_regular_file(dataFolder / DefinitionsFileName)) _definitions = dataFolder / DefinitionsFileName;
        for (const auto& scenario : scenarios) Lay(dataFolder, scenario);
    } catch (...) {
        // An object whose constructor throws gets no destructor call, so the folder is removed
        // here, with removal errors ignored to let the first exception through.
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
        throw;
    }
}

ScenarioOverlay::~ScenarioOverlay() {
    // An exception must not leave a destructor, hence the error_code form.
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

void ScenarioOverlay::Lay(const fs::path& dataFolder, const std::string& scenario) {
    const fs::path folder = Resolve(dataFolder, scenario);
    bool blocks = false;
    bool sql = false;
    // The folder's top level is looked through before this scenario writes anything, so a stray
    // entry is reported first.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == BlocksFolder && entry.is_directory()) {
            blocks = true;
        } else if (name == DefinitionsSql && entry.is_regular_file()) {
            sql = true;
        } else {
            throw ScenarioError("scenario " + scenario + ": unexpected " + name + " (a scenario holds " + BlocksFolder +
                                "/<data name>.json and " + DefinitionsSql + ")");
        }
    }
    if (!blocks && !sql) {
        throw ScenarioError("scenario " + scenario + " holds neither " + BlocksFolder + " nor " + DefinitionsSql);
    }
    if (blocks) {
        for (const auto& entry : fs::directory_iterator(folder / BlocksFolder)) {
            const fs::path file = entry.path();
            const std::string shown = std::string(BlocksFolder) + "/" + file.filename().string();
            if (!entry.is_regular_file() || file.extension() != ".json") {
                throw ScenarioError("scenario " + scenario + ": unexpected " + shown + " (blocks are <data name>.json files)");
            }
            // A block the player does not have is a misspelt name, not a new model.
            if (_initialData.empty() || !fs::is_regular_file(dataFolder / BlocksFolder / file.filename())) {
                throw ScenarioError("scenario " + scenario + ": " + shown + " names no block of the player's (no " +
                                    (dataFolder / BlocksFolder / file.filename()).string() + ")");
            }
            // With exceptions turned off, parse returns a discarded value for bad text, which
            // becomes a ScenarioError naming the file.
            if (nlohmann::ordered_json::parse(Read(file, scenario), nullptr, false).is_discarded()) {
                throw ScenarioError("scenario " + scenario + ": " + shown + " is not JSON");
            }
            fs::copy_file(file, _initialData / file.filename(), fs::copy_options::overwrite_existing);
        }
    }
    if (sql) {
        if (_definitions.empty()) {
            throw ScenarioError("scenario " + scenario + ": " + DefinitionsSql + ", but " + dataFolder.string() +
                                " has no " + DefinitionsFileName);
        }
        const fs::path copy = _folder / DefinitionsFileName;
        // Only the first scenario with SQL copies the file; after that _definitions equals copy,
        // so a second one's SQL sees the first's changes.
        if (_definitions != copy) {
            fs::copy_file(_definitions, copy);
            _definitions = copy;
        }
        const std::string text = Read(folder / DefinitionsSql, scenario);
        try {
            // The database closes at the end of the try block, before the next scenario opens it.
            // If a statement fails, those before it may already be in the copy, but the
            // constructor then discards the whole folder.
            SQLite::Database database(copy.string(), SQLite::OPEN_READWRITE);
            database.exec(text);
        } catch (const SQLite::Exception& error) {
            throw ScenarioError("scenario " + scenario + ": " + DefinitionsSql + ": " + error.what());
        }
    }
}

} // namespace TestBackend
