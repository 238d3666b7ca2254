/*
 * Answers the automation lines' lookups by walking the definition tables. The file-local templates
 * hold the searches: two pick a milestone by threshold, the others count, find the first or
 * collect the rows of one line. The cargo and passenger functions pass them a row type and, where
 * needed, the member to compare, so a change in a template reaches both kinds of line. Car spawn
 * rates belong to no line and use a loop of their own. No result is kept between calls, so each
 * lookup pays for its walk again.
 */
#include "Scripts/Definitions/AutomationLineDefinitions.h"

#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "System/Convert.h"

namespace Definitions {

using namespace Game::Model::Identifiers;
using Game::Model::ValueObjects::ItemCollectionVO;

std::int32_t AutomationLineColumns::FirstAmount(const ItemCollectionVO& reward) {
    // The empty test must come first, as front() on an empty list is undefined.
    return reward.IsEmpty() ? 0 : reward.Items()->front().Amount;
}

namespace {

// Highest threshold not above the value, the later row on a tie.
template <class Row, class Line, class Threshold>
std::shared_ptr<const Row> AtOrBelow(GameDefinitions& definitions, const Line& lineId, std::int32_t value,
                                     Threshold threshold) {
    // The table need not be sorted by threshold. With thresholds 0, 100, 100, 250 and value 120,
    // the best row moves from 0 to the first 100, then to the second through >=, and 250 is
    // skipped.
    std::shared_ptr<const Row> best;
    for (const auto& row : *definitions.Get<Row>()) {
        if (row->LineId() != lineId || threshold(*row) > value) continue;
        if (!best || threshold(*row) >= threshold(*best)) best = row;
    }
    return best;
}

// Lowest threshold strictly above the value, the earlier row on a tie.
template <class Row, class Line, class Threshold>
std::shared_ptr<const Row> Above(GameDefinitions& definitions, const Line& lineId, std::int32_t value,
                                 Threshold threshold) {
    // Complements AtOrBelow: a row whose threshold equals the value is already reached and is
    // skipped here, so no row is both current and next. With thresholds 0, 100, 100, 250, value 50
    // gives the first 100 and value 100 gives 250. Null means nothing higher is left, or the line
    // has no rows.
    std::shared_ptr<const Row> best;
    for (const auto& row : *definitions.Get<Row>()) {
        if (row->LineId() != lineId || threshold(*row) <= value) continue;
        if (!best || threshold(*row) < threshold(*best)) best = row;
    }
    return best;
}

template <class Row, class Line>
std::int32_t CountOfLine(GameDefinitions& definitions, const Line& lineId) {
    std::int32_t count = 0;
    for (const auto& row : *definitions.Get<Row>()) {
        if (row->LineId() == lineId) ++count;
    }
    return count;
}

// (int)(level / count x 100) in single precision; 0 for a line without rows.
std::int32_t Percent(std::int32_t level, std::int32_t count) {
    if (count == 0) return 0;
    // The casts come before the division, which in integers would give 0 for each level below the
    // count. The result is truncated, so 2 of 3 gives 66, and not clamped, so 4 of 3 gives 133.
    // Keep the single precision: 29 of 100 gives 29 here, but 28 when computed in double.
    return System::Convert::CastToInt32(static_cast<float>(level) / static_cast<float>(count) * 100.0f);
}

// Stops at the first row in table order that belongs to the line and passes the match; null when
// there is none, so callers must test the result.
template <class Row, class Line, class Match>
std::shared_ptr<const Row> FirstOf(GameDefinitions& definitions, const Line& lineId, Match match) {
    for (const auto& row : *definitions.Get<Row>()) {
        if (row->LineId() == lineId && match(*row)) return row;
    }
    return nullptr;
}

// Rows come in table order, not sorted by slot position; the result is empty for a line without
// rows.
template <class Row, class Line>
std::vector<std::shared_ptr<const Row>> AllOf(GameDefinitions& definitions, const Line& lineId) {
    std::vector<std::shared_ptr<const Row>> rows;
    for (const auto& row : *definitions.Get<Row>()) {
        if (row->LineId() == lineId) rows.push_back(row);
    }
    return rows;
}

} // namespace

CargoSlotRow CargoAutomationLineSlotDefinitionExtension::GetCargoAutomationLineSlotByLineAndSlotId(
    GameDefinitions& definitions, const CargoAutomationLineId& lineId, const CargoAutomationLineSlotId& slotId) {
    // Both ids must agree: a slot id that exists under another line gives null. The lambda may
    // hold slotId by reference because FirstOf is done with it before returning.
    return FirstOf<CargoAutomationLineSlotDefinition>(definitions, lineId,
                                                      [&](const auto& row) { return row.Id() == slotId; });
}

CargoSlotRow CargoAutomationLineSlotDefinitionExtension::GetCargoAutomationLineSlotByLineAndSlotOrderId(
    GameDefinitions& definitions, const CargoAutomationLineId& lineId, std::int32_t slotOrderId) {
    // Nothing here checks that positions are unique within a line; among duplicates the earlier
    // table row wins.
    return FirstOf<CargoAutomationLineSlotDefinition>(definitions, lineId,
                                                      [&](const auto& row) { return row.SlotOrderId == slotOrderId; });
}

std::vector<CargoSlotRow> CargoAutomationLineSlotDefinitionExtension::GetCargoAutomationLineSlotsByLine(
    GameDefinitions& definitions, const CargoAutomationLineId& lineId) {
    return AllOf<CargoAutomationLineSlotDefinition>(definitions, lineId);
}

CargoMilestoneRow CargoAutomationLineMilestoneDefinitionExtension::GetCargoAutomationLineMilestione(
    GameDefinitions& definitions, const CargoAutomationLineId& lineId, std::int32_t power) {
    // Milestones at power 0 and 40 give the first for power 39 and the second from exactly 40.
    return AtOrBelow<CargoAutomationLineMilestoneDefinition>(definitions, lineId, power,
                                                             [](const auto& row) { return row.MinPower; });
}

CargoMilestoneRow CargoAutomationLineMilestoneDefinitionExtension::GetCargoAutomationLineNextMilestioneFromPower(
    GameDefinitions& definitions, const CargoAutomationLineId& lineId, std::int32_t power) {
    return Above<CargoAutomationLineMilestoneDefinition>(definitions, lineId, power,
                                                         [](const auto& row) { return row.MinPower; });
}

std::int32_t CargoAutomationLineMilestoneDefinitionExtension::GetCargoAutomationLineMilestionesCountByLine(
    GameDefinitions& definitions, const CargoAutomationLineId& lineId) {
    return CountOfLine<CargoAutomationLineMilestoneDefinition>(definitions, lineId);
}

// Returns a percentage, not a count: Level 2 on a line with 8 milestone rows gives 25. The last
// milestone reads 100 only if its Level equals the number of rows of its line.
std::int32_t CargoAutomationLineMilestoneDefinitionExtension::GetCargoAutomationLineMilestionesCountByMilestone(
    GameDefinitions& definitions, const CargoAutomationLineMilestoneDefinition& milestone) {
    return Percent(milestone.Level, GetCargoAutomationLineMilestionesCountByLine(definitions, milestone.LineId()));
}

PassengerSlotRow PassengerAutomationLineSlotDefinitionExtension::GetPassengerAutomationLineSlotByLineAndSlotId(
    GameDefinitions& definitions, const PassengerAutomationLineId& lineId,
    const PassengerAutomationLineSlotId& slotId) {
    return FirstOf<PassengerAutomationLineSlotDefinition>(definitions, lineId,
                                                          [&](const auto& row) { return row.Id() == slotId; });
}

// Matches on the position within the line, not on the slot's own id.
PassengerSlotRow PassengerAutomationLineSlotDefinitionExtension::GetPassengerAutomationLineSlotByLineAndSlotOrderId(
    GameDefinitions& definitions, const PassengerAutomationLineId& lineId, std::int32_t slotOrderId) {
    return FirstOf<PassengerAutomationLineSlotDefinition>(
        definitions, lineId, [&](const auto& row) { return row.SlotOrderId == slotOrderId; });
}

std::vector<PassengerSlotRow> PassengerAutomationLineSlotDefinitionExtension::GetPassengerAutomationLineSlotsByLine(
    GameDefinitions& definitions, const PassengerAutomationLineId& lineId) {
    return AllOf<PassengerAutomationLineSlotDefinition>(definitions, lineId);
}

// The same search as for cargo, with the summed capacity in place of the power.
PassengerMilestoneRow
PassengerAutomationLineMilestoneDefinitionExtension::GetPassengerAutomationLineMilestioneByCapacity(
    GameDefinitions& definitions, const PassengerAutomationLineId& lineId, std::int32_t capacity) {
    return AtOrBelow<PassengerAutomationLineMilestoneDefinition>(definitions, lineId, capacity,
                                                                 [](const auto& row) { return row.MinCapacity; });
}

PassengerMilestoneRow
PassengerAutomationLineMilestoneDefinitionExtension::GetPassengerAutomationLineNextMilestioneByCapacity(
    GameDefinitions& definitions, const PassengerAutomationLineId& lineId, std::int32_t capacity) {
    return Above<PassengerAutomationLineMilestoneDefinition>(definitions, lineId, capacity,
                                                             [](const auto& row) { return row.MinCapacity; });
}

std::int32_t
PassengerAutomationLineMilestoneDefinitionExtension::GetPassengerAutomationLineMilestoneDefinitionsCountByLine(
    GameDefinitions& definitions, const PassengerAutomationLineId& lineId) {
    return CountOfLine<PassengerAutomationLineMilestoneDefinition>(definitions, lineId);
}

// A percentage as in the cargo version, measured against the milestone's own line; it walks the
// whole table on each call to count the rows.
std::int32_t PassengerAutomationLineMilestoneDefinitionExtension::GetPassengerAutomationLineMilestionesCountByMilestone(
    GameDefinitions& definitions, const PassengerAutomationLineMilestoneDefinition& milestone) {
    return Percent(milestone.Level,
                   GetPassengerAutomationLineMilestoneDefinitionsCountByLine(definitions, milestone.LineId()));
}

std::shared_ptr<const CarSpawnRateDefinition> CarSpawnRateDefinitionExtension::GetCarSpawnRateForPopulation(
    GameDefinitions& definitions, std::int32_t population) {
    for (const auto& row : *definitions.Get<CarSpawnRateDefinition>()) {
        // The upper bound is exclusive, so adjoining bands share a boundary without overlapping:
        // with 0 to 100 and 100 to 200, population 100 falls in the second. If bands overlap the
        // earlier row wins, and a population in a gap or beyond the last band gives null.
        if (row->PopulationFrom <= population && population < row->PopulationTo) return row;
    }
    return nullptr;
}

} // namespace Definitions
