#include "TestBackend/EraPlay.h"

#include <iostream>
#include <memory>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend::EraPlay {

namespace {

using Json = CommandEndpoints::Json;
constexpr const char* UnlockNext = "Era:UnlockNext";

// The pass of the era after the given one, as "EraPass:Unlock" carries it; null when there is no
// released next era. The era is moved on.
Json NextEraPass(const std::string& definitionsFile, std::string& era) {
    SQLite::Database database(definitionsFile, SQLite::OPEN_READONLY);
    SQLite::Statement next(database, "SELECT next.id FROM era JOIN era AS next ON next.id = era.next_era_id "
                                     "WHERE era.id = ? AND next.is_available = 1");
    next.bind(1, era);
    if (!next.executeStep()) return nullptr;
    era = next.getColumn(0).getString();
    SQLite::Statement pass(database, "SELECT id FROM era_pass WHERE era_id = ?");
    pass.bind(1, era);
    if (!pass.executeStep()) return nullptr;
    const std::string passId = pass.getColumn(0).getString();
    Json rows = Json::array();
    SQLite::Statement row(database, "SELECT id FROM era_pass_row WHERE era_pass_id = ? ORDER BY type");
    row.bind(1, passId);
    while (row.executeStep()) rows.push_back(Json{{"DefinitionId", row.getColumn(0).getString()}, {"Purchased", false}});
    return Json{{"DefinitionId", passId}, {"Progress", 0}, {"Rows", std::move(rows)}};
}

} // namespace

void Install(Server& server, const std::string& definitionsFile) {
    auto era = std::make_shared<std::string>();
    for (const auto& block : server.InitialData().Part("1")) {
        if (block.value("Type", std::string()) == "era") *era = block["Data"].value("DefinitionId", std::string());
    }
    auto serial = std::make_shared<int>(0);
    server.Commands().Respond(UnlockNext, [definitionsFile, era, serial](const Json& parameters) {
        CommandNotes::Command(UnlockNext, parameters);
        std::vector<Json> commands;
        if (definitionsFile.empty()) return commands;
        try {
            Json pass = NextEraPass(definitionsFile, *era);
            if (!pass.is_null()) {
                commands.push_back(CommandEndpoints::ServerCommand(
                    "EraPass:Unlock", "era-pass-unlock-" + std::to_string(++*serial), Json{{"EraPass", std::move(pass)}}));
            }
        } catch (const std::exception& error) {
            std::cerr << "TestBackend: cannot read the next era: " << error.what() << "\n";
        }
        CommandNotes::ServerCommands(commands);
        return commands;
    });
}

} // namespace TestBackend::EraPlay
