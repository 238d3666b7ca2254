#pragma once
// The lines the backend prints for what a road sends it: "Test backend: command NAME PARAMETERS"
// for each client command a responder receives, "Test backend: server command NAME DATA" for each
// server command it answers with. Tests of the running client read them.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace TestBackend::CommandNotes {

void Command(const std::string& name, const nlohmann::ordered_json& parameters);
void ServerCommands(const std::vector<nlohmann::ordered_json>& commands);

} // namespace TestBackend::CommandNotes
