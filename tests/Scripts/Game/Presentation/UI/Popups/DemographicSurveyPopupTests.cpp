// The shipped demographic survey popup over the live-operations models: the send button's rule,
// the two drop-down lists, the English answers sent and the gem reward's flight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quarrowe.Common.UxLibrary/Buttons/UXLibRadioButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/SelectorBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/DemographicSurvey/DemographicSurveyPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LiveOpsPopupsFixture.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Game::Presentation::SharedWidgets::SelectorBehaviour;
using Quarrowe::Common::UxLibrary::UXLibButton;

// The shipped template's colours of a chosen and an unchosen value.
const Engine::Color32 Filled{10, 200, 10, 255};
const Engine::Color32 Black{0, 0, 0, 255};

// Goes through the inner button that the library button wraps.
void Click(const Engine::Ref<UXLibButton>& button) { button->Button->Click(); }

class DemographicSurveyPopupTest : public GamePopupsTesting::LiveOpsPopupsTest {
protected:
    // The templates and the player, who has no answer date yet, are in place before the popups
    // start, so the survey opens on that data.
    void SetUp() override {
        LiveOpsPopupsTest::SetUp();
        UseShippedTemplates();
        LoadWith({{"player", R"({"Id": "p1", "Level": 1, "DemographicSurveyAnsweredAt": null})"}});
        StartPopups();
    }

    // Two frames pass before the popup is looked up. The result can be null, so the tests assert
    // on it before using it.
    DemographicSurveyPopupBehaviour* Open() {
        Popups().Open(DemographicSurveyPopupParameters{});
        RunFrames(2);
        return Top<DemographicSurveyPopupBehaviour>();
    }
    static UXLibButton& Button(DemographicSurveyPopupBehaviour& popup, std::size_t index) {
        return *popup._modularComponent->Buttons[index];
    }
    // Index 0 is the chosen gender and index 1 the chosen age, in the order of the popup's texts.
    static Engine::TextComponent& Value(DemographicSurveyPopupBehaviour& popup, std::size_t index) {
        return *popup._modularComponent->Texts[index];
    }
    // Opens the selector's list with its button when it is closed, as a player does, and clicks its
    // row showing that label.
    static void Choose(DemographicSurveyPopupBehaviour& popup, SelectorBehaviour& selector, const std::string& label) {
        // A list that is already open gets no click on its button, because that click would close
        // it again.
        if (!selector.SceneObject()->ActiveInHierarchy()) {
            // The selector is recognised by its address, so callers must pass the popup's own
            // object by reference; whatever is not the gender selector counts as the age selector.
            const bool gender = &selector == popup._genderSelectorBehaviour.Get();
            Click(popup._modularComponent->Buttons[gender ? DemographicSurveyPopupBehaviour::GenderButton
                                                          : DemographicSurveyPopupBehaviour::AgeButton]);
        }
        for (const auto& row : selector.Items()) {
            // Inactive rows are skipped, so the hidden first row can't be chosen even if its label
            // matched.
            if (row->SceneObject()->ActiveSelf() && row->Text->Text() == label) {
                row->Button->Click();
                return;
            }
        }
        // This failure does not stop the test, so the checks after a wrong label still run and may
        // fail too.
        ADD_FAILURE() << "no row " << label;
    }
    static std::string State(DemographicSurveyPopupBehaviour& popup) { return popup._stateManager->CurrentStateName(); }
};

TEST_F(DemographicSurveyPopupTest, SendingWaitsForBothAnswersAndSendsTheirEnglishValuesOnce) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(State(*popup), "Initialize");
    auto& gender = *popup->_genderSelectorBehaviour;
    auto& age = *popup->_ageSelectorBehaviour;
    ASSERT_EQ(gender.Items().size(), 4u) << "a hidden first row and three answers";
    ASSERT_EQ(age.Items().size(), 8u);
    // Row 0 is the hidden one, so the visible answers start at index 1: of the eight age rows, "25
    // - 34" is the third visible one and index 7 the last.
    EXPECT_FALSE(gender.Items()[0]->SceneObject()->ActiveSelf());
    EXPECT_EQ(gender.Items()[1]->Text->Text(), "[GUI589]");
    EXPECT_EQ(age.Items()[3]->Text->Text(), "25 - 34");
    EXPECT_EQ(age.Items()[7]->Text->Text(), "[GUI602]");
    EXPECT_FALSE(Button(*popup, DemographicSurveyPopupBehaviour::SendButton).Interactable());
    // Nothing is chosen yet, so the value has the unchosen colour; the checks below show it
    // turning to the other colour for the age alone.
    EXPECT_EQ(Value(*popup, 0).Color(), Black);

    Choose(*popup, age, "25 - 34");
    EXPECT_FALSE(age.SceneObject()->ActiveInHierarchy()) << "the choice closes the list";
    EXPECT_FALSE(popup->_selectionDarkBackground->SceneObject()->ActiveInHierarchy()) << "and the shade behind it";
    EXPECT_EQ(Value(*popup, 1).Text(), "25 - 34");
    EXPECT_EQ(Value(*popup, 1).Color(), Filled);
    EXPECT_EQ(Value(*popup, 0).Color(), Black);
    EXPECT_FALSE(Button(*popup, DemographicSurveyPopupBehaviour::SendButton).Interactable()) << "no gender yet";
    Choose(*popup, gender, "[GUI589]");
    EXPECT_TRUE(Button(*popup, DemographicSurveyPopupBehaviour::SendButton).Interactable());

    Click(popup->_modularComponent->Buttons[DemographicSurveyPopupBehaviour::SendButton]);
    // The second click comes without a frame in between, so the popup itself has to refuse to send
    // again, whatever happens in later frames.
    Click(popup->_modularComponent->Buttons[DemographicSurveyPopupBehaviour::SendButton]);
    ASSERT_EQ(network.sent.size(), 1u) << "sent once";
    EXPECT_EQ(network.sent[0].Name, "Player:AnswerDemographicSurvey");
    EXPECT_EQ(network.sent[0].Parameters["Answers"]["Age"], "25 - 34");
    // The row shows "[GUI589]" but "Male" is sent, so the answer must not be taken from the label
    // on screen.
    EXPECT_EQ(network.sent[0].Parameters["Answers"]["Gender"], "Male");
    // One entry also means that the second click started no second flight.
    EXPECT_EQ(collect.played, std::vector<std::string>{"gem 15"});
}

TEST_F(DemographicSurveyPopupTest, TheListOpenedLastIsOnTopAndTheDarkBackgroundClosesIt) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Both lists are switched off by hand, so the first click on either button meets a closed list
    // whatever state the template left it in.
    popup->_genderSelectorBehaviour->SceneObject()->SetActive(false);
    popup->_ageSelectorBehaviour->SceneObject()->SetActive(false);
    Click(popup->_modularComponent->Buttons[DemographicSurveyPopupBehaviour::AgeButton]);
    EXPECT_EQ(State(*popup), "AgeSelectorOpen");
    // The age list is not closed first: opening the gender list has to take over the state and the
    // drawing order by itself.
    Click(popup->_modularComponent->Buttons[DemographicSurveyPopupBehaviour::GenderButton]);
    EXPECT_EQ(State(*popup), "GenderSelectorOpen");
    // Drawn on top: the open list's area comes last among its siblings, the other one first.
    const int siblings = popup->_genderSelectionTransform->Parent()->ChildCount();
    EXPECT_EQ(popup->_genderSelectionTransform->GetSiblingIndex(), siblings - 1);
    EXPECT_EQ(popup->_ageSelectionTransform->GetSiblingIndex(), 0);
    // The background has no list of its own, so it must close the one that was opened last, here
    // the gender list.
    popup->_selectionDarkBackground->Click();
    EXPECT_EQ(State(*popup), "GenderSelectorClose");

    // Switched on directly, so the next click on the age button meets an open list and has to
    // choose closing over opening.
    popup->_ageSelectorBehaviour->SceneObject()->SetActive(true);
    Click(popup->_modularComponent->Buttons[DemographicSurveyPopupBehaviour::AgeButton]);
    EXPECT_EQ(State(*popup), "AgeSelectorClose") << "an open list's own button closes it";
}

TEST_F(DemographicSurveyPopupTest, AReopenedSurveyShowsTheLastChosenLabelsSelected) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    Choose(*popup, *popup->_genderSelectorBehaviour, "[GUI591]");
    // The survey is closed without sending, so the choice has to be remembered from the selection
    // alone and not from a sent answer.
    Popups().Close("demographic_survey");
    RunFrames(2);
    // The earlier pointer belongs to the closed popup, so it is replaced before anything is read.
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SelectedGender(), "[GUI591]");
    ASSERT_EQ(popup->_genderSelectorBehaviour->Items().size(), 3u) << "no hidden row once answered";
    EXPECT_EQ(popup->_genderSelectorBehaviour->SelectedLabel(), "[GUI591]");
    // No age was chosen, so this list still has its hidden row: one hidden and seven answers.
    EXPECT_EQ(popup->_ageSelectorBehaviour->Items().size(), 8u);
    // The remembered gender is one answer of two; without an age the survey still can't be sent.
    EXPECT_FALSE(Button(*popup, DemographicSurveyPopupBehaviour::SendButton).Interactable());
}

} // namespace
