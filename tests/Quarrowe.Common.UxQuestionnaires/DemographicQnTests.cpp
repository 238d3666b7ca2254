/*
 * Plays the demographic questionnaire by clicking: conditions, gender, game source, then age. The
 * question pages write their answers to the shared parameters object and move on by the page names
 * set in their own fields, while Init clears the answers and starts over. Actions for the caller
 * go through callbacks, logged in call order. Graph events are recorded as well, since a refused
 * confirmation on the age page is seen as an animation event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.UxQuestionnaires/Demographic/DemographicQnBehaviour.h"
#include "QuestionnaireTestSupport.h"

namespace {

using namespace Quarrowe::Common::UxQuestionnaires;
using namespace Quarrowe::Common::UxQuestionnaires::Demographic;
using Engine::UIGraph::GraphSystem;

class DemographicQnTest : public QuestionnaireTests::QuestionnaireTest {
protected:
    void SetUp() override {
        QuestionnaireTest::SetUp();
        // Has to be on before a page sends an event; the last test reads the record.
        GraphSystem::StartRecording();
        // Built inactive, as a template is: the components see their fields when first enabled.
        Engine::UIRect* qnRect = Engine::UIRect::Create("DemographicQn", root);
        qnRect->SceneObject()->SetActive(false);
        qn = qnRect->SceneObject()->AddComponent<DemographicQnBehaviour>();
        qn->_processingConditionsButton = AddButton(qnRect, "Conditions");

        conditions = AddPage<ProcessingConditionsBehaviour>(qnRect, "ConditionsPage");
        conditions->_isInitial = true;
        // Page order is set by these fields, not by the order of creation: conditions, gender,
        // source, age.
        conditions->_goToAfterConfirm = DemographicQnPartName::GenderSelection;
        Engine::UIRect* c = conditions->_mainHolder.Get();
        conditions->_confirmButton = AddButton(c, "Confirm");
        conditions->_termsOfServiceButton = AddButton(c, "Terms");
        conditions->_privacyPolicyButton = AddButton(c, "Privacy");
        conditions->_closeButton = AddButton(c, "Close");
        conditions->_backgroundButton = AddButton(c, "Background");

        gender = AddPage<GenderSelectionBehaviour>(qnRect, "GenderPage");
        gender->_goToNext = DemographicQnPartName::GameSourceSelection;
        Engine::UIRect* g = gender->_mainHolder.Get();
        gender->_titleRewardAmountText = AddText(g, "Reward");
        gender->_femaleOptionButton = AddButton(g, "Female");
        gender->_maleOptionButton = AddButton(g, "Male");
        gender->_notListedOptionButton = AddButton(g, "NotListed");
        auto* style = g->SceneObject()->AddComponent<ThreeOptionsSwitchObjectsStyleStrategy>();
        // Walks the addresses of the six fields so each gets its own object. The objects share one
        // name, so tests reach them through the fields.
        for (auto* field : {&style->_defaultOptionOneObject, &style->_selectedOptionOneObject,
                            &style->_defaultOptionTwoObject, &style->_selectedOptionTwoObject,
                            &style->_defaultOptionThreeObject, &style->_selectedOptionThreeObject}) {
            *field = AddChild(g, "StyleObject", {1, 1});
        }
        gender->_styleStrategy = style;

        source = AddPage<GameSourceSelectionBehaviour>(qnRect, "SourcePage");
        source->_goToPrevious = DemographicQnPartName::GenderSelection;
        source->_goToNext = DemographicQnPartName::AgeSelection;
        sourceToggles = AddToggles(source->_mainHolder.Get(), source->_toggleGroupUIManager, 4);
        source->_backButton = AddButton(source->_mainHolder.Get(), "Back");
        source->_continueButton = AddButton(source->_mainHolder.Get(), "Continue");

        age = AddPage<AgeSelectionBehaviour>(qnRect, "AgePage");
        age->_goToPrevious = DemographicQnPartName::GameSourceSelection;
        Engine::UIRect* a = age->_mainHolder.Get();
        age->_selectedAgeText = AddText(a, "Age");
        age->_backButton = AddButton(a, "Back");
        age->_termsOfServiceButton = AddButton(a, "Terms");
        age->_privacyPolicyButton = AddButton(a, "Privacy");
        age->_confirmButton = AddButton(a, "Confirm");
        // The index is the digit itself, which Key relies on.
        for (int d = 0; d < 10; ++d) age->_keyNumButtons[d] = AddButton(a, "Key" + std::to_string(d));
        age->_keyClearButton = AddButton(a, "Clear");
        auto* graph = a->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
        // An empty graph is enough, as the test looks at the events sent and not at what they
        // start.
        graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
        age->_graphController = graph;

        // Comes after the last field is filled: pages enabled earlier would find their button
        // references empty.
        qnRect->SceneObject()->SetActive(true);

        parameters = std::make_shared<DemographicQnParameters>();
        parameters->RewardAmount = 1500;
        auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        parameters->OpenTermsOfServiceCallback = record("terms");
        parameters->OpenPrivacyPolicyCallback = record("privacy");
        parameters->ClosePopupCallback = record("close");
        parameters->ConfirmFinishCallback = record("finish");
    }
    static void Click(const Engine::Ref<Engine::Button>& button) { button.Get()->Click(); }
    void Key(int digit) { Click(age->_keyNumButtons[digit]); }
    std::string AgeText() const { return age->_selectedAgeText.Get()->Text(); }
    // Gets to the age page by clicks alone. A gender choice moves on at once, while the source
    // page needs a toggle before its continue button appears.
    void GoToAge() {
        qn->Init(parameters);
        Click(conditions->_confirmButton);
        Click(gender->_maleOptionButton);
        sourceToggles[0]->Click();
        Click(source->_continueButton);
    }

    DemographicQnBehaviour* qn = nullptr;
    ProcessingConditionsBehaviour* conditions = nullptr;
    GenderSelectionBehaviour* gender = nullptr;
    GameSourceSelectionBehaviour* source = nullptr;
    AgeSelectionBehaviour* age = nullptr;
    std::vector<Engine::Button*> sourceToggles;
    std::shared_ptr<DemographicQnParameters> parameters;
    std::vector<std::string> calls;
};

TEST_F(DemographicQnTest, ClosingTheConditionsBeforeConfirmingDeclines) {
    qn->Init(parameters);
    EXPECT_TRUE(Visible(conditions));
    EXPECT_TRUE(Shown(conditions->_confirmButton.Get()));
    Click(conditions->_termsOfServiceButton);
    // Background and close button share one action, hence the two close entries.
    Click(conditions->_backgroundButton);
    Click(conditions->_closeButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"terms", "close", "close"}));
    // The page does not hide itself: before consent, closing is left to the callback.
    EXPECT_TRUE(Visible(conditions));
}

TEST_F(DemographicQnTest, ConfirmedConditionsReopenAsAnOverlayWithoutConfirm) {
    qn->Init(parameters);
    Click(conditions->_confirmButton);
    EXPECT_FALSE(Visible(conditions));
    EXPECT_TRUE(Visible(gender));
    EXPECT_EQ(gender->_titleRewardAmountText.Get()->Text(), "1500");

    // This button belongs to the questionnaire, not to a page. It opens the conditions over the
    // gender page without hiding it.
    Click(qn->_processingConditionsButton);
    EXPECT_TRUE(Visible(conditions));
    EXPECT_TRUE(Visible(gender));
    // Consent was already given, so there is nothing left to confirm.
    EXPECT_FALSE(Shown(conditions->_confirmButton.Get()));
    Click(conditions->_closeButton);
    EXPECT_FALSE(Visible(conditions));
    EXPECT_TRUE(Visible(gender));
    // After consent, closing only removes the overlay; a close entry here would mean
    // ClosePopupCallback had run.
    EXPECT_TRUE(calls.empty());
}

TEST_F(DemographicQnTest, GenderAndSourceAnswersGoToTheParameters) {
    qn->Init(parameters);
    Click(conditions->_confirmButton);
    Click(gender->_notListedOptionButton);
    EXPECT_EQ(parameters->OutputSelectedGender(), 3);
    // The cast holds because SetUp stored this very type in the field.
    auto* style = static_cast<ThreeOptionsSwitchObjectsStyleStrategy*>(gender->_styleStrategy.Get());
    EXPECT_TRUE(style->_selectedOptionThreeObject.Get()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(style->_selectedOptionOneObject.Get()->SceneObject()->ActiveSelf());
    EXPECT_TRUE(Visible(source));
    EXPECT_FALSE(Visible(gender));

    EXPECT_FALSE(Shown(source->_continueButton.Get()));
    sourceToggles[3]->Click();
    // Numbered from 1: the toggle at index 3 gives 4.
    EXPECT_EQ(parameters->OutputFrom(), 4);
    EXPECT_TRUE(Shown(source->_continueButton.Get()));
    Click(source->_backButton);
    EXPECT_TRUE(Visible(gender));

    // A new Init resets every answer.
    qn->Init(parameters);
    // 0 means no answer. The parameters object is the same one as before, so Init has to clear the
    // old 3.
    EXPECT_EQ(parameters->OutputSelectedGender(), 0);
    EXPECT_FALSE(style->_selectedOptionThreeObject.Get()->SceneObject()->ActiveSelf());
    // The source page was left with option 4 picked; the hidden continue button shows that this
    // choice is gone too.
    EXPECT_FALSE(Shown(source->_continueButton.Get()));
}

TEST_F(DemographicQnTest, AgePadTakesOneOrTwoDigits) {
    GoToAge();
    ASSERT_TRUE(Visible(age));
    EXPECT_EQ(AgeText(), "__");
    // Leading zeros leave the pad empty, so the two presses use up no position.
    Key(0);
    Key(0);
    EXPECT_EQ(parameters->OutputSelectedAge(), 0);
    Key(7);
    EXPECT_EQ(parameters->OutputSelectedAge(), 7);
    EXPECT_EQ(AgeText(), "_7");
    // Digits shift left: 7 * 10 + 3 = 73.
    Key(3);
    EXPECT_EQ(AgeText(), "73");
    // With two digits entered, a third is dropped; the age stays 73 and does not become 735.
    Key(5);
    EXPECT_EQ(parameters->OutputSelectedAge(), 73);
    Click(age->_confirmButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"finish"}));

    // The pad still works after confirming, and Clear empties it, so the 4 pressed next stands
    // alone.
    Click(age->_keyClearButton);
    EXPECT_EQ(AgeText(), "__");
    EXPECT_EQ(parameters->OutputSelectedAge(), 0);
    Key(4);
    EXPECT_EQ(parameters->OutputSelectedAge(), 4);
}

TEST_F(DemographicQnTest, ConfirmWithoutAnAgePlaysTheDisabledAnimation) {
    GoToAge();
    // Drops events sent on the way here, so a match below can only come from the confirm click.
    GraphSystem::ClearRecorded();
    Click(age->_confirmButton);
    // An age of 0 counts as none: the click neither finishes nor leaves the page.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Visible(age));
    bool played = false;
    for (const auto& event : GraphSystem::Recorded()) played |= event.EventName == "OnPlayDisabledConfirmButton";
    EXPECT_TRUE(played);
    Click(age->_backButton);
    EXPECT_TRUE(Visible(source));
}

} // namespace
