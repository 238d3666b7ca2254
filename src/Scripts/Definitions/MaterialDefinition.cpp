/*
 * Gives typed access to the material tables and answers queries that span them. Row getters
 * convert raw text on first use and mostly keep the result in the row; the queries walk whole
 * tables through GameDefinitions and compare those converted values. A query therefore also fills
 * the caches of the rows it visits. Raw fields must be final before that, because a kept value is
 * not rebuilt when its text changes.
 */
#include "Scripts/Definitions/MaterialDefinition.h"

#include <algorithm>
#include <utility>

#include "System/String.h"

#include "Quarrowe.Common.Utils/EnumUtils.h"
#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/DefinitionUtils.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveInfoDefinition.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

namespace {
// Makes an empty column a default-constructed id instead of an id built from empty text. It is for
// columns that may be left blank, here scale type and event.
template <class Id>
Id IdOrAbsent(const std::string& text) {
    return text.empty() ? Id() : Id(text);
}
} // namespace

const MaterialId& MaterialDefinition::Id() const {
    if (!_id) _id = MaterialId(IdRaw);
    return *_id;
}

const ScaleTypeId& MaterialDefinition::ScaleTypeId() const {
    // The type is spelled in full because the plain name finds the method inside this class.
    if (!_scaleTypeId) _scaleTypeId = IdOrAbsent<Game::Model::Identifiers::ScaleTypeId>(ScaleTypeIdRaw);
    return *_scaleTypeId;
}

const EraId& MaterialDefinition::EraId() const {
    // Built from the text as it stands, even when empty, unlike the scale type and event ids.
    if (!_eraId) _eraId = Game::Model::Identifiers::EraId(EraIdRaw);
    return *_eraId;
}

const EventId& MaterialDefinition::EventId() const {
    if (!_eventId) _eventId = IdOrAbsent<Game::Model::Identifiers::EventId>(EventIdRaw);
    return *_eventId;
}

const std::vector<std::string>& MaterialDefinition::Tags() const {
    // The optional, not the list's size, marks the parse as done, so a row without tags is not
    // split again on each read.
    if (!_tags) _tags = DefinitionUtils::ParseStrings(TagsRaw, ';');
    return *_tags;
}

const std::vector<UnlockKeyId>& MaterialDefinition::UnlockByKeys() const {
    if (!_unlockByKeys) _unlockByKeys = DefinitionUtils::ParseUnlockKeys(UnlockByKeysRaw);
    return *_unlockByKeys;
}

MaterialPopupAction MaterialDefinition::PopupAction() const {
    MaterialPopupAction action = MaterialPopupAction::no_action;
    // The return value decides, not action: the text "no_action" parses and stays no_action, while
    // a text that names no member gives market. Testing action instead would mix up the two.
    if (!Quarrowe::Common::Utils::EnumUtils::TryToEnum(PopupActionRaw, action, MaterialPopupAction::no_action))
        return MaterialPopupAction::market;
    return action;
}

MaterialTypeEnum MaterialDefinition::MaterialType() const {
    // The value undefined doubles as the mark for "not parsed yet", so no optional is needed.
    if (_materialType == MaterialTypeEnum::undefined)
        _materialType = Quarrowe::Common::Utils::EnumUtils::ToEnum<MaterialTypeEnum>(TypeRaw, IdRaw);
    return _materialType;
}

const WarehouseMaterialConsumableId& WarehouseMaterialConsumableDefinition::Id() const {
    return CachedColumns::CachedId(_id, IdRaw);
}
const MaterialId& WarehouseMaterialConsumableDefinition::MaterialId() const {
    return CachedColumns::CachedId(_materialId, MaterialIdRaw);
}
const MaterialId& WarehouseMaterialConsumableDefinition::RewardMaterialId() const {
    return CachedColumns::CachedId(_rewardMaterialId, RewardMaterialIdRaw);
}

// This row offers no typed id of its own; its key is used as raw text through Key().
const EraId& MoneyReductionDefinition::EraId() const { return CachedColumns::CachedId(_eraId, EraIdRaw); }

const MaterialId& MaterialScaleDefinition::Id() const { return CachedColumns::CachedId(_id, IdRaw); }
const EraId& MaterialScaleDefinition::EraId() const { return CachedColumns::CachedId(_eraId, EraIdRaw); }

MaterialDefinitionExtension::Materials MaterialDefinitionExtension::GetMaterialDefinitionsByEventId(
    GameDefinitions& definitions, const Game::Model::Identifiers::EventId& eventId, MaterialTypeEnum materialType) {
    Materials materials;
    // The type is compared first, so the type of each row is parsed, while the event id is built
    // only for rows of the wanted type.
    for (const auto& row : *definitions.Get<MaterialDefinition>()) {
        if (row->MaterialType() == materialType && row->EventId() == eventId) materials.push_back(row);
    }
    return materials;
}

MaterialDefinitionExtension::Materials MaterialDefinitionExtension::GetMaterialDefinitionsByScalingType(
    GameDefinitions& definitions, const Game::Model::Identifiers::ScaleTypeId& scaleTypeId) {
    Materials materials;
    for (const auto& row : *definitions.Get<MaterialDefinition>()) {
        // Rows of other types are left out even when their scale type matches.
        if (row->MaterialType() == MaterialTypeEnum::consumable && row->ScaleTypeId() == scaleTypeId)
            materials.push_back(row);
    }
    return materials;
}

std::vector<std::shared_ptr<const MoneyReductionDefinition>> MaterialDefinitionExtension::GetMoneyReductionsForEra(
    GameDefinitions& definitions, const Game::Model::Identifiers::EraId& eraId) {
    std::vector<std::shared_ptr<const MoneyReductionDefinition>> rows;
    for (const auto& row : *definitions.Get<MoneyReductionDefinition>()) {
        if (row->EraId() == eraId) rows.push_back(row);
    }
    // Table order need not follow the milestones: rows with 500, 100, 500 come out as 100, 500,
    // 500, the two equal ones in their old order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->Milestone < b->Milestone; });
    return rows;
}

std::int32_t MaterialDefinitionExtension::GetConsumableDefinitionAmountByMaterialId(
    GameDefinitions& definitions, const Game::Model::Identifiers::MaterialId& materialId) {
    // The order of the three loops sets the priority, and the first match ends the search even if
    // its amount is 0. A material listed here with 50 and as a durability consumable with 20
    // yields 50.
    for (const auto& row : *definitions.Get<WarehouseMaterialConsumableDefinition>()) {
        if (row->MaterialId() == materialId) return row->RewardMaterialAmount;
    }
    for (const auto& row : *definitions.Get<LocomotiveDurabilityConsumableDefinition>()) {
        if (row->MaterialId() == materialId) return row->DurabilityAmount;
    }
    for (const auto& row : *definitions.Get<FactoryWorkerConsumableDefinition>()) {
        if (row->MaterialId() == materialId) return row->WorkersAmount;
    }
    // Not 0, since 0 can be the amount of a row that was found; callers must check for -1 before
    // using the result as a quantity.
    return -1;
}

} // namespace Definitions
