/*
 * Walks the era chain once at start into an ordered list, then answers previous, next, index and
 * unlocked questions from positions in that list. The player's era and year ids live in the
 * session data, while the year's row is held beside them as a pointer, so the year id and that
 * pointer must change together. Unlocking an era also takes the year one step on, and any year
 * event is raised before the era event. Until Init has run, the list is empty and there is no
 * current year row.
 */
#include "Scripts/Game/Model/Era/EraModel.h"

#include <algorithm>
#include <unordered_set>

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Era/EraModelEvents.h"
#include "Scripts/Game/Model/EraPass/EraPassModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "System/Exception.h"

namespace Game::Model::Era {

using namespace Identifiers;
using ::Definitions::EraDefinition;
using ::Definitions::EraYearDefinition;

namespace {
constexpr const char* LogTag = "EraModel";
}

void EraModel::Init() {
    auto& definitions = Context()->RequireDefinitions();
    // Cleared so that a second run rebuilds the list instead of appending to it.
    _eraOrder.clear();
    // A chain that comes back to an era already listed ends there rather than looping for ever.
    std::unordered_set<std::string> seen;
    std::optional<EraId> era = EraIds::FirstEra;
    while (era && seen.insert(era->Id()).second) {
        _eraOrder.push_back(*era);
        era = definitions.Get<EraDefinition>(era->Id())->NextEraId();
    }
    // The session data holds just the id; an absent one leaves the row pointer null, which
    // VisitedEraYear and ProceedToNextEraYear check for.
    const EraYearId& year = Data().YearDefinitionId;
    _currentYear = year ? definitions.Get<EraYearDefinition>(year.Id()) : nullptr;
    // The screens show a player without a known era as in no era; this says so once.
    const EraId& current = Data().DefinitionId;
    if (!current || !definitions.Has<EraDefinition>(current.Id()))
        Log::Warning("The player's current era is unknown: " + (current ? current.Id() : std::string("none")), LogTag);
}

std::vector<EraId> EraModel::GetCurrentAndPreviousEras() const { return GetEraAndAllPreviousEras(GetCurrentEra()); }

// Steps back one neighbour at a time. With the order A, B, C, era C gives C, B, A; an era outside
// the order has no previous one and gives just itself.
std::vector<EraId> EraModel::GetEraAndAllPreviousEras(const EraId& eraId) const {
    std::vector<EraId> result{eraId};
    for (std::optional<EraId> previous = GetPreviousEra(eraId); previous; previous = GetPreviousEra(*previous))
        result.push_back(*previous);
    return result;
}

// Unlocked means the current era or one before it in the order, so no separate record of unlocked
// eras is kept.
bool EraModel::IsEraUnlocked(const EraId& eraId) const {
    const std::vector<EraId> eras = GetCurrentAndPreviousEras();
    return std::find(eras.begin(), eras.end(), eraId) != eras.end();
}

std::int32_t EraModel::GetEraIdOrderIndex(const EraId& eraId) const {
    const auto found = std::find(_eraOrder.begin(), _eraOrder.end(), eraId);
    return found == _eraOrder.end() ? -1 : static_cast<std::int32_t>(found - _eraOrder.begin());
}

std::optional<EraId> EraModel::GetPreviousEra(const EraId& eraId) const {
    const std::int32_t index = GetEraIdOrderIndex(eraId);
    // Covers the first era (0) and an era outside the order (-1) before the index is cast to an
    // unsigned type.
    if (index <= 0) return std::nullopt;
    return _eraOrder[static_cast<std::size_t>(index) - 1];
}

std::optional<EraId> EraModel::GetNextEra(const EraId& eraId) const {
    const std::int32_t index = GetEraIdOrderIndex(eraId);
    // The negative test must come first: -1 cast to size_t plus one wraps to 0, which would pass
    // the bounds test and return the first era.
    if (index < 0 || static_cast<std::size_t>(index) + 1 >= _eraOrder.size()) return std::nullopt;
    return _eraOrder[static_cast<std::size_t>(index) + 1];
}

std::optional<std::string> EraModel::GetNextEraName(const EraId& eraId) const {
    const std::optional<EraId> next = GetNextEra(eraId);
    if (!next) return std::nullopt;
    return Context()->RequireDefinitions().Get<EraDefinition>(next->Id())->NameLocaKey;
}

// A current era outside the order gives an absent id too, just as the last era does.
EraId EraModel::GetNextEraId() const { return GetNextEra(GetCurrentEra()).value_or(EraId()); }

// The stock is the same warehouse amount whichever era is asked about; only the required figure
// depends on eraId.
std::pair<std::int32_t, std::int32_t> EraModel::GetMapPointProgressInEra(const EraId& eraId) const {
    const std::int32_t stock =
        Context()->Require<Warehouse::IWarehouseModel>().GetAmount(Warehouse::MaterialIds::MapPoint);
    return {stock, Context()->RequireDefinitions().Get<EraDefinition>(eraId.Id())->RequiredMapPoints};
}

bool EraModel::HasCollectedAllMapPoints(const EraId& eraId) const {
    const auto [stock, required] = GetMapPointProgressInEra(eraId);
    return stock >= required;
}

bool EraModel::VisitedEraYear(const EraYearId& requiredEraYear) const {
    if (_currentYear == nullptr) return false;
    // Equal counts as visited: with the current year at order 5, years at 5 and 3 pass and one at
    // 6 does not.
    return _currentYear->EraOrder >=
           Context()->RequireDefinitions().Get<EraYearDefinition>(requiredEraYear.Id())->EraOrder;
}

std::string EraModel::GetEraMapAsset(const EraId& eraId) const {
    return Context()->RequireDefinitions().Get<EraDefinition>(eraId.Id())->MapAsset;
}

std::string EraModel::GetCurrentEraMapAsset() const { return GetEraMapAsset(GetCurrentEra()); }

void EraModel::ProceedToNextEraYear() {
    if (_currentYear == nullptr || _currentYear->NextIdRaw.empty()) {
        const EraYearId& year = Data().YearDefinitionId;
        Log::Warning("No era year follows " + (year ? year.Id() : std::string("none")) + "; the year stays.", LogTag);
        return;
    }
    auto next = Context()->RequireDefinitions().Get<EraYearDefinition>(_currentYear->NextIdRaw);
    // The id is read before the move below empties next. Both the data and the row pointer are
    // updated before the event, so listeners see the new year.
    Data().YearDefinitionId = next->Id();
    _currentYear = std::move(next);
    TriggerEvent(EraModelEvents::EraYearChangedEvent{});
}

void EraModel::UnlockNextEra() {
    const EraId next = GetNextEraId();
    // Tested before the first write, so the throw leaves the era data untouched. A current era
    // outside the order ends up here as well.
    if (!next) {
        const EraId current = GetCurrentEra();
        throw System::InvalidOperationException("There is no era after " +
                                                (current ? current.Id() : std::string("none")) + ".");
    }
    const auto nextRow = Context()->RequireDefinitions().Get<EraDefinition>(next.Id());
    // Copied now because ProceedToNextEraYear overwrites the year, and EraChangedEvent has to
    // carry the old one.
    const EraYearId fromYear = Data().YearDefinitionId;

    Data().DefinitionId = next;
    GameModelExtensions::AddReward(*Context(), nextRow->Reward());
    Data().UnlockedAt = Context()->ServerTime();
    // If no year follows, this logs and returns, and the rest of the era change still goes ahead.
    ProceedToNextEraYear();

    // Map points count per era and start again from zero.
    const std::int32_t mapPoints =
        Context()->Require<Warehouse::IWarehouseModel>().GetAmount(Warehouse::MaterialIds::MapPoint);
    if (mapPoints != 0)
        Context()->Require<Rewards::IWarehouseRewardTarget>().Remove(Warehouse::MaterialIds::MapPoint, mapPoints);
    // The pass of the new era, once the backend has sent it.
    if (auto* pass = Context()->Get<EraPass::EraPassModel>()) pass->RefreshEraPassData();

    // Raised last, so listeners find the new era and the cleared map points already in place.
    TriggerEvent(EraModelEvents::EraChangedEvent{fromYear, next});
}

} // namespace Game::Model::Era
