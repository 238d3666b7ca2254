#pragma once
// Rows of the automation lines beside their line rows (which the unlock engine also reads, in
// UnlockableContentDefinitions.h): the slots and milestones of the cargo and passenger lines, the
// city's car spawn rates, and the lookups the automation models make over them. The lookups walk
// whole tables in table order.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Definitions {

class GameDefinitions;

namespace AutomationLineColumns {
// The amount of the first item; 0 without items.
std::int32_t FirstAmount(const Game::Model::ValueObjects::ItemCollectionVO& reward);
} // namespace AutomationLineColumns

// A slot of an automation line: the cargo and passenger lines' slots differ in their ids only.
template <class SlotId, class LineIdType>
class AutomationLineSlotDefinition : public DefinitionBase, public IStringKeyDefinition {
public:
    static constexpr auto Columns() {
        using Self = AutomationLineSlotDefinition;
        return std::tuple{PrimaryKeyColumn("id", &Self::IdRaw),
                          MapColumn("slot_id", &Self::SlotOrderId),
                          MapColumn("line_id", &Self::LineIdRaw),
                          MapColumn("req_era_year", &Self::RequiredEraYearRaw),
                          MapColumn("unlock_price", &Self::UnlockPriceJson),
                          MapColumn("train_condition", &Self::TrainConditionRaw)};
    }

    std::string IdRaw;
    // The slot's position in its line.
    std::int32_t SlotOrderId = 0;
    std::string LineIdRaw;
    std::string RequiredEraYearRaw;
    std::string UnlockPriceJson;
    std::string TrainConditionRaw;

    const SlotId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    const LineIdType& LineId() const { return CachedColumns::CachedId(_lineId, LineIdRaw); }
    const Game::Model::Identifiers::EraYearId& RequiredEraYear() const {
        return CachedColumns::CachedId(_requiredEraYear, RequiredEraYearRaw);
    }
    // An empty column is a price without items: the slot is free and exists from the line's unlock.
    const Game::Model::ValueObjects::IPrice& UnlockPrice() const {
        return CachedColumns::CachedPrice(_unlockPrice, UnlockPriceJson);
    }
    // An empty column is no condition.
    const std::vector<TrainCondition>& TrainConditions() const {
        return CachedTrainConditions(_trainConditions, TrainConditionRaw);
    }

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<SlotId> _id;
    mutable std::optional<LineIdType> _lineId;
    mutable std::optional<Game::Model::Identifiers::EraYearId> _requiredEraYear;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _unlockPrice;
    mutable std::optional<std::vector<TrainCondition>> _trainConditions;
};

// A milestone of an automation line; what it needs (power or capacity) is the row's own column.
template <class MilestoneId, class LineIdType>
class AutomationLineMilestoneDefinition : public DefinitionBase, public IStringKeyDefinition {
public:
    std::string IdRaw;
    std::int32_t Level = 0;
    std::string LineIdRaw;
    std::string IncomeRewardJson;

    const MilestoneId& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    const LineIdType& LineId() const { return CachedColumns::CachedId(_lineId, LineIdRaw); }
    // Paid per full cycle; its first item is the line's income amount. An empty column has no items.
    const Game::Model::ValueObjects::ItemCollectionVO& IncomeReward() const {
        CachedColumns::CachedPrice(_incomeReward, IncomeRewardJson);
        return *_incomeReward;
    }
    // The amount of the first item; 0 without items.
    std::int32_t IncomeAmount() const { return AutomationLineColumns::FirstAmount(IncomeReward()); }

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<MilestoneId> _id;
    mutable std::optional<LineIdType> _lineId;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _incomeReward;
};

class CargoAutomationLineSlotDefinition final
    : public AutomationLineSlotDefinition<Game::Model::Identifiers::CargoAutomationLineSlotId,
                                          Game::Model::Identifiers::CargoAutomationLineId> {
public:
    QUARROWE_TYPE_NAME(CargoAutomationLineSlotDefinition, "Definitions.CargoAutomationLineSlotDefinition");
    static constexpr std::string_view TableName = "cargo_automation_line_slot";
};

class CargoAutomationLineMilestoneDefinition final
    : public AutomationLineMilestoneDefinition<Game::Model::Identifiers::CargoAutomationLineMilestoneId,
                                               Game::Model::Identifiers::CargoAutomationLineId> {
public:
    QUARROWE_TYPE_NAME(CargoAutomationLineMilestoneDefinition, "Definitions.CargoAutomationLineMilestoneDefinition");
    static constexpr std::string_view TableName = "cargo_automation_line_milestone";
    static constexpr auto Columns() {
        using Self = CargoAutomationLineMilestoneDefinition;
        return std::tuple{PrimaryKeyColumn("id", &Self::IdRaw), MapColumn("level", &Self::Level),
                          MapColumn("line_id", &Self::LineIdRaw), MapColumn("min_power", &Self::MinPower),
                          MapColumn("income_reward", &Self::IncomeRewardJson)};
    }

    // The summed locomotive power the milestone needs.
    std::int32_t MinPower = 0;
};

class PassengerAutomationLineSlotDefinition final
    : public AutomationLineSlotDefinition<Game::Model::Identifiers::PassengerAutomationLineSlotId,
                                          Game::Model::Identifiers::PassengerAutomationLineId> {
public:
    QUARROWE_TYPE_NAME(PassengerAutomationLineSlotDefinition, "Definitions.PassengerAutomationLineSlotDefinition");
    static constexpr std::string_view TableName = "passenger_automation_line_slot";
};

class PassengerAutomationLineMilestoneDefinition final
    : public AutomationLineMilestoneDefinition<Game::Model::Identifiers::PassengerAutomationLineMilestoneId,
                                               Game::Model::Identifiers::PassengerAutomationLineId> {
public:
    QUARROWE_TYPE_NAME(PassengerAutomationLineMilestoneDefinition,
                       "Definitions.PassengerAutomationLineMilestoneDefinition");
    static constexpr std::string_view TableName = "passenger_automation_line_milestone";
    static constexpr auto Columns() {
        using Self = PassengerAutomationLineMilestoneDefinition;
        return std::tuple{PrimaryKeyColumn("id", &Self::IdRaw),
                          MapColumn("level", &Self::Level),
                          MapColumn("line_id", &Self::LineIdRaw),
                          MapColumn("min_capacity", &Self::MinCapacity),
                          MapColumn("use_passengers", &Self::UsePassengers),
                          MapColumn("income_reward", &Self::IncomeRewardJson)};
    }

    // The summed passenger capacity the milestone needs.
    std::int32_t MinCapacity = 0;
    // Passengers per hour the line takes from the station while active.
    std::int32_t UsePassengers = 0;
};

// The city's car traffic for a population band [PopulationFrom, PopulationTo).
class CarSpawnRateDefinition final : public DefinitionBase, public ISingleKeyDefinition {
public:
    QUARROWE_TYPE_NAME(CarSpawnRateDefinition, "Definitions.CarSpawnRateDefinition");
    static constexpr std::string_view TableName = "car_spawn_rate";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &CarSpawnRateDefinition::Id),
                          MapColumn("population_from", &CarSpawnRateDefinition::PopulationFrom),
                          MapColumn("population_to", &CarSpawnRateDefinition::PopulationTo),
                          MapColumn("car_amount_from", &CarSpawnRateDefinition::CarAmountFrom),
                          MapColumn("car_amount_to", &CarSpawnRateDefinition::CarAmountTo)};
    }

    std::int32_t Id = 0;
    std::int32_t PopulationFrom = 0;
    std::int32_t PopulationTo = 0;
    std::int32_t CarAmountFrom = 0;
    std::int32_t CarAmountTo = 0;

    std::int32_t Key() const override { return Id; }
};

using CargoSlotRow = std::shared_ptr<const CargoAutomationLineSlotDefinition>;
using CargoMilestoneRow = std::shared_ptr<const CargoAutomationLineMilestoneDefinition>;
using PassengerSlotRow = std::shared_ptr<const PassengerAutomationLineSlotDefinition>;
using PassengerMilestoneRow = std::shared_ptr<const PassengerAutomationLineMilestoneDefinition>;

class CargoAutomationLineSlotDefinitionExtension {
public:
    CargoAutomationLineSlotDefinitionExtension() = delete;

    // The first row with both ids, or null.
    static CargoSlotRow GetCargoAutomationLineSlotByLineAndSlotId(
        GameDefinitions& definitions, const Game::Model::Identifiers::CargoAutomationLineId& lineId,
        const Game::Model::Identifiers::CargoAutomationLineSlotId& slotId);
    // The first row of the line at that position, or null.
    static CargoSlotRow GetCargoAutomationLineSlotByLineAndSlotOrderId(
        GameDefinitions& definitions, const Game::Model::Identifiers::CargoAutomationLineId& lineId,
        std::int32_t slotOrderId);
    static std::vector<CargoSlotRow> GetCargoAutomationLineSlotsByLine(
        GameDefinitions& definitions, const Game::Model::Identifiers::CargoAutomationLineId& lineId);
};

class CargoAutomationLineMilestoneDefinitionExtension {
public:
    CargoAutomationLineMilestoneDefinitionExtension() = delete;

    // The row of the line with the highest MinPower not above the power, the later row among equal
    // values; null when every row of the line needs more.
    static CargoMilestoneRow GetCargoAutomationLineMilestione(
        GameDefinitions& definitions, const Game::Model::Identifiers::CargoAutomationLineId& lineId,
        std::int32_t power);
    static CargoMilestoneRow GetCargoAutomationLineMilestoneByPower(
        GameDefinitions& definitions, const Game::Model::Identifiers::CargoAutomationLineId& lineId,
        std::int32_t power) {
        return GetCargoAutomationLineMilestione(definitions, lineId, power);
    }
    // The row of the line with the lowest MinPower strictly above the power, the earlier row among
    // equal values; null when there is none.
    static CargoMilestoneRow GetCargoAutomationLineNextMilestioneFromPower(
        GameDefinitions& definitions, const Game::Model::Identifiers::CargoAutomationLineId& lineId,
        std::int32_t power);
    static std::int32_t GetCargoAutomationLineMilestionesCountByLine(
        GameDefinitions& definitions, const Game::Model::Identifiers::CargoAutomationLineId& lineId);
    // (int)(Level / rows of its line x 100) in single precision.
    static std::int32_t GetCargoAutomationLineMilestionesCountByMilestone(
        GameDefinitions& definitions, const CargoAutomationLineMilestoneDefinition& milestone);
};

class PassengerAutomationLineSlotDefinitionExtension {
public:
    PassengerAutomationLineSlotDefinitionExtension() = delete;

    static PassengerSlotRow GetPassengerAutomationLineSlotByLineAndSlotId(
        GameDefinitions& definitions, const Game::Model::Identifiers::PassengerAutomationLineId& lineId,
        const Game::Model::Identifiers::PassengerAutomationLineSlotId& slotId);
    static PassengerSlotRow GetPassengerAutomationLineSlotByLineAndSlotOrderId(
        GameDefinitions& definitions, const Game::Model::Identifiers::PassengerAutomationLineId& lineId,
        std::int32_t slotOrderId);
    static std::vector<PassengerSlotRow> GetPassengerAutomationLineSlotsByLine(
        GameDefinitions& definitions, const Game::Model::Identifiers::PassengerAutomationLineId& lineId);
};

class PassengerAutomationLineMilestoneDefinitionExtension {
public:
    PassengerAutomationLineMilestoneDefinitionExtension() = delete;

    // Highest MinCapacity not above the capacity, the later row on a tie; null when none.
    static PassengerMilestoneRow GetPassengerAutomationLineMilestioneByCapacity(
        GameDefinitions& definitions, const Game::Model::Identifiers::PassengerAutomationLineId& lineId,
        std::int32_t capacity);
    // Lowest MinCapacity strictly above the capacity, the earlier row on a tie; null when none.
    static PassengerMilestoneRow GetPassengerAutomationLineNextMilestioneByCapacity(
        GameDefinitions& definitions, const Game::Model::Identifiers::PassengerAutomationLineId& lineId,
        std::int32_t capacity);
    static std::int32_t GetPassengerAutomationLineMilestoneDefinitionsCountByLine(
        GameDefinitions& definitions, const Game::Model::Identifiers::PassengerAutomationLineId& lineId);
    static std::int32_t GetPassengerAutomationLineMilestionesCountByMilestone(
        GameDefinitions& definitions, const PassengerAutomationLineMilestoneDefinition& milestone);
};

class CarSpawnRateDefinitionExtension {
public:
    CarSpawnRateDefinitionExtension() = delete;

    // The first row with PopulationFrom <= population < PopulationTo, or null.
    static std::shared_ptr<const CarSpawnRateDefinition> GetCarSpawnRateForPopulation(GameDefinitions& definitions,
                                                                                      std::int32_t population);
};

} // namespace Definitions
