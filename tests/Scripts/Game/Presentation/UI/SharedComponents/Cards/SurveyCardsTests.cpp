/*
 * Drives two kinds of survey card from the click on their button to what it leads to. The gameplay
 * card runs against a model started with one survey, and the tests then raise the web view's
 * events by hand. A completion message grants the reward, the back key or the done button closes
 * the page without one, and a link that is no web page opens no view. The demographic card asks
 * for a popup instead, which a recording service catches. Screen orientation is shared state that
 * the cards change, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Screen.h"
#include "Scripts/Game/Presentation/UI/Popups/DemographicSurvey/DemographicSurveyPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/PriceBlockFixture.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/SurveyCards/SurveyCardBehaviours.h"

namespace {

using namespace CardsTesting;
using namespace Game::Presentation::UI::Cards;
using Engine::ScreenOrientation;
using PassPopupsTesting::Button;
using PassPopupsTesting::Rect;
using PassPopupsTesting::Text;

// "survey_1" rewards 10 gems.
class SurveyCardsTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        // The orientation outlives a test, so each one starts from a known landscape; the first
        // page's turn to portrait could not be seen otherwise.
        Engine::Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    }
    void TearDown() override {
        Engine::Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
        CardsTest::TearDown();
    }
    // Wires by hand the references a card expects. The root is activated last, so whatever runs on
    // activation finds them set.
    template <class TCard>
    TCard* Card() {
        auto* card = Root()->AddComponent<TCard>();
        auto* reward = Rect(root->Transform(), "Reward")->SceneObject()->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
        reward->Text = Text(reward->Transform(), "RewardText");
        reward->Image = Rect(reward->Transform(), "RewardIcon")->SceneObject()->AddComponent<Engine::Image>();
        card->_rewardComponent = reward;
        card->_openSurveyButton = Button(root->Transform(), "Open");
        // The branch is dropped at compile time for other card types, so a card without these two
        // fields still compiles.
        if constexpr (std::is_same_v<TCard, GameplaySurveyCardBehaviour>) {
            card->_titleText = Text(root->Transform(), "Title");
            card->_descriptionText = Text(root->Transform(), "Description");
        }
        root->SetActive(true);
        return card;
    }
    // The survey is given twice with the same id and link: once in the JSON the model loads, once
    // in the data passed to Init. It expires one hour after the fixture's clock, so it is still
    // open while the test runs.
    GameplaySurveyCardBehaviour* Gameplay(const std::string& link = "https://survey.example/1?p=1") {
        Start({{"survey", R"({"Surveys": [{"DefinitionId": "survey_1", "ExpireAt": ")" +
                              Iso(now + System::TimeSpan::FromHours(1)) + R"(", "Link": ")" + link + R"("}]})"}});
        auto* card = Card<GameplaySurveyCardBehaviour>();
        Game::Model::Survey::SurveySessionData::SurveyData data;
        data.DefinitionId = Game::Model::Identifiers::SurveyId("survey_1");
        data.Link = link;
        card->Init(data);
        return card;
    }
};

TEST_F(SurveyCardsTest, ACompletedPageGrantsTheSurveyOnce) {
    GameplaySurveyCardBehaviour* card = Gameplay();
    EXPECT_EQ(card->_rewardComponent->Text->Text(), "10");
    EXPECT_EQ(card->_titleText->Text(), "[survey_1_title]");
    card->_openSurveyButton->OnClick();
    Platform::WebView* view = card->WebView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Url(), "https://survey.example/1?p=1");
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(view->Toolbar.DoneButtonText, "Close");
    EXPECT_EQ(view->Frame.width, static_cast<float>(Engine::Screen::Width()));

    // The 404 must not use up the first-page turn: the 200 that follows still switches to
    // portrait.
    view->RaisePageFinished(404, "https://survey.example/missing");
    EXPECT_EQ(Engine::Screen::Orientation(), ScreenOrientation::LandscapeLeft) << "a failed load keeps landscape";
    view->RaisePageFinished(200, "https://survey.example/1");
    EXPECT_EQ(Engine::Screen::Orientation(), ScreenOrientation::Portrait);
    // Turned by hand so that a second switch to portrait would show up in the check below.
    Engine::Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    view->RaisePageFinished(200, "https://survey.example/1/page2");
    EXPECT_EQ(Engine::Screen::Orientation(), ScreenOrientation::LandscapeRight) << "only the first page turns it";

    view->RaiseMessageReceived({"Complete", "Complete", {}});
    EXPECT_TRUE(SentNames().empty()) << "the path is compared exactly";
    EXPECT_NE(card->WebView(), nullptr);

    // This one message closes the view, releases the orientation, plays the 10 gems and sends a
    // single Survey:Read.
    view->RaiseMessageReceived({"complete", "complete", {}});
    EXPECT_EQ(card->WebView(), nullptr);
    EXPECT_EQ(Engine::Screen::Orientation(), ScreenOrientation::AutoRotation);
    EXPECT_EQ(collect.played, (Strings{"gem 10"}));
    EXPECT_EQ(SentNames(), (Strings{"Survey:Read"}));
}

TEST_F(SurveyCardsTest, TheBackKeyAndTheDoneButtonCloseThePageWithoutReward) {
    GameplaySurveyCardBehaviour* card = Gameplay();
    card->_openSurveyButton->OnClick();
    card->WebView()->RaisePageFinished(200, "https://survey.example/1");
    // The press alone closes nothing here; the frame that follows gives the card its chance to
    // notice the key.
    Engine::Input::PressKey(Engine::KeyCode::Escape);
    RunFrame();
    EXPECT_EQ(card->WebView(), nullptr);
    EXPECT_EQ(Engine::Screen::Orientation(), ScreenOrientation::AutoRotation);

    // The same card can open a new view after the first was closed. RaiseShouldClose plays the
    // done button, and its true result lets the view close.
    card->_openSurveyButton->OnClick();
    ASSERT_NE(card->WebView(), nullptr);
    EXPECT_TRUE(card->WebView()->RaiseShouldClose());
    EXPECT_EQ(card->WebView(), nullptr);
    EXPECT_TRUE(collect.played.empty());
    EXPECT_TRUE(SentNames().empty());
}

TEST_F(SurveyCardsTest, ALinkThatIsNoWebPageOpensNothing) {
    // The model and the card both hold this link, so it is the click that has to refuse it.
    GameplaySurveyCardBehaviour* card = Gameplay("file:///data/local/secret.html");
    card->_openSurveyButton->OnClick();
    EXPECT_EQ(card->WebView(), nullptr);
}

TEST_F(SurveyCardsTest, TheDemographicCardShowsTheSettingsRewardAndOpensItsPopup) {
    Start();
    PassPopupsTesting::RecordingPopups popups;
    presentation->Services().NewPopups = &popups;
    auto* card = Card<DemographicSurveyCardBehaviour>();
    card->Init();
    // This amount comes with no survey data passed to Init and differs from the 10 gems of
    // survey_1, so the two sources cannot be confused.
    EXPECT_EQ(card->_rewardComponent->Text->Text(), "15");
    // OnClick is raised directly and so goes past the interactable flag; the popup request is
    // still recorded.
    card->_openSurveyButton->SetInteractable(false);
    card->_openSurveyButton->OnClick();
    EXPECT_NE(popups.Last<Game::Presentation::UI::Popups::DemographicSurveyPopupParameters>(), nullptr);
}

} // namespace
