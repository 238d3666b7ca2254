// The map screen's goal rows and region markers over data that fills them: the era pass begun, a
// cargo and a passenger line running. Each bar writes its figures and fills to them, the era's bar
// its map points after its year; the freight lines show as level marks, the running one filled;
// a region marker's jobs count stands on its own line, larger than the smallest fitted text.
#include <string>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibSwitchComponentsManager.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Markers/Region/MapRegionMarker.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapEraCardBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapProgressCardBehaviour.h"
#include "TestBackend/TrainyardPlay.h"

namespace Content {
namespace {

using Game::Presentation::Managers::ScreenEnum;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace UIP = Game::Presentation::UI::Popups;

class MapGoalsTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }
};

// The bar's text and how far its fill reaches.
struct Shown {
    std::string text;
    float fill;
};
Shown ShownBy(const Quarrowe::Common::UxLibrary::UXLibProgressBar& bar) {
    const Engine::Image* fill = bar.Image.Get();
    const bool drawn = fill != nullptr && fill->SceneObject()->ActiveInHierarchy();
    return {bar.Text ? bar.Text->Text() : std::string(), drawn ? fill->FillAmount() : 0.0F};
}

TEST_F(MapGoalsTest, TheErasGoalRowsAndTheRegionMarkersWriteTheirFiguresAndFillTheirBars) {
    UseScenarios({"era-pass-begun", "automation-lines"});
    TestBackend::TrainyardPlay::InstallWithClockStanding(Server(), {});
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    RunFrames(3);
    Presentation().ScreenNavigator()->NavigateToCurrentEraMap();
    const auto open = [] {
        auto* map = PopupManager::Instance().Get<UIP::MapPopupBehaviour>();
        return map != nullptr && map->State() == PopupState::Open && map->_eraCard->ShownEra().has_value();
    };
    ASSERT_TRUE(PlayUntil(open, 60));
    RunFrames(3);
    UIP::MapPopupBehaviour& map = *PopupManager::Instance().Get<UIP::MapPopupBehaviour>();
    UIP::MapEraCardBehaviour& card = *map._eraCard;

    const struct {
        const char* row;
        const Quarrowe::Common::UxLibrary::UXLibProgressBar* bar;
        std::string text;
        float fill;
    } bars[] = {
        // The pass's progress of its last milestone.
        {"era pass", card._eraPassCard->_progressBar.Get(), "10/30", 10.0F / 30.0F},
        {"map points", card._campaignCard->_progressBar.Get(), "0/40", 0.0F},
        // The lines beyond the previous era's, of those this era asks for.
        {"passenger lines", card._passengerLineCard->_progressBar.Get(), "1/1", 1.0F},
        {"the era's year", map._eraProgressBar.Get(), Presentation().Localization().Translate("1930") + " 0/40", 0.0F},
    };
    for (const auto& row : bars) {
        SCOPED_TRACE(row.row);
        ASSERT_NE(row.bar, nullptr);
        const Shown shown = ShownBy(*row.bar);
        EXPECT_EQ(shown.text, row.text);
        EXPECT_NEAR(shown.fill, row.fill, 0.01F);
    }
    const auto* levels = card._freightLineCard->LevelDisplay();
    ASSERT_NE(levels, nullptr) << "the freight lines show as level marks";
    EXPECT_EQ(levels->SwitchComponentsCount(), 1) << "one line asked for";
    EXPECT_EQ(levels->CurrentLevel(), 1) << "the running line fills its mark";

    const auto markers = Engine::Object::FindObjectsOfType<Game::Presentation::UI::Markers::MapRegionMarkerBehaviour>();
    ASSERT_FALSE(markers.empty());
    for (const auto* marker : markers) {
        const Engine::TextComponent& jobs = *marker->_jobsAmountText;
        SCOPED_TRACE(jobs.Text());
        EXPECT_TRUE(jobs.Text().starts_with(Presentation().Localization().Translate("GUI575") + ": "));
        EXPECT_GT(jobs.LaidOutFontSize(), Templates::Popups::SmallestFittedFontSize) << "large enough to read";
    }
}

} // namespace
} // namespace Content
