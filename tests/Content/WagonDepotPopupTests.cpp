// The wagon depot popup in the booted client, from its shipped template, opened as the depot's
// building opens it: its tabs, the category's basic wagon, the depot's fill and the tab it keeps.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonDepot/WagonDepotPopupBehaviour.h"

namespace Content {
namespace {

using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
using Game::Model::Identifiers::WagonCategoryId;
using Game::Presentation::UI::Popups::WagonDepotPopupBehaviour;

class WagonDepotPopupTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    WagonDepotPopupBehaviour* OpenDepot(const WagonCategoryId& category) {
        Presentation().Services().AutoPopupManager->OpenWagonDepot(category);
        auto& manager = PopupManager::Instance();
        EXPECT_TRUE(DriveUntil([&] {
            const auto* popup = manager.Get("wagon_depo");
            return popup != nullptr && popup->State() == PopupState::Open;
        })) << "the depot did not open";
        return dynamic_cast<WagonDepotPopupBehaviour*>(manager.Get("wagon_depo"));
    }
    void CloseDepot() {
        PopupManager::Instance().Close("wagon_depo");
        ASSERT_TRUE(DriveUntil([] { return PopupManager::Instance().Get("wagon_depo") == nullptr; }));
        RunFrames(3);
    }
    std::string Translate(const std::string& key) {
        return Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), key);
    }
    static std::string TextOf(const Quarrowe::Common::UxLibrary::UXLibBasicComponent* component) {
        return component != nullptr && component->Text.Get() != nullptr ? component->Text->Text() : "?";
    }
};

TEST_F(WagonDepotPopupTest, OpensOnEveryCategoryWithATabPerCategoryShowsACategorysBasicWagonAndKeepsTheTabShownLast) {
    BootToGame();
    auto* depot = OpenDepot(WagonCategoryId());
    ASSERT_NE(depot, nullptr);
    // The all-categories tab first, then the categories in table order.
    EXPECT_EQ(depot->TabIds(), (std::vector<WagonCategoryId>{WagonDepotPopupBehaviour::_CATEGORY_ALL(),
                                                              WagonCategoryId("hopper"), WagonCategoryId("boxcar")}));
    EXPECT_EQ(depot->SelectedWagonCategoryId(), WagonDepotPopupBehaviour::_CATEGORY_ALL());
    // The test player owns no advanced wagon: an empty list under its title.
    EXPECT_TRUE(depot->Cards().empty());
    EXPECT_EQ(TextOf(depot->_categoryTitleText.Get()), Translate("GUI231"));
    EXPECT_FALSE(depot->_basicWagonDepotCard->SceneObject()->ActiveSelf());
    EXPECT_FALSE(depot->_advancedCategoryTitleText->SceneObject()->ActiveSelf());
    // The depot's fill against the capacity of its level.
    EXPECT_EQ(depot->_storageCapacityProgressBar->InternalData().currentValue, 0);
    EXPECT_GT(depot->_storageCapacityProgressBar->InternalData().maxValue, 0);

    // A category's tab: its basic wagon at the player's level, unlimited and not for sale.
    depot->RefreshItems(WagonCategoryId("hopper"));
    ASSERT_TRUE(depot->_basicWagonDepotCard->SceneObject()->ActiveSelf());
    const auto* basic = depot->_basicWagonDepotCard->_wagonCard.Get();
    ASSERT_NE(basic, nullptr);
    ASSERT_NE(basic->WagonDefinition(), nullptr);
    EXPECT_EQ(basic->WagonDefinition()->IdRaw, "hopper_basic_1");
    EXPECT_TRUE(basic->IsBasic());
    EXPECT_FALSE(basic->IsLocked());
    EXPECT_TRUE(basic->_unlimitedText->SceneObject()->ActiveSelf());
    EXPECT_FALSE(basic->_amount->SceneObject()->ActiveSelf());
    EXPECT_FALSE(basic->_price->SceneObject()->ActiveSelf());
    EXPECT_FALSE(basic->_cardButton->Interactable());
    EXPECT_EQ(TextOf(depot->_categoryTitleText.Get()), Translate("wagon_category_hopper"));
    EXPECT_EQ(TextOf(depot->_advancedCategoryTitleText.Get()),
              Translate("GUI232") + " " + Translate("wagon_category_hopper"));

    // Opened again on no category, the depot shows the tab it showed last.
    CloseDepot();
    depot = OpenDepot(WagonCategoryId());
    ASSERT_NE(depot, nullptr);
    EXPECT_EQ(depot->SelectedWagonCategoryId(), WagonCategoryId("hopper"));
    // A category asked for wins over the one shown last.
    CloseDepot();
    depot = OpenDepot(WagonCategoryId("boxcar"));
    ASSERT_NE(depot, nullptr);
    EXPECT_EQ(depot->SelectedWagonCategoryId(), WagonCategoryId("boxcar"));
    EXPECT_EQ(depot->_basicWagonDepotCard->_wagonCard->WagonDefinition()->IdRaw, "boxcar_basic_1");
}

} // namespace
} // namespace Content
