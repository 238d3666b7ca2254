#pragma once
#include <string>

#include "Scripts/Definitions/SQLiteDefinitions.h"

namespace Definitions {

// The game's definitions database ("data.sqlite" in the persistent data folder).
class GameDefinitions final : public SQLiteDefinitions {
public:
    // Opens the file read-only; SQLite::Exception when it cannot be opened. No table is read yet.
    GameDefinitions(std::string version, const std::string& databasePath)
        : SQLiteDefinitions(std::move(version), databasePath) {
        Init();
    }
    void Init() override {}
};

} // namespace Definitions
