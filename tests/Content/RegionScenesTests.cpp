// A region with graphics has a scene of its own, by its id: its land, its rails and its locations'
// views, each on a track the region trains reach from their start over the rails (and its stop once
// that track is built); the region popup's bar over it shows the region's completed jobs of all it
// counts. A region without graphics has no scene: the map lists its jobs instead.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Content/Scenes/WorldScreenScenes.h"
#include "Engine/SceneManager.h"
#include "Engine/Input/TouchScript.h"
#include "Engine/Object.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/RegionDefinition.h"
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

TEST_F(RegionScenesTest, ARegionWithGraphicsHasItsSceneWithItsLocationsOnItsRailsAndOneWithoutHasNone) {
    TestBackend::TrainyardPlay::Install(Server(), {});
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    RunFrames(3);
    auto& definitions = *Presentation().Services().Definitions;
    int shownRegions = 0;
    for (const auto& region : *definitions.Get<::Definitions::RegionDefinition>()) {
        const std::string id = region->Id().Id();
        SCOPED_TRACE(id);
        EXPECT_EQ(Engine::SceneManager::IsRegistered(Scenes::ScenePathOf(id)), region->HasGraphics());
        if (!region->HasGraphics()) continue;
        ++shownRegions;
        UIP::RegionPopupBehaviour* popup = GoTo(id);
        ASSERT_NE(popup, nullptr) << "the region's screen did not open";
        // Its counted jobs: the story jobs of its lines and its mega jobs.
        EXPECT_EQ(popup->_regionProgressBar->Text->Text(), "Completed jobs 0/1");

        std::vector<std::string> wanted;
        for (const auto& location : Definitions::LocationDefinitionExtension::GetLocationDefinitionsByRegion(definitions, RegionId(id)))
            wanted.push_back(location->Id().Id());
        std::vector<std::string> shown;
        for (const auto* location : Engine::Object::FindObjectsOfType<RegionLocationBehaviour>()) shown.push_back(location->LocationId().Id());
        std::sort(wanted.begin(), wanted.end());
        std::sort(shown.begin(), shown.end());
        ASSERT_FALSE(wanted.empty());
        ASSERT_FALSE(shown.empty());
        EXPECT_TRUE(std::includes(wanted.begin(), wanted.end(), shown.begin(), shown.end()))
            << "each view stands for one of the region's locations";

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
    EXPECT_GT(shownRegions, 0);
}

} // namespace
} // namespace Content
