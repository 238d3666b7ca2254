#include "Scripts/Game/Model/Economy/EconomyFixture.h"

#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"

namespace Game::Model::Testing {

const ModelRegistry& EconomyModels() {
    static const ModelRegistry registry =
        ModelRegistry::Of<Player::PlayerModel, EraAndEventsStandIn, LocomotiveDepot::LocomotiveDepotModel,
                          Warehouse::WarehouseModel, Boost::BoostModel>();
    return registry;
}

} // namespace Game::Model::Testing
