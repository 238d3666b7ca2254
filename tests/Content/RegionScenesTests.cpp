// Every region of the shipped definitions has a scene of its own, by its id: its land, its rails
// and a location view for each of its locations, whose track the region trains reach from their
// start over the rails, and its stop once that track is built. A finger's tap on a location's marker in the scene lists that location's jobs in
// the region popup, whose bar shows the region's completed jobs of all it counts.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/Input/TouchScript.h"
#include "Engine/Object.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Region/RegionLocationBehaviour.h"
#include "Scripts/Game/Presentation/Region/RegionPathfindingManager.h"
#include "Scripts/Game/Presentation/Region/RegionRailsManager.h"
#include "Scripts/Game/Presentation/Screens/RegionScreenBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/CardsPanelBehaviour.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/RegionMarker.h"
#include "Scripts/Game/Presentation/UI/Popups/RegionPopup/RegionPopupBehaviour.h"
#include "TestBackend/TrainyardPlay.h"

namespace Content {
namespace {

using Game::Model::Identifiers::RegionId;
using Game::Presentation::Managers::ScreenEnum;
using Game::Presentation::Region::RegionLocationBehaviour;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace UIP = Game::Presentation::UI::Popups;

class RegionScenesTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // The region popup once the region's screen stands, null when it does not come.
    UIP::RegionPopupBehaviour* GoTo(const std::string& region) {
        Presentation().ScreenNavigator()->NavigateToRegion(RegionId(region));
        const auto open = [&] {
            auto* popup = PopupManager::Instance().Get<UIP::RegionPopupBehaviour>();
            auto* screen = Find<Game::Presentation::Screens::RegionScreenBehaviour>();
            return popup != nullptr && popup->State() == PopupState::Open && screen != nullptr &&
                   screen->ActiveRegionId() == RegionId(region) && Presentation().Screens()->ActiveScreen() == ScreenEnum::Region;
        };
        if (!PlayUntil(open, 400, 0.05)) return nullptr;
        RunFrames(3);
        return PopupManager::Instance().Get<UIP::RegionPopupBehaviour>();
    }
};

TEST_F(RegionScenesTest, EachRegionsSceneLaysItsLocationsOnItsRailsAndATapOnALocationsMarkerListsItsJobs) {
    TestBackend::TrainyardPlay::Install(Server(), {});
    // Two of region_1's jobs done; its start location open, at the stage its rails are built at.
    ReplaceBlocks({{"region",
                    {{"Regions",
                      {{{"DefinitionId", "region_1"},
                        {"UnlockedAt", "2026-01-01T00:00:00Z"},
                        {"CompletedStoryJobCount", 2},
                        {"CompletedLocomotiveMegaJobCount", 0}}}}}},
                   {"location",
                    {{"Locations",
                      {{{"DefinitionId", "location_start"}, {"UnlockedAt", "2026-01-01T00:00:00Z"}, {"Enabled", true}, {"VisualIndex", 3}}}}}}});
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    RunFrames(3);
    auto& definitions = *Presentation().Services().Definitions;
    const struct {
        const char* region;
        const char* progress;
    } regions[] = {
        // Its counted jobs: the story jobs of its lines and its mega jobs.
        {"region_1", "Completed jobs 2/3"},
        {"region_2", "Completed jobs 0/1"},
    };
    for (const auto& row : regions) {
        SCOPED_TRACE(row.region);
        UIP::RegionPopupBehaviour* popup = GoTo(row.region);
        ASSERT_NE(popup, nullptr) << "the region's screen did not open";
        EXPECT_EQ(popup->_regionProgressBar->Text->Text(), row.progress);

        std::vector<std::string> wanted;
        for (const auto& location : Definitions::LocationDefinitionExtension::GetLocationDefinitionsByRegion(definitions, RegionId(row.region)))
            wanted.push_back(location->Id().Id());
        std::vector<std::string> shown;
        for (const auto* location : Engine::Object::FindObjectsOfType<RegionLocationBehaviour>()) shown.push_back(location->LocationId().Id());
        std::sort(wanted.begin(), wanted.end());
        std::sort(shown.begin(), shown.end());
        ASSERT_FALSE(wanted.empty());
        EXPECT_EQ(shown, wanted) << "a view for each of the region's locations";

        auto* rails = Find<Game::Presentation::Region::RegionRailsManager>();
        ASSERT_NE(rails, nullptr);
        ASSERT_FALSE(rails->StartPoints.empty());
        auto* pathfinder = rails->PathfindingManager.Get();
        ASSERT_NE(pathfinder, nullptr);
        const Engine::Vector3 start = rails->StartPoints.front()->Position;
        // Its own track runs off the rails the region's trains come by; its stop beyond the track
        // is reached once that track is built.
        for (auto* location : Engine::Object::FindObjectsOfType<RegionLocationBehaviour>()) {
            SCOPED_TRACE(location->LocationId().Id());
            ASSERT_NE(location->LocationRailpoint.Get(), nullptr);
            ASSERT_FALSE(location->BuildRailpoints.empty());
            EXPECT_TRUE(pathfinder->PathExists(start, location->BuildRailpoints.front()->Position, nullptr, true))
                << "its track lies off the rails";
            if (location->LocationHasUnlockedPoints()) {
                EXPECT_TRUE(pathfinder->PathExists(start, location->LocationRailpoint->Position, nullptr, true))
                    << "its stop lies off the rails";
            }
        }
    }

    // The start location has the trainyard play's jobs: its marker's tap lists them.
    UIP::RegionPopupBehaviour* popup = GoTo("region_1");
    ASSERT_NE(popup, nullptr);
    RegionLocationBehaviour* start = nullptr;
    for (auto* location : Engine::Object::FindObjectsOfType<RegionLocationBehaviour>())
        if (location->LocationId().Id() == "location_start") start = location;
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->LocationHasUnlockedPoints()) << "its track is built: its stop was reached above";
    ASSERT_NE(start->RegionMarker(), nullptr) << "a location with jobs shows its marker";
    EXPECT_FALSE(popup->SelectedLocation().has_value());
    Engine::TouchPlayer tap(Engine::ParseTouchScript("tap " + Engine::TouchPlayer::PathOf(*start->RegionMarker()->SceneObject())).steps);
    for (int frame = 0; frame < 10 && tap.Advance() == Engine::TouchPlayer::State::Playing; ++frame) RunFrames(1);
    ASSERT_EQ(tap.CurrentState(), Engine::TouchPlayer::State::Finished) << "the marker takes no tap";
    RunFrames(3);
    ASSERT_TRUE(popup->SelectedLocation().has_value()) << "the tap selects the location";
    EXPECT_EQ(popup->SelectedLocation()->Id(), "location_start");
    EXPECT_TRUE(popup->_locationHolder->ActiveSelf());
    EXPECT_FALSE(popup->_cardsPanel->Cards().empty()) << "its jobs as cards";
}

} // namespace
} // namespace Content
