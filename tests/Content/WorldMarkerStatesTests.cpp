// The world's markers show their states as a player sees them on the screen, over the booted
// client with the shipped templates: a building whose upgrade was just paid shows its countdown
// over it and, once sped up, its claim, the fuel train's marker and its arrow fill their bars with the station's fuel, and a locked region's
// marker on the map shows its lock while an open one does not.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Engine/Object.h"
#include "Engine/Rendering/ScreenRenderer.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Region/IRegionModel.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/LocomotiveDepotBuilding.h"
#include "Scripts/Game/Presentation/UI/Markers/Buildings/BuildingMarkers.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/MapRegionMarker.h"
#include "Scripts/Game/Presentation/UI/Markers/Train/TrainMarkers.h"
#include "Scripts/Game/Presentation/UI/OffscreenIndicators/OffscreenIndicators.h"
#include "TestBackend/TrainyardPlay.h"

namespace Content {
namespace {

class WorldMarkerStatesTest : public Testing::BootedGameTest {
protected:
    // The map is a popup of the client's own.
    bool UsesClientPopups() const override { return true; }
    void Boot() {
        TestBackend::TrainyardPlay::InstallWithClockStanding(Server(), {});
        BootToGame();
        if (HasFatalFailure()) return;
        WaitForHud();
    }
    // What the screen draws of the object, as the picture of the frame would show it.
    static std::optional<Engine::ScreenRenderer::Drawn> Drawn(const Engine::SceneObject* object) {
        const auto drawn = Engine::ScreenRenderer::DrawList();
        const auto found = std::find_if(drawn.begin(), drawn.end(), [&](const auto& d) { return d.object == object && d.shows; });
        if (found == drawn.end()) return std::nullopt;
        return *found;
    }
};

TEST_F(WorldMarkerStatesTest, ABuildingWhoseUpgradeWasPaidShowsItsCountdownOverItAndThenItsClaim) {
    Boot();
    if (HasFatalFailure()) return;
    auto found = Engine::Object::FindObjectsOfType<Game::Presentation::Trainyard::Buildings::LocomotiveDepotBuilding>();
    ASSERT_EQ(found.size(), 1u);
    auto* depot = found.front();
    Presentation().ProcessCommand(Game::Model::Trainyard::LocomotiveDepotUpgradeForGemsInput{});
    ASSERT_TRUE(PlayUntil([&] { return depot->LastMarkerState() == "Timer"; }, 10)) << "the marker never counted down";
    PlayUntil([] { return false; }, 2);
    auto* marker = depot->Marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->IsMarkerShown());
    const Engine::TextComponent* countdown = marker->_timeIndicator->Text.Get();
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(std::any_of(countdown->Text().begin(), countdown->Text().end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        << "the countdown reads '" << countdown->Text() << "'";
    // Drawn where the player looks: the marker's face and its countdown on the screen.
    const Engine::Transform* plate = marker->Transform()->Find("MainHolder/States/Timer");
    ASSERT_NE(plate, nullptr);
    const auto face = Drawn(plate->SceneObject());
    ASSERT_TRUE(face.has_value()) << "the marker is not drawn";
    const auto text = Drawn(countdown->SceneObject());
    ASSERT_TRUE(text.has_value()) << "the countdown is not drawn";
    EXPECT_TRUE(face->box.Overlaps(text->box)) << "the countdown stands away from its marker";
    // Sped up, it waits to be claimed: the claim shows, and no stale time under it.
    Presentation().ProcessCommand(Game::Model::Trainyard::LocomotiveDepotSpeedUpUpgradeInput{});
    ASSERT_TRUE(PlayUntil([&] { return depot->LastMarkerState() == "ReadyToClaim"; }, 10)) << "the marker never offered the claim";
    PlayUntil([] { return false; }, 2);
    const Engine::Transform* claim = marker->Transform()->Find("MainHolder/States/ReadyToClaim");
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(Drawn(claim->SceneObject()).has_value()) << "the claim is not drawn";
    EXPECT_EQ(countdown->Text(), "");
}

TEST_F(WorldMarkerStatesTest, TheFuelTrainsMarkerAndItsArrowFillTheirBarsWithTheStationsFuel) {
    Boot();
    if (HasFatalFailure()) return;
    Game::Presentation::UI::Markers::FuelTrainMarker* marker = nullptr;
    ASSERT_TRUE(PlayUntil([&] {
        auto markers = Engine::Object::FindObjectsOfType<Game::Presentation::UI::Markers::FuelTrainMarker>();
        marker = markers.empty() ? nullptr : markers.front();
        return marker != nullptr;
    }, 60)) << "the fuel train's marker never showed";
    const auto* fuel = Presentation().Services().FuelStationModel;
    ASSERT_NE(fuel, nullptr);
    ASSERT_GT(fuel->StationTotalCapacity(), 0);
    const float share = static_cast<float>(fuel->StationAvailableCapacity()) / static_cast<float>(fuel->StationTotalCapacity());
    ASSERT_GT(share, 0.0F);
    ASSERT_LT(share, 1.0F) << "the test data's station is to be partly full";
    // A fill covers that share of its rect, from its left end (the train, and its marker, stand
    // beyond the view: the fill's mesh says what it draws).
    const auto expectFilled = [share](const Engine::Image* fill, const std::string& what) {
        SCOPED_TRACE(what);
        ASSERT_NE(fill, nullptr);
        auto* fillRect = dynamic_cast<const Engine::UIRect*>(fill->SceneObject()->Transform());
        ASSERT_NE(fillRect, nullptr);
        const Engine::Rect rect = fillRect->Rect();
        ASSERT_FALSE(fill->Vertices().empty()) << "the fill draws nothing";
        float left = rect.XMax();
        float right = rect.XMin();
        for (const auto& vertex : fill->Vertices()) {
            left = std::min(left, vertex.position.x);
            right = std::max(right, vertex.position.x);
        }
        EXPECT_NEAR(left, rect.XMin(), 0.5F);
        EXPECT_NEAR(right - left, share * rect.width, 1.0F);
    };
    expectFilled(marker->_indicatorImage.Get(), "the marker's bar");
    // The arrow on the screen's edge that points at the train fills its bar alike.
    const Engine::Image* arrowFill = nullptr;
    PlayUntil([&] {
        for (auto* kind : Engine::Object::FindObjectsOfType<Game::Presentation::UI::OffscreenIndicators::FuelOffscreenIndicatorBehaviour>())
            if (auto* bar = kind->ProgressBar.Get(); bar != nullptr && bar->SceneObject()->ActiveInHierarchy()) arrowFill = bar->Image.Get();
        return arrowFill != nullptr;
    }, 30);
    RunFrame(0.1);
    expectFilled(arrowFill, "the arrow's bar");
    EXPECT_FALSE(marker->_indicatorText->Text().empty());
}

TEST_F(WorldMarkerStatesTest, ALockedRegionsMarkerOnTheMapShowsItsLockAndAnOpenOneDoesNot) {
    // The era's first region open, its second still locked.
    ReplaceBlocks({{"region", nlohmann::ordered_json::parse(R"({"Regions": [{"DefinitionId": "region_coast",
        "UnlockedAt": "2026-01-01T00:00:00Z", "CompletedStoryJobCount": 0, "CompletedLocomotiveMegaJobCount": 0}]})")}});
    Boot();
    if (HasFatalFailure()) return;
    auto& presentation = Presentation();
    presentation.ScreenNavigator()->NavigateToCurrentEraMap();
    ASSERT_TRUE(PlayUntil([&] { return presentation.Screens()->ActiveScreen() == Game::Presentation::Managers::ScreenEnum::Map; }, 30));
    PlayUntil([] { return false; }, 5);
    const auto* regions = presentation.Services().GameModel->GetReadOnly<Game::Model::Region::IRegionModel>();
    ASSERT_NE(regions, nullptr);
    int locked = 0;
    int open = 0;
    std::string shown;
    for (const auto* marker : Engine::Object::FindObjectsOfType<Game::Presentation::UI::Markers::MapRegionMarkerBehaviour>()) {
        SCOPED_TRACE(marker->RegionId().Id());
        const bool isLocked = !regions->IsRegionUnlocked(marker->RegionId());
        (isLocked ? locked : open) += 1;
        shown += " " + marker->RegionId().Id() + (isLocked ? " (locked)" : "");
        const Engine::UIRect* lock = marker->_lockIndicator.Get();
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(Drawn(lock->SceneObject()).has_value(), isLocked);
        if (isLocked) {
            EXPECT_EQ(marker->StateName(), "RegionLocked");
        }
    }
    EXPECT_GE(locked, 1) << "the map shows no locked region:" << shown;
    EXPECT_GE(open, 1) << "the map shows no open region:" << shown;
}

} // namespace
} // namespace Content
