// The company value popup in the booted client: it opens on the graph of the player among its
// competitors, each column standing on the graph's floor as tall as its value's share of the
// shown range; its switch turns to the competition graph and back, and still does after the popup
// was closed and opened again.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibToggleButton.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyValue/CompanyValueGraphBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyValue/CompanyValuePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyValue/CompanyValuePopupParameters.h"

namespace Content {
namespace {

using Game::Presentation::UI::Popups::CompanyValueGraphBehaviour;
using Game::Presentation::UI::Popups::CompanyValuePopupBehaviour;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

class CompanyValuePopupTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // Opens the popup and returns its graph, or null when it does not open in time or is of
    // another type, so callers must assert on the result. Call it again after each close instead
    // of keeping the old pointer.
    CompanyValueGraphBehaviour* Open() {
        Presentation().Services().NewPopups->Open(Game::Presentation::UI::Popups::CompanyValuePopupParameters{});
        const auto open = [] {
            auto* popup = PopupManager::Instance().Get("company_value");
            return popup != nullptr && popup->State() == PopupState::Open;
        };
        if (!DriveUntil(open)) return nullptr;
        auto* popup = dynamic_cast<CompanyValuePopupBehaviour*>(PopupManager::Instance().Get("company_value"));
        return popup != nullptr ? popup->_graph.Get() : nullptr;
    }
    // A popup the manager no longer has counts as closed, just like one that is still there in the
    // Closed state.
    static bool Closed() {
        const auto* popup = PopupManager::Instance().Get("company_value");
        return popup == nullptr || popup->State() == PopupState::Closed;
    }
};

TEST_F(CompanyValuePopupTest, TheSwitchTurnsToTheCompetitionGraphAndBackAtEveryOpening) {
    BootToGame();
    if (HasFatalFailure()) return;
    RunFrames(3);
    // The second round shows that closing leaves nothing behind: the popup must open on the
    // company graph again, and a click must still switch once, not twice.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        CompanyValueGraphBehaviour* graph = Open();
        ASSERT_NE(graph, nullptr);
        ASSERT_TRUE(graph->_switchButtons);
        auto& places = *graph->_competitionGraphItemsHolder->SceneObject();
        auto& bars = *graph->_companyLevelGraphItemsHolder->SceneObject();
        EXPECT_TRUE(bars.ActiveSelf());
        EXPECT_FALSE(places.ActiveSelf()) << "the popup opens on the company graph";

        ASSERT_TRUE(graph->_switchButtons->Button->Click());
        // The state's name and the two holders are checked together, so a state change that fails
        // to swap the graphs is caught. The checks follow the click directly, with no frame in
        // between.
        EXPECT_EQ(graph->_graphStateManager->CurrentStateName(), graph->_competitionGraphState);
        EXPECT_TRUE(places.ActiveSelf());
        EXPECT_FALSE(bars.ActiveSelf());
        ASSERT_TRUE(graph->_switchButtons->Button->Click());
        EXPECT_EQ(graph->_graphStateManager->CurrentStateName(), graph->_companyGraphState);
        EXPECT_TRUE(bars.ActiveSelf());
        EXPECT_FALSE(places.ActiveSelf());

        PopupManager::Instance().Close("company_value");
        // The next opening has to wait for this, or Open could find the popup of this round still
        // open.
        ASSERT_TRUE(DriveUntil([] { return Closed(); }));
    }
}

TEST_F(CompanyValuePopupTest, EachColumnStandsOnTheFloorAsTallAsItsShareOfTheShownValues) {
    BootToGame();
    if (HasFatalFailure()) return;
    RunFrames(3);
    CompanyValueGraphBehaviour* graph = Open();
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(graph->_companyLevelGraphItems.size(), 5U);
    const auto* first = graph->_companyLevelGraphItems.front().Get();
    const auto* last = graph->_companyLevelGraphItems.back().Get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    // A strict difference is needed because the share below divides by it.
    ASSERT_LT(first->CompanyValue(), last->CompanyValue());
    // Taking the lowest of the four corners avoids relying on their order.
    const auto bottomOf = [](const Engine::UIRect& rect) {
        const auto corners = rect.GetWorldCorners();
        return std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    };
    // The first column sets the floor, so the test shows that the columns share one floor, not
    // where it lies.
    const float floor = bottomOf(*graph->_companyLevelGraphItems.front()->_uiRect);
    for (const auto& item : graph->_companyLevelGraphItems) {
        SCOPED_TRACE(item->SceneObject()->Name());
        const Engine::UIRect& column = *item->_uiRect;
        // The first column has share 0 and the last share 1. With values from 100 to 300, a column
        // of 150 has share 0.25; between heights of 40 and 240 it must be 90 tall.
        const float share = static_cast<float>(item->CompanyValue() - first->CompanyValue()) /
                            static_cast<float>(last->CompanyValue() - first->CompanyValue());
        EXPECT_NEAR(column.SizeDelta().y, item->MinHeight() + share * (item->MaxHeight() - item->MinHeight()), 1.0F);
        // Checked apart from the height, since a column of the right height could still hang above
        // the floor or reach below it.
        EXPECT_NEAR(bottomOf(column), floor, 0.5F);
    }
}

} // namespace
} // namespace Content
