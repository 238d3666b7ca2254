/*
 * Puts a trainyard with two trains under way into the server's initial data and answers the
 * commands that carry the play on. Install rewrites part "1" through WithTrains, measuring all its
 * times from one start, and then registers responders for dispatches, crates and invite links. A
 * dispatch goes through AnswerDispatch, which works out the arrival from the job's distance at the
 * moment of the request. The responders share one counter, so the ids they build do not repeat.
 * Times are written by Iso and read by TimeOf, as UTC in whole seconds.
 */
#include "TestBackend/TrainyardPlay.h"

#include <cmath>
#include <ctime>
#include <iomanip>
#include <memory>
#include <sstream>
#include <utility>

#include "TestBackend/CommandRoutes.h"
#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {

using Json = TrainyardPlay::Json;

// A cargo locomotive of the player's era, received in it (so the locomotive depot lists it on that
// era's tab): with a job, a train of two basic hopper wagons on it that carries whatever its cargo
// record holds; without one, a locomotive alone in the depot.
Json Locomotive(const std::string& reference, const char* job = TrainyardPlay::Job) {
    Json locomotive = {{"DefinitionId", "loco_steam_1930"}};
    // Without a job both members are left out altogether instead of being set to null.
    if (job != nullptr) {
        locomotive["JobDefinitionId"] = job;
        locomotive["BasicWagonLevelDefinitionId"] = "hopper_level_1";
    }
    // update merges into the object, so the members set above stay. Durability equals the value in
    // the Durability stat, 10 and 10; keep the two in step when changing either.
    locomotive.update(Json{{"Reference", reference},
                {"Level", 1},
                {"Durability", 10},
                {"Stats",
                 {{"Power", {{"Power", 2}, {"Level", 1}}},
                  {"Durability", {{"Durability", 10}, {"Level", 1}}},
                  {"Speed", {{"Speed", TrainyardPlay::Speed}, {"Level", 1}}},
                  {"FuelEfficiency", {{"FuelEfficiency", 2}, {"Level", 1}}}}},
                {"Wagons", Json::array()},
                {"WagonCapacity", 0},
                {"EraDefinitionId", "1930"},
                {"WasSpedUp", false},
                {"StatDefinitionId", "stat_era_1_1"}});
    return locomotive;
}

// A passenger train of one steam locomotive and its coaches of the player's era, in the depot (so
// the locomotive depot lists it on that era's tab).
Json PassengerTrainInDepot() {
    // WithTrains gives this train no route and it holds no passengers, so it starts idle. Its
    // Durability also equals its stat, 12 and 12.
    return Json{{"Reference", TrainyardPlay::PassengerTrain},
                {"DefinitionId", "pt_steam_1930"},
                {"Level", 1},
                {"Stats",
                 {{"PassengerCapacity", {{"Capacity", TrainyardPlay::PassengerTrainCapacity}, {"Level", 1}}},
                  {"Durability", {{"Durability", 12}, {"Level", 1}}},
                  {"Speed", {{"Speed", TrainyardPlay::PassengerSpeed}, {"Level", 1}}},
                  {"FuelEfficiency", {{"FuelEfficiency", 1}, {"Level", 1}}}}},
                {"PassengersAmount", 0},
                {"Durability", 12},
                {"EraDefinitionId", "1930"},
                {"WasSpedUp", false},
                {"StatDefinitionId", "pt_stat_1930_1"}};
}

// A route names a cargo train by its locomotive's reference alone, a passenger train by a
// reference object of its kind.
Json Route(const std::string& reference, TrainyardPlay::Clock::time_point departure,
           TrainyardPlay::Clock::time_point arrival, const std::string& job, bool passenger = false) {
    // The reference stands twice in the passenger form. Wrapping the plain string in Json gives
    // both arms of the conditional the same type.
    const Json train = passenger ? Json{{"Reference", reference},
                                        {"Type", "Passenger"},
                                        {"TrainTypeEnum", 1},
                                        {"PassengerTrainReferenceId", reference}}
                                 : Json(reference);
    return Json{{"TrainReference", train},
                {"JobDefinitionId", job},
                {"Schedule", {{"DepartureAt", TrainyardPlay::Iso(departure)}, {"ArrivalAt", TrainyardPlay::Iso(arrival)}}}};
}

Json Cargo(const std::string& reference, const Json& material, TrainyardPlay::Clock::time_point loadedAt) {
    // UnloadedAt is always the epoch, a time before LoadedAt: nothing here records an unloading.
    return Json{{"Reference", reference},
                {"MaterialAmount", material},
                {"LoadedAt", TrainyardPlay::Iso(loadedAt)},
                {"UnloadedAt", "1970-01-01T00:00:00Z"}};
}

// Returns a pointer into object, valid only while object lives and is not changed. Null means
// object is not a JSON object or lacks the key; a member holding JSON null still gives a pointer.
const Json* Member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// A missing member, one that is not a string and an empty string all give "", so callers test for
// empty alone.
std::string Text(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

// The trainyard's jobs with the jobs the given block holds: a given job stays as it is given, in
// the place of the trainyard's job of its definition (a road gives its own rewards), or after them.
Json WithGivenJobs(const Json& trainyard, const Json& given) {
    const Json* givenJobs = Member(given, "Jobs");
    // With no given jobs the trainyard's block is returned unchanged. Past this point trainyard
    // must hold a "Jobs" array, because the const lookups below do not create one.
    if (givenJobs == nullptr || !givenJobs->is_array() || givenJobs->empty()) return trainyard;
    // The first given job with the same DefinitionId wins; the pointer leads into given, which
    // outlives the loops.
    const auto givenOf = [givenJobs](const Json& job) -> const Json* {
        for (const Json& own : *givenJobs) {
            if (Text(own, "DefinitionId") == Text(job, "DefinitionId")) return &own;
        }
        return nullptr;
    };
    Json jobs = Json::array();
    // The trainyard's order is kept. With trainyard jobs A, B, C and given jobs B, D the result is
    // A, given B, C, D.
    for (const Json& job : trainyard["Jobs"]) {
        const Json* own = givenOf(job);
        jobs.push_back(own != nullptr ? *own : job);
    }
    for (const Json& own : *givenJobs) {
        bool placed = false;
        // A given job whose definition the trainyard has was dealt with in the loop above, so only
        // unknown definitions are appended, in their given order.
        for (const Json& job : trainyard["Jobs"]) placed = placed || Text(own, "DefinitionId") == Text(job, "DefinitionId");
        if (!placed) jobs.push_back(own);
    }
    // Starts from the trainyard's block, so from the given block only the jobs are taken over.
    Json merged = trainyard;
    merged["Jobs"] = std::move(jobs);
    return merged;
}

// A timer of a block that runs over the session: its time (in each entry of the block's list when
// it names one) lies the given seconds after the start; since, when named, is when the running
// cycle was last counted, the start.
struct RunningTimer {
    const char* type;
    const char* list;
    const char* member;
    int secondsLeft;
    const char* since;
};
// Rows are matched on the block's "Type". The search does not stop at a match, so one type may
// have several rows, and a further timer needs just a row.
constexpr RunningTimer RunningTimers[] = {
    {"weekly_task", nullptr, "AvailableTo", TrainyardPlay::WeeklyTaskSecondsLeft, nullptr},
    {"daily_task", nullptr, "AvailableTo", TrainyardPlay::DailyTaskSecondsLeft, nullptr},
    {"market", "Markets", "AvailableTo", TrainyardPlay::DailyTaskSecondsLeft, nullptr},
    {"special_offer", "Offers", "ExpireAt", TrainyardPlay::SpecialOfferSecondsLeft, nullptr},
    {"passenger_automation_depot", nullptr, "NextCollectAvailableAt", TrainyardPlay::CycleSecondsLeft,
     "LastRecalculatedAt"},
    {"cargo_automation_line", "CargoAutomationLines", "NextCollectAvailableAt", TrainyardPlay::CycleSecondsLeft,
     "LastRecalculatedAt"},
};

// Moves a timer that still runs at the start (its time after it); one that has ended stays.
void RunOn(Json& holder, const RunningTimer& timer, TrainyardPlay::Clock::time_point start) {
    if (!holder.is_object()) return;
    // A missing member yields null here, for which TimeOf gives none, so the holder stays as it
    // is.
    const auto at = TrainyardPlay::TimeOf(holder.value(timer.member, Json()));
    // A time equal to the start counts as ended. With a start of 10:00:00 and 600 seconds left,
    // 10:00:01 becomes 10:10:00 while 10:00:00 stays.
    if (!at || *at <= start) return;
    holder[timer.member] = TrainyardPlay::Iso(start + std::chrono::seconds(timer.secondsLeft));
    // Moved together with the end so that both describe the same cycle, but only when the holder
    // has it: no member is added.
    if (timer.since != nullptr && holder.contains(timer.since)) holder[timer.since] = TrainyardPlay::Iso(start);
}

} // namespace

// The same single item for each crate; the Crate:Spawn responder sends it as the crate's rewards.
TrainyardPlay::Json TrainyardPlay::CrateReward() {
    return Json{
        {"Items", Json::array({Json{{"Id", 1}, {"Value", "coal"}, {"Amount", 5}, {"IsDoubleable", false}, {"Weight", 0}}})}};
}

std::string TrainyardPlay::Iso(Clock::time_point time) {
    const std::time_t seconds = Clock::to_time_t(time);
    std::tm utc{};
    // The reentrant form fills a local tm, as the responders may run on different threads; gmtime
    // would share one buffer between them.
    gmtime_r(&seconds, &utc);
    char text[32];
    // A four-digit year makes 20 characters, well within the buffer. Fractions of a second are
    // lost, so only whole-second times come back unchanged from TimeOf.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Reads what Iso writes, giving none for anything that is not a string or does not start with such
// a time. Parsing ends after the seconds, so a trailing "Z" or fraction is not looked at:
// 10:00:00.250 reads as 10:00:00.
std::optional<TrainyardPlay::Clock::time_point> TrainyardPlay::TimeOf(const Json& text) {
    if (!text.is_string()) return std::nullopt;
    std::tm parts{};
    std::istringstream in(text.get<std::string>());
    in >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%S");
    // tm_year counts from 1900, so the accepted years are 1970 to 3000. A date such as 0001-01-01
    // gives none, and RunOn then leaves that timer alone.
    if (in.fail() || parts.tm_year < 70 || parts.tm_year > 1100) return std::nullopt;
    // timegm takes the parts as UTC, the counterpart of gmtime_r; mktime would shift them by the
    // machine's time zone.
    return Clock::from_time_t(timegm(&parts));
}

// Works on its own copy of the blocks and returns it. Running timers are moved first, then
// passengers are put into the warehouse, then whole blocks are replaced or added.
std::vector<TrainyardPlay::Json> TrainyardPlay::WithTrains(std::vector<Json> blocks, Clock::time_point start) {
    using std::chrono::seconds;
    // The trains left two minutes before the start, so they are already on their way when the
    // client loads; their arrivals are counted from the start, not from here.
    const Clock::time_point departure = start - seconds(120);
    const Json material = {{"DefinitionId", Material}};
    // Adds the amount to a copy, so material stays free of it for the next call.
    const auto amount = [&](int value) {
        Json copy = material;
        copy["Amount"] = value;
        return copy;
    };
    // A list of pairs and not a map, so blocks that have to be added are appended in this order.
    // In each job CurrentAmount equals TotalAmount, and a job's own data may still be overridden
    // by a given one below.
    const std::vector<std::pair<std::string, Json>> replacements = {
        {"locomotive",
         {{"Locomotives",
           Json::array({Locomotive(FirstTrain), Locomotive(SecondTrain), Locomotive(IdleTrain, nullptr)})},
          {"UnassignedLocomotives", Json::array()}}},
        {"job",
         {{"Jobs", Json::array({Json{{"DefinitionId", Job},
                                      {"MaterialProgress", {{"DefinitionId", Material}, {"TotalAmount", 100},
                                                            {"CurrentAmount", 100}}},
                                      {"Rewards", {{"Items", Json::array()}}},
                                      {"CreatedAt", Iso(departure)}},
                                 Json{{"DefinitionId", CargoJob},
                                      {"MaterialProgress", {{"DefinitionId", Material}, {"TotalAmount", CargoJobAmount},
                                                            {"CurrentAmount", CargoJobAmount}}},
                                      {"Rewards",
                                       {{"Items", Json::array({Json{{"Id", 1}, {"Value", "money"},
                                                                    {"Amount", CargoJobMoneyReward},
                                                                    {"IsDoubleable", false}, {"Weight", 0}}})}}},
                                      {"CreatedAt", Iso(departure)},
                                      {"FuelCost", 0},
                                      {"DurabilityCost", 1}},
                                 Json{{"DefinitionId", PassengerJob},
                                      {"MaterialProgress", {{"DefinitionId", "passenger"},
                                                            {"TotalAmount", PassengerJobAmount},
                                                            {"CurrentAmount", PassengerJobAmount}}},
                                      {"Rewards",
                                       {{"Items", Json::array({Json{{"Id", 1}, {"Value", "money"},
                                                                    {"Amount", PassengerJobMoneyReward},
                                                                    {"IsDoubleable", false}, {"Weight", 0}}})}}},
                                      {"CreatedAt", Iso(departure)},
                                      {"FuelCost", 0},
                                      {"DurabilityCost", 1}}})}}},
        {"passenger_train",
         {{"PassengerTrains", Json::array({PassengerTrainInDepot()})}, {"UnassignedPassengerTrains", Json::array()}}},
        {"train_route",
         {{"TrainRoutes",
           Json::array({Route(FirstTrain, departure, start + seconds(FirstArrivalSeconds), Job),
                        Route(SecondTrain, departure, start + seconds(SecondArrivalSeconds), Job)})}}},
        {"train_cargo",
         {{"TrainCargos", Json::array({Cargo(FirstTrain, amount(FirstCargo), departure),
                                       Cargo(SecondTrain, amount(SecondCargo), departure)})}}},
        {"passenger_station",
         {{"LevelDefinitionId", 1},
          {"Capacity", 40},
          {"PassengersRegeneratedAt", Iso(start)},
          {"UpgradeFinishedAt", "0001-01-01T00:00:00Z"},
          {"Rails", Json::array()}}},
        {"fuel_station",
         {{"LevelDefinitionId", 1},
          {"Capacity", 0},
          {"CapacityOverflow", 0},
          {"NextRefuelAt", Iso(start + seconds(FirstRefuelSeconds))},
          {"UpgradeFinishedAt", "0001-01-01T00:00:00Z"}}},
    };
    // What still runs ends within its week, day or cycle, counted from the start.
    for (Json& block : blocks) {
        const std::string type = Text(block, "Type");
        for (const RunningTimer& timer : RunningTimers) {
            // The type is compared first, so "Data" is looked up only in blocks the table names;
            // operator[] on a block without it would add a null member.
            if (type != timer.type || !block["Data"].is_object()) continue;
            Json& data = block["Data"];
            if (timer.list == nullptr) {
                RunOn(data, timer, start);
            } else if (data.contains(timer.list) && data[timer.list].is_array()) {
                // contains was asked before operator[] for the same reason: a block without its
                // list stays without it. RunOn skips entries that are not objects.
                for (Json& entry : data[timer.list]) RunOn(entry, timer, start);
            }
        }
    }
    for (Json& block : blocks) {
        if (Text(block, "Type") != "warehouse") continue;
        // operator[] creates what is missing as null, which the next line turns into an empty
        // array; materials already listed stay. When there is no warehouse block, none is made for
        // the passengers.
        Json& materials = block["Data"]["Materials"];
        if (!materials.is_array()) materials = Json::array();
        materials.push_back({{"DefinitionId", "passenger"}, {"Amount", StationPassengers}});
    }
    // These types occur neither in the timer table nor in the warehouse step, so nothing done
    // above is overwritten here.
    for (const auto& [type, data] : replacements) {
        bool replaced = false;
        for (Json& block : blocks) {
            if (Text(block, "Type") != type) continue;
            // Jobs are merged so that given ones survive; the data of the other types is replaced
            // whole. Every block of the type is changed, not only the first.
            block["Data"] = type == "job" ? WithGivenJobs(data, block["Data"]) : data;
            replaced = true;
        }
        // Appending waits until the inner loop has ended, since growing the vector would
        // invalidate the references it iterates with.
        if (!replaced) blocks.push_back(InitialDataEndpoints::Block(type, data));
    }
    return blocks;
}

// Gives a route for either kind of train and, for a cargo train, its load as well. The answer is
// empty when the train or job is not named, or when the job's distance is not known.
std::vector<TrainyardPlay::Json> TrainyardPlay::AnswerDispatch(const Json& parameters, Clock::time_point now,
                                                               const JobDistance& distance, std::uint64_t serial) {
    // A passenger dispatch names its train by its own reference and carries no cargo.
    const bool passenger = Text(parameters, "LocomotiveReference").empty();
    // Without a LocomotiveReference the dispatch is taken as a passenger one; if that reference is
    // missing too, the check below ends it with no commands.
    const std::string reference = Text(parameters, passenger ? "PassengerTrainReference" : "LocomotiveReference");
    const std::string job = Text(parameters, "JobDefinitionId");
    if (reference.empty() || job.empty()) return {};
    // A negative distance means unknown, and an empty distance function counts the same. Zero is
    // accepted and makes the train arrive at once.
    const std::int32_t meters = distance ? distance(job) : -1;
    if (meters < 0) return {};
    // The round trip at the train's speed in km/h, whole seconds at the least.
    const double seconds = 2.0 * meters / ((passenger ? PassengerSpeed : Speed) / 3.6);
    // Dividing km/h by 3.6 gives metres per second, and the distance counts twice for the way
    // back. At 72 km/h, 1001 metres take 2002 / 20 = 100.1 seconds, rounded up to 101.
    const auto arrival = now + std::chrono::seconds(static_cast<long long>(std::ceil(seconds)));
    std::vector<Json> commands;
    // Both commands of one dispatch carry the same number; their prefixes keep the ids apart.
    const std::string id = std::to_string(serial);
    commands.push_back(CommandEndpoints::ServerCommand("TrainRoute:Schedule", "train-route-schedule-" + id,
                                                       Json{{"TrainRoute", Route(reference, now, arrival, job, passenger)}}));
    if (passenger) return commands;
    Json material = Json::object();
    // Taken as sent, without checking its members. If it is missing or not an object, the cargo
    // gets an empty object.
    if (const Json* sent = Member(parameters, "Material"); sent != nullptr && sent->is_object()) material = *sent;
    commands.push_back(CommandEndpoints::ServerCommand("TrainCargo:Load", "train-cargo-load-" + id,
                                                       Json{{"TrainCargo", Cargo(reference, material, now)}}));
    return commands;
}

void TrainyardPlay::InstallWithClockStanding(Server& server, const JobDistance& distance) {
    // With true the "Time" of the envelopes is fixed at the start. Dispatches still read the
    // running clock for their schedules.
    Install(server, distance, Clock::now(), true);
}

// Leaves the server's time setting untouched, so a time set earlier stays in force.
void TrainyardPlay::Install(Server& server, const JobDistance& distance) { Install(server, distance, Clock::now(), false); }

void TrainyardPlay::Install(Server& server, const JobDistance& distance, Clock::time_point start, bool clockStands) {
    if (clockStands) server.SetServerTime(Iso(start));
    InitialDataEndpoints& initialData = server.InitialData();
    // Part "1" is read, changed and set back, so given jobs and timers have to be in it before
    // this runs.
    initialData.SetPart("1", WithTrains(initialData.Part("1"), start));
    // Shared ownership keeps the counter alive after Install returns, for as long as a responder
    // holds it. The numbers run across all kinds: after a first dispatch with 1, the next crate
    // gets 2.
    auto serial = std::make_shared<std::uint64_t>(0);
    // One responder serves both commands, because AnswerDispatch tells the kinds apart by the
    // parameters, not by the command's name.
    for (const char* dispatch : {"CargoJobDispatchingWizard:Complete", "PassengerJobDispatchingWizard:Complete"}) {
        server.Commands().Respond(dispatch, [distance, serial](const Json& parameters) {
            // The counter moves on before the parameters are looked at, so a dispatch that gets no
            // commands still uses up a number.
            return AnswerDispatch(parameters, Clock::now(), distance, ++*serial);
        });
    }
    // A crate that falls from a dispatched train holds coal, as the backend decides.
    server.Commands().Respond("Crate:Spawn", [serial](const Json& parameters) {
        std::vector<Json> commands;
        const std::string crate = Text(parameters, "CrateId");
        // A request without a crate id is answered with no command and, unlike a dispatch, uses no
        // number.
        if (crate.empty()) return commands;
        const Json reward = CrateReward();
        commands.push_back(CommandEndpoints::ServerCommand("Crate:Spawn", "crate-spawn-" + std::to_string(++*serial),
                                                           Json{{"Crate", Json{{"CrateId", crate}, {"Rewards", reward}}}}));
        return commands;
    });
    // An invite link of its own for every request; the client pays the reward it computed itself.
    server.Commands().Respond("SocialInvite:GenerateLink", [serial](const Json&) {
        // The number goes into both the id and the end of the link, which is what makes each link
        // different.
        const std::string id = std::to_string(++*serial);
        return std::vector<Json>{CommandEndpoints::ServerCommand(
            "SocialInvite:ShareLink", "social-invite-share-link-" + id,
            Json{{"Link", "https://invite.test/" + id}, {"Rewards", nullptr}})};
    });
}

} // namespace TestBackend
