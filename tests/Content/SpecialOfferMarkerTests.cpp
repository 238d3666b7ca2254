// The special-offer marker of the running game, booted against the test backend, made from its
// shipped template by the game's marker manager as a train's marker manager makes it: the offer's
// time left, counted down once a second from the next scheduler run; once the time is out it asks
// its owner to remove it at every tick until it is gone.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/UI/Markers/Train/SpecialOfferMarker.h"

namespace Content {
namespace {

using Game::Presentation::UI::Markers::SpecialOfferMarker;
using Game::Presentation::UI::Markers::SpecialOfferMarkerParameters;

struct OfferRow {
    const char* Name;
    int ExpiresIn;
    std::vector<std::string> Texts; // at the start, then after each tick while time is left
};

class SpecialOfferMarkerTest : public Testing::BootedGameTest, public ::testing::WithParamInterface<OfferRow> {};

TEST_P(SpecialOfferMarkerTest, TheMarkerCountsDownAndAsksToBeRemovedOnceTheTimeIsOut) {
    const OfferRow& row = GetParam();
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    RunFrames(2);
    auto* markers = Presentation().Markers();
    ASSERT_NE(markers, nullptr);
    Engine::Transform* anchor = Engine::SceneObject::Create("OfferTrainAnchor")->Transform();
    int finished = 0;
    int clicked = 0;
    auto* marker = markers->Create<SpecialOfferMarker>(
        anchor, std::make_shared<SpecialOfferMarkerParameters>([&clicked] { ++clicked; }, row.ExpiresIn,
                                                               [&finished] { ++finished; },
                                                               Game::Model::Identifiers::SpecialOfferId("101"),
                                                               Engine::Vector3(0.0F, 12.0F, 0.0F)));
    ASSERT_NE(marker, nullptr) << "the marker's template is shipped";
    EXPECT_TRUE(markers->HasMarkerOnTransform(anchor));
    ASSERT_NE(marker->_timer.Get(), nullptr);
    const auto text = [&] { return marker->_timer->Text->Text(); };
    EXPECT_EQ(text(), row.Texts.front());
    for (std::size_t i = 1; i < row.Texts.size(); ++i) {
        RunFrame(1.0);
        EXPECT_EQ(text(), row.Texts[i]) << "tick " << i;
        EXPECT_EQ(finished, 0);
    }
    marker->OnMarkerClicked();
    EXPECT_EQ(clicked, 1);
    if (row.ExpiresIn > static_cast<int>(row.Texts.size())) {
        markers->Remove(anchor);
        return;
    }
    // The last second: the owner is asked at this tick and at every later one.
    RunFrame(1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(text(), row.Texts.back()) << "the text stays at the last second";
    RunFrame(1.0);
    EXPECT_EQ(finished, 2);
    const Engine::Ref<SpecialOfferMarker> held(marker);
    markers->Remove(anchor);
    RunFrames(2);
    EXPECT_EQ(held.Get(), nullptr);
    RunFrame(1.0);
    EXPECT_EQ(finished, 2) << "a removed marker no longer ticks";
}

INSTANTIATE_TEST_SUITE_P(Offers, SpecialOfferMarkerTest,
                         ::testing::Values(OfferRow{"ThreeSeconds", 3, {"3s", "2s", "1s"}},
                                           OfferRow{"AMinuteAndASecond", 61, {"1m 1s", "1m 0s", "59s"}},
                                           OfferRow{"ADayAndAnHour", 90000, {"1d 1h", "1d 0h"}}),
                         [](const ::testing::TestParamInfo<OfferRow>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Content
