#pragma once
// A scenario is the starting state of one road, shipped beside the backend's data as a folder
// scenarios/NAME/ that holds initial_data/<data name>.json files, each replacing the player's
// block of that name whole, and an optional definitions.sql run on the definitions. The backend
// serves its data with scenarios laid over it in order (a later scenario's block replaces an
// earlier one's, its SQL runs after the earlier's), in a temporary copy that goes with the
// overlay: the data folder itself is never changed. The SQL is the project's own shipped data,
// run as it stands.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestBackend {

// A scenario that cannot be laid: unknown, or a file of it at fault; the message names which.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScenarioOverlay {
public:
    // The folder of a scenario: a name (lower-case letters, digits and dashes) is
    // DATA/scenarios/NAME; anything else is a folder path. Throws ScenarioError when the folder
    // does not exist, naming the scenarios the data folder has.
    static std::filesystem::path Resolve(const std::filesystem::path& dataFolder, const std::string& scenario);

    // Lays the scenarios over a copy of the data folder's initial data (DATA/initial_data) and,
    // when one of them has SQL, of its definitions (DATA/data.sqlite). Throws ScenarioError for an
    // unknown scenario, an entry a scenario does not hold, a block file that is not JSON or names
    // no block of the player's, or SQL that fails; nothing is left behind then.
    ScenarioOverlay(const std::filesystem::path& dataFolder, const std::vector<std::string>& scenarios);
    ~ScenarioOverlay();
    ScenarioOverlay(const ScenarioOverlay&) = delete;
    ScenarioOverlay& operator=(const ScenarioOverlay&) = delete;

    // The player's blocks with the scenarios laid over them.
    const std::filesystem::path& InitialDataFolder() const noexcept { return _initialData; }
    // The definitions with the scenarios' SQL run on them: the copy's, or the data folder's own
    // file when no scenario has SQL (empty when the data folder has none).
    const std::filesystem::path& DefinitionsFile() const noexcept { return _definitions; }

private:
    void Lay(const std::filesystem::path& dataFolder, const std::string& scenario);

    std::filesystem::path _folder;
    std::filesystem::path _initialData;
    std::filesystem::path _definitions;
};

} // namespace TestBackend
