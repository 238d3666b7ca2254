// The special-offer train of the running game, booted against the test backend: a full-screen
// offer with a locomotive in a pack puts that locomotive on the shipped trainyard's main rail at
// the start, standing at the rail's offer unload point with the offer's marker, whose tap opens
// the offer; the offer's end sends it out, and an offer received later drives in and stops there.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferEvents.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardMainRailsManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainMarkerManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "TestSupport/LogCapture.h"

namespace Content {
namespace {

using Game::Presentation::Trainyard::TrainyardTrain;

class SpecialOfferTrainTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }
    Game::Presentation::TrainAI::TrainyardMainRailsManager* MainRails() {
        auto* trainyard = Presentation().TrainyardManager();
        auto* station = trainyard != nullptr ? trainyard->GetTrainyardStation() : nullptr;
        return station != nullptr ? station->MainRailsManager() : nullptr;
    }
    TrainyardTrain* OfferTrain() {
        auto* rails = MainRails();
        if (rails == nullptr) return nullptr;
        for (const auto& train : rails->SpawnedTrains()) {
            if (train && train->IsSpecialOfferTrain()) return train.Get();
        }
        return nullptr;
    }
    static std::string CurrentPoint(TrainyardTrain* train) {
        auto* navigation = train != nullptr ? train->NavigationManager() : nullptr;
        auto* point = navigation != nullptr ? navigation->CurrentRailPoint() : nullptr;
        return point != nullptr ? point->SceneObject()->Name() : std::string();
    }
    static std::vector<std::string> Route(TrainyardTrain* train) {
        std::vector<std::string> route;
        for (auto* point : train->NavigationManager()->RailPoints()) route.push_back(point->SceneObject()->Name());
        return route;
    }
    // Stopped at its point with the offer's marker over it.
    static bool Standing(TrainyardTrain* train) {
        return train != nullptr && train->ConvoyState() == Game::Model::Train::VehicleState::OnStation &&
               train->MarkerManager() != nullptr && train->MarkerManager()->SpecialOfferMarker() != nullptr;
    }
    static bool Open(const char* id) {
        const auto* popup = Quarrowe::Common::Popups::PopupManager::Instance().Get(id);
        return popup != nullptr && popup->State() == Quarrowe::Common::Popups::PopupState::Open;
    }
    // Frames of game time until done() or the budget of played seconds ends; frames while a
    // collection is out do not count (see GameClock).
    template <class Done>
    bool PlayUntil(Done done, double seconds, double step = 0.5) {
        Testing::GameClock clock;
        double played = 0.0;
        while (played < seconds && !done() && !clock.Exhausted()) {
            const double frame = clock.NextFrame(Application());
            const double length = clock.Sending() ? frame : step;
            RunFrame(length);
            if (!clock.Sending()) played += length;
        }
        return done();
    }

    TestSupport::LogCapture log;
};

TEST_F(SpecialOfferTrainTest, TheOfferTrainStandsAtTheMainRailsOfferPointGoesWhenTheOfferEndsAndDrivesInForANewOne) {
    const auto offers = nlohmann::ordered_json::parse(R"({"Offers": [
        {"DefinitionId": "101", "ExpireAt": "2030-01-01T00:00:00Z", "AvailableFrom": "2026-01-01T00:00:00Z",
         "Packs": [{"DefinitionId": 501, "Purchases": 0}, {"DefinitionId": 502, "Purchases": 0}], "Recurrence": 3}]})");
    auto blocks = Server().InitialData().Part("1");
    for (auto& block : blocks) {
        if (block.value("Type", std::string()) == "special_offer") block["Data"] = offers;
    }
    Server().InitialData().SetPart("1", std::move(blocks));
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(MainRails(), nullptr);

    // At construction the offer's locomotive is placed on the main rail, at its offer point.
    TrainyardTrain* train = OfferTrain();
    ASSERT_NE(train, nullptr) << "the full-screen locomotive offer has no train";
    EXPECT_EQ(Route(train), (std::vector<std::string>{"main_start_0", "main_0"}));
    ASSERT_NE(train->ConvoyData(), nullptr);
    EXPECT_FLOAT_EQ(train->ConvoyData()->StartPositionPercentage, 1.0F) << "placed, not driving in";
    ASSERT_TRUE(PlayUntil([&] { return Standing(train); }, 10.0)) << "at " << CurrentPoint(train);
    EXPECT_EQ(CurrentPoint(train), "main_0");
    // Its marker opens the offer.
    train->MarkerManager()->SpecialOfferMarker()->OnMarkerClicked();
    ASSERT_TRUE(PlayUntil([] { return Open("special_offers"); }, 5.0));
    Quarrowe::Common::Popups::PopupManager::Instance().Close("special_offers");
    ASSERT_TRUE(PlayUntil([] { return !Open("special_offers"); }, 10.0));
    // Disabling the train's markers leaves the offer's countdown over it.
    train->MarkerManager()->DisableMarkers();
    EXPECT_NE(train->MarkerManager()->SpecialOfferMarker(), nullptr);

    // The offer's end sends it out over the main rail's end point, where it is removed.
    const Engine::Ref<TrainyardTrain> held(train);
    Presentation().EventAggregator()->Trigger(
        Game::Model::SpecialOffer::SpecialOfferEvents::SpecialOfferExpiredEvent{Game::Model::Identifiers::SpecialOfferId("101")});
    EXPECT_EQ(train->MarkerManager()->SpecialOfferMarker(), nullptr);
    ASSERT_TRUE(PlayUntil([&] { return CurrentPoint(held.Get()) == "main_end_0"; }, 10.0)) << "it did not head out";
    ASSERT_TRUE(PlayUntil([&] { return held.Get() == nullptr; }, 120.0)) << "it was never removed";
    RunFrames(3);
    EXPECT_EQ(OfferTrain(), nullptr) << "its entry was cleared: it does not come back";

    // An offer received while playing is queued and its train drives in from the rail's start.
    Presentation().EventAggregator()->Trigger(
        Game::Model::SpecialOffer::SpecialOfferEvents::SpecialOfferReceivedEvent{Game::Model::Identifiers::SpecialOfferId("101")});
    ASSERT_TRUE(PlayUntil([&] { return OfferTrain() != nullptr; }, 30.0)) << "the tick brought no offer train";
    train = OfferTrain();
    EXPECT_EQ(Route(train), (std::vector<std::string>{"main_start_0", "main_0"}));
    EXPECT_FLOAT_EQ(train->ConvoyData()->StartPositionPercentage, 0.0F) << "it drives in";
    EXPECT_FALSE(Standing(train));
    ASSERT_TRUE(PlayUntil([&] { return Standing(train); }, 120.0)) << "it did not stop (at " << CurrentPoint(train) << ")";
    EXPECT_EQ(CurrentPoint(train), "main_0");
    EXPECT_EQ(log.Conditions(Engine::LogType::Exception), std::vector<std::string>{});
}

} // namespace
} // namespace Content
