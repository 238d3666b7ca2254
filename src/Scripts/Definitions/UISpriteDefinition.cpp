#include "Scripts/Definitions/UISpriteDefinition.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/UISpriteIds.h"

namespace Definitions {

using Game::Model::Identifiers::UISpriteId;
using Game::Model::ValueObjects::LocomotiveStatEnum;

UISpriteDefinitionExtension::Row UISpriteDefinitionExtension::GetUISpriteDef(GameDefinitions& definitions,
                                                                             const UISpriteId& assetType) {
    return definitions.Get<UISpriteDefinition>(assetType.Id());
}

UISpriteDefinitionExtension::Row UISpriteDefinitionExtension::GetUISpriteDef(GameDefinitions& definitions,
                                                                             const std::string& assetType) {
    return definitions.Get<UISpriteDefinition>(assetType);
}

UISpriteDefinitionExtension::Row UISpriteDefinitionExtension::GetUISpriteDefByStat(GameDefinitions& definitions,
                                                                                   LocomotiveStatEnum stat) {
    switch (stat) {
    case LocomotiveStatEnum::Power: return GetUISpriteDef(definitions, UISpriteIds::AttributePowerId);
    case LocomotiveStatEnum::Durability: return GetUISpriteDef(definitions, UISpriteIds::AttributeDurabilityId);
    case LocomotiveStatEnum::Speed: return GetUISpriteDef(definitions, UISpriteIds::AttributeSpeedId);
    case LocomotiveStatEnum::FuelEfficiency: return GetUISpriteDef(definitions, UISpriteIds::AttributeFuelEfficiencyId);
    case LocomotiveStatEnum::PassengerCapacity:
        return GetUISpriteDef(definitions, UISpriteIds::AttributePassengerCapacityId);
    }
    return nullptr;
}

UISpriteDefinitionExtension::Row UISpriteDefinitionExtension::GetEngineTypeUISpriteDef(GameDefinitions& definitions,
                                                                                       TrainEngineTypeEnum engineType) {
    switch (engineType) {
    case TrainEngineTypeEnum::steam: return GetUISpriteDef(definitions, UISpriteIds::AttributeSteam);
    case TrainEngineTypeEnum::electric: return GetUISpriteDef(definitions, UISpriteIds::AttributeElectric);
    case TrainEngineTypeEnum::diesel: return GetUISpriteDef(definitions, UISpriteIds::AttributeDiesel);
    }
    return nullptr;
}

UISpriteDefinitionExtension::Row UISpriteDefinitionExtension::GetWagonTypeUISpriteDef(GameDefinitions& definitions,
                                                                                      WagonCategoryTypeEnum wagonType) {
    switch (wagonType) {
    case WagonCategoryTypeEnum::hopper: return GetUISpriteDef(definitions, UISpriteIds::OreHopperId);
    case WagonCategoryTypeEnum::hopper_closed: return GetUISpriteDef(definitions, UISpriteIds::GrainHopperId);
    case WagonCategoryTypeEnum::flatcar: return GetUISpriteDef(definitions, UISpriteIds::FlatcarId);
    case WagonCategoryTypeEnum::boxcar: return GetUISpriteDef(definitions, UISpriteIds::BoxCarId);
    case WagonCategoryTypeEnum::tank_car: return GetUISpriteDef(definitions, UISpriteIds::TankCarId);
    case WagonCategoryTypeEnum::livestock_car: return GetUISpriteDef(definitions, UISpriteIds::LivestockId);
    case WagonCategoryTypeEnum::container_car: return GetUISpriteDef(definitions, UISpriteIds::ContainerId);
    }
    return nullptr;
}

} // namespace Definitions
