/*
 * Builds the model registry that the city tests run on and carries out the helpers that act on the
 * grid, the event aggregator and the backend's commands. The road helpers change tile data alone,
 * without payment, session records or recalculation, and need StartGrid to have run. Recorded
 * events from all types land in one list, so tests can check their order.
 */
#include "Scripts/Game/Model/City/CityFixture.h"

#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Quarrowe.Common.Backend/Commands/CommandsExecutor.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/City/Definitions/CityMapDefinitions.h"
#include "Scripts/Game/Model/City/Grid/CityGridUtils.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"

namespace Game::Model::Testing {

using City::Grid::Data::CityAuraData;
using City::Grid::Data::CityBuildingVisualData;
using City::Grid::Data::CityHighwayData;
using City::Grid::Data::CityRoadData;

const ModelRegistry& CityModels() {
    // Built on the first call and then shared by all tests that ask for it; it holds the set of
    // model types.
    static const ModelRegistry registry =
        ModelRegistry::Of<Player::PlayerModel, CityErasStandIn, LocomotiveDepot::LocomotiveDepotModel,
                          City::CityBuildingsModel, City::CityModel, Warehouse::WarehouseModel, Boost::BoostModel,
                          RegularContentOffer::RegularContentOfferModel>();
    return registry;
}


void CityTest::MarkRoad(std::int32_t x, std::int32_t y) {
    grid->GetGridNodeAtPosition(x, y)->AddNodeData(std::make_shared<CityRoadData>());
}

void CityTest::UnmarkRoad(std::int32_t x, std::int32_t y) {
    grid->GetGridNodeAtPosition(x, y)->RemoveNodeData<CityRoadData>();
}

void CityTest::RecordBuildingEvents() {
    Record<City::CityResidentialBuildingDataChangedEvent>("residential changed");
    Record<City::CityServiceBuildingDataChangedEvent>("service changed");
    Record<City::CityServiceBuildingUpgradedEvent>("service upgraded");
    Record<City::CityEvents::CityPopulationChangedEvent>("population");
}

// Takes the path of a real backend message: the JSON is read into an envelope and its command is
// run by the executor. An id that has already run is skipped, so use a new one for each command
// that should take effect.
void CityTest::ServerCommand(const std::string& name, const std::string& id,
                             const Quarrowe::Common::Backend::Json& data) {
    const auto& executor = context->CommandsExecutor();
    const auto envelope =
        executor->Converter()->Read(Quarrowe::Common::Backend::Json{{"Command", name}, {"Id", id}, {"Data", data}});
    ASSERT_NE(envelope, nullptr);
    ASSERT_NE(envelope->CommandData(), nullptr) << name << " is no server command";
    executor->Process(envelope->CommandData(), envelope->Id);
}

std::int32_t CityTest::Amount(const std::string& material) const {
    return context->Get<Warehouse::WarehouseModel>()->GetAmount(Identifiers::MaterialId(material));
}

} // namespace Game::Model::Testing
