#pragma once
// The player's era and era year as the presentation, the factories and the passes read them, and
// the era-goal achievements switch.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Game/Model/EraGoal/EraGoalEvents.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Era {

// Eras are ordered by the chain of next-era ids from the first era; previous and next mean
// neighbours in that order.
class IEraModel : public virtual IReadOnlyModel {
public:
    // The current era, then each earlier era back to the first.
    virtual std::vector<Identifiers::EraId> GetCurrentAndPreviousEras() const = 0;
    virtual Identifiers::EraId GetCurrentEra() const = 0;
    virtual Identifiers::EraYearId GetCurrentEraYear() const = 0;
    virtual bool IsEraUnlocked(const Identifiers::EraId& eraId) const = 0;
    // None for the first era and for an era outside the order.
    virtual std::optional<Identifiers::EraId> GetPreviousEra(const Identifiers::EraId& eraId) const = 0;
    // (map points in the warehouse, map points the era asks for).
    virtual std::pair<std::int32_t, std::int32_t> GetMapPointProgressInEra(const Identifiers::EraId& eraId) const = 0;
    virtual bool HasCollectedAllMapPoints(const Identifiers::EraId& eraId) const = 0;
    // -1 for an era outside the order.
    virtual std::int32_t GetEraIdOrderIndex(const Identifiers::EraId& eraId) const = 0;
    // The current year's sorting is at least that of the given year, across eras.
    virtual bool VisitedEraYear(const Identifiers::EraYearId& requiredEraYear) const = 0;
    // None for the last era and for an era outside the order.
    virtual std::optional<Identifiers::EraId> GetNextEra(const Identifiers::EraId& eraId) const = 0;
    // The next era's name key; none when there is no next era.
    virtual std::optional<std::string> GetNextEraName(const Identifiers::EraId& eraId) const = 0;
    virtual std::string GetEraMapAsset(const Identifiers::EraId& eraId) const = 0;
    virtual std::string GetCurrentEraMapAsset() const = 0;
};

} // namespace Game::Model::Era
