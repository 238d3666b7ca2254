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
    static const ModelRegistry registry =
        ModelRegistry::Of<Player::PlayerModel, CityErasStandIn, LocomotiveDepot::LocomotiveDepotModel,
                          City::CityBuildingsModel, City::CityModel, Warehouse::WarehouseModel, Boost::BoostModel,
                          RegularContentOffer::RegularContentOfferModel>();
    return registry;
}

void RoadMarksStandIn::InitializeExtension(::Grid::GridData& gridData, float, ::Grid::GridExtensionsManager&) {
    auto* context = Quarrowe::Common::NuvoEngineBehavior<GameModelContext>::Context();
    for (const auto& row : *context->RequireDefinitions().Get<::Definitions::CityHighwayDefinition>()) {
        if (auto* node = gridData.GetGridNodeAtPosition(row->X, row->Y)) {
            auto highway = std::make_shared<CityHighwayData>();
            highway->Height = static_cast<float>(row->Height);
            highway->IsUTurn = row->UTurnEnding;
            node->AddNodeData(highway);
        }
    }
    for (const auto& road : context->Get<City::CityModel>()->CityMapSessionData().Roads) {
        if (auto* node = gridData.GetGridNodeAtPosition(road.Position))
            node->AddNodeData(std::make_shared<CityRoadData>());
    }
}

void PerTileAuraStandIn::InitializeExtension(::Grid::GridData&, float, ::Grid::GridExtensionsManager& manager) {
    _manager = Engine::Ref<::Grid::GridExtensionsManager>(&manager);
    RegisterEvent<&PerTileAuraStandIn::OnServiceDataChanged>();
    _subscribed = true;
}

void PerTileAuraStandIn::OnDestroyExtension() {
    if (!_subscribed || SubscriptionEventAggregator() == nullptr) return;
    _subscribed = false;
    UnregisterEvent<&PerTileAuraStandIn::OnServiceDataChanged>();
}

void PerTileAuraStandIn::OnServiceDataChanged(const City::CityServiceBuildingDataChangedEvent& evt) {
    ::Grid::GridData* grid = _manager ? _manager->GetGridData() : nullptr;
    if (grid == nullptr || !evt.CityBuildingVisualData) return;
    const auto& source = evt.CityBuildingVisualData;
    for (auto it = _applied.begin(); it != _applied.end(); ++it) {
        if (it->first != source) continue;
        for (const ::Grid::GridPoint& tile : it->second) {
            if (auto* node = grid->GetGridNodeAtPosition(tile)) {
                if (auto aura = node->GetNodeData<CityAuraData>()) aura->RemoveSource(source.get());
            }
        }
        _applied.erase(it);
        break;
    }
    if (!source->IsActive || source->GridNode() == nullptr) return;
    std::vector<::Grid::GridPoint> tiles;
    const ::Grid::GridArea area = City::Grid::CityGridUtils::GetAuraGridArea(*source);
    for (const ::Grid::GridPoint& tile : area.GetNodePositions()) {
        auto* node = grid->GetGridNodeAtPosition(tile);
        if (node == nullptr) continue;
        auto aura = node->GetNodeData<CityAuraData>();
        if (!aura) aura = node->AddNodeData(std::make_shared<CityAuraData>());
        aura->SetStrength(source, source->AuraStrength);
        tiles.push_back(tile);
    }
    _applied.emplace_back(source, std::move(tiles));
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
