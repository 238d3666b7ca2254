/*
 * Supplies the one list of models that the building popup tests load their snapshots into.
 */
#include "Scripts/Game/Presentation/UI/Popups/BuildingPopupsFixture.h"

#include "Scripts/Game/Model/BonusCoins/BonusCoinsModel.h"
#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/Era/EraModel.h"
#include "Scripts/Game/Model/Event/EventModel.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneModel.h"
#include "Scripts/Game/Model/Factory/FactoryModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/FuelStation/FuelStationModel.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilityModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"

namespace GamePopupsTesting {

// Returns the same registry on each call. It is a function-local static, built on first use, so
// references to it stay valid after the call. A model that a test or the fixture fetches from the
// context belongs in this list: the fixture's ClientStorage, for example, dereferences the client
// storage model it gets. A test class that needs another set overrides Models instead of changing
// this one.
const Game::Model::ModelRegistry& BuildingPopupsModels() {
    namespace M = Game::Model;
    static const M::ModelRegistry registry =
        M::ModelRegistry::Of<M::Player::PlayerModel, M::Job::JobModel, M::Event::EventModel, M::Era::EraModel, M::Warehouse::WarehouseModel,
                             M::Boost::BoostModel, M::WagonDepot::WagonDepotModel, M::FuelStation::FuelStationModel,
                             M::ClientStorageData::ClientStorageDataModel, M::Factory::FactoryModel,
                             M::LocomotiveDepot::LocomotiveDepotModel, M::Locomotive::LocomotiveModel,
                             M::CargoCrane::CargoCraneModel,
                             M::MaterialAvailability::MaterialAvailabilityModel>();
    return registry;
}

} // namespace GamePopupsTesting
