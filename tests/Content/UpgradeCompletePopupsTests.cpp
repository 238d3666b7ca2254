// The factory's upgrade-complete popup in the booted client: its body's column shows only the
// sections the next level changes, closed up below the level row, above the claim button.
#include <string>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "PopupOpeners.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/UpgradeCompletePopup/FactoryUpgradeCompletePopupBehaviour.h"

namespace Content {
namespace {

using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
namespace UI = Game::Presentation::UI::Popups;

// Reads the open popup's widgets directly and compares their places on the screen through the
// edges of their rects.
class UpgradeCompletePopupsTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }
    // Returns the popup only once its state is Open and null before that, so it serves both as the
    // condition to wait for and as the way to fetch it.
    static UI::FactoryUpgradeCompletePopupBehaviour* Open() {
        auto* popup = PopupManager::Instance().Get<UI::FactoryUpgradeCompletePopupBehaviour>();
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    }
    // The rect's edges on the screen: left, bottom, right, top.
    struct Edges {
        float Left, Bottom, Right, Top;
    };
    // World corners run clockwise from the bottom left, so corner 0 gives the left and bottom
    // edges and corner 2 the right and top ones. The component's object must have a UIRect, as the
    // result is used without a null check.
    static Edges EdgesOf(const Engine::Component* component) {
        const auto corners = component->SceneObject()->GetComponent<Engine::UIRect>()->GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
};

TEST_F(UpgradeCompletePopupsTest, TheFactoryPopupShowsOnlyTheSectionsOfItsLevelClosedUpBelowTheLevelRow) {
    // The player owns the workshop at its first level.
    PopupOpeners::OwnTheOpenersFactory(Server().InitialData());
    // The factory is written into the server's initial data beforehand, because the client takes
    // its starting state from there while booting.
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    RunFrames(3);
    // The workshop's next level adds one product and changes neither workers nor batches.
    PopupManager::Instance().Open(Game::Presentation::Popups::FactoryUpgradeCompletePopupParameters{
        Game::Model::Identifiers::FactoryId("workshop")});
    ASSERT_TRUE(PlayUntil([] { return Open() != nullptr; }, 10));
    // Gives the layout two more frames to settle before active flags and positions are read.
    RunFrames(2);
    auto& popup = *Open();
    EXPECT_FALSE(popup._workersCapacityHolder->SceneObject()->ActiveSelf());
    EXPECT_FALSE(popup._batchChangeHolder->SceneObject()->ActiveSelf());
    ASSERT_TRUE(popup._newProductHolder->SceneObject()->ActiveSelf());
    // The popup has three product widgets whatever the level adds; the unused ones are switched
    // off.
    ASSERT_EQ(popup._newProducts.size(), 3u);
    EXPECT_TRUE(popup._newProducts[0]->SceneObject()->ActiveSelf());
    EXPECT_FALSE(popup._newProducts[1]->SceneObject()->ActiveSelf()) << "one product, one widget";
    EXPECT_EQ(popup._newProducts[0]->Text->Text(),
              Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), "material_plank"));

    const Edges level = EdgesOf(popup._levelFromTo.Get());
    const Edges content = EdgesOf(popup._contentHolderLayout.Get());
    const Edges products = EdgesOf(popup._newProductHolder.Get());
    const Edges product = EdgesOf(popup._newProducts[0].Get());
    const Edges claim = EdgesOf(popup._actionButton.Get());
    // Screen y grows upwards, so lying below the row means that the top of the content is less
    // than the bottom of the level row.
    EXPECT_LT(content.Top, level.Bottom) << "the sections start below the level row";
    EXPECT_FLOAT_EQ(products.Top, content.Top) << "the hidden workers section leaves no gap";
    EXPECT_GT(products.Bottom, claim.Top) << "clear of the claim button";
    // Compares the horizontal centres, each the mean of a left and a right edge: edges at 100 and
    // 300 give 200. Half a unit of rounding is allowed.
    EXPECT_NEAR((product.Left + product.Right) / 2.0F, (content.Left + content.Right) / 2.0F, 0.5F)
        << "the one product stands in the middle of its row";
    // Closes the popup and lets it leave the manager before the fixture is torn down.
    PopupManager::Instance().CloseAll();
    PlayUntil([] { return PopupManager::Instance().IsEmpty(); }, 10);
}

} // namespace
} // namespace Content
