#pragma once
// The player's profile requests on "command_processing": "Player:ChangeName" is judged here (a
// name holding a vulgar word answers 10030, a name already taken 10031). An accepted name, and
// every other command, goes on to the command endpoints, which record it and answer success.
//
// Safe from any thread.
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace TestBackend {

class Server;
struct RecordedRequest;
struct Reply;

class PlayerEndpoints {
public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* ChangeNameCommand = "Player:ChangeName";
    static constexpr int VulgarNameError = 10030;
    static constexpr int NameUsedError = 10031;

    // Words that make a name vulgar, compared ignoring letter case.
    void SetVulgarWords(std::vector<std::string> words);
    // Names already taken, compared exactly.
    void AddUsedName(std::string name);
    // The names accepted so far, in order.
    std::vector<std::string> AcceptedNames() const;

    // The refusal of a profile command; none for an accepted one and for any other request.
    std::optional<Reply> Handle(Server& server, const RecordedRequest& request);

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _vulgarWords;
    std::set<std::string> _usedNames;
    std::vector<std::string> _accepted;
};

} // namespace TestBackend
