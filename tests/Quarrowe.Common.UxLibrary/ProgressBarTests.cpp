/*
 * Checks the fill, texts and callbacks of a progress bar when its value changes, either at once or
 * through an animation graph. MakeBar builds a bar with the chosen parts and logs its callbacks
 * into calls as short strings, while Sent picks the events given to the graph out of the
 * recording. An animated change sends its values immediately, but its callback comes only with
 * RunFrame, when the default answers from SetUp stand in for a graph that has finished. A change
 * made at once calls back before the setter returns and sends no progress event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.UxLibrary/Format/UXLibFormatSettings.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "System/NumberFormat.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::Vector2;
using Engine::UIGraph::GraphSystem;

// A test may build several bars: fill and secondary then point to the parts of the latest one,
// while calls gathers the callbacks of them all.
class UXLibProgressBarTest : public TestSupport::UIRectTest {
protected:
    void SetUp() override {
        UIRectTest::SetUp();
        // Pairs an event the bar sends with the event raised in reply. MakeBar installs an empty
        // graph that would never answer, so without these pairs no animated change would reach its
        // callback.
        GraphSystem::SetDefaultAnswers({{"OnPlayChangeProgressAnim", "OnControlProgress"},
                                        {"OnPlayChangeSecondaryAnim", "OnCompleteChangeSecondaryAnim"}});
        GraphSystem::StartRecording();
    }
    void TearDown() override {
        // The project format is static state. Left in place, it would turn a text such as
        // "1234/5000" into "1,234/5,000" in other tests.
        UXLibFormatSettings::ResetForTests();
        UIRectTest::TearDown();
    }

    // A bar 200 x 30 whose fill is a filled image or a sized rect; configured before the engine
    // creates it, as a scene's builder does.
    UXLibProgressBar* MakeBar(bool filled, bool withGraph = true, bool withText = true, bool withSecondary = false) {
        Engine::UIRect* rect = AddChild(root, "Bar", Vector2(200.0F, 30.0F));
        rect->SceneObject()->SetActive(false);
        auto* bar = rect->SceneObject()->AddComponent<UXLibProgressBar>();
        // The odd 5 x 5 start size makes it visible that the bar sets the size itself, height
        // included.
        fill = AddChild(rect, "Fill", Vector2(5.0F, 5.0F))->SceneObject()->AddComponent<Engine::Image>();
        // A filled image shows progress as a fill amount from 0 to 1; otherwise the bar changes
        // the width of the fill's rect.
        if (filled) fill->SetType(Engine::Image::Type::Filled);
        bar->Image = fill;
        if (withText) {
            bar->Text = AddChild(rect, "Label", Vector2(1, 1))->SceneObject()->AddComponent<Engine::TextComponent>();
        }
        if (withSecondary) {
            secondary = AddChild(rect, "Preview", Vector2(5.0F, 5.0F))->SceneObject()->AddComponent<Engine::Image>();
            if (filled) secondary->SetType(Engine::Image::Type::Filled);
            // The entry holds a name, a holder, an image and a text; the preview needs only its
            // image.
            bar->SubComponents.push_back({"Preview", nullptr, secondary, nullptr});
        }
        if (withGraph) {
            auto* controller = rect->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
            controller->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
            bar->Animations.GraphController = controller;
        }
        // Image, text, sub-components and controller must all be assigned before this activation.
        // The logging handlers can follow, since they only matter for later changes.
        rect->SceneObject()->SetActive(true);
        bar->OnChangeProgress += System::Action<int, int>::Handler::FromCallable([this](int current, int max) {
            calls.push_back("change " + std::to_string(current) + "/" + std::to_string(max));
        });
        bar->OnFullProgress += System::Action<>::Handler::FromCallable([this] { calls.push_back("full"); });
        bar->OnEmptyProgress += System::Action<>::Handler::FromCallable([this] { calls.push_back("empty"); });
        return bar;
    }
    // The progress events sent to the bar's own graph, with copies of their data.
    std::vector<Engine::UIGraph::RecordedGraphEvent> Sent(const std::string& name) const {
        // Filters by direction and name, not by object, so the events of all bars in a test are
        // counted together. The direction check leaves out the replies from the default answers.
        std::vector<Engine::UIGraph::RecordedGraphEvent> sent;
        for (const auto& event : GraphSystem::Recorded()) {
            if (event.Direction == Engine::UIGraph::RecordedGraphEvent::Kind::Sent && event.EventName == name)
                sent.push_back(event);
        }
        return sent;
    }
    bool FillShown() const { return fill->SceneObject()->ActiveSelf(); }

    Engine::Image* fill = nullptr;
    Engine::Image* secondary = nullptr;
    std::vector<std::string> calls;
};

TEST_F(UXLibProgressBarTest, AnAnimatedChangeHandsTheGraphItsValuesAndReportsWhenTheGraphIsDone) {
    UXLibProgressBar* bar = MakeBar(true);
    bar->SetProgress(5, 10);
    // Repeating the same value and maximum must not start a second animation, hence the single
    // event below.
    bar->SetProgress(5, 10);
    const auto sent = Sent("OnPlayChangeProgressAnim");
    ASSERT_EQ(sent.size(), 1U);
    const auto& data = sent[0].Data;
    // The first change animates from the unset -1.
    EXPECT_EQ(data.GetAttribute<int>("fromValue"), -1);
    EXPECT_EQ(data.GetAttribute<int>("toValue"), 5);
    EXPECT_EQ(data.GetAttribute<int>("maxValue"), 10);
    // For a filled image the target is the fill amount in x, 5 / 10 = 0.5, and y is unused.
    EXPECT_EQ(data.GetAttribute<Vector2>("animObjective"), Vector2(0.5F, 0.0F));
    EXPECT_TRUE(data.GetAttribute<bool>("isImageTypeFillAmount"));
    EXPECT_FALSE(data.GetAttribute<bool>("isOverflow"));
    EXPECT_TRUE(data.GetAttribute<bool>("setProgressTexts"));
    EXPECT_FALSE(data.GetAttribute<bool>("isPercentageValue"));
    EXPECT_FALSE(data.GetAttribute<bool>("isProgressLabel"));
    EXPECT_FALSE(data.HasAttribute("progressLabel"));
    EXPECT_FALSE(data.GetAttribute<bool>("isSetAnimTime"));
    // |5 - -1| = 6, counted as 60 in steps of 5.
    EXPECT_FLOAT_EQ(data.GetAttribute<float>("animTime"), 0.24F);
    // The label already shows the target before the graph has replied.
    EXPECT_EQ(bar->Text->Text(), "5/10");
    // The callback waits for the graph.
    EXPECT_TRUE(calls.empty());
    RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"change 5/10"}));
}

// The bar is 200 wide, so one unit of 100 is 2 wide and the minimum of 20 corresponds to an amount
// of 10. Zero is exempt from the minimum: it is drawn 0 wide and hidden.
TEST_F(UXLibProgressBarTest, TheSizeIndicatorKeepsAMinimumWidthForSmallAmounts) {
    UXLibProgressBar* bar = MakeBar(false);
    bar->SizeDeltaMinWidth = 20;
    const Engine::UIRect* fillRect = fill->Rect();
    bar->SetProgressImmediately(0, 100);
    EXPECT_EQ(fillRect->SizeDelta(), Vector2(0.0F, 30.0F));
    // A pivot on the left edge makes the fill grow to the right when only its width changes.
    EXPECT_EQ(fillRect->Pivot(), Vector2(0.0F, 0.5F));
    EXPECT_FALSE(FillShown());
    bar->SetProgress(0, 100);
    EXPECT_TRUE(Sent("OnPlayChangeProgressAnim").empty());
    bar->SetProgress(5, 100);
    const auto sent = Sent("OnPlayChangeProgressAnim");
    ASSERT_EQ(sent.size(), 1U);
    // Width 10 would be below 20: the target is the amount that is 20 wide.
    EXPECT_EQ(sent[0].Data.GetAttribute<int>("toValue"), 10);
    EXPECT_EQ(sent[0].Data.GetAttribute<Vector2>("animObjective"), Vector2(20.0F, 30.0F));
    EXPECT_FALSE(sent[0].Data.GetAttribute<bool>("isImageTypeFillAmount"));
    EXPECT_TRUE(FillShown());
    // At once too; amounts at or above the minimum are drawn as they are.
    bar->SetProgressImmediately(5, 100);
    EXPECT_EQ(fillRect->SizeDelta(), Vector2(20.0F, 30.0F));
    bar->SetProgressImmediately(50, 100);
    // 50 / 100 * 200 = 100, well above the minimum.
    EXPECT_EQ(fillRect->SizeDelta(), Vector2(100.0F, 30.0F));
}

TEST_F(UXLibProgressBarTest, ZeroFromZeroHidesTheFillWithoutAnEventOrACallback) {
    UXLibProgressBar* bar = MakeBar(true);
    bar->SetProgressImmediately(0, 10);
    // Setting 0 at once has reported "empty" and a change, which must not be mistaken for
    // callbacks of the next call.
    calls.clear();
    // Even with a new maximum, going from 0 to 0 gives nothing to animate or report.
    bar->SetProgress(0, 20);
    EXPECT_FALSE(FillShown());
    EXPECT_TRUE(Sent("OnPlayChangeProgressAnim").empty());
    RunFrame();
    EXPECT_TRUE(calls.empty());
}

// One change with the callbacks, fill amount and visibility it should give. Values beyond the
// range are treated differently at the two ends: 12 of 10 fills to 1.0 but is reported as 12,
// whereas -3 is raised to 0 in the report too. "full" and "empty" come before the change.
struct ImmediateCase {
    int current;
    int max;
    std::vector<std::string> calls;
    float fill;
    bool shown;
};

TEST_F(UXLibProgressBarTest, ImmediateChangesCallTheirCallbacksInOrder) {
    const ImmediateCase cases[] = {
        {12, 10, {"full", "change 12/10"}, 1.0F, true},  {0, 10, {"empty", "change 0/10"}, 0.0F, false},
        {-3, 10, {"empty", "change 0/10"}, 0.0F, false}, {4, 10, {"change 4/10"}, 0.4F, true},
        {10, 10, {"full", "change 10/10"}, 1.0F, true},
    };
    for (const ImmediateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.max));
        calls.clear();
        // A fresh bar for each case, so that the previous value cannot influence the result.
        UXLibProgressBar* bar = MakeBar(true);
        bar->SetProgressImmediately(c.current, c.max);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FLOAT_EQ(fill->FillAmount(), c.fill);
        EXPECT_EQ(FillShown(), c.shown);
        EXPECT_TRUE(Sent("OnPlayChangeProgressAnim").empty());
    }
}

TEST_F(UXLibProgressBarTest, WithoutAGraphOrWhileHiddenEveryChangeIsImmediate) {
    UXLibProgressBar* plain = MakeBar(true, false);
    plain->SetProgress(3, 6);
    EXPECT_EQ(calls, (std::vector<std::string>{"change 3/6"}));
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5F);

    calls.clear();
    UXLibProgressBar* hidden = MakeBar(true);
    // The graph is still assigned, but on an inactive object the bar does not use it and reports
    // synchronously.
    hidden->SceneObject()->SetActive(false);
    hidden->SetProgress(3, 6);
    EXPECT_EQ(calls, (std::vector<std::string>{"change 3/6"}));
    EXPECT_TRUE(Sent("OnPlayChangeProgressAnim").empty());
}

TEST_F(UXLibProgressBarTest, AOneShotDurationAppliesToOneAnimatedChange) {
    UXLibProgressBar* bar = MakeBar(true);
    // The setter returns the bar, so it can be chained in front of the change it is meant for.
    // That change uses up the duration.
    bar->SetDuration(2.0F).SetProgress(1, 10);
    // Sent although the first animation has not been answered yet: a running animation does not
    // block the next change.
    bar->SetProgress(2, 10);
    const auto sent = Sent("OnPlayChangeProgressAnim");
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_TRUE(sent[0].Data.GetAttribute<bool>("isSetAnimTime"));
    EXPECT_FLOAT_EQ(sent[0].Data.GetAttribute<float>("animTime"), 2.0F);
    EXPECT_FALSE(sent[1].Data.GetAttribute<bool>("isSetAnimTime"));
    // With the duration spent, the time is computed again from the difference of 1.
    EXPECT_FLOAT_EQ(sent[1].Data.GetAttribute<float>("animTime"), 0.2F);
}

TEST_F(UXLibProgressBarTest, TextsWithLabelsPercentagesAndTheProjectFormat) {
    UXLibProgressBar* bar = MakeBar(true, false);
    bar->SetProgressImmediately(1234, 5000);
    EXPECT_EQ(bar->Text->Text(), "1234/5000");
    UXLibFormatSettings::SetProjectFormat({"n0", System::NumberFormatInfo::InvariantInfo()});
    // The label is put in front with a space and stays for later changes, as the percentage text
    // below shows.
    bar->SetProgressLabel("Stock").SetProgressImmediately(1234, 50000);
    EXPECT_EQ(bar->Text->Text(), "Stock 1,234/50,000");
    bar->PercentageProgressValue = true;
    // The expected text is made with the same formatter, so the test does not depend on how a
    // percentage is spelled.
    const std::string percent = System::ToString(1.0F / 3.0F, "P0");
    bar->SetProgressImmediately(1, 3);
    EXPECT_EQ(bar->Text->Text(), "Stock " + percent);
    bar->SetProgressLabel("");
    bar->SetProgressImmediately(1, 4);
    EXPECT_EQ(bar->Text->Text(), System::ToString(0.25F, "P0"));
    // Without updating the text.
    bar->SetProgressImmediately(2, 4, false);
    // 2 / 4 would read as 50 percent; the text still shows the quarter from the change before.
    EXPECT_EQ(bar->Text->Text(), System::ToString(0.25F, "P0"));
}

TEST_F(UXLibProgressBarTest, AnOverflowFillsToTheOldMaximumFirstAndReportsFull) {
    UXLibProgressBar* bar = MakeBar(true);
    bar->SetProgressImmediately(80, 100);
    calls.clear();
    // One event describes two legs. The attributes ending in 1 fill the old bar from 80 to 100 of
    // 100; the plain ones then run from 0 to 20 of 200.
    bar->SetOverflowPreAnimation(100).SetProgress(20, 200);
    const auto sent = Sent("OnPlayChangeProgressAnim");
    ASSERT_EQ(sent.size(), 1U);
    const auto& data = sent[0].Data;
    EXPECT_TRUE(data.GetAttribute<bool>("isOverflow"));
    EXPECT_EQ(data.GetAttribute<int>("fromValue"), 0);
    EXPECT_EQ(data.GetAttribute<int>("fromValue1"), 80);
    EXPECT_EQ(data.GetAttribute<int>("toValue1"), 100);
    EXPECT_EQ(data.GetAttribute<int>("maxValue1"), 100);
    EXPECT_EQ(data.GetAttribute<Vector2>("animObjective1"), Vector2(1.0F, 0.0F));
    // The first leg covers 100 - 80 = 20 units and takes 20 * 0.02 = 0.4.
    EXPECT_FLOAT_EQ(data.GetAttribute<float>("animTime1"), 0.4F);
    EXPECT_EQ(data.GetAttribute<Vector2>("zeroSize"), Vector2(0.0F, 0.0F));
    RunFrame();
    // The overflowing change reports only "full", without a "change 20/200".
    EXPECT_EQ(calls, (std::vector<std::string>{"full"}));
    // Then the plain path again; the overflow attributes stay in the data.
    bar->SetProgress(30, 200);
    RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"full", "change 30/200"}));
    const auto later = Sent("OnPlayChangeProgressAnim");
    // Since the old attributes remain, isOverflow is what tells a graph whether the first leg
    // applies.
    EXPECT_FALSE(later.back().Data.GetAttribute<bool>("isOverflow"));
    EXPECT_TRUE(later.back().Data.HasAttribute("fromValue1"));
}

TEST_F(UXLibProgressBarTest, TheControlCallbackConsumesOneFlagAtATime) {
    UXLibProgressBar* bar = MakeBar(true);
    bar->SetProgressImmediately(4, 10);
    // An animated change to 0 flags empty.
    bar->SetProgress(0, 10);
    RunFrame();
    EXPECT_EQ(calls.back(), "empty");
    // Raises the full flag by hand. The next animated change then reports "full" although it only
    // goes to 7, and that uses up the flag, so the change to 8 is reported normally.
    bar->MaxValueReached(10, 10);
    bar->SetProgress(7, 10);
    RunFrame();
    EXPECT_EQ(calls.back(), "full");
    bar->SetProgress(8, 10);
    RunFrame();
    EXPECT_EQ(calls.back(), "change 8/10");
}

TEST_F(UXLibProgressBarTest, TheSecondaryIndicatorPreviewsAndIsReappliedWhenItsAnimationEnds) {
    UXLibProgressBar* bar = MakeBar(true, true, true, true);
    bar->SetProgressImmediately(2, 10);
    bar->SetSecondaryIndicatorImmediately(0, 10);
    EXPECT_FALSE(secondary->SceneObject()->ActiveSelf());
    bar->SetSecondaryIndicator(6, 10);
    const auto sent = Sent("OnPlayChangeSecondaryAnim");
    ASSERT_EQ(sent.size(), 1U);
    // The target is computed against the maximum as for the main fill: 6 / 10 = 0.6.
    EXPECT_EQ(sent[0].Data.GetAttribute<Vector2>("secAnimObjective"), Vector2(0.6F, 0.0F));
    EXPECT_FLOAT_EQ(sent[0].Data.GetAttribute<float>("secAnimTime"), 0.24F);
    RunFrame();
    EXPECT_TRUE(secondary->SceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(secondary->FillAmount(), 0.6F);
    // A later change of the maximum re-applies the preview against it.
    bar->SetProgressImmediately(2, 20);
    // The bar remembers the previewed amount of 6, and 6 / 20 = 0.3.
    EXPECT_FLOAT_EQ(secondary->FillAmount(), 0.3F);
}

TEST_F(UXLibProgressBarTest, TheFullLookSwapsTheImageAndTextForTheFullSubPart) {
    UXLibProgressBar* bar = MakeBar(true, false);
    Engine::UIRect* fullHolder = AddChild(bar->MainRT(), "Full", Vector2(1, 1));
    auto* fullText =
        AddChild(fullHolder, "FullText", Vector2(1, 1))->SceneObject()->AddComponent<Engine::TextComponent>();
    bar->SubComponents.push_back({"Full", fullHolder, nullptr, fullText});
    // 10 of 10 counts as full: the full holder and its text replace the fill image and the bar's
    // own text.
    UXLibProgressBarExtensions::SetFullStateOrRestore(*bar, 10, 10);
    EXPECT_TRUE(fullHolder->SceneObject()->ActiveSelf());
    EXPECT_TRUE(fullText->SceneObject()->ActiveSelf());
    EXPECT_FALSE(fill->SceneObject()->ActiveSelf());
    EXPECT_FALSE(bar->Text->SceneObject()->ActiveSelf());
    // With false the bar keeps its own text in the full state, and the full text is hidden.
    UXLibProgressBarExtensions::SetFullStateOrRestore(*bar, 10, 10, false);
    EXPECT_FALSE(fullText->SceneObject()->ActiveSelf());
    EXPECT_TRUE(bar->Text->SceneObject()->ActiveSelf());
    // Below the maximum the normal parts come back.
    UXLibProgressBarExtensions::SetFullStateOrRestore(*bar, 9, 10);
    EXPECT_FALSE(fullHolder->SceneObject()->ActiveSelf());
    EXPECT_TRUE(fill->SceneObject()->ActiveSelf());
    EXPECT_TRUE(bar->Text->SceneObject()->ActiveSelf());
    // The bar has a single sub-component, at index 0, so 3 is out of range.
    EXPECT_THROW(UXLibProgressBarExtensions::SetFullStateOrRestore(*bar, 9, 10, true, 3),
                 System::ArgumentOutOfRangeException);
}

} // namespace
