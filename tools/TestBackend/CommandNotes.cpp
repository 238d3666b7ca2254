/*
 * Prints one line per command to standard output; std::endl flushes each, so a reader of the pipe
 * sees it at once.
 */
#include "TestBackend/CommandNotes.h"

#include <iostream>

namespace TestBackend::CommandNotes {

void Command(const std::string& name, const nlohmann::ordered_json& parameters) {
    std::cout << "Test backend: command " << name << " " << parameters.dump() << std::endl;
}

void ServerCommands(const std::vector<nlohmann::ordered_json>& commands) {
    for (const auto& command : commands) {
        // An envelope without "Data" prints {}, one without "Command" an empty name.
        std::cout << "Test backend: server command " << command.value("Command", "") << " "
                  << command.value("Data", nlohmann::ordered_json::object()).dump() << std::endl;
    }
}

} // namespace TestBackend::CommandNotes
