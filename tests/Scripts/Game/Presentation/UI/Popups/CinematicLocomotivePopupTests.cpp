/*
 * Plays the popup shown while a newly bought train has its cinematic, with button taps on one side
 * and depot and model events on the other. Opening it puts the camera in its train-buying state,
 * and collecting ends that state and empties the popup stack. Listeners turn what the popup raises
 * into strings in a journal, so a test compares the order and number of events as well as their
 * content. The id of the train and the end of the cinematic arrive as separate events, which the
 * tests send by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingPopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Popups/CinematicLocomotive/CinematicLocomotivePopupBehaviour.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Game::Presentation::Trainyard::DepotEvents;
using Strings = std::vector<std::string>;
namespace Ids = Game::Model::Identifiers;

class CinematicLocomotivePopupTest : public GamePopupsTesting::BuildingPopupsTest {
protected:
    void SetUp() override {
        BuildingPopupsTest::SetUp();
        UseShippedTemplates();
    }
    // Both listeners are registered before the popup opens, so an event raised during opening
    // would reach the journal too. The Tick lets the open request take effect before the top popup
    // is read.
    CinematicLocomotivePopupBehaviour* Open(const CinematicLocomotiveParameters& parameters) {
        LoadWith({{"player", R"({"Id": "p1", "Level": 1})"}});
        StartPopups();
        using Collected = DepotEvents::TrainCollectedAfterCinematicEvent;
        Listen<Collected>(+[](const Collected& evt) {
            return "collected " + evt.LocomotiveDefinition + (evt.IsPassenger ? " passenger" : " cargo");
        });
        Listen<DepotEvents::SkipCinematicSequenceEvent>(+[](const DepotEvents::SkipCinematicSequenceEvent&) {
            return std::string("skip");
        });
        Popups().Open(parameters);
        Tick();
        return Top<CinematicLocomotivePopupBehaviour>();
    }
    void AssignLocomotive(const std::string& definition) {
        context->EventAggregator()->Trigger(Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveAssignIdEvent{
            Ids::LocomotiveReferenceId("ref_1"), Ids::LocomotiveId(definition)});
    }
    void AssignPassengerTrain(const std::string& definition) {
        context->EventAggregator()->Trigger(Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainAssignIdEvent{
            Ids::PassengerTrainReferenceId("ref_2"), Ids::PassengerTrainId(definition)});
    }
    void EndCinematic() {
        context->EventAggregator()->Trigger(std::make_shared<DepotEvents::EndCinematicCameraEvent>());
    }
    Game::Presentation::Managers::CameraManager* Camera() const { return presentation->CameraManager(); }
};

TEST_F(CinematicLocomotivePopupTest, AnUnconfirmedPurchaseWaitsForTheMatchingIdThenCollectsOnce) {
    // With both flags false the popup stands for a cargo train that still waits for its id. The
    // other test passes true twice and gets a passenger train that can be completed at once.
    CinematicLocomotivePopupBehaviour* popup = Open(CinematicLocomotiveParameters("loco_steam_1", false, false));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->_ribbonText), "[loco_steam_name]");
    ASSERT_NE(Camera(), nullptr);
    EXPECT_TRUE(Camera()->IsInTrainBuyCinematic());
    EXPECT_FALSE(popup->IsCompletable());

    // The first event has the right id but the wrong kind, the second the right kind but the wrong
    // id. A popup comparing just one of the two would fail here.
    AssignPassengerTrain("loco_steam_1");
    AssignLocomotive("loco_steam_2");
    EXPECT_FALSE(popup->IsCompletable()) << "another kind or another train changes nothing";
    EndCinematic();
    EXPECT_TRUE(popup->IsCinematicComplete());
    EXPECT_FALSE(popup->_skipButton->Interactable());
    AssignLocomotive("loco_steam_1");
    EXPECT_TRUE(popup->IsCompletable()) << "the id arriving after the end";

    // Both taps come before the Tick, and the journal is compared as a whole, so a repeated
    // collect would show up as a second entry.
    Tap(*popup->_collectButton);
    Tap(*popup->_collectButton);
    Tick();
    EXPECT_EQ(journal, (Strings{"collected loco_steam_1 cargo"})) << "a second collect does nothing";
    EXPECT_FALSE(Camera()->IsInTrainBuyCinematic());
    EXPECT_TRUE(Stack().empty());
}

TEST_F(CinematicLocomotivePopupTest, SkippingAsksTheDepotToJumpToTheEndAndDisablesTheButton) {
    CinematicLocomotivePopupBehaviour* popup = Open(CinematicLocomotiveParameters("pt_steam_1", true, true));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->_ribbonText), "[pt_steam_name]");
    EXPECT_TRUE(popup->IsCompletable()) << "instantly completable";
    EXPECT_TRUE(popup->_skipButton->Interactable());
    Tap(*popup->_skipButton);
    EXPECT_EQ(journal, (Strings{"skip"}));
    EXPECT_FALSE(popup->_skipButton->Interactable());
    // The journal still holds a single "skip", which shows that the disabled button raises no
    // further request.
    Tap(*popup->_skipButton);
    EXPECT_EQ(journal, (Strings{"skip"}));
    EndCinematic();
    Tap(*popup->_collectButton);
    Tick();
    // The journal already starts with "skip", so the last entry is the one to check.
    EXPECT_EQ(journal.back(), "collected pt_steam_1 passenger");
}

} // namespace
