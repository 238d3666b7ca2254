#pragma once
// The priorities of the main-rail queue's entries. The fuel train always has the fuel priority;
// each mega job done, special offer and mega job to do takes the next number of its own counter,
// so that within one kind a later entry is ahead of an earlier one. The counters never reset.
//
// The setting text holds up to five whole numbers separated by ';': fuel, daily reward, first mega
// job done, first special offer, first mega job to do. A field that is missing, empty or not a
// whole number keeps its default; fields after the fifth are ignored.
#include <climits>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/TrainAI/Station/MainRailPriorityData.h"

namespace Game::Presentation::Trainyard {
class TrainyardTrain;
}

namespace Game::Presentation::TrainAI {

class TrainyardMainRailsPriorityManager {
public:
    static constexpr std::int32_t DefaultFuelPriority = 5000;
    static constexpr std::int32_t DefaultDailyRewardPriority = 2000;
    static constexpr std::int32_t DefaultMegaJobDonePriority = 3000;
    static constexpr std::int32_t DefaultOfferPriority = 1000;
    static constexpr std::int32_t DefaultMegaJobTodoPriority = 0;

    explicit TrainyardMainRailsPriorityManager(std::string_view priorities);

    // Sets the entry's priority (a fuel entry, else a mega job, else a special offer) and returns it.
    MainRailPriorityData& CalculateAndSetPriority(MainRailPriorityData& priorityData);

    // The train of the lowest priority, the first among equals: (0, none) for an empty list;
    // trains on their way out and trains without an entry are skipped, and when all are skipped
    // the result is (the largest integer, none).
    static std::pair<std::int32_t, Trainyard::TrainyardTrain*> GetMinPriorityOfTrains(
        const std::vector<Engine::Ref<Trainyard::TrainyardTrain>>& trains);

    std::int32_t FuelPriority() const noexcept { return _fuelPriority; }
    std::int32_t DailyRewardPriority() const noexcept { return _dailyRewardPriority; }
    std::int32_t NextMegaJobDone() const noexcept { return _nextMegaJobDone; }
    std::int32_t NextOffer() const noexcept { return _nextOffer; }
    std::int32_t NextMegaJobTodo() const noexcept { return _nextMegaJobTodo; }

private:
    std::int32_t _fuelPriority = DefaultFuelPriority;
    std::int32_t _dailyRewardPriority = DefaultDailyRewardPriority;
    std::int32_t _nextMegaJobDone = DefaultMegaJobDonePriority;
    std::int32_t _nextOffer = DefaultOfferPriority;
    std::int32_t _nextMegaJobTodo = DefaultMegaJobTodoPriority;
};

} // namespace Game::Presentation::TrainAI
