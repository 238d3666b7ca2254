/*
 * Checks and books the dispatch, speed-up and collect of mega jobs directly in the player's JSON
 * blocks. Each rule finds the job by its definition id, refuses with a reason or changes the
 * record in place, and returns no value on success. FinishedAt carries the state between them: a
 * dispatch sets it, and the other two refuse a job where it is still unset. The rules take the
 * current time as an argument where they need it, so only Install reads the clock.
 */
#include "TestBackend/MegaJobPlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <set>
#include <utility>
#include <vector>

#include "TestBackend/CommandNotes.h"
#include "TestBackend/CommandRoutes.h"
#include "TestBackend/TestBackend.h"
#include "TestBackend/TrainyardPlay.h"

namespace TestBackend {

namespace {

using Json = MegaJobPlay::Json;

constexpr const char* DispatchCommand = "LocomotiveMegaJob:Dispatch";
constexpr const char* SpeedUpCommand = "LocomotiveMegaJob:SpeedUp";
constexpr const char* CollectCommand = "LocomotiveMegaJob:Collect";
constexpr const char* ForceCollectCommand = "LocomotiveMegaJob:ForceCollect";
// The share of a full speed-up a late one costs at least, in percent, without a setting.
constexpr double DefaultCoefficient = 33.0;
constexpr const char* Fuel = "train_fuel";

// Returns a pointer into the player's own block, so a write through it changes the player. Null
// stands for both a missing block and a list of the wrong kind.
Json* MegaJobs(PlayerState::Player& player) {
    Json* block = player.Block("locomotive_mega_job");
    if (block == nullptr || !block->contains("LocomotiveMegaJobs") || !(*block)["LocomotiveMegaJobs"].is_array())
        return nullptr;
    return &(*block)["LocomotiveMegaJobs"];
}

// The pointer leads into the job array and holds only until that array gains or loses an element.
// An unknown id and a missing block both give null.
Json* Held(PlayerState::Player& player, const std::string& id) {
    if (Json* jobs = MegaJobs(player)) {
        for (Json& job : *jobs) {
            if (job.value("DefinitionId", "") == id) return &job;
        }
    }
    return nullptr;
}

// A record not yet sent carries the minimum date as the end of its trip.
bool Sent(const Json& job) {
    // A missing or null FinishedAt isn't a string, so it counts as not sent, like the minimum
    // date.
    const Json finished = job.value("FinishedAt", Json());
    return finished.is_string() && !finished.get<std::string>().starts_with("0001-01-01");
}

// "YYYY-MM-DDTHH:MM:SS" in UTC, as Iso writes it; none for another form.
std::optional<MegaJobPlay::Clock::time_point> FromIso(const std::string& text) {
    // Six numbers must be read; the seventh field takes a trailing character such as Z if there is
    // one, and its value isn't checked.
    std::tm utc{};
    char zone = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &utc.tm_hour,
                    &utc.tm_min, &utc.tm_sec, &zone) < 6)
        return std::nullopt;
    // A tm counts years from 1900 and months from 0, so 2024-03-05 becomes 124 and 2. timegm then
    // reads the fields as UTC, where mktime would apply the local time zone.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    return MegaJobPlay::Clock::from_time_t(timegm(&utc));
}

// The number sits two objects deep, at Stats.Power.Power, and a member missing on the way makes it
// 0.
std::int64_t Power(const Json& locomotive) {
    const Json stats = locomotive.value("Stats", Json::object());
    return stats.value("Power", Json::object()).value("Power", std::int64_t{0});
}

} // namespace

void MegaJobPlay::Install(Server& server, PlayerState& players, PlayerState::Lookup definitions) {
    players.SetRule(DispatchCommand, [definitions](PlayerState::Player& player, const Json& parameters) {
        return Dispatch(player, parameters, definitions, Clock::now());
    });
    players.SetRule(SpeedUpCommand, [definitions](PlayerState::Player& player, const Json& parameters) {
        return SpeedUp(player, parameters, definitions, Clock::now());
    });
    // The developers' collect before the trip's end books as the collect: the reward is the backend's.
    for (const char* collect : {CollectCommand, ForceCollectCommand}) {
        players.SetRule(collect, [definitions](PlayerState::Player& player, const Json& parameters) {
            return Collect(player, parameters, definitions);
        });
    }
    for (const char* command : {DispatchCommand, SpeedUpCommand, CollectCommand, ForceCollectCommand}) {
        // The responder only notes the command and returns an empty list; the player is changed by
        // the rule set above.
        server.Commands().Respond(command, [command](const Json& parameters) {
            CommandNotes::Command(command, parameters);
            return std::vector<Json>();
        });
    }
}

std::optional<std::string> MegaJobPlay::Dispatch(PlayerState::Player& player, const Json& parameters,
                                                 const PlayerState::Lookup& definitions, Clock::time_point now) {
    const std::string id = parameters.value("LocomotiveMegaJobDefinitionId", "");
    Json* job = Held(player, id);
    if (job == nullptr) return "no mega job " + id;
    const Json slots = parameters.value("Slots", Json::array());
    if (!slots.is_array() || slots.empty()) return "no slot is filled";
    // The locomotives every held mega job holds already.
    std::set<std::string> taken;
    // MegaJobs can't be null here, since Held has just found a job in it. The job being dispatched
    // is included, so a second dispatch of it needs other locomotives than the first.
    for (const Json& held : *MegaJobs(player)) {
        for (const Json& slot : held.value("Slots", Json::array()))
            taken.insert(slot.value("Locomotive", Json::object()).value("LocomotiveReference", ""));
    }
    std::set<std::string> filled;
    std::int64_t power = 0;
    std::vector<Json*> locomotives;
    for (const Json& slot : slots) {
        const std::string slotId = slot.value("DefinitionId", "");
        const std::string reference = slot.value("LocomotiveReference", "");
        // The query gives the mega job that owns the slot. An unknown slot gives no value, which
        // differs from any id, so it is refused like a slot of another job.
        if (!definitions || definitions("SELECT mega_job_id FROM mega_job_locomotive_slot WHERE id = ?", slotId) != id)
            return "no slot " + slotId + " in the mega job " + id;
        if (!filled.insert(slotId).second) return "the slot " + slotId + " is filled twice";
        Json* locomotive = player.Locomotive(reference);
        if (locomotive == nullptr) return "no locomotive " + reference;
        // The set grows as the loop runs, so a locomotive named for two slots of this same command
        // is refused as well.
        if (!taken.insert(reference).second) return "the locomotive " + reference + " is in a mega job already";
        power += Power(*locomotive);
        // Kept in the order of slots, because the booking loop below pairs locomotives[i] with
        // slots[i].
        locomotives.push_back(locomotive);
    }
    // A sum equal to MinPower passes, and a record without MinPower asks for none.
    if (power < job->value("MinPower", std::int64_t{0})) return "the locomotives' power is too low";
    const std::int64_t travelTime = parameters.value("TravelTime", std::int64_t{0});
    if (travelTime <= 0) return "no trip length";
    // A refused command's changes are dropped with the player's copy (PlayerState.h).
    if (!player.Take(Fuel, parameters.value("FuelCost", std::int64_t{0}))) return std::string("not enough ") + Fuel;
    const std::int64_t durabilityCost = job->value("DurabilityCost", std::int64_t{0});
    Json kept = job->value("Slots", Json::array());
    for (std::size_t i = 0; i < locomotives.size(); ++i) {
        Json& locomotive = *locomotives[i];
        // Durability stops at 0: 30 less a cost of 50 leaves 0, not -20. A worn locomotive isn't
        // refused.
        locomotive["Durability"] =
            std::max<std::int64_t>(0, locomotive.value("Durability", std::int64_t{0}) - durabilityCost);
        kept.push_back(Json{{"DefinitionId", slots[i].value("DefinitionId", "")},
                            {"Locomotive",
                             {{"LocomotiveReference", slots[i].value("LocomotiveReference", "")},
                              {"Power", 0},
                              {"Speed", 0},
                              {"FuelEfficiency", 0}}}});
    }
    (*job)["Slots"] = std::move(kept);
    (*job)["TravelTime"] = travelTime;
    (*job)["FinishedAt"] = TrainyardPlay::Iso(now + std::chrono::seconds(travelTime));
    return std::nullopt;
}

// With 4 slots at 100 the full price is 400. At 900 of 3600 seconds left the share is 0.25, its
// root 0.5, and the price 200. At 36 seconds left the root is 0.1 and the price 40, which is below
// 132, so a coefficient of 33 makes it 132.
std::int64_t MegaJobPlay::SpeedUpPrice(std::int64_t secondsLeft, std::int64_t travelTime, std::int64_t slots,
                                       std::int64_t pricePerSlot, double coefficient) {
    // The clamp turns a trip already past its end into a share of 0, and the test keeps a travel
    // time of 0 from being a divisor.
    const float share = travelTime > 0
                            ? std::clamp(static_cast<float>(secondsLeft) / static_cast<float>(travelTime), 0.0F, 1.0F)
                            : 0.0F;
    const auto full = static_cast<float>(slots * pricePerSlot);
    auto price = static_cast<std::int64_t>(std::floor(std::sqrt(share) * full + 0.51F));
    // The threshold is a fixed 0.33 while the coefficient sets the amount: with a full price of
    // 400 and a coefficient of 50, a price of 133 stays and one of 131 becomes 200.
    if (full * 0.33F > static_cast<float>(price))
        price = static_cast<std::int64_t>(std::ceil(coefficient * full / 100.0));
    return price;
}

std::optional<std::string> MegaJobPlay::SpeedUp(PlayerState::Player& player, const Json& parameters,
                                                const PlayerState::Lookup& definitions, Clock::time_point now) {
    const std::string id = parameters.value("LocomotiveMegaJobDefinitionId", "");
    Json* job = Held(player, id);
    if (job == nullptr) return "no mega job " + id;
    if (!Sent(*job)) return "the mega job " + id + " was never sent";
    if (job->value("IsSpedUp", false)) return "the mega job " + id + " is sped up already";
    const std::optional<Clock::time_point> finished = FromIso(job->value("FinishedAt", ""));
    if (!finished) return "the mega job " + id + " has no end of its trip";
    // Negative once the end has passed; SpeedUpPrice clamps that to a share of 0, which still
    // costs the coefficient's part of the full price.
    const auto secondsLeft = std::chrono::duration_cast<std::chrono::seconds>(*finished - now).count();
    double coefficient = DefaultCoefficient;
    if (definitions) {
        if (const auto value = definitions("SELECT value FROM game_settings WHERE module = 'train_route' AND name = ?",
                                           "min_speed_up_price_coefficient")) {
            // A setting that isn't a number makes stod throw, and the default coefficient then
            // stays in place.
            try {
                coefficient = std::stod(*value);
            } catch (const std::exception&) {}
        }
    }
    // The slots are counted on the record, so those added by a second dispatch raise the price
    // too.
    const std::int64_t price = SpeedUpPrice(secondsLeft, job->value("TravelTime", std::int64_t{0}),
                                            static_cast<std::int64_t>(job->value("Slots", Json::array()).size()),
                                            job->value("SpeedUpFuelCostPerSlot", std::int64_t{0}), coefficient);
    if (!player.Take(Fuel, price)) return std::string("not enough ") + Fuel;
    (*job)["FinishedAt"] = TrainyardPlay::Iso(now);
    (*job)["IsSpedUp"] = true;
    return std::nullopt;
}

std::optional<std::string> MegaJobPlay::Collect(PlayerState::Player& player, const Json& parameters,
                                                const PlayerState::Lookup& definitions) {
    const std::string id = parameters.value("LocomotiveMegaJobDefinitionId", "");
    Json* job = Held(player, id);
    if (job == nullptr) return "no mega job " + id;
    if (!Sent(*job)) return "the mega job " + id + " was never sent";
    // Both values are read before the job is removed. A missing location refuses the command,
    // while a missing reward only means that nothing is paid.
    const std::optional<std::string> reward =
        definitions ? definitions("SELECT reward FROM mega_job_locomotive WHERE id = ?", id) : std::nullopt;
    const std::optional<std::string> location =
        definitions ? definitions("SELECT location_id FROM mega_job_locomotive WHERE id = ?", id) : std::nullopt;
    if (!location) return "no mega job row " + id;
    Json* jobs = MegaJobs(player);
    for (auto it = jobs->begin(); it != jobs->end(); ++it) {
        if (it->value("DefinitionId", "") == id) {
            // Erasing invalidates the iterator and the job pointer, so the loop ends here and job
            // isn't used again.
            jobs->erase(it);
            break;
        }
    }
    // With exceptions turned off, malformed text gives a discarded value, which isn't an object,
    // so the collect goes through without a reward.
    const Json items = reward ? Json::parse(*reward, nullptr, false) : Json();
    if (items.is_object() && items.contains("Items") && items["Items"].is_array()) {
        for (const Json& item : items["Items"]) {
            const Json category = item.value("Id", Json());
            // The category may be written as a name or as a number; items of other categories are
            // passed over.
            if (category == "material" || category == 1)
                player.Add(item.value("Value", ""), item.value("Amount", std::int64_t{0}));
        }
    }
    const std::optional<std::string> region = definitions("SELECT region_id FROM location WHERE id = ?", *location);
    // Looked up after the rewards are added, because Add may create a block and move the others. A
    // region that isn't found leaves the counts alone and the collect still succeeds.
    Json* regions = player.Block("region");
    if (region && regions != nullptr && regions->contains("Regions") && (*regions)["Regions"].is_array()) {
        for (Json& entry : (*regions)["Regions"]) {
            if (entry.value("DefinitionId", "") == *region)
                entry["CompletedLocomotiveMegaJobCount"] =
                    entry.value("CompletedLocomotiveMegaJobCount", std::int64_t{0}) + 1;
        }
    }
    return std::nullopt;
}

} // namespace TestBackend
