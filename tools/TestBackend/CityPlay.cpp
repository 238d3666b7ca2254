/*
 * Carries out the city commands on the player's "city_map" and "city_buildings" blocks. Install
 * gives each command a rule, which checks the request and books it, and a responder, which notes
 * the command and returns the server commands to send. A rule returns the reason for a refusal, or
 * none once it has booked; the rules that charge do so after their other checks and before they
 * add to the city. A building has a record in "city_buildings" and, while placed, an entry in
 * "city_map", tied together by its reference. For a purchased building, rule and responder work
 * out that reference separately and must agree.
 */
#include "TestBackend/CityPlay.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {

using Json = CityPlay::Json;
using Lookup = PlayerState::Lookup;

// Without a lookup this gives none, so callers handle it with the same fallback as a query that
// finds nothing.
std::optional<std::string> Text(const Lookup& definitions, const char* query, const std::string& key) {
    return definitions ? definitions(query, key) : std::nullopt;
}

// The block's list under the key, made an empty list when it is missing or no list.
Json& ListOf(Json& block, const char* key) {
    // A value of another type under the key is replaced, not kept. The returned reference points
    // into the block, so it must not be used after the block gains another key.
    if (!block.contains(key) || !block[key].is_array()) block[key] = Json::array();
    return block[key];
}

// Empty when the player has no era block; a year requirement that is not empty then needs a
// sorting that cannot be taken from the player.
std::string EraYearOf(const PlayerState::Player& player) {
    const Json* era = player.Block("era");
    return era != nullptr ? era->value("YearDefinitionId", std::string()) : std::string();
}

std::string EraOf(const PlayerState::Player& player) {
    const Json* era = player.Block("era");
    return era != nullptr ? era->value("DefinitionId", std::string()) : std::string();
}

// Whether the player's era year is at least the required one: by the years' sorting, when both
// have one; an empty requirement is always met.
bool EraYearReached(const Lookup& definitions, const std::string& current, const std::string& required) {
    // The equal case needs no lookup, so it holds even for a year without a sorting.
    if (required.empty() || required == current) return true;
    const auto have = PlayerState::Integer(Text(definitions, "SELECT sorting FROM era_year WHERE id = ?", current));
    const auto need = PlayerState::Integer(Text(definitions, "SELECT sorting FROM era_year WHERE id = ?", required));
    // A year whose sorting is unknown on either side counts as not reached. With sortings 4 and 3
    // the requirement is met, with 3 and 4 it is not.
    return have && need && *have >= *need;
}

// Pays every material of the price, or nothing with the reason when one is short.
std::optional<std::string> Pay(PlayerState::Player& player, const std::vector<std::pair<std::string, std::int64_t>>& price) {
    // A full pass of checks comes before the first deduction. With 9 coal and 1 wood, a price of 5
    // coal and 3 wood is refused at the wood and the coal stays at 9. An empty price is accepted
    // and takes nothing.
    for (const auto& [material, amount] : price) {
        if (player.Amount(material) < amount)
            return "not enough " + material + ": " + std::to_string(player.Amount(material)) + " of " + std::to_string(amount);
    }
    for (const auto& [material, amount] : price) player.Add(material, -amount);
    return std::nullopt;
}

// A missing coordinate reads as the smallest integer, so {"X": 3} does not match {"X": 3, "Y": 0}.
// Values that are no objects match nothing, not even each other.
bool SamePosition(const Json& a, const Json& b) {
    return a.is_object() && b.is_object() && a.value("X", INT64_MIN) == b.value("X", INT64_MIN) &&
           a.value("Y", INT64_MIN) == b.value("Y", INT64_MIN);
}

// A tile text "X_Y" as a position; none when it is not one.
std::optional<Json> TileOf(const Json& tile) {
    if (!tile.is_string()) return std::nullopt;
    const std::string text = tile.get<std::string>();
    const std::size_t cut = text.find('_');
    if (cut == std::string::npos) return std::nullopt;
    // Both numbers have to use up their whole text: "3_-4" gives X 3 and Y -4, while "3x_4" and
    // "3_4_5" give none. An empty or overflowing number makes stoll throw, which also ends as
    // none.
    try {
        std::size_t end = 0;
        const long long x = std::stoll(text.substr(0, cut), &end);
        if (end != cut) return std::nullopt;
        const std::string rest = text.substr(cut + 1);
        const long long y = std::stoll(rest, &end);
        if (end != rest.size()) return std::nullopt;
        return Json{{"X", x}, {"Y", y}};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The same list names serve in both blocks, for the owned records and for the map entries.
const char* ListName(bool residential) { return residential ? "ResidentialBuildings" : "ServiceBuildings"; }

// The pointer leads into the player's list and holds until that list changes. An empty reference
// is turned away first, as it would otherwise match a record that has no "Reference".
Json* OwnedBuilding(PlayerState::Player& player, bool residential, const std::string& reference) {
    Json* owned = player.Block("city_buildings");
    if (owned == nullptr || reference.empty()) return nullptr;
    for (Json& building : ListOf(*owned, ListName(residential))) {
        if (building.value("Reference", std::string()) == reference) return &building;
    }
    return nullptr;
}

constexpr const char* PurchaseAndPlaceCommand = "RegularContentOffer:PurchaseAndPlaceBuilding";

} // namespace

// Parcels form a chain through next_id, and the last one in the player's list decides which is for
// sale. A player owning a and then b buys the one that follows b, so the order of the list must be
// kept.
std::optional<std::string> CityPlay::PurchaseParcel(PlayerState::Player& player, const Lookup& definitions, bool withGems) {
    Json* map = player.Block("city_map");
    if (map == nullptr) return "the player has no city";
    Json& parcels = ListOf(*map, "Parcels");
    if (parcels.empty() || !parcels.back().is_string()) return "the city owns no parcel";
    const std::optional<std::string> next =
        Text(definitions, "SELECT next_id FROM city_parcel WHERE id = ?", parcels.back().get<std::string>());
    // An empty next_id marks the end of the chain.
    if (!next || next->empty()) return "no parcel follows " + parcels.back().get<std::string>();
    // Gem purchases have a year requirement and a price of their own. A missing requirement reads
    // as empty, which EraYearReached accepts.
    const std::string required = Text(definitions,
                                      withGems ? "SELECT gem_req_era_year FROM city_parcel WHERE id = ?"
                                               : "SELECT req_era_year FROM city_parcel WHERE id = ?",
                                      *next)
                                     .value_or("");
    if (!EraYearReached(definitions, EraYearOf(player), required))
        return "parcel " + *next + " needs the era year " + required;
    const auto price = PlayerState::Materials(
        Text(definitions, withGems ? "SELECT gem_price FROM city_parcel WHERE id = ?" : "SELECT price FROM city_parcel WHERE id = ?",
             *next));
    // Pay accepts an empty price, so without this check a parcel that has no gem price would be
    // given away for gems. The ordinary purchase does let an empty price through.
    if (withGems && price.empty()) return "parcel " + *next + " has no gem price";
    if (auto refused = Pay(player, price)) return refused;
    // Appended at the end, which makes it the start of the next purchase.
    parcels.push_back(*next);
    return std::nullopt;
}

std::optional<std::string> CityPlay::ChangeRoads(PlayerState::Player& player, const Lookup& definitions,
                                                 const Json& parameters, bool place) {
    Json* map = player.Block("city_map");
    if (map == nullptr) return "the player has no city";
    const Json tiles = parameters.value("Tiles", Json::array());
    if (!tiles.is_array() || tiles.empty()) return "no tiles";
    // All tiles are read before anything is paid, so one bad tile refuses the whole request and
    // leaves money and roads alone.
    std::vector<Json> positions;
    for (const Json& tile : tiles) {
        std::optional<Json> position = TileOf(tile);
        if (!position) return "no tile: " + tile.dump();
        positions.push_back(std::move(*position));
    }
    // Placing and removing have separate prices, both in money for each tile sent: 3 tiles at 50
    // cost 150. A missing setting makes it free.
    const std::int64_t perTile =
        PlayerState::Integer(Text(definitions, "SELECT value FROM game_settings WHERE module = 'city_map' AND name = ?",
                                  place ? "road_price" : "road_removing_price"))
            .value_or(0);
    if (auto refused = Pay(player, {{"money", perTile * static_cast<std::int64_t>(positions.size())}})) return refused;
    Json& roads = ListOf(*map, "Roads");
    for (const Json& position : positions) {
        if (place) {
            roads.push_back(Json{{"Position", position}});
            continue;
        }
        // Runs from the back, so that erasing an entry does not shift those still to be looked at.
        // It does not stop at the first hit, so several entries on one tile all go.
        for (std::size_t i = roads.size(); i-- > 0;) {
            if (SamePosition(roads[i].value("Position", Json()), position)) roads.erase(roads.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return std::nullopt;
}

// Serves both a placement from the stash and a move on the map. The position is written to the map
// entry and to the owned record, which have to stay in step.
std::optional<std::string> CityPlay::PlaceBuilding(PlayerState::Player& player, const Json& parameters, bool residential) {
    const std::string reference = parameters.value("Reference", std::string());
    Json* building = OwnedBuilding(player, residential, reference);
    if (building == nullptr) return "no building " + reference;
    Json* map = player.Block("city_map");
    if (map == nullptr) return "the player has no city";
    const Json position = parameters.value("Position", Json());
    if (!position.is_object()) return "no position";
    // This list is in another block than the building's record, so creating or extending it leaves
    // the building pointer valid.
    Json& placed = ListOf(*map, ListName(residential));
    Json* entry = nullptr;
    for (Json& each : placed) {
        if (each.value("Reference", std::string()) == reference) entry = &each;
    }
    // A request without the flag counts as a move. A placement needs the map entry to be absent
    // and a move needs it to be there, so a reference is not put on the map twice.
    if (parameters.value("IsFromStash", false)) {
        if (entry != nullptr) return "building " + reference + " is on the map already";
        Json added = {{"Reference", reference}, {"Position", position}, {"IsActive", true}};
        // A residential entry carries a population and a service entry an aura strength; both
        // start at 0, also when the building was on the map before.
        if (residential) {
            added["Population"] = 0;
        } else {
            added["AuraStrength"] = 0;
        }
        placed.push_back(std::move(added));
    } else {
        if (entry == nullptr) return "building " + reference + " is not on the map";
        (*entry)["Position"] = position;
    }
    (*building)["Position"] = position;
    (*building)["Rotation"] = parameters.value("Rotation", 0);
    return std::nullopt;
}

// Takes the building off the map but keeps its owned record, including a service building's level,
// so that PlaceBuilding can bring it back under the same reference. A building already in the
// stash is accepted and stays there.
std::optional<std::string> CityPlay::StashBuilding(PlayerState::Player& player, const Json& parameters, bool residential) {
    const std::string reference = parameters.value("Reference", std::string());
    Json* building = OwnedBuilding(player, residential, reference);
    if (building == nullptr) return "no building " + reference;
    if (Json* map = player.Block("city_map")) {
        Json& placed = ListOf(*map, ListName(residential));
        // Runs from the back because erasing shifts the later entries.
        for (std::size_t i = placed.size(); i-- > 0;) {
            if (placed[i].value("Reference", std::string()) == reference) placed.erase(placed.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    (*building)["Position"] = nullptr;
    (*building)["Rotation"] = nullptr;
    return std::nullopt;
}

std::optional<std::string> CityPlay::UpgradeService(PlayerState::Player& player, const Lookup& definitions,
                                                    const Json& parameters) {
    const std::string reference = parameters.value("Reference", std::string());
    Json* building = OwnedBuilding(player, false, reference);
    if (building == nullptr) return "no service building " + reference;
    const std::string stat = building->value("StatDefinitionId", std::string());
    // A record without a level counts as level 1.
    const std::int64_t level = building->value("UpgradeLevel", std::int64_t{1});
    // The steps lead from level 1 on: the first to level 2.
    const Json steps = Json::parse(Text(definitions, "SELECT upgrades FROM building_service_stat WHERE id = ?", stat).value_or("{}"),
                                   nullptr, false);
    // The parser is told not to throw, so malformed text yields a value that is no object and ends
    // up as an empty list, which the next check refuses.
    const Json list = steps.is_object() ? steps.value("Upgrades", Json::array()) : Json::array();
    // With two steps, level 1 uses the first, level 2 the second, and level 3 is refused. The
    // lower bound also keeps the index below from going negative.
    if (!list.is_array() || level < 1 || level > static_cast<std::int64_t>(list.size()))
        return "service building " + reference + " is at its highest level " + std::to_string(level);
    const Json& step = list[static_cast<std::size_t>(level - 1)];
    // Materials reads a price as text, so the parsed price is written out again. The level goes up
    // only after the payment succeeded.
    if (auto refused = Pay(player, PlayerState::Materials(step.value("Price", Json::object()).dump()))) return refused;
    (*building)["UpgradeLevel"] = level + 1;
    return std::nullopt;
}

// Finds which building an offer gives. The first building item in the reward decides; items of
// other kinds before it are skipped and later ones are not looked at.
std::optional<CityPlay::OfferBuilding> CityPlay::BuildingOf(const Lookup& definitions, const std::string& offer) {
    const Json reward = Json::parse(Text(definitions, "SELECT reward FROM regular_content_offer WHERE id = ?", offer).value_or("{}"),
                                    nullptr, false);
    if (!reward.is_object()) return std::nullopt;
    for (const Json& item : reward.value("Items", Json::array())) {
        // Compared as a JSON value, so an item whose "Id" is missing or no string is passed over
        // without an error.
        const Json kind = item.value("Id", Json());
        const bool residential = kind == "residential_building";
        if (!residential && kind != "service_building") continue;
        return OfferBuilding{residential, item.value("Value", std::string())};
    }
    return std::nullopt;
}

// Built from the request alone, so the rule and the responder get the same reference without
// passing it on: offer "house" at X 3, Y -4 gives "house@3_-4". A change to the format has to
// reach both, which it does as long as both call this.
std::string CityPlay::ReferenceOf(const Json& parameters) {
    const Json position = parameters.value("Position", Json::object());
    return parameters.value("RegularContentOfferDefinitionId", std::string()) + "@" +
           std::to_string(position.value("X", 0)) + "_" + std::to_string(position.value("Y", 0));
}

// The fixed sorting makes the choice repeatable: the same era and kind give the same stat in the
// rule and in the responder.
std::optional<std::string> CityPlay::StatOf(const Lookup& definitions, bool residential, const std::string& era) {
    return Text(definitions,
                residential ? "SELECT id FROM building_residential_stat WHERE era_id = ? ORDER BY category, id LIMIT 1"
                            : "SELECT id FROM building_service_stat WHERE era_id = ? ORDER BY category, id LIMIT 1",
                era);
}

std::optional<std::string> CityPlay::PurchaseAndPlace(PlayerState::Player& player, const Lookup& definitions,
                                                      const Json& parameters) {
    const std::string offer = parameters.value("RegularContentOfferDefinitionId", std::string());
    const std::optional<OfferBuilding> building = BuildingOf(definitions, offer);
    if (!building) return "offer " + offer + " gives no city building";
    const Json position = parameters.value("Position", Json());
    if (!position.is_object()) return "no position";
    const std::string reference = ReferenceOf(parameters);
    // Reached when the same offer was bought for the same tile before, as the reference is made of
    // those two.
    if (OwnedBuilding(player, building->Residential, reference) != nullptr) return "building " + reference + " exists";
    Json* owned = player.Block("city_buildings");
    Json* map = player.Block("city_map");
    if (owned == nullptr || map == nullptr) return "the player has no city";
    // The last step that can refuse. Everything that could stop the purchase is checked above, so
    // a player who has paid gets the building.
    if (auto refused = Pay(player, PlayerState::Materials(
                                       Text(definitions, "SELECT price FROM regular_content_offer WHERE id = ?", offer))))
        return refused;
    // The stat comes from the player's current era; it is left empty when the definitions have
    // none for that era.
    Json record = {{"Reference", reference},
                   {"DefinitionId", building->DefinitionId},
                   {"StatDefinitionId", StatOf(definitions, building->Residential, EraOf(player)).value_or("")},
                   {"Position", position},
                   {"Rotation", parameters.value("Rotation", 0)}};
    Json entry = {{"Reference", reference}, {"Position", position}, {"IsActive", true}};
    // The upgrade level belongs to the owned record and exists for service buildings only, while
    // population and aura strength belong to the map entry.
    if (building->Residential) {
        entry["Population"] = 0;
    } else {
        record["UpgradeLevel"] = 1;
        entry["AuraStrength"] = 0;
    }
    ListOf(*owned, ListName(building->Residential)).push_back(std::move(record));
    ListOf(*map, ListName(building->Residential)).push_back(std::move(entry));
    return std::nullopt;
}

// The rules and the purchase responder each keep their own copy of the lookup, as they run after
// this call has returned.
void CityPlay::Install(Server& server, PlayerState& players, Lookup definitions) {
    players.SetRule("CityMap:PurchaseParcel", [definitions](PlayerState::Player& player, const Json&) {
        return PurchaseParcel(player, definitions, false);
    });
    players.SetRule("CityMap:GemPurchaseParcel", [definitions](PlayerState::Player& player, const Json&) {
        return PurchaseParcel(player, definitions, true);
    });
    players.SetRule("CityMap:PlaceRoad", [definitions](PlayerState::Player& player, const Json& parameters) {
        return ChangeRoads(player, definitions, parameters, true);
    });
    players.SetRule("CityMap:RemoveRoad", [definitions](PlayerState::Player& player, const Json& parameters) {
        return ChangeRoads(player, definitions, parameters, false);
    });
    // The flag is captured by value, so each rule keeps the kind of its own pass through the loop.
    for (const bool residential : {true, false}) {
        const std::string kind = residential ? "ResidentialBuilding:" : "ServiceBuilding:";
        players.SetRule(kind + "Place", [residential](PlayerState::Player& player, const Json& parameters) {
            return PlaceBuilding(player, parameters, residential);
        });
        players.SetRule(kind + "Stash", [residential](PlayerState::Player& player, const Json& parameters) {
            return StashBuilding(player, parameters, residential);
        });
    }
    players.SetRule("ServiceBuilding:Upgrade", [definitions](PlayerState::Player& player, const Json& parameters) {
        return UpgradeService(player, definitions, parameters);
    });
    players.SetRule(PurchaseAndPlaceCommand, [definitions](PlayerState::Player& player, const Json& parameters) {
        return PurchaseAndPlace(player, definitions, parameters);
    });

    // These commands are fully booked by their rules, so the responder notes them and returns an
    // empty list. A command given a rule above but left out here gets no responder from this
    // function.
    for (const char* command : {"CityMap:PurchaseParcel", "CityMap:GemPurchaseParcel", "CityMap:PlaceRoad", "CityMap:RemoveRoad",
                                "ResidentialBuilding:Place", "ResidentialBuilding:Stash", "ServiceBuilding:Place",
                                "ServiceBuilding:Stash", "ServiceBuilding:Upgrade"}) {
        const std::string name = command;
        server.Commands().Respond(name, [name](const Json& parameters) {
            CommandNotes::Command(name, parameters);
            return std::vector<Json>();
        });
    }
    // The era the new building's stat is taken from: the initial data's.
    std::string era;
    // Read once, while installing. The loop does not stop at a hit, so the last era block would
    // decide.
    for (const auto& block : server.InitialData().Part("1")) {
        if (block.value("Type", std::string()) == "era") era = block["Data"].value("DefinitionId", std::string());
    }
    // The responder is handed the parameters but no player, so it works out the building and its
    // reference again. It tells the client which reference and stat the new building has; an offer
    // without a building gets an empty list.
    server.Commands().Respond(PurchaseAndPlaceCommand, [definitions, era](const Json& parameters) {
        CommandNotes::Command(PurchaseAndPlaceCommand, parameters);
        std::vector<Json> commands;
        const auto building = BuildingOf(definitions, parameters.value("RegularContentOfferDefinitionId", std::string()));
        if (building) {
            const std::string reference = ReferenceOf(parameters);
            commands.push_back(CommandEndpoints::ServerCommand(
                building->Residential ? "ResidentialBuilding:AddReference" : "ServiceBuilding:AddReference",
                "city-reference-" + reference,
                Json{{"BuildingDefinitionId", building->DefinitionId},
                     {"BuildingReference", reference},
                     {"StatDefinitionId", StatOf(definitions, building->Residential, era).value_or("")}}));
        }
        CommandNotes::ServerCommands(commands);
        return commands;
    });
}

} // namespace TestBackend
