#pragma once
// The player data blocks of a player's rolling stock, routes and jobs, in one table so that the
// initial-data answer can take them from one place: "locomotive", "job", "train_route",
// "train_cargo", "wagon_depot" and "location". The default set is a player at the start of the
// cargo road against the fixture definitions: one idle steam locomotive, an open coal job at
// location_start, a wagon depot at level 1 with advanced hoppers, and location_start unlocked.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace TestBackend {

class RollingStockBlocks {
public:
    using Json = nlohmann::ordered_json;

    struct Entry {
        std::string Type;
        Json Data;
    };

    // In the order the model list builds them.
    static std::vector<Entry> CargoRoad(const std::string& serverTime);
    // The same as initial-data envelopes {"Type", "Data"}.
    static std::vector<Json> CargoRoadEnvelopes(const std::string& serverTime);
};

} // namespace TestBackend
