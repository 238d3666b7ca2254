// The aura service buildings write on their tiles, and its tint by total strength.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CitySceneFixture.h"
#include "Engine/Graphics.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/City/Grid/CityGridUtils.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingBehaviour.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingEvents.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingVisualizer.h"
#include "Scripts/Game/Presentation/City/Highlight/CityAuraHighlightVisualizer.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightData.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightExtension.h"
#include "Scripts/Game/Presentation/City/Highlight/CityPerTileAuraExtension.h"
#include "Scripts/Game/Presentation/City/Highlight/CityPerTileAuraVisualizer.h"

namespace ScriptsTests::City {
namespace {

using Game::Model::City::CityServiceBuildingDataChangedEvent;
using Game::Model::City::Grid::Data::CityAuraData;
using Game::Model::City::Grid::Data::CityBuildingVisualData;
using Game::Presentation::City::Highlight::CityPerTileAuraExtension;
using Game::Presentation::City::Highlight::CityPerTileAuraVisualizer;

// Checks what aura buildings leave on the tile grid, from two fixtures. The first puts building
// records into grid nodes with Service and announces them with Changed; the per-tile aura records
// written in response are then read back and fed to a tint visualizer. The second builds whole
// building behaviours with Build, raises popup, click, drag and exit events, and reads the
// highlight types on the tiles and the saturation of the buildings. Both share the grid, the root
// object and the event aggregator of the scene fixture, and add their extensions after MakeCity
// and before Start.
class AurasTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        MakeCity(10);
        auras = root->AddComponent<CityPerTileAuraExtension>();
        Start();
    }
    // A one-tile service building on its tile.
    std::shared_ptr<CityBuildingVisualData> Service(int x, int y, int range, int strength) {
        auto visual = std::make_shared<CityBuildingVisualData>();
        visual->TemplateName = "none";
        visual->IsIgnoredByGlobalBakingVisualizer = true;
        visual->Size = Grid::GridPoint(1, 1);
        // The range is added on every side of the footprint. With size 1, a source at (3, 3)
        // covers (2, 2) to (4, 4) at range 1, and only its own tile at range 0.
        visual->AuraRange = Grid::GridPoint(range, range);
        visual->AuraStrength = strength;
        visual->IsAuraSource = true;
        visual->IsActive = true;
        // The caller gets the same record that was handed to the node, so it can alter a flag
        // later and announce the change. Call Changed before reading auras.
        grid->GetGridNodeAtPosition(x, y)->AddNodeData(visual);
        return visual;
    }
    // The tests read the tiles right after this call without running a frame, so they depend on
    // the extension doing its work inside Trigger.
    void Changed(const std::shared_ptr<CityBuildingVisualData>& visual) {
        presentation->EventAggregator()->Trigger(CityServiceBuildingDataChangedEvent{visual, nullptr, nullptr});
    }
    // Null when the tile has no aura record, which is how the tests recognise an uncovered tile.
    // Assert the result before dereferencing it.
    std::shared_ptr<CityAuraData> Aura(int x, int y) const {
        return grid->GetGridNodeAtPosition(x, y)->GetNodeData<CityAuraData>();
    }
    // Makes a visualizer with the given number of materials. That number sets the highest total
    // strength with a material of its own: five materials serve totals 1 to 5.
    CityPerTileAuraVisualizer* Tint(int materials) {
        auto* visualizer = root->AddComponent<CityPerTileAuraVisualizer>();
        for (int i = 0; i < materials; ++i) {
            // The fixture takes ownership first, because the visualizer is handed only a raw
            // pointer. When the vector grows it moves the shared pointers and not the materials,
            // so pointers handed out earlier stay valid.
            ownedMaterials.push_back(std::make_shared<Engine::Material>(Engine::Shader("Aura", {})));
            visualizer->Materials.emplace_back(ownedMaterials.back().get());
        }
        visualizer->Mesh = std::make_shared<Engine::Mesh>();
        visualizer->AuraOffsetY = 0.5f;
        visualizer->AssignGridVisualizerManager(visualizers);
        return visualizer;
    }

    // Counts log records and not occurrences: a record that contains the text twice still adds
    // one.
    int Logged(const std::string& text) const {
        int count = 0;
        for (const auto& record : log.Records()) count += record.condition.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    CityPerTileAuraExtension* auras = nullptr;
    std::vector<std::shared_ptr<Engine::Material>> ownedMaterials;
};

TEST_F(AurasTest, OverlappingAurasAddUpAndAnInactiveSourceWithdrawsAtOnce) {
    const auto park = Service(3, 3, 1, 2);
    const auto school = Service(4, 4, 0, 3);
    Changed(park);
    Changed(school);
    ASSERT_TRUE(Aura(4, 4));
    // (4, 4) is school's own tile and the corner of park's area, so it has two sources and 2 + 3 =
    // 5. (2, 2) is reached by park alone. (5, 5) is two tiles from park and next to school, whose
    // range is 0, so nothing covers it.
    EXPECT_EQ(Aura(4, 4)->SourceToStrength.size(), 2u);
    EXPECT_EQ(Aura(4, 4)->CalculateTotalStrength(), 5);
    EXPECT_EQ(Aura(2, 2)->CalculateTotalStrength(), 2);
    EXPECT_FALSE(Aura(5, 5));

    // Unchanged data written again does not count twice.
    Changed(park);
    EXPECT_EQ(Aura(4, 4)->CalculateTotalStrength(), 5);

    // The flag changes on the record already on the grid, and the event then withdraws the source.
    // (2, 2) loses its aura record altogether instead of keeping one with total 0, while (4, 4)
    // keeps school's 3.
    park->IsActive = false;
    Changed(park);
    EXPECT_FALSE(auras->HasAura(park.get()));
    EXPECT_FALSE(Aura(2, 2)) << "no other source covers it";
    ASSERT_TRUE(Aura(4, 4));
    EXPECT_EQ(Aura(4, 4)->CalculateTotalStrength(), 3);

    // A building that is no aura source is ignored.
    const auto shop = Service(8, 8, 1, 4);
    // Service turns this flag on, so it has to be cleared before the event. With range 1 and
    // strength 4 the shop would otherwise cover its own tile.
    shop->IsAuraSource = false;
    Changed(shop);
    EXPECT_FALSE(Aura(8, 8));
}

TEST_F(AurasTest, EachTileIsTintedByItsTotalAndOverflowTakesTheLastMaterialWithOneError) {
    Changed(Service(3, 3, 0, 2));
    const auto school = Service(4, 4, 1, 3);
    Changed(school);
    // (3, 3) has 2 + 3; the other tiles around (4, 4) have 3.
    CityPerTileAuraVisualizer* wide = Tint(5);
    // A total of n goes to the matrix list at index n - 1: 5 lands at 4 and 3 at 2. (8, 8) has no
    // aura and adds no matrix, so two lists are in use when the draws are counted.
    wide->ProcessNode(grid->GetGridNodeAtPosition(3, 3));
    wide->ProcessNode(grid->GetGridNodeAtPosition(5, 5));
    wide->ProcessNode(grid->GetGridNodeAtPosition(8, 8));
    EXPECT_EQ(wide->Matrices().at(4).size(), 1u);
    EXPECT_EQ(wide->Matrices().at(2).size(), 1u);
    // Transforming the origin yields the translation of the matrix: the tile position times the
    // node size, raised by the 0.5 that Tint sets as offset.
    const Engine::Vector3 placed = wide->Matrices().at(2)[0].MultiplyPoint3x4(Engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(placed, Engine::Vector3(5 * NodeSize, 0.5f, 5 * NodeSize));
    // The recorded draws are static state, so they are emptied first and the count covers this one
    // RenderMeshes call.
    Engine::Graphics::ClearInstancedDraws();
    wide->RenderMeshes();
    EXPECT_EQ(Engine::Graphics::InstancedDraws().size(), 2u) << "one draw per material in use";

    CityPerTileAuraVisualizer* narrow = Tint(3);
    // Total 5 would need index 4, but three materials end at index 2, so the matrix goes there.
    // Processing the same tile twice adds two matrices, since nothing is merged before
    // ClearMeshMatrices, yet the error is logged once.
    narrow->ProcessNode(grid->GetGridNodeAtPosition(3, 3));
    narrow->ProcessNode(grid->GetGridNodeAtPosition(3, 3));
    EXPECT_EQ(narrow->Matrices().at(2).size(), 2u);
    EXPECT_EQ(Logged("Aura level exceeds the number of materials! level: 5"), 1);
    // Clearing empties the lists but keeps one for each material, so index 2 can still be looked
    // up.
    narrow->ClearMeshMatrices();
    EXPECT_TRUE(narrow->Matrices().at(2).empty());
}

namespace Buildings = Game::Presentation::City::Buildings;
using Game::Model::City::Grid::CityGridUtils;
using Game::Model::City::Grid::Data::CityBuildingPointerData;
using Game::Presentation::City::Highlight::CityAuraHighlightVisualizer;
using Game::Presentation::City::Highlight::CityHighlightData;
using Game::Presentation::City::Highlight::CityHighlightExtension;
using Game::Presentation::City::Highlight::CityHighlightType;

// Service and residential buildings with the aura highlight over the highlight extension.
class AuraHighlightTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        // The instances need no content here, as the tests look only at tile highlights and
        // saturation. The template has to be known before Build names it.
        Engine::Templates::Register("house", [](Engine::SceneObject&) {});
        MakeCity();
        root->AddComponent<CityHighlightExtension>();
        buildingVisualizer = root->AddComponent<Buildings::CityBuildingVisualizer>();
        root->AddComponent<CityAuraHighlightVisualizer>();
        Start();
        city->ShowCityHUD(true);
    }
    // A 2 x 2 building on the tile with its footprint pointers; a service building reaches one
    // tile further on each side.
    Buildings::CityBuildingBehaviour* Build(int x, int y, bool residential, bool active = true) {
        auto visual = std::make_shared<CityBuildingVisualData>();
        visual->TemplateName = "house";
        visual->Size = Grid::GridPoint(2, 2);
        visual->IsResidential = residential;
        visual->IsAuraSource = !residential;
        // A service building at (3, 3) stands on (3, 3) to (4, 4), and its aura covers (2, 2) to
        // (5, 5).
        visual->AuraRange = residential ? Grid::GridPoint(0, 0) : Grid::GridPoint(1, 1);
        visual->IsActive = active;
        grid->GetGridNodeAtPosition(x, y)->AddNodeData(visual);
        // The area comes from the record alone, without x and y being passed, so the record must
        // be on its node before this call.
        const Grid::GridArea footprint = CityGridUtils::GetBuildingArea(*visual);
        for (const Grid::GridPoint& p : footprint.GetNodePositions())
            grid->GetGridNodeAtPosition(p)->AddNodeData(std::make_shared<CityBuildingPointerData>(Grid::GridPoint(x, y)));
        // The behaviour is looked up only after a frame, in which the visualizer can create and
        // bind the instance. The lookup can still give null, so the tests assert it.
        RunFrame();
        return buildingVisualizer->BehaviourOf(visual.get());
    }
    // Gives one entry for each source highlighting the tile, so comparing with a one-element list
    // also proves that no second source is there. A tile without a record and one with an empty
    // record both give an empty list.
    std::vector<CityHighlightType> TypesAt(int x, int y) const {
        std::vector<CityHighlightType> types;
        if (const auto record = grid->GetGridNodeAtPosition(x, y)->GetNodeData<CityHighlightData>())
            for (const auto& [source, type] : record->Highlights) types.push_back(type);
        return types;
    }
    // The event type can't be deduced from the argument and has to be named at the call. The
    // building may be null for events that concern none in particular.
    template <class TEvent>
    void Raise(Buildings::CityBuildingBehaviour* building) {
        presentation->EventAggregator()->Trigger(TEvent{building});
    }

    Buildings::CityBuildingVisualizer* buildingVisualizer = nullptr;
};

TEST_F(AuraHighlightTest, TheEditPopupShowsEveryAuraByActivityAndAClickOnAHouseHidesThem) {
    Buildings::CityBuildingBehaviour* park = Build(3, 3, false);
    Buildings::CityBuildingBehaviour* library = Build(12, 12, false, false);
    Buildings::CityBuildingBehaviour* house = Build(7, 3, true);
    ASSERT_NE(park, nullptr);
    ASSERT_NE(library, nullptr);
    ASSERT_NE(house, nullptr);
    // No building is passed, and the auras of all service buildings appear. The library stands on
    // (12, 12) to (13, 13), so (11, 11) is the corner of its aura, shown as inactive because it
    // was built with active set to false.
    Raise<Buildings::EditCityBuildingPopupOpenedEvent>(nullptr);
    EXPECT_EQ(TypesAt(2, 2), std::vector<CityHighlightType>{CityHighlightType::Aura}) << "the footprint grown by one";
    EXPECT_EQ(TypesAt(5, 5), std::vector<CityHighlightType>{CityHighlightType::Aura});
    EXPECT_TRUE(TypesAt(6, 6).empty());
    EXPECT_EQ(TypesAt(11, 11), std::vector<CityHighlightType>{CityHighlightType::AuraInactive});

    // The house is no aura source, so the click leaves nothing to show and the auras from the
    // popup go away.
    Raise<Buildings::CityBuildingClickedEvent>(house);
    EXPECT_TRUE(TypesAt(2, 2).empty());
    EXPECT_TRUE(TypesAt(11, 11).empty());

    // A click on a service building shows its own aura only.
    Raise<Buildings::CityBuildingClickedEvent>(park);
    // (4, 4) belongs to park's footprint, so the highlight covers the building's own tiles as well
    // as the ring around them.
    EXPECT_EQ(TypesAt(4, 4), std::vector<CityHighlightType>{CityHighlightType::Aura});
    EXPECT_TRUE(TypesAt(11, 11).empty());
    // The aura shown by a click lasts until the popup is closed.
    presentation->EventAggregator()->Trigger(Game::Model::City::CityBuildingPopupClosedEvent{});
    EXPECT_TRUE(TypesAt(4, 4).empty());
}

TEST_F(AuraHighlightTest, DraggingAServiceBuildingGreysTheHousesItDoesNotReach) {
    Buildings::CityBuildingBehaviour* park = Build(3, 3, false);
    Buildings::CityBuildingBehaviour* near = Build(5, 3, true);
    Buildings::CityBuildingBehaviour* far = Build(12, 3, true);
    Buildings::CityBuildingBehaviour* school = Build(3, 12, false);
    ASSERT_NE(near, nullptr);
    // The event names the tile where park already stands, so its aura covers columns 2 to 5. The
    // near house occupies columns 5 and 6: touching the aura with part of its footprint is enough
    // to keep its colour. The far house starts at column 12 and turns grey.
    presentation->EventAggregator()->Trigger(
        Buildings::CityBuildingMoveArrivedAtNewPositionEvent{Grid::GridPoint(3, 3), park});
    EXPECT_FLOAT_EQ(near->Saturation(), 1.0f) << "inside the aura";
    EXPECT_FLOAT_EQ(far->Saturation(), 0.0f);
    EXPECT_FLOAT_EQ(school->Saturation(), 1.0f) << "aura sources stay in colour";
    EXPECT_FLOAT_EQ(park->Saturation(), 1.0f);
    EXPECT_EQ(TypesAt(2, 2), std::vector<CityHighlightType>{CityHighlightType::Aura});

    // Leaving the old position takes the highlight off the tiles. The colour of the far house is
    // checked only after the city has been exited.
    presentation->EventAggregator()->Trigger(
        Buildings::CityBuildingMoveLeftOldPositionEvent{Grid::GridPoint(3, 3), park});
    EXPECT_TRUE(TypesAt(2, 2).empty());
    presentation->EventAggregator()->Trigger(Game::Model::City::CityEvents::CityExitedEvent{});
    EXPECT_FLOAT_EQ(far->Saturation(), 1.0f) << "hiding every aura colours every building again";
}

} // namespace
} // namespace ScriptsTests::City
