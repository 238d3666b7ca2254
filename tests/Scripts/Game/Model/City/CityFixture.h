/*
 * Puts the city models on a small grid scene, so that tests can run commands and compare session
 * data, tiles and events. A test first calls LoadCity with its map and buildings and then, if it
 * needs tiles, StartGrid; the grid pointer and Buildings() are usable after that. Commands work on
 * the models, while the road helpers write straight to the grid. Events recorded through Record
 * collect in one shared list that a test may clear between steps.
 */
#pragma once
// The city model with the warehouse, over the fixture definitions, and the city grid in a scene:
// the grid manager with the model's three extensions and the two city builder extensions the model
// relies on (the roads and highways on their tiles, and the per-tile aura of the service
// buildings). The era stand-in is in era_2, after era_1.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/SceneObject.h"
#include "Grid/Scripts/Data/Grid/GridManager.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Model/City/CityBuildingsModel.h"
#include "Scripts/Game/Model/City/CityModel.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/City/Grid/BuildingRoadConnectionExtension.h"
#include "Scripts/Game/Model/City/Grid/CityBuildingExtension.h"
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/EraViewDefaults.h"
#include "Scripts/Game/Model/Event/IActiveEventRuns.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/SmallModelsFixture.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Presentation/City/Highlight/CityPerTileAuraExtension.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadsExtension.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"

namespace Game::Model::Testing {

// Stands in for the era and event models in one class. RegistryBases lists the interfaces it can
// be looked up by, so models that ask for one of them get this object.
class CityErasStandIn final : public ModelBase<StandInSessionData>,
                              public RollingStock::IRollingStockEraModel,
                              public RollingStock::IRollingStockEventModel,
                              public Rewards::IEraRewardTarget,
                              public Event::IActiveEventRuns,
                              public EraViewDefaults {
public:
    QUARROWE_TYPE_NAME(CityErasStandIn, "Tests.CityErasStandIn");
    static constexpr ModelAttribute Model{"test_city_eras"};
    using RegistryBases =
        Quarrowe::Common::Utils::TypeList<RollingStock::IRollingStockEraModel, RollingStock::IRollingStockEventModel,
                                          Rewards::IEraRewardTarget, Event::IActiveEventRuns, Era::IEraModel>;

    // Public so that a test can switch the era while it runs, as StartTown does with era_1.
    std::string era = "era_2";

    Identifiers::EraId GetCurrentEra() const override { return Identifiers::EraId(era); }
    Identifiers::EraYearId GetCurrentEraYear() const override { return Identifiers::EraYearId("1931"); }
    // The given era comes first, then the earlier ones: era_2 gives era_2 and era_1. Any other id
    // gives itself alone, which is right for era_1 as the first era.
    std::vector<Identifiers::EraId> GetEraAndAllPreviousEras(const Identifiers::EraId& eraId) const override {
        if (eraId.Id() == "era_2") return {Identifiers::EraId("era_2"), Identifiers::EraId("era_1")};
        return {eraId};
    }
    // Every era year counts as visited, so no parcel is held back by its required year.
    bool VisitedEraYear(const Identifiers::EraYearId&) const override { return true; }
    // An empty membership, together with no active event runs below, keeps events out of the
    // city's results.
    RollingStock::EventMembership IsJobFromActiveEvent(const Identifiers::MaterialId&) const override { return {}; }
    bool IsEventActiveOrInExpiration(const Identifiers::EventId&) const override { return false; }
    void ProceedToNextEraYear() override {}
    std::vector<Identifiers::EventRunId> GetActiveOrInExpirationEventRuns() const override { return {}; }
};

const ModelRegistry& CityModels();

class CityTest : public SmallModelsTest {
protected:
    // Replaces the base fixture's set of models with the one the city needs.
    const ModelRegistry& Models() const override { return CityModels(); }

    // The city blocks given (defaults for the rest) with a warehouse holding the money and gems.
    void LoadCity(const std::string& cityMap, const std::string& cityBuildings, std::int32_t money = 5000,
                  std::int32_t gems = 100) {
        // Money and gems are the two materials in the warehouse. The amounts are joined into the
        // JSON text as numbers, and tests subtract prices from them.
        const std::string warehouse = R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "money", "Amount": )" +
                                      std::to_string(money) + R"(}, {"DefinitionId": "gem", "Amount": )" +
                                      std::to_string(gems) + "}]}";
        Load(Blocks({{"warehouse", warehouse},
                     {"locomotive_depot", R"({"Level": 1})"},
                     {"city_map", cityMap},
                     {"city_buildings", cityBuildings}}));
    }
    // The city grid set up in a scene of 20 x 20 tiles (its manager starts on the next frame).
    void StartGrid(std::int32_t size = 20) {
        root = Engine::SceneObject::Create("City");
        auto* manager = root->AddComponent<::Grid::GridManager>();
        extensions = root->AddComponent<::Grid::GridExtensionsManager>();
        auto* visualizers = root->AddComponent<::Grid::SimpleGridVisualizersManager>();
        // The references and the size have to be set before the frame below, because that is when
        // the manager starts and uses them.
        manager->GridExtensionsManager = Engine::Ref<::Grid::GridExtensionsManager>(extensions);
        manager->GridVisualizersManager = Engine::Ref<::Grid::GridVisualizersManager>(visualizers);
        manager->gridWidth = size;
        manager->gridHeight = size;
        // All extensions are added before the frame too, so that they are present when the grid is
        // first set up and the loaded buildings are placed on it.
        root->AddComponent<City::Grid::GridInitializedExtension>();
        root->AddComponent<City::Grid::CityBuildingExtension>();
        root->AddComponent<Game::Presentation::City::Roads::CityRoadsExtension>();
        root->AddComponent<City::Grid::BuildingRoadConnectionExtension>();
        root->AddComponent<Game::Presentation::City::Highlight::CityPerTileAuraExtension>();
        // The grid data is fetched after this frame; before it the manager has not started.
        RunFrame();
        grid = extensions->GetGridData();
    }

    // What the city builder does before it sends a road command.
    void MarkRoad(std::int32_t x, std::int32_t y);
    void UnmarkRoad(std::int32_t x, std::int32_t y);

    // Names of the events seen, in order.
    template <class TEvent>
    void Record(const std::string& name) {
        // The handler captures this fixture and appends the given name, not the event's content.
        // Events of different types share the list, which lets a test compare their order.
        // Register before the step to be observed, since earlier events are not caught.
        context->EventAggregator()->Register<TEvent>(Quarrowe::Common::EventHandler<TEvent>::FromCallable(
                                                         [this, name](const TEvent&) { events.push_back(name); }),
                                                     0);
    }
    // Records the four events of a recalculation; the placed and unlocked events are left to the
    // tests that need them.
    void RecordBuildingEvents();

    void ServerCommand(const std::string& name, const std::string& id, const Quarrowe::Common::Backend::Json& data);
    std::int32_t Amount(const std::string& material) const;

    City::CityModel& City() { return *context->Get<City::CityModel>(); }
    // Needs StartGrid first, which adds the extension to the scene.
    City::Grid::CityBuildingExtension& Buildings() { return *City().CityBuildingExtension; }
    RegularContentOffer::RegularContentOfferModel& Offers() {
        return *context->Get<RegularContentOffer::RegularContentOfferModel>();
    }

    // These three stay null until StartGrid fills them, so MarkRoad and UnmarkRoad must not be
    // called before it.
    Engine::SceneObject* root = nullptr;
    ::Grid::GridExtensionsManager* extensions = nullptr;
    ::Grid::GridData* grid = nullptr;
    // Grows until a test clears it; tests with several steps clear it before each one they
    // compare.
    std::vector<std::string> events;
};

} // namespace Game::Model::Testing
