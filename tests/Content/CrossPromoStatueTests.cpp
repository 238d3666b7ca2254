// The trainyard's promotional statue in the booted client: it stands only while the player holds
// its decoration, which a gift from the backend brings, and a tap shows its short text.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Content/FloatingTexts.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/PointerEvents.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Trainyard/Crosspromo/CV2CrossPromoStatue.h"

namespace Content {
namespace {

using Game::Presentation::Trainyard::Crosspromo::CV2CrossPromoStatue;

class CrossPromoStatueTest : public Testing::BootedGameTest {
protected:
    // The search takes in inactive objects too, because the statue stays in the scene switched off
    // while the decoration is missing. Finding none and finding several both give null, so a
    // statue placed twice also fails the tests' null check.
    static CV2CrossPromoStatue* Statue() {
        auto found = Engine::Object::FindObjectsOfType<CV2CrossPromoStatue>(true);
        return found.size() == 1 ? found.front() : nullptr;
    }
    std::int32_t Decoration() {
        return Presentation().Services().WarehouseModel->GetAmount(
            Game::Model::Warehouse::MaterialIds::CV2CrosspromoDecoration);
    }
};

TEST_F(CrossPromoStatueTest, WithoutTheDecorationTheTrainyardShowsNoStatue) {
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    RunFrame(1.0);
    CV2CrossPromoStatue* statue = Statue();
    ASSERT_NE(statue, nullptr) << "the trainyard places the statue";
    EXPECT_EQ(Decoration(), 0);
    EXPECT_FALSE(statue->SceneObject()->ActiveSelf());
}

TEST_F(CrossPromoStatueTest, AGiftWithTheDecorationPutsTheStatueUpAndATapShowsItsText) {
    // Set before the boot so that the client finds the gift in the data it starts with. Its single
    // reward of amount 1 is the 1 that Decoration() returns below, against 0 in the test without a
    // gift.
    SetBlock("gifts", R"({"Gifts": [{"Reference": "gift_promo", "Version": 1, "LocaKey": "gift_promo",
        "Rewards": {"Items": [{"Id": "material", "Value": "cv2_crosspromo_decoration", "Amount": 1,
                               "IsDoubleable": false, "Weight": 0}]},
        "CreatedAt": "2026-01-01T00:00:00Z"}]})");
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    RunFrame(1.0);
    CV2CrossPromoStatue* statue = Statue();
    ASSERT_NE(statue, nullptr);
    EXPECT_EQ(Decoration(), 1) << "the gift's items went to the warehouse";
    EXPECT_TRUE(statue->SceneObject()->ActiveSelf());

    // Made before the click so that it is there to record the text the tap brings up. Comparing
    // the whole list means exactly one text: a second one, or none, fails as well.
    Testing::FloatingTexts texts;
    Engine::PointerEventData tap;
    statue->OnPointerClick(tap);
    EXPECT_EQ(texts.Shown, std::vector<std::string>{Presentation().Localization().Translate("GUI733")});
}

} // namespace
} // namespace Content
