#pragma once
// What the test backend plays of the trainyard for a new player: the initial data holds two cargo
// trains on a raw-material job, one arriving shortly after the backend starts and one a minute
// later (after a short session has ended), each with the cargo "TrainCargo:Load" gave it, a
// locomotive in the depot and a short cargo job that one train of it finishes, a passenger
// station with waiting passengers, a passenger train in its depot and a passenger job that one trip
// of it finishes, and an empty fuel station at level 1 whose first refuel comes shortly after the
// start (so its fuel train comes in over the main rails); and the answer to
// "CargoJobDispatchingWizard:Complete" carries "TrainRoute:Schedule" (departure now, arrival after
// the round trip 2 x distance / (speed / 3.6) seconds) and "TrainCargo:Load" (the dispatched
// material and amount) for the train; the answer to "PassengerJobDispatchingWizard:Complete" the
// passenger train's "TrainRoute:Schedule".
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace TestBackend {

class Server;

class TrainyardPlay {
public:
    using Json = nlohmann::ordered_json;
    using Clock = std::chrono::system_clock;

    // The initial data's trains: their locomotive references, the job they return from and when
    // they arrive after the start.
    static constexpr const char* FirstTrain = "loco_ref_arriving";
    static constexpr const char* SecondTrain = "loco_ref_away";
    static constexpr const char* Job = "job_ore_raw";
    static constexpr const char* Material = "coal";
    static constexpr int FirstCargo = 20;
    static constexpr int SecondCargo = 10;
    static constexpr int FirstArrivalSeconds = 15;
    // The locomotive in the depot and the cargo job it can finish in one trip.
    static constexpr const char* IdleTrain = "loco_ref_idle";
    static constexpr const char* CargoJob = "job_coal_1";
    static constexpr int CargoJobAmount = 20;
    static constexpr int CargoJobMoneyReward = 500;
    static constexpr int SecondArrivalSeconds = 60;
    // The speed stat of the initial data's locomotives.
    static constexpr int Speed = 75;
    // The passenger train in the depot, the passenger job one trip of it finishes, and the
    // passengers waiting at the station.
    static constexpr const char* PassengerTrain = "pt_ref_1";
    static constexpr const char* PassengerJob = "job_passengers";
    static constexpr int PassengerJobAmount = 20;
    static constexpr int PassengerJobMoneyReward = 300;
    static constexpr int PassengerTrainCapacity = 30;
    static constexpr int PassengerSpeed = 30;
    static constexpr int StationPassengers = 30;
    // The fuel station's first refuel after the start; it holds no fuel before it.
    static constexpr int FirstRefuelSeconds = 10;
    // The time left at the start of what still runs then: the week's tasks 3 days 5 hours, the day's
    // tasks and markets 7 hours 20 minutes, a special offer 2 days 6 hours, the running cycle of an
    // automation line or of the passenger depot 40 minutes.
    static constexpr int WeeklyTaskSecondsLeft = (3 * 24 + 5) * 3600;
    static constexpr int DailyTaskSecondsLeft = 7 * 3600 + 20 * 60;
    static constexpr int SpecialOfferSecondsLeft = (2 * 24 + 6) * 3600;
    static constexpr int CycleSecondsLeft = 40 * 60;

    // The distance of a job's location; below 0 for a job it does not know.
    using JobDistance = std::function<std::int32_t(const std::string& jobId)>;

    // Replaces the trainyard's blocks among the given ones (locomotive, passenger_train, job,
    // train_route, train_cargo, passenger_station, fuel_station) with those of the trains, their
    // times counted from start, and puts the station's passengers into the warehouse. The jobs of a
    // given "job" block are kept, each in the place of the trainyard's job of its definition. What
    // still runs at the start of a given weekly or daily task, market, special offer or automation
    // cycle ends the time left above after it.
    static std::vector<Json> WithTrains(std::vector<Json> blocks, Clock::time_point start);
    // The server commands that answer one "CargoJobDispatchingWizard:Complete" or
    // "PassengerJobDispatchingWizard:Complete".
    static std::vector<Json> AnswerDispatch(const Json& parameters, Clock::time_point now, const JobDistance& distance,
                                            std::uint64_t serial);
    // Both: the initial data of part "1" (when it was read from a folder) and the dispatch answer.
    static void Install(Server& server, const JobDistance& distance);
    // The same with the backend's clock standing at the start: the client's server clock then runs
    // on its own frames alone, so the trains come at the same game seconds however long the boot
    // takes on a loaded machine.
    static void InstallWithClockStanding(Server& server, const JobDistance& distance);

    // What every crate that falls from a dispatched train holds, as the backend's "Crate:Spawn" says.
    static Json CrateReward();

    // ISO 8601 UTC with a "Z", whole seconds.
    static std::string Iso(Clock::time_point time);
    // A time of the blocks ("2026-01-01T00:00:00Z", fractions of a second dropped); none for
    // another text, and for one before the epoch (the client's tick 0 among them) or centuries on.
    static std::optional<Clock::time_point> TimeOf(const Json& text);

private:
    static void Install(Server& server, const JobDistance& distance, Clock::time_point start, bool clockStands);
};

} // namespace TestBackend
