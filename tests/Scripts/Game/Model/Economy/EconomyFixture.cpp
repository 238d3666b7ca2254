/*
 * Builds the one list of model types that every economy test session is made from, with
 * EraAndEventsStandIn in place of the real era and event models.
 */
#include "Scripts/Game/Model/Economy/EconomyFixture.h"

#include "Scripts/Game/Model/CargoCrane/CargoCraneModel.h"
#include "Scripts/Game/Model/Factory/FactoryModel.h"
#include "Scripts/Game/Model/FuelStation/FuelStationModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilityModel.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"

namespace Game::Model::Testing {

const ModelRegistry& EconomyModels() {
    // Being a function-local static, the registry is built on the first call and then shared, so
    // the returned reference stays valid between tests.
    static const ModelRegistry registry =
        ModelRegistry::Of<Player::PlayerModel, EraAndEventsStandIn, LocomotiveDepot::LocomotiveDepotModel,
                          Warehouse::WarehouseModel, Boost::BoostModel, CargoCrane::CargoCraneModel,
                          Locomotive::LocomotiveModel, Factory::FactoryModel,
                          MaterialAvailability::MaterialAvailabilityModel, FuelStation::FuelStationModel>();
    return registry;
}

} // namespace Game::Model::Testing
