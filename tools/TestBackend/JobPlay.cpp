/*
 * Books the trips of cargo and passenger trains in a player's JSON blocks: a dispatch takes fuel,
 * material and wagons, and unloading and completion bring in cargo and rewards. Install gives each
 * command a rule, which runs Apply and through it one booking function, and a responder, which
 * returns the server commands. A route in "train_route" marks a train as on a trip: a dispatch
 * refuses a train that has one, a speed-up needs one, and taking the train apart or parking it
 * removes it. The rule keeps a dispatch's answer for the responder, so that the client is told the
 * trip that was booked.
 */
#include "TestBackend/JobPlay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/JsonFields.h"
#include "TestBackend/RewardItems.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {

using Json = JobPlay::Json;
using Lookup = PlayerState::Lookup;

constexpr const char* CargoDispatch = "CargoJobDispatchingWizard:Complete";
constexpr const char* PassengerDispatch = "PassengerJobDispatchingWizard:Complete";
constexpr const char* Fuel = "train_fuel";

using Fields::Number;
using Fields::Text;

// The array member of the object, made when it is missing.
Json& List(Json& object, const char* key) {
    if (!object.contains(key) || !object[key].is_array()) object[key] = Json::array();
    return object[key];
}

// The data of the player's block of that type, made empty when the player has none.
Json& BlockOf(PlayerState::Player& player, const char* type) {
    if (player.Block(type) == nullptr) player.Blocks.push_back(InitialDataEndpoints::Block(type, Json::object()));
    return *player.Block(type);
}

// Gives the first match as a pointer into the list itself, so changes through it are booked
// directly; it must not be used after the list gains or loses entries.
Json* Entry(Json& list, const char* key, const std::string& value) {
    for (Json& entry : list) {
        if (Text(entry, key) == value) return &entry;
    }
    return nullptr;
}

// A job is open as long as it stands in the "Jobs" list, which Complete takes it out of.
Json* OpenJob(PlayerState::Player& player, const std::string& job) {
    Json* jobs = player.Block("job");
    return jobs == nullptr || job.empty() ? nullptr : Entry(List(*jobs, "Jobs"), "DefinitionId", job);
}

Json* PassengerTrain(PlayerState::Player& player, const std::string& reference) {
    Json* trains = player.Block("passenger_train");
    return trains == nullptr || reference.empty() ? nullptr : Entry(List(*trains, "PassengerTrains"), "Reference", reference);
}

// A route names a cargo train by its locomotive's reference, a passenger train by a reference
// object.
std::string TrainOfRoute(const Json& route) {
    // A "TrainReference" of "L1" gives "L1" and one of {"Reference": "P1"} gives "P1"; a route
    // without the member gives an empty string.
    if (!route.is_object() || !route.contains("TrainReference")) return {};
    const Json& train = route["TrainReference"];
    return train.is_string() ? train.get<std::string>() : Text(train, "Reference");
}

// Looks at whether a route names the train, not at its arrival time, so a train that has arrived
// still counts as on a trip until EndRoute removes the route.
Json* RouteOf(PlayerState::Player& player, const std::string& reference) {
    Json* routes = player.Block("train_route");
    if (routes == nullptr) return nullptr;
    for (Json& route : List(*routes, "TrainRoutes")) {
        if (TrainOfRoute(route) == reference) return &route;
    }
    return nullptr;
}

void EndRoute(PlayerState::Player& player, const std::string& reference) {
    Json* routes = player.Block("train_route");
    if (routes == nullptr) return;
    Json& list = List(*routes, "TrainRoutes");
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (TrainOfRoute(*it) == reference) {
            // The erase makes the iterator invalid, so the search has to end here.
            list.erase(it);
            return;
        }
    }
}

// A stat's figure as the blocks write it: {"Stats": {"Power": {"Power": 2, "Level": 1}}}.
std::int64_t Stat(const Json& train, const char* stat) {
    // A train without the stat counts as 0 and so, for "FuelEfficiency", pays the job's full fuel
    // cost. The example above gives 2; the level is not read.
    if (!train.is_object() || !train.contains("Stats")) return 0;
    const Json& stats = train["Stats"];
    return stats.is_object() && stats.contains(stat) ? Number(stats[stat], stat) : 0;
}

std::optional<std::string> PayFuel(PlayerState::Player& player, const Json& job, std::int64_t fuelEfficiency) {
    // A fuel cost of 5 with an efficiency of 2 takes 3; a cost of 2 with an efficiency of 4 would
    // give -2 and takes 1, so no trip is free.
    const std::int64_t cost = std::max<std::int64_t>(1, Number(job, "FuelCost") - fuelEfficiency);
    if (!player.Take(Fuel, cost)) return "not enough " + std::string(Fuel) + " for the trip's " + std::to_string(cost);
    return std::nullopt;
}

// The loaded material leaves the warehouse and, but for a raw-material job, counts towards the job.
std::optional<std::string> Load(PlayerState::Player& player, Json& job, const Json& material, const Lookup& definitions) {
    const std::string id = Text(material, "DefinitionId");
    const std::int64_t amount = Number(material, "Amount");
    // Having nothing to load is no refusal: the train leaves empty, and neither the warehouse nor
    // the job's progress changes.
    if (id.empty() || amount <= 0) return std::nullopt;
    if (!player.Take(id, amount)) return "not enough " + id;
    // Without definitions, or for a job they do not know, the type is empty and the load counts
    // towards the job.
    std::string type = definitions ? definitions("SELECT type FROM job WHERE id = ?", Text(job, "DefinitionId")).value_or("")
                                   : std::string();
    // The type is compared in lower case, so "RAW_MATERIAL" matches too. Each character passes as
    // unsigned char because tolower is undefined for other negative values than EOF.
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    if (type == "raw_material" || type == "generated_raw_material") return std::nullopt;
    if (job.contains("MaterialProgress") && job["MaterialProgress"].is_object()) {
        Json& progress = job["MaterialProgress"];
        // The amount counts down: 40 with a load of 15 becomes 25.
        progress["CurrentAmount"] = Number(progress, "CurrentAmount") - amount;
    }
    return std::nullopt;
}

void Wear(Json& train, std::int64_t cost) { train["Durability"] = Number(train, "Durability") - cost; }

std::int64_t WagonCapacity(const Lookup& definitions, const std::string& wagon) {
    return definitions ? PlayerState::Integer(definitions("SELECT capacity FROM wagon WHERE id = ?", wagon)).value_or(0) : 0;
}

// The advanced wagons' capacity and that of the basic wagons of the level that fill the rest of the
// locomotive's power.
std::int64_t TrainCapacity(const Lookup& definitions, std::int64_t power, const Json& wagons, const std::string& level) {
    // Each wagon uses one unit of the locomotive's power. With a power of 5, two advanced wagons
    // of capacity 20 and basic wagons of capacity 10, the result is 2 * 20 + (5 - 2) * 10 = 70.
    std::int64_t count = 0;
    std::int64_t capacity = 0;
    for (const Json& wagon : wagons) {
        count += Number(wagon, "Amount");
        capacity += Number(wagon, "Amount") * WagonCapacity(definitions, Text(wagon, "DefinitionId"));
    }
    const std::string basic =
        definitions ? definitions("SELECT wagon_id FROM wagon_default_level WHERE id = ?", level).value_or("") : "";
    return capacity + (power - count) * WagonCapacity(definitions, basic);
}

// The route and cargo of the dispatch's answer, in the place of the train's earlier ones.
void BookAnswer(PlayerState::Player& player, const std::vector<Json>& answer) {
    for (const Json& command : answer) {
        const std::string name = Text(command, "Command");
        const Json data = command.value("Data", Json::object());
        if (name == "TrainRoute:Schedule" && data.contains("TrainRoute")) {
            const Json& route = data["TrainRoute"];
            // The earlier route goes first, because RouteOf and EndRoute stop at the first match
            // and would otherwise meet the old trip.
            EndRoute(player, TrainOfRoute(route));
            List(BlockOf(player, "train_route"), "TrainRoutes").push_back(route);
        } else if (name == "TrainCargo:Load" && data.contains("TrainCargo")) {
            const Json& cargo = data["TrainCargo"];
            Json& cargos = List(BlockOf(player, "train_cargo"), "TrainCargos");
            // Matching by the train's reference and overwriting in place keeps one cargo entry for
            // the train, the one Unload will find.
            if (Json* held = Entry(cargos, "Reference", Text(cargo, "Reference"))) {
                *held = cargo;
            } else {
                cargos.push_back(cargo);
            }
        }
    }
}

std::optional<std::string> DispatchCargo(PlayerState::Player& player, const Json& parameters, const Lookup& definitions,
                                         const std::vector<Json>& answer) {
    const std::string jobId = Text(parameters, "JobDefinitionId");
    Json* job = OpenJob(player, jobId);
    if (job == nullptr) return "no open job " + jobId;
    const std::string reference = Text(parameters, "LocomotiveReference");
    Json* locomotive = player.Locomotive(reference);
    if (locomotive == nullptr) return "no locomotive " + reference;
    if (RouteOf(player, reference) != nullptr) return "locomotive " + reference + " is on a trip";
    if (auto refused = PayFuel(player, *job, Stat(*locomotive, "FuelEfficiency"))) return refused;
    const Json material = parameters.value("Material", Json::object());
    if (auto refused = Load(player, *job, material, definitions)) return refused;
    const Json wagons = parameters.contains("WagonsData") && parameters["WagonsData"].is_array() ? parameters["WagonsData"]
                                                                                               : Json::array();
    Json* depot = player.Block("wagon_depot");
    for (const Json& wagon : wagons) {
        const std::string id = Text(wagon, "DefinitionId");
        Json* held = depot != nullptr ? Entry(List(*depot, "Wagons"), "DefinitionId", id) : nullptr;
        const std::int64_t amount = Number(wagon, "Amount");
        // The depot is lowered wagon by wagon, so an id listed twice is checked against what its
        // first entry left: with 3 available, 2 and then 2 more are refused, since 1 remains.
        if (held == nullptr || Number(*held, "AvailableAmount") < amount) return "not enough wagons " + id;
        (*held)["AvailableAmount"] = Number(*held, "AvailableAmount") - amount;
    }
    Wear(*locomotive, Number(*job, "DurabilityCost"));
    const std::int64_t power = Stat(*locomotive, "Power");
    // The wagons and the level are kept on the locomotive because Disassemble returns those wagons
    // to the depot and Reassemble works out the capacity from both.
    const std::string level = Text(parameters, "WagonDefaultLevelId");
    (*locomotive)["Wagons"] = wagons;
    (*locomotive)["BasicWagonLevelDefinitionId"] = level;
    (*locomotive)["WagonCapacity"] = TrainCapacity(definitions, power, wagons, level);
    (*locomotive)["JobDefinitionId"] = jobId;
    (*locomotive)["WagonsCount"] = power;
    (*locomotive)["MaterialResourceAmount"] = material;
    // The route is booked after the last check, since its presence alone makes the next dispatch
    // of this locomotive be refused.
    BookAnswer(player, answer);
    return std::nullopt;
}

std::optional<std::string> DispatchPassengers(PlayerState::Player& player, const Json& parameters, const Lookup& definitions,
                                              const std::vector<Json>& answer) {
    const std::string jobId = Text(parameters, "JobDefinitionId");
    Json* job = OpenJob(player, jobId);
    if (job == nullptr) return "no open job " + jobId;
    const std::string reference = Text(parameters, "PassengerTrainReference");
    Json* train = PassengerTrain(player, reference);
    if (train == nullptr) return "no passenger train " + reference;
    if (RouteOf(player, reference) != nullptr) return "passenger train " + reference + " is on a trip";
    if (auto refused = PayFuel(player, *job, Stat(*train, "FuelEfficiency"))) return refused;
    const Json material = parameters.value("Material", Json::object());
    // Passengers go through the same Load as goods: they are taken from the player under their
    // definition id and counted in the job's progress.
    if (auto refused = Load(player, *job, material, definitions)) return refused;
    (*train)["JobDefinitionId"] = jobId;
    (*train)["PassengersAmount"] = Number(material, "Amount");
    Wear(*train, Number(*job, "DurabilityCost"));
    BookAnswer(player, answer);
    return std::nullopt;
}

std::optional<std::string> Unload(PlayerState::Player& player, const Json& parameters) {
    const std::string reference = Text(parameters, "TrainCargoReference");
    const std::int64_t amount = Number(parameters, "Amount");
    Json* block = player.Block("train_cargo");
    Json& cargos = List(block != nullptr ? *block : BlockOf(player, "train_cargo"), "TrainCargos");
    Json* cargo = Entry(cargos, "Reference", reference);
    if (cargo == nullptr) return "no cargo on train " + reference;
    Json& held = (*cargo)["MaterialAmount"];
    // An amount of 0 passes; a negative one is refused because subtracting it below would raise
    // what the train carries.
    if (amount < 0 || Number(held, "Amount") < amount) return "train " + reference + " carries less than " + std::to_string(amount);
    player.Add(Text(held, "DefinitionId"), amount);
    const std::int64_t left = Number(held, "Amount") - amount;
    if (left < 1) {
        // The search is by value yet meets the right entry: an equal one has the same reference,
        // and Entry gave the first with it. Unloading 10 of 10 comes here, while 4 of 10 keeps the
        // entry with 6.
        cargos.erase(std::find(cargos.begin(), cargos.end(), *cargo));
    } else {
        held["Amount"] = left;
    }
    return std::nullopt;
}

std::optional<std::string> Disassemble(PlayerState::Player& player, const Json& parameters) {
    const std::string reference = Text(parameters, "Reference");
    Json* locomotive = player.Locomotive(reference);
    if (locomotive == nullptr) return "no locomotive " + reference;
    if (locomotive->contains("Wagons") && (*locomotive)["Wagons"].is_array()) {
        Json& depot = BlockOf(player, "wagon_depot");
        for (const Json& wagon : (*locomotive)["Wagons"]) {
            // Wagons go back to an entry the depot already lists, such as the one DispatchCargo
            // took them from; for an unlisted id nothing is added.
            if (Json* held = Entry(List(depot, "Wagons"), "DefinitionId", Text(wagon, "DefinitionId")))
                (*held)["AvailableAmount"] = Number(*held, "AvailableAmount") + Number(wagon, "Amount");
        }
    }
    (*locomotive)["Wagons"] = Json::array();
    // With the level gone, Reassemble leaves this locomotive alone until a dispatch sets one
    // again. The emptied wagon list likewise keeps a repeated command from returning the same
    // wagons twice.
    locomotive->erase("BasicWagonLevelDefinitionId");
    (*locomotive)["WagonCapacity"] = 0;
    (*locomotive)["WasSpedUp"] = false;
    EndRoute(player, reference);
    return std::nullopt;
}

std::optional<std::string> Park(PlayerState::Player& player, const Json& parameters) {
    const std::string reference = Text(parameters, "PassengerTrainReference");
    Json* train = PassengerTrain(player, reference);
    if (train == nullptr) return "no passenger train " + reference;
    (*train)["WasSpedUp"] = false;
    train->erase("JobDefinitionId");
    EndRoute(player, reference);
    return std::nullopt;
}

std::int64_t SecondsOf(const std::string& iso) {
    std::tm utc{};
    // Nineteen characters hold a date and time to the second: "1970-01-02T00:00:00" gives 86400. A
    // fraction or zone after them is ignored, the time is taken as UTC, and unreadable text gives
    // 0.
    if (iso.size() < 19 || strptime(iso.c_str(), "%Y-%m-%dT%H:%M:%S", &utc) == nullptr) return 0;
    return static_cast<std::int64_t>(timegm(&utc));
}

std::optional<std::string> SpeedUp(PlayerState::Player& player, Json* train, const std::string& reference,
                                   const Lookup& definitions, JobPlay::Clock::time_point now) {
    if (train == nullptr) return "no train " + reference;
    Json* route = RouteOf(player, reference);
    if (route == nullptr) return "train " + reference + " is on no trip";
    Json& schedule = (*route)["Schedule"];
    const std::int64_t at = JobPlay::Clock::to_time_t(now);
    const std::int64_t departure = SecondsOf(Text(schedule, "DepartureAt"));
    const std::int64_t arrival = SecondsOf(Text(schedule, "ArrivalAt"));
    Json* job = OpenJob(player, Text(*route, "JobDefinitionId"));
    if (job == nullptr) return "the trip's job is not open";
    const std::int64_t cost = Number(*job, "SpeedUpFuelCost");
    const std::int64_t duration = arrival - departure;
    // This is the share of the trip left: 1 up to the departure, 0 from the arrival on. A trip
    // without a positive duration counts as 0, which also avoids dividing by zero.
    const double ratio = duration > 0 ? std::clamp(double(arrival - std::max(at, departure)) / double(duration), 0.0, 1.0) : 0.0;
    // The square root makes the price fall slowly at first: with a cost of 40 and 25 of 100
    // seconds left, it is 0.5 * 40 = 20 rather than 10.
    std::int64_t price = std::llround(std::sqrt(ratio) * double(cost));
    // Below 33 percent of the cost, the price comes from the setting instead. With 1 of 100
    // seconds left and a cost of 40, the 4 is under 13.2, so a coefficient of 33 gives 13.2,
    // rounded up to 14.
    if (0.33 * double(cost) > double(price)) {
        double coefficient = 33.0;
        // A setting that std::stod cannot read leaves the coefficient at 33, the same figure a
        // missing setting gives, instead of breaking off the command.
        try {
            if (definitions) {
                coefficient = std::stod(definitions("SELECT value FROM game_settings WHERE module = 'train_route' AND "
                                                    "name = ?",
                                                    "min_speed_up_price_coefficient")
                                            .value_or("33"));
            }
        } catch (const std::exception&) {
        }
        price = static_cast<std::int64_t>(std::ceil(coefficient * double(cost) / 100.0));
    }
    if (!player.Take(Fuel, price)) return "not enough " + std::string(Fuel) + " for the speed-up's " + std::to_string(price);
    // The arrival moves but the route stays, so the train still has to be taken apart or parked
    // before it can be dispatched again.
    schedule["ArrivalAt"] = TrainyardPlay::Iso(now);
    (*train)["WasSpedUp"] = true;
    return std::nullopt;
}

std::optional<std::string> Complete(PlayerState::Player& player, const Json& parameters) {
    const std::string id = Text(parameters, "JobDefinitionId");
    Json* job = OpenJob(player, id);
    if (job == nullptr) return "no open job " + id;
    // The rewards are read through a pointer into the job list, so they are given before the job
    // is erased from it.
    RewardItems::Give(player, job->value("Rewards", Json::object()));
    Json& jobs = List(*player.Block("job"), "Jobs");
    jobs.erase(std::find(jobs.begin(), jobs.end(), *job));
    return std::nullopt;
}

// A train whose wagons were changed at the crane carries their capacity again.
std::optional<std::string> Reassemble(PlayerState::Player& player, const Json& parameters, const Lookup& definitions) {
    const std::string reference = Text(parameters, "LocomotiveReference");
    Json* locomotive = player.Locomotive(reference);
    if (locomotive == nullptr) return "no locomotive " + reference;
    const std::string level = Text(*locomotive, "BasicWagonLevelDefinitionId");
    // A locomotive without a level, for instance one that was taken apart, is accepted and left
    // unchanged.
    if (level.empty()) return std::nullopt;
    const Json wagons = locomotive->contains("Wagons") && (*locomotive)["Wagons"].is_array() ? (*locomotive)["Wagons"]
                                                                                             : Json::array();
    (*locomotive)["WagonCapacity"] = TrainCapacity(definitions, Stat(*locomotive, "Power"), wagons, level);
    (*locomotive)["ReassembleAvailable"] = false;
    return std::nullopt;
}

// The train a dispatch names.
std::string TrainOf(const Json& parameters) {
    // The rule and the responder both use this as the key of a kept answer, so they meet only when
    // their parameters name the same train.
    const std::string cargo = Text(parameters, "LocomotiveReference");
    return cargo.empty() ? Text(parameters, "PassengerTrainReference") : cargo;
}

} // namespace

const std::vector<std::string>& JobPlay::Commands() {
    // Each name needs its branch in Apply: Install sets a rule and a responder for every name
    // here, and Apply refuses a name it has no branch for.
    static const std::vector<std::string> commands = {
        CargoDispatch,         PassengerDispatch,          "TrainCargo:Unload",   "Locomotive:DisassembleTrain",
        "PassengerTrain:ParkToDepot", "Locomotive:SpeedUp", "PassengerTrain:SpeedUp", "Job:Complete",
        "Job:ForceComplete", "Locomotive:ReassembleTrain"};
    return commands;
}

std::optional<std::string> JobPlay::Apply(const std::string& command, PlayerState::Player& player, const Json& parameters,
                                          const Lookup& definitions, Clock::time_point now,
                                          const std::vector<Json>& answer) {
    if (command == CargoDispatch) return DispatchCargo(player, parameters, definitions, answer);
    if (command == PassengerDispatch) return DispatchPassengers(player, parameters, definitions, answer);
    if (command == "TrainCargo:Unload") return Unload(player, parameters);
    if (command == "Locomotive:DisassembleTrain") return Disassemble(player, parameters);
    if (command == "PassengerTrain:ParkToDepot") return Park(player, parameters);
    if (command == "Locomotive:SpeedUp") {
        const std::string reference = Text(parameters, "Reference");
        return SpeedUp(player, player.Locomotive(reference), reference, definitions, now);
    }
    if (command == "PassengerTrain:SpeedUp") {
        const std::string reference = Text(parameters, "PassengerTrainReference");
        return SpeedUp(player, PassengerTrain(player, reference), reference, definitions, now);
    }
    if (command == "Job:Complete" || command == "Job:ForceComplete") return Complete(player, parameters);
    if (command == "Locomotive:ReassembleTrain") return Reassemble(player, parameters, definitions);
    return "no command of the trainyard's trips: " + command;
}

void JobPlay::Install(Server& server, PlayerState& players, Lookup definitions, TrainyardPlay::JobDistance distance) {
    // A dispatch's answer is made when its rule books it and given as the request's answer after.
    struct Answers {
        std::mutex Mutex;
        std::map<std::string, std::vector<Json>> ByTrain;
        std::uint64_t Serial = 0;
    };
    // The callbacks hold copies of this pointer, so the answers outlive Install and are shared
    // between rules and responders.
    auto answers = std::make_shared<Answers>();
    for (const std::string& command : Commands()) {
        const bool dispatch = command == CargoDispatch || command == PassengerDispatch;
        players.SetRule(command, [=](PlayerState::Player& player, const Json& parameters) -> std::optional<std::string> {
            const Clock::time_point now = Clock::now();
            std::vector<Json> answer;
            if (dispatch) {
                std::lock_guard lock(answers->Mutex);
                // The lock covers the serial and the map and is given up before Apply books. The
                // serial goes up with each answer made, so that two dispatches do not share a
                // number.
                answer = TrainyardPlay::AnswerDispatch(parameters, now, distance, ++answers->Serial);
                // Refusing here, before Apply runs, means that nothing is booked for a trip that
                // cannot be made.
                if (answer.empty()) return "no trip to the location of job " + Text(parameters, "JobDefinitionId");
                answers->ByTrain[TrainOf(parameters)] = answer;
            }
            return Apply(command, player, parameters, definitions, now, answer);
        });
        server.Commands().Respond(command, [=](const Json& parameters) {
            CommandNotes::Command(command, parameters);
            std::vector<Json> commands;
            if (!dispatch) return commands;
            {
                std::lock_guard lock(answers->Mutex);
                const auto booked = answers->ByTrain.find(TrainOf(parameters));
                if (booked != answers->ByTrain.end()) {
                    // A kept answer is handed out once and then removed, so a later request for
                    // this train is not told an old trip.
                    commands = std::move(booked->second);
                    answers->ByTrain.erase(booked);
                } else {
                    // With no kept answer, a new one is made for the reply alone; it is not booked
                    // in the player's blocks.
                    commands = TrainyardPlay::AnswerDispatch(parameters, Clock::now(), distance, ++answers->Serial);
                }
            }
            CommandNotes::ServerCommands(commands);
            return commands;
        });
    }
}

} // namespace TestBackend
