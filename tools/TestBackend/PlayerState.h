#pragma once
// What the test backend keeps of each player, by the player id the client sends with every request
// after its login ("QRWE-Player-Id"): the player's own copy of the initial-data blocks of part "1",
// taken when the player is first seen. Part "1" of the initial data answers each player with its
// copy, so a client restarted against the same backend sees what its commands changed, and a
// second player starts from the blocks as they were given.
//
// The commands that change the player's state have a rule each: it checks the command against the
// player's blocks and changes them, or names why the command is refused. The command endpoints
// run the rules of one request in order on a copy of the player's blocks: when every rule passes,
// the copy becomes the player's and the request goes on to the command endpoints' answers
// (CommandRoutes.h); when one refuses, nothing changes and the whole request is answered with the
// error envelope of RefusedCode (the client's collection sender stops and its error popup offers
// the restart, which reads the player's unchanged state again). A retried request is neither
// checked nor applied again; it gets the answer of its first attempt.
//
// Safe from any thread.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace TestBackend {

class Server;
struct RecordedRequest;
struct Reply;

class PlayerState {
public:
    using Json = nlohmann::ordered_json;
    // A refused command: a client-side check failed on the backend; not one of the fatal codes.
    static constexpr std::int64_t RefusedCode = 400;

    // One player's blocks, with the warehouse's stock of materials (money and gems among them).
    struct Player {
        std::vector<Json> Blocks;

        // The data of the block of that type; null when the player has none.
        Json* Block(const std::string& type);
        const Json* Block(const std::string& type) const;
        // The locomotive of the "locomotive" block with that reference; null when there is none.
        Json* Locomotive(const std::string& reference);
        // The warehouse's amount of a material; 0 when it holds none.
        std::int64_t Amount(const std::string& material) const;
        // Adds the amount (below 0 takes) to the warehouse's material.
        void Add(const std::string& material, std::int64_t amount);
        // Takes the amount when the warehouse holds it; false, changing nothing, when it does not.
        bool Take(const std::string& material, std::int64_t amount);
    };

    // What a rule reads of the definitions: the column the query gives for the key it binds as "?",
    // as text; none without a row or for a null.
    using Lookup = std::function<std::optional<std::string>(const char* query, const std::string& key)>;
    // Whether an item of a price or reward collection is a material: its category ("Id") is the
    // name "material" or its number 1, as the definitions write it.
    static bool IsMaterial(const Json& item);
    // The materials and amounts of a looked-up price or reward text ({"Items": [...]}); none for
    // no text, a text that is no collection, and items of other categories.
    static std::vector<std::pair<std::string, std::int64_t>> Materials(const std::optional<std::string>& collection);
    // The lookup of a definitions file; none for no file. A query that fails is told on the
    // standard error and answered with none.
    static Lookup DefinitionsOf(const std::string& definitionsFile);
    // The looked-up text as an integer; none when it is none or not an integer.
    static std::optional<std::int64_t> Integer(const std::optional<std::string>& text);

    // Checks one command against the player and changes it; the reason when it refuses.
    using Rule = std::function<std::optional<std::string>(Player& player, const Json& parameters)>;
    void SetRule(std::string command, Rule rule);
    // As SetRule, but after the rule the command has already (when it has one): the command passes
    // when both pass, the earlier checked first (a command whose parts several plays book).
    void AlsoRule(std::string command, Rule rule);
    // The commands that have a rule, in name order.
    std::vector<std::string> Booked() const;
    // Told of each refusal, with the command and the reason, as it is answered.
    using RefusalObserver = std::function<void(const std::string& command, const std::string& reason)>;
    void OnRefusal(RefusalObserver observer);

    // Told of each player whose part "1" was just served, to change what the player is served the
    // next time (what the backend marks once a session has begun).
    using ServedObserver = std::function<void(Player& player)>;
    void OnServed(ServedObserver observer);

    // Serves part "1" of the initial data per player and puts the rules in front of both command
    // endpoints. The blocks of a new player are the server's part "1" when the player is first seen.
    void Install(Server& server);

    // Changes the player's blocks outside a command (a payment reported to the backend); a player
    // not seen yet starts from the server's part "1" first.
    void Change(Server& server, const std::string& playerId, const std::function<void(Player& player)>& change);

    // The player's blocks; a player not seen yet has none.
    std::optional<Player> Of(const std::string& playerId) const;

    // The header the player is told by.
    static constexpr const char* PlayerHeader = "QRWE-Player-Id";

private:
    Player& Known(Server& server, const std::string& playerId);
    Reply HandleCommands(Server& server, const RecordedRequest& request, bool collection);
    Reply HandleInitialData(Server& server, const RecordedRequest& request);

    mutable std::mutex _mutex;
    std::map<std::string, Rule> _rules;
    RefusalObserver _observer;
    std::vector<ServedObserver> _served;
    std::map<std::string, Player> _players;
    // Request ids already applied, and the answers of those refused.
    std::set<std::string> _applied;
    std::map<std::string, std::string> _refused;
};

} // namespace TestBackend
