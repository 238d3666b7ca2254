/*
 * Turns the setting text into starting numbers, stamps queue entries with a priority, and finds
 * the standing train with the least claim to its rail. Stamping a mega job or an offer uses up a
 * number, so the order of calls decides the ranking within a kind, and stamping the same entry
 * twice moves it up.
 */
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardMainRailsPriorityManager.h"

#include <charconv>

#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "System/DateTime.h"

namespace Game::Presentation::TrainAI {

namespace {

// The field as a whole number; none when it is empty or holds anything else.
bool ParseField(std::string_view field, std::int32_t& value) {
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    if (field.empty()) return false;
    std::int32_t parsed = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), parsed);
    // The parser stops at the first character that is no digit, so "12a" yields 12 with the end
    // pointer short of the field's end; that second test is what rejects it.
    if (error != std::errc() || end != field.data() + field.size()) return false;
    value = parsed;
    return true;
}

} // namespace

TrainyardMainRailsPriorityManager::TrainyardMainRailsPriorityManager(std::string_view priorities) {
    std::int32_t* const fields[] = {&_fuelPriority, &_dailyRewardPriority, &_nextMegaJobDone, &_nextOffer,
                                    &_nextMegaJobTodo};
    std::size_t index = 0;
    while (index < std::size(fields)) {
        const std::size_t separator = priorities.find(';');
        // A field that fails to parse leaves its target untouched: "6000;;3500" sets fuel to 6000,
        // keeps the daily reward at 2000 and starts finished mega jobs at 3500.
        ParseField(priorities.substr(0, separator), *fields[index]);
        ++index;
        if (separator == std::string_view::npos) break;
        priorities.remove_prefix(separator + 1);
    }
}

MainRailPriorityData& TrainyardMainRailsPriorityManager::CalculateAndSetPriority(MainRailPriorityData& priorityData) {
    if (priorityData.IsFuelTrain) {
        priorityData.Priority = _fuelPriority;
    } else if (priorityData.MegaJobData != nullptr && !priorityData.SpecialOfferPackId.HasValue()) {
        // The minimum date stands for a job not finished yet. With the defaults, the first two
        // finished jobs get 3000 and 3001, and the first one to do gets 0.
        if (priorityData.MegaJobData->FinishedAt != System::DateTime::MinValue) {
            priorityData.Priority = _nextMegaJobDone++;
        } else {
            priorityData.Priority = _nextMegaJobTodo++;
        }
    } else if (priorityData.SpecialOfferPackId.HasValue()) {
        priorityData.Priority = _nextOffer++;
    }
    return priorityData;
}

std::pair<std::int32_t, Trainyard::TrainyardTrain*> TrainyardMainRailsPriorityManager::GetMinPriorityOfTrains(
    const std::vector<Engine::Ref<Trainyard::TrainyardTrain>>& trains) {
    if (trains.empty()) return {0, nullptr};
    std::pair<std::int32_t, Trainyard::TrainyardTrain*> result{INT_MAX, nullptr};
    for (const auto& entry : trains) {
        Trainyard::TrainyardTrain* train = entry.Get();
        if (train == nullptr || train->MainRailsPriority == nullptr) continue;
        const Trainyard::TrainyardNavigationManager* navigation = train->NavigationManager();
        if (navigation != nullptr && navigation->IsOnWayOut()) continue;
        if (train->MainRailsPriority->Priority < result.first) result = {train->MainRailsPriority->Priority, train};
    }
    return result;
}

} // namespace Game::Presentation::TrainAI
