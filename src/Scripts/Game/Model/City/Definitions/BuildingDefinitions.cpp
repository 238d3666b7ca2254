/*
 * Turns the packed text columns of the building rows into typed objects and works out service
 * areas, aura values and upgrade steps from them. The column getters parse through CachedJson,
 * which reaches the from_json overloads here, and keep the result in the row. The extension
 * methods read only through those getters, so the first call on a row pays for the parsing and
 * later calls reuse it.
 */
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/DefinitionUtils.h"
#include "System/Exception.h"

namespace Definitions {

using namespace Game::Model::Identifiers;
using CachedColumns::CachedId;
using Quarrowe::Common::Backend::BackendJson;

namespace {

// A packed column read on the first call; an empty column reads as the default object.
template <class T>
const T& CachedJson(std::optional<T>& cache, const std::string& raw) {
    // The raw text counts only until the cache is filled; changing the column afterwards has no
    // effect on what is returned. The reference points into the row's own cache, so it must not
    // outlive the row.
    if (!cache) {
        std::optional<T> parsed;
        if (!raw.empty()) parsed = DefinitionUtils::DeserializeObject<T>(raw);
        // The cache is set only once parsing has finished, so an exception from the parser leaves
        // it empty and the next call tries again.
        cache = parsed ? std::move(*parsed) : T{};
    }
    return *cache;
}

} // namespace

void from_json(const Quarrowe::Common::Backend::Json& j, BuildingSizeDefinition& value) {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for BuildingSizeDefinition.");
    BackendJson::Read(j, "SizeX", value.SizeX);
    BackendJson::Read(j, "SizeY", value.SizeY);
}

void from_json(const Quarrowe::Common::Backend::Json& j, BuildingServiceStatUpgradeDefinition& value) {
    if (!j.is_object())
        throw System::FormatException("Expected a JSON object for BuildingServiceStatUpgradeDefinition.");
    // An absent or null price leaves value.Price as it was, which for a newly made step is the
    // default collection.
    if (const auto* price = BackendJson::Find(j, "Price"); price != nullptr && !price->is_null()) {
        from_json(*price, value.Price);
    }
    BackendJson::Read(j, "UpgradeValue", value.UpgradeValue);
}

void from_json(const Quarrowe::Common::Backend::Json& j, BuildingServiceStatUpgradesDefinition& value) {
    if (!j.is_object())
        throw System::FormatException("Expected a JSON object for BuildingServiceStatUpgradesDefinition.");
    // Cleared before the lookup, so a missing or null list yields no steps even when the object
    // held some before.
    value.Upgrades.clear();
    const auto* upgrades = BackendJson::Find(j, "Upgrades");
    if (upgrades == nullptr || upgrades->is_null()) return;
    if (!upgrades->is_array()) throw System::FormatException("Expected a JSON array of upgrades.");
    for (const auto& entry : *upgrades) {
        // A new step for each entry keeps one entry's price from carrying over to the next that
        // has none.
        BuildingServiceStatUpgradeDefinition step;
        from_json(entry, step);
        value.Upgrades.push_back(std::move(step));
    }
}

const BuildingQualityId& CityBuildingDefinitionBase::Quality() const { return CachedId(_quality, QualityRaw); }
const RegularContentOfferId& CityBuildingDefinitionBase::RegularContentOfferId() const {
    return CachedId(_offerId, RegularContentOfferIdRaw);
}
const BuildingSizeDefinition& CityBuildingDefinitionBase::Size() const { return CachedJson(_size, SizeRaw); }

const BuildingSizeDefinition& BuildingServiceDefinition::AreaServiced() const {
    return CachedJson(_areaServiced, AreaServicedRaw);
}

const BuildingServiceStatUpgradesDefinition& BuildingServiceStatDefinition::Upgrades() const {
    return CachedJson(_upgrades, UpgradesRaw);
}

Grid::GridPoint BuildingServiceDefinitionExtensions::GetFullAreaServiced(const BuildingServiceDefinition& definition) {
    const BuildingSizeDefinition& size = definition.Size();
    const BuildingSizeDefinition& margin = definition.AreaServiced();
    // The margin counts on both sides: size 2x3 with margin 1x2 gives 4x7.
    return Grid::GridPoint(size.SizeX + 2 * margin.SizeX, size.SizeY + 2 * margin.SizeY);
}

std::int32_t BuildingServiceStatDefinitionExtension::GetAura(const BuildingServiceStatDefinition& stat,
                                                             std::int32_t upgradesLevel) {
    const auto& steps = stat.Upgrades().Upgrades;
    // Level 1 takes no step. With start aura 10 and steps of 5 and 7, level 3 takes two and gives
    // 22, while level 4 would need three and gives 10. The 64-bit subtraction cannot overflow,
    // even for the lowest level value.
    const std::int64_t taken = static_cast<std::int64_t>(upgradesLevel) - 1;
    if (taken < 1 || taken > static_cast<std::int64_t>(steps.size())) return stat.StartAura;
    // Wrapping like the 32-bit sum it stands for, without its undefined overflow.
    std::uint32_t aura = static_cast<std::uint32_t>(stat.StartAura);
    for (std::int64_t i = 0; i < taken; ++i)
        aura += static_cast<std::uint32_t>(steps[static_cast<std::size_t>(i)].UpgradeValue);
    return static_cast<std::int32_t>(aura);
}

const BuildingServiceStatUpgradeDefinition& BuildingServiceStatDefinitionExtension::GetUpgrade(
    const BuildingServiceStatDefinition& stat, std::int32_t level) {
    const auto& steps = stat.Upgrades().Upgrades;
    // Level 2 is reached by entry 0, so two steps accept levels 2 and 3. The returned reference
    // lives in the row's cache.
    const std::int64_t index = static_cast<std::int64_t>(level) - 2;
    if (index < 0 || index >= static_cast<std::int64_t>(steps.size())) throw System::IndexOutOfRangeException();
    return steps[static_cast<std::size_t>(index)];
}

std::int32_t BuildingServiceStatDefinitionExtension::GetMaxUpgradeLevel(const BuildingServiceStatDefinition& stat) {
    // Level 1 needs no step, hence the extra one: two steps give 3, and an empty list gives 1,
    // where GetUpgrade accepts no level.
    return static_cast<std::int32_t>(stat.Upgrades().Upgrades.size()) + 1;
}

} // namespace Definitions
