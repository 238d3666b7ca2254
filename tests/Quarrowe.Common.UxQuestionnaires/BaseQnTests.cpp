/*
 * Checks the questionnaire base with minimal subclasses that count the calls they get, so page
 * selection is tested without page content. The fixture builds one questionnaire, the page tests
 * add pages to it, and Init then collects, resets and shows them. After that, ChangeState picks
 * pages by string id. The last test drives the option style strategy on its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Quarrowe.Common.UxQuestionnaires/Base/BaseQnBehaviour.h"
#include "Quarrowe.Common.UxQuestionnaires/Base/BaseQnListOptionsStyleStrategy.h"
#include "QuestionnaireTestSupport.h"

namespace {

using namespace Quarrowe::Common::UxQuestionnaires;

struct TestParameters {
    int Value = 0;
};

class TestQn final : public Engine::Cloneable<TestQn, BaseQnBehaviour<TestParameters>> {
public:
    int commonInits = 0;
    void InitCommonQnComponents() override { ++commonInits; }
    std::string TypeName() const override { return "TestQn"; }
};

class TestPart final : public Engine::Cloneable<TestPart, BaseQnPartBehaviour<TestParameters>> {
public:
    std::string id;
    int defaults = 0;
    std::string Id() const override { return id; }
    void SetDefaultState() override { ++defaults; }
    std::string TypeName() const override { return "TestPart"; }
};

class BaseQnTest : public QuestionnaireTests::QuestionnaireTest {
protected:
    TestPart* Part(const char* id, bool initial = false) {
        TestPart* part = AddPage<TestPart>(qnRect, id);
        part->id = id;
        part->_isInitial = initial;
        return part;
    }
    Engine::UIRect* qnRect = nullptr;
    TestQn* qn = nullptr;
    void SetUp() override {
        QuestionnaireTest::SetUp();
        qnRect = Engine::UIRect::Create("Qn", root);
        qn = qnRect->SceneObject()->AddComponent<TestQn>();
    }
};

TEST_F(BaseQnTest, InitResetsEveryPageAndShowsTheFirstInitialOne) {
    TestPart* a = Part("a");
    TestPart* b = Part("b", true);
    // Also marked initial but added after b, so showing both pages or the last one would fail.
    TestPart* c = Part("c", true);
    // An inactive page is found too.
    c->SceneObject()->SetActive(false);
    auto parameters = std::make_shared<TestParameters>();
    qn->Init(parameters);
    EXPECT_EQ(qn->QuestionnaireParts().size(), 3U);
    EXPECT_FALSE(Visible(a));
    EXPECT_TRUE(Visible(b));
    EXPECT_FALSE(Visible(c));
    EXPECT_EQ(c->defaults, 1);
    EXPECT_EQ(c->Parameters(), parameters.get());
    EXPECT_EQ(qn->commonInits, 1);

    // Sent from a hidden page and with one argument, the change still replaces b with c.
    a->ChangeState("c");
    EXPECT_TRUE(Visible(c));
    EXPECT_FALSE(Visible(b));
    // A reused questionnaire starts over.
    qn->Init(parameters);
    EXPECT_TRUE(Visible(b));
    EXPECT_FALSE(Visible(c));
    // One reset per Init; the ChangeState between them added none.
    EXPECT_EQ(c->defaults, 2);
}

TEST_F(BaseQnTest, PageChangeRules) {
    TestPart* a1 = Part("a");
    TestPart* a2 = Part("a");
    TestPart* b = Part("b");
    qn->Init(std::make_shared<TestParameters>());
    // Nothing marked initial: nothing shown.
    EXPECT_FALSE(Visible(a1) || Visible(a2) || Visible(b));

    // Ids need not be unique: both pages named a open together.
    qn->ChangeState("a", true);
    EXPECT_TRUE(Visible(a1));
    EXPECT_TRUE(Visible(a2));
    // Laid over: the others stay.
    qn->ChangeState("b", false);
    EXPECT_TRUE(Visible(a1) && Visible(b));
    qn->ChangeState("", true);
    EXPECT_TRUE(Visible(a1) && Visible(b));
    // Matching is case-sensitive. No page has the id A, yet the others are still hidden, which
    // leaves nothing on screen.
    qn->ChangeState("A", true);
    EXPECT_FALSE(Visible(a1) || Visible(a2) || Visible(b));
}

TEST_F(BaseQnTest, SwitchObjectsStyleMarksOnlyTheChosenOption) {
    auto* style = root->SceneObject()->AddComponent<ThreeOptionsSwitchObjectsStyleStrategy>();
    Engine::UIRect* objects[6];
    // Even indexes hold the default objects, odd ones the selected objects, for options one to
    // three.
    for (int i = 0; i < 6; ++i) objects[i] = AddChild(root, ("o" + std::to_string(i)).c_str(), {1, 1});
    style->_defaultOptionOneObject = objects[0];
    style->_selectedOptionOneObject = objects[1];
    style->_defaultOptionTwoObject = objects[2];
    style->_selectedOptionTwoObject = objects[3];
    style->_defaultOptionThreeObject = objects[4];
    style->_selectedOptionThreeObject = objects[5];
    style->SetDefaultStyles();
    // Swaps only the second pair: index 2 goes off and index 3 on.
    style->SetStyleOptionTwo();
    std::vector<bool> shown;
    for (auto* o : objects) shown.push_back(o->SceneObject()->ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true, true, false}));
    // Option four has no objects here. Option one then swaps its own pair without clearing option
    // two, so index 3 stays on; a single mark needs SetDefaultStyles before the new choice.
    style->SetStyleOptionFour();
    style->SetStyleOptionOne();
    shown.clear();
    for (auto* o : objects) shown.push_back(o->SceneObject()->ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true, true, false}));
}

} // namespace
