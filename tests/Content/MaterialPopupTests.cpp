// The material popup in the booted client with its own popup manager, against the test backend:
// a warehouse item's tap opens "material" for the warehouse's coal with its delete steps; nothing
// supplies coal to the test player, so the panels stand empty; a delete sends
// "Warehouse:RemoveMaterial" with its step and the popup's context text, and the stock follows.
#include <string>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationExtensions.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/Material/MaterialPopupBehaviour.h"

namespace Content {
namespace {

using Game::Presentation::UI::Popups::MaterialPopupBehaviour;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

class MaterialPopupTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    static MaterialPopupBehaviour* Open() {
        auto* popup = PopupManager::Instance().Get<MaterialPopupBehaviour>();
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    }
    nlohmann::ordered_json Removal() {
        nlohmann::ordered_json found;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", nlohmann::ordered_json::array())) {
                if (sent.value("Command", std::string()) == "Warehouse:RemoveMaterial") found = sent["Parameters"];
            }
        }
        return found;
    }
    // The warehouse's coal clicked, from the warehouse or from elsewhere.
    void ClickCoal(bool fromWarehouse) {
        Game::Presentation::PresentationExtensions::OnMaterialClicked(Presentation().Services(),
                                                                      Game::Model::Identifiers::MaterialId("coal"), fromWarehouse);
    }
    template <class Done>
    bool PlayUntil(Done done, int maxFrames = 20, double frame = 1.0) {
        return Testing::BootedGameTest::PlayUntil(done, maxFrames, frame);
    }
};

TEST_F(MaterialPopupTest, TheWarehousesCoalOpensWithItsDeleteStepsAndADeleteReachesTheBackend) {
    BootToGame();
    if (HasFatalFailure()) return;
    RunFrames(3);
    ClickCoal(true);
    ASSERT_TRUE(DriveUntil([] { return Open() != nullptr; })) << "the material popup did not open";
    MaterialPopupBehaviour& popup = *Open();
    auto& storage = *popup._materialStorageWarehousePanel;
    const std::string name = Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), "material_coal");
    EXPECT_EQ(storage._materialComponent->Text->Text(), name + ": 20");
    // At most 1000 in stock: steps of 1 and 10, both shown for 20; delete-all is for testers.
    EXPECT_EQ(storage.MinorDeleteAmount(), 1);
    EXPECT_EQ(storage.MajorDeleteAmount(), 10);
    EXPECT_EQ(storage._deleteMinorAmountButton->Text->Text(), "-1");
    EXPECT_EQ(storage._deleteMajorAmountButton->Text->Text(), "-10");
    EXPECT_TRUE(storage._deleteMinorAmountButton->SceneObject()->ActiveSelf());
    EXPECT_TRUE(storage._deleteMajorAmountButton->SceneObject()->ActiveSelf());
    EXPECT_FALSE(storage._deleteAllButton->SceneObject()->ActiveSelf());
    EXPECT_FALSE(storage._DEBUG_addAmount1Button->SceneObject()->ActiveSelf());
    // No factory, job or line brings coal to the test player.
    EXPECT_FALSE(popup._materialSupplyPanel->HasSupplyLocation());
    EXPECT_FALSE(popup._materialAutomatizationPanel->HasRegularSupplyLane());
    EXPECT_EQ(popup.PanelsState(), popup._emptyState);
    EXPECT_EQ(popup._materialAutomatizationPanel->_lineRefreshInfo->Text(), "0/0");
    EXPECT_FALSE(popup._materialAutomatizationPanel->_collectButton->Interactable());

    ASSERT_TRUE(storage._deleteMajorAmountButton->Button->Click());
    ASSERT_TRUE(PlayUntil([this] { return !Removal().is_null(); })) << "the delete never reached the backend";
    const auto removal = Removal();
    EXPECT_EQ(removal["MaterialDefinitionId"], "coal");
    EXPECT_EQ(removal["Amount"], 10);
    EXPECT_EQ(removal["Context"], "Material Popup, Remove material coal -> 10");
    EXPECT_EQ(storage._materialComponent->Text->Text(), name + ": 10");
}

TEST_F(MaterialPopupTest, OpenedFromElsewhereItShowsNoDeleteButtons) {
    BootToGame();
    if (HasFatalFailure()) return;
    RunFrames(3);
    ClickCoal(false);
    ASSERT_TRUE(DriveUntil([] { return Open() != nullptr; }));
    EXPECT_FALSE(Open()->_materialStorageWarehousePanel->_deleteButtonsLayout->SceneObject()->ActiveSelf());
}

// The regular supply's line info counts each coal line with a current milestone, the one whose
// cycle has ended with its income still uncollected too; an idle line adds nothing, and the
// shortest trip of them all gives the hours.
TEST_F(MaterialPopupTest, TheLineInfoSumsTheLinesWithAMilestoneAlsoOnesWhoseCycleEndedUncollected) {
    ReplaceBlocks({{"cargo_automation_line", nlohmann::ordered_json::parse(R"({"CargoAutomationLines": [
        {"DefinitionId": "cargo_line_1", "CurrentMilestoneDefinitionId": "cl1_m1", "Slots": [{"Definition": "cl1_s1"}],
         "CurrentIncome": {"Items": []}, "UncollectedIncome": {"Items": []}, "UnlockedAt": "2026-01-01T00:00:00Z",
         "LastRecalculatedAt": "2026-01-01T00:00:00Z", "NextCollectAvailableAt": "2099-01-01T00:00:00Z"},
        {"DefinitionId": "cargo_line_2", "CurrentMilestoneDefinitionId": "cl2_m1", "Slots": [{"Definition": "cl2_s1"}],
         "CurrentIncome": {"Items": []}, "UncollectedIncome": {"Items": [{"DefinitionId": "coal", "Amount": 60}]},
         "UnlockedAt": "2026-01-01T00:00:00Z", "LastRecalculatedAt": "2026-01-01T01:00:00Z",
         "NextCollectAvailableAt": "2026-01-01T01:00:00Z"},
        {"DefinitionId": "cargo_line_3", "CurrentMilestoneDefinitionId": null, "Slots": [{"Definition": "cl3_s1"}],
         "CurrentIncome": {"Items": []}, "UncollectedIncome": {"Items": []}, "UnlockedAt": "2026-01-01T00:00:00Z",
         "LastRecalculatedAt": "2026-01-01T00:00:00Z", "NextCollectAvailableAt": "2026-01-01T01:00:00Z"}]})")}});
    BootToGame();
    if (HasFatalFailure()) return;
    RunFrames(3);
    ClickCoal(false);
    ASSERT_TRUE(DriveUntil([] { return Open() != nullptr; }));
    // 40 of the running line and 60 of the ended one; the first line's hour against the second's 2.
    EXPECT_EQ(Open()->_materialAutomatizationPanel->_lineRefreshInfo->Text(), "100/1h");
}

// The capacity bar's own progress notification sets its full look again from the warehouse's
// numbers while the popup is open, and no longer once it has closed.
TEST_F(MaterialPopupTest, TheCapacityBarsProgressNotificationRestoresItsLookWhileThePopupIsOpen) {
    BootToGame();
    if (HasFatalFailure()) return;
    RunFrames(3);
    ClickCoal(false);
    ASSERT_TRUE(DriveUntil([] { return Open() != nullptr; }));
    MaterialPopupBehaviour* popup = Open();
    const Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> kept = popup->_capacityProgressBar;
    auto& bar = *kept;
    using Quarrowe::Common::UxLibrary::UXLibProgressBarExtensions;
    const auto* warehouse = Presentation().Services().WarehouseModel;
    ASSERT_LT(warehouse->Occupancy(), warehouse->Capacity()) << "the warehouse has room";
    ASSERT_TRUE(bar.Image->SceneObject()->ActiveSelf());
    // A full look the numbers do not call for, then the bar's notification.
    UXLibProgressBarExtensions::SetFullStateOrRestore(bar, 1, 1);
    ASSERT_FALSE(bar.Image->SceneObject()->ActiveSelf());
    bar.OnChangeProgress(1, 1);
    EXPECT_TRUE(bar.Image->SceneObject()->ActiveSelf()) << "the warehouse is not full";

    PopupManager::Instance().Close(popup->PopupId());
    const Engine::Ref<MaterialPopupBehaviour> closing(popup);
    ASSERT_TRUE(DriveUntil([&] { return !closing || closing->State() == PopupState::Closed; }));
    ASSERT_TRUE(kept) << "the closed popup is kept for its next opening";
    UXLibProgressBarExtensions::SetFullStateOrRestore(bar, 1, 1);
    bar.OnChangeProgress(1, 1);
    EXPECT_FALSE(bar.Image->SceneObject()->ActiveSelf()) << "the closed popup no longer listens";
}

// The regular-supply panel's ad panel slides in over its in-time when the popup opens, and out
// over its shorter out-time when it closes.
TEST_F(MaterialPopupTest, TheAdPanelSlidesInAtTheOpeningAndOutAtTheClose) {
    BootToGame();
    if (HasFatalFailure()) return;
    RunFrames(3);
    ClickCoal(false);
    auto* popup = PopupManager::Instance().Get<MaterialPopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    auto& panel = *popup->_materialAutomatizationPanel;
    Engine::UIRect& ad = *panel._videoAdPanelRt;
    // Sampled every 0.1 s: the panel passes through places on its way in, it does not jump.
    int steps = 0;
    ASSERT_TRUE(PlayUntil([&] {
        ++steps;
        return ad.AnchoredPosition() == panel._inAnimationFinalPosition;
    }, 40, 0.1)) << "the panel never arrived";
    EXPECT_GE(steps, static_cast<int>(panel._inAnimationTime / 0.1F) - 1) << "the panel came in at once";
    ASSERT_TRUE(PlayUntil([] { return Open() != nullptr; }, 40, 0.1));

    PopupManager::Instance().Close(popup->PopupId());
    steps = 0;
    ASSERT_TRUE(PlayUntil([&] {
        ++steps;
        return ad.AnchoredPosition() == panel._outAnimationFinalPosition;
    }, 40, 0.05)) << "the panel did not slide out";
    EXPECT_GE(steps, 3) << "the panel went out at once";
}

} // namespace
} // namespace Content
