/*
 * Checks how requests move between the stack and the queue, how popups cover and reopen one
 * another, and what closing does to the rest. A test registers templates and faders, calls Start,
 * opens requests through the stack and closes them through the manager. It then compares the ids
 * and states from the bottom up, the hook journal or the delivered event records. Popups without a
 * graph reach Open or Closed within the call, while those with one need RunFrame to finish. Event
 * records appear after Tick.
 */
#include "PopupTestSupport.h"

namespace PopupTests {
namespace {

using Strings = std::vector<std::string>;

class PopupStackTest : public PopupFixture {
protected:
    // Templates "p100", "p200", ... of those priorities, windowed.
    void AddPriorityTemplates() {
        for (std::uint32_t priority : {100U, 200U, 300U}) {
            AddTemplate({.Id = "p" + std::to_string(priority), .Priority = priority});
        }
    }
    // Queued entries already own a popup instance, so its id can be read before it has opened.
    std::vector<std::string> QueueIds() {
        std::vector<std::string> ids;
        for (const auto& entry : Stack().Queue()) ids.push_back(entry->Popup->PopupId());
        return ids;
    }
};

struct PriorityCase {
    std::vector<std::string> open;
    std::string request;
    // True if the request goes straight onto the stack, false if it waits in the queue.
    bool pushed;
};

TEST_F(PopupStackTest, ARequestOpensAtOnceWhenItsPriorityReachesTheHighestOnTheStack) {
    // Equal priority is enough: p100 opens over p100. In the last case p100 is itself queued
    // behind p300, so p200 meets a stack of p300 alone and waits too, as 200 is below 300.
    const PriorityCase cases[] = {
        {{}, "p100", true},        {{"p100"}, "p100", true},          {{"p100"}, "p200", true},
        {{"p200"}, "p100", false}, {{"p100", "p300"}, "p200", false}, {{"p300", "p100"}, "p200", false},
    };
    AddPriorityTemplates();
    AddFader("dark", "DarkFader");
    for (const PriorityCase& c : cases) {
        SCOPED_TRACE(c.request + " over " + std::to_string(c.open.size()));
        // Each case needs an empty stack and queue. The templates stay registered, so a new
        // manager and Start are enough.
        PopupManager::ResetInstance();
        Start();
        for (const std::string& id : c.open) OpenRequest(id);
        const auto entry = OpenRequest(c.request);
        ASSERT_NE(entry, nullptr);
        // The stack cannot be empty here: either something was opened before, or the request met
        // an empty stack and was pushed.
        EXPECT_EQ(Stack().Entries().back() == entry, c.pushed);
        // The emptiness test comes first because back() on an empty queue is undefined.
        EXPECT_EQ(!Stack().Queue().empty() && Stack().Queue().back() == entry, !c.pushed);
        EXPECT_EQ(entry->Popup->SceneObject()->ActiveSelf(), c.pushed);
        EXPECT_EQ(entry->Popup->State(), c.pushed ? PopupState::Open : PopupState::PendingOpen);
    }
}

TEST_F(PopupStackTest, AQueuedPopupAndItsFaderStayHidden) {
    AddTemplate({.Id = "high", .Priority = 200});
    AddTemplate({.Id = "low", .Priority = 100, .Fader = "dark"});
    AddFader("dark", "DarkFader");
    Start();
    OpenRequest("high");
    const auto queued = OpenRequest("low");
    // The fader is already attached while the popup waits, so it has to be kept inactive as well,
    // or it would darken the screen for a popup nobody sees.
    ASSERT_TRUE(queued->Popup->Fader());
    EXPECT_FALSE(queued->Popup->Fader()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(queued->Popup->SceneObject()->ActiveSelf());
}

TEST_F(PopupStackTest, AQueuedRequestOpensOnlyWhenACloseEmptiesTheStack) {
    AddPriorityTemplates();
    Start();
    OpenRequest("p200");
    OpenRequest("p100");
    OpenRequest("p100");
    EXPECT_EQ(QueueIds(), (Strings{"p100", "p100"}));

    // Empties the stack, yet both waiting requests stay where they are. Close and CloseAll below
    // do take one from the queue.
    Manager().CloseSpecific("p200");
    EXPECT_TRUE(Stack().Entries().empty());
    EXPECT_EQ(Stack().Queue().size(), 2U) << "CloseSpecific opens nothing from the queue";

    OpenRequest("p300");
    OpenRequest("p300");
    // Both popups share the id and one must remain: the call closes what lies under its match, not
    // the match itself.
    Manager().CloseBelow("p300");
    EXPECT_EQ(StackIds(), (Strings{"p300"}));
    EXPECT_EQ(Stack().Queue().size(), 2U) << "CloseBelow opens nothing from the queue";

    Manager().Close("p300");
    EXPECT_EQ(StackIds(), (Strings{"p100"})) << "one request per close";
    EXPECT_EQ(Stack().Queue().size(), 1U);
    // Closes the p100 that just opened. The stack is empty again, so the last waiting request
    // takes its place.
    Manager().CloseAll();
    EXPECT_EQ(StackIds(), (Strings{"p100"}));
    EXPECT_TRUE(Stack().Queue().empty());
}

struct FixedBlocker final : IPopupBlocker {
    // Lies between the 200 and 300 of the templates, so it holds back one and lets the other
    // through.
    std::uint32_t Priority() const override { return 250; }
};

TEST_F(PopupStackTest, BlockersHoldBackRequestsBelowTheirPriority) {
    AddPriorityTemplates();
    Start();
    FixedBlocker blocker;
    Manager().Register(&blocker);
    // Waits although the stack is empty, because 200 is below the 250 of the blocker.
    OpenRequest("p200");
    OpenRequest("p300");
    EXPECT_EQ(StackIds(), (Strings{"p300"}));
    // Done before the close, so that p200 meets no blocker when the emptied stack turns to the
    // queue. It also ends the manager's use of a local object before that object goes out of
    // scope.
    Manager().Unregister(&blocker);
    Manager().Close("p300");
    EXPECT_EQ(StackIds(), (Strings{"p200"}));
}

TEST_F(PopupStackTest, OpeningAtCapacityClosesTheBottomPopupInstantlyForGood) {
    // Two popups fill the stack. Opening the third pushes out a, leaving b and cover.
    settings->StackCapacity = 2;
    AddTemplate({"a"});
    AddTemplate({"b"});
    // Fullscreen on purpose: closing it starts the walk that reopens covered popups, the step that
    // could wrongly bring a back.
    AddTemplate({.Id = "cover", .Fullscreen = true});
    Start();
    // The raw pointer is still usable after the close, because closed popups go back to the pool.
    TestPopup* a = PopupOf(OpenRequest("a"));
    OpenRequest("b");
    OpenRequest("cover");
    EXPECT_EQ(StackIds(), (Strings{"b", "cover"}));
    EXPECT_EQ(a->State(), PopupState::Closed);
    Manager().Close("cover");
    EXPECT_EQ(StackStates(), (Strings{"b:Open"}));
    EXPECT_EQ(a->State(), PopupState::Closed) << "an evicted popup is not reopened";
}

TEST_F(PopupStackTest, InstanceIdsNameThePopupAndItsFaderAndQueuedRequestsConsumeThem) {
    AddTemplate({.Id = "high", .Priority = 200, .Fader = "dark"});
    AddTemplate({.Id = "low", .Priority = 100, .Fader = "dark"});
    AddFader("dark", "DarkFader");
    Start();
    const auto first = OpenRequest("high");
    const auto queued = OpenRequest("low");
    // The queued request took id 2 although it has not opened, so this one gets 3.
    const auto third = OpenRequest("high");
    EXPECT_EQ(first->Popup->SceneObject()->Name(), "highPopup_1");
    // The fader's name is its template's name followed by the full name of its popup, instance id
    // included.
    EXPECT_EQ(first->Popup->Fader()->SceneObject()->Name(), "DarkFader_highPopup_1");
    EXPECT_EQ(queued->Popup->InstanceId(), 2U);
    EXPECT_EQ(third->Popup->SceneObject()->Name(), "highPopup_3");
    // The fader lies behind its popup.
    EXPECT_LT(first->Popup->Fader()->Transform()->GetSiblingIndex(), first->Popup->Transform()->GetSiblingIndex());
}

TEST_F(PopupStackTest, AMissingFaderCategoryOpensThePopupWithoutAFader) {
    AddTemplate({.Id = "window", .Fader = "absent"});
    Start();
    const auto entry = OpenRequest("window");
    EXPECT_EQ(entry->Popup->State(), PopupState::Open);
    EXPECT_FALSE(entry->Popup->Fader());
    EXPECT_TRUE(log.Contains("[Popups] Fader prefab for category 'absent' not found!"));
}

TEST_F(PopupStackTest, AMissingTemplateOpensNothingAndConsumesNoId) {
    AddTemplate({"window"});
    Start();
    EXPECT_EQ(OpenRequest("absent"), nullptr);
    EXPECT_TRUE(log.Contains("[Popups] Prefab for popup 'absent' not found!"));
    // The failed request above used no id, so the first popup to open still gets 1.
    EXPECT_EQ(OpenRequest("window")->Popup->InstanceId(), 1U);
}

TEST_F(PopupStackTest, CloseTakesEveryPopupAboveWithItAndCloseSpecificOnlyItself) {
    for (const char* id : {"a", "b", "c"}) AddTemplate({id});
    Start();
    for (const char* id : {"a", "b", "c"}) OpenRequest(id);
    // Closes c as well, since it lies above b. CloseSpecific further down takes b out from under c
    // and leaves c open.
    Manager().Close("b");
    EXPECT_EQ(StackIds(), (Strings{"a"}));
    EXPECT_EQ(JournalOf("c:").back(), "OnClosed");

    for (const char* id : {"b", "c"}) OpenRequest(id);
    Manager().CloseSpecific("b");
    EXPECT_EQ(StackIds(), (Strings{"a", "c"}));
    Manager().CloseBelow("c");
    EXPECT_EQ(StackIds(), (Strings{"c"}));
}

TEST_F(PopupStackTest, InstanceIdZeroMatchesAnyInstanceAndAnotherIdOnlyItsOwn) {
    AddTemplate({"a"});
    Start();
    const auto first = OpenRequest("a");
    const auto second = OpenRequest("a");
    EXPECT_EQ(Manager().Get("a"), first->Popup.Get()) << "from the bottom";
    EXPECT_EQ(Manager().Get("a", 2), second->Popup.Get());
    // Only the ids 1 and 2 were handed out, so 3 finds nothing and gives null.
    EXPECT_EQ(Manager().Get("a", 3), nullptr);
    Manager().Close("a", 2);
    EXPECT_EQ(Stack().Entries().size(), 1U);
    // An id that matches no instance closes nothing, even though a popup with that name is open.
    Manager().Close("a", 7);
    EXPECT_EQ(Stack().Entries().size(), 1U);
    // Leaves out the instance id, which means 0, so the remaining popup matches.
    Manager().Close("a");
    EXPECT_TRUE(Stack().Entries().empty());
}

TEST_F(PopupStackTest, ClosingTheTopmostFullscreenPopupReopensDownToTheNextFullscreenOne) {
    AddTemplate({.Id = "base", .Fullscreen = true});
    AddTemplate({"win"});
    AddTemplate({.Id = "cover", .Fullscreen = true});
    AddTemplate({"top"});
    Start();
    for (const char* id : {"base", "win", "cover", "top"}) OpenRequest(id);
    // The windowed top hides nothing. The fullscreen cover hides both popups under it.
    EXPECT_EQ(StackStates(), (Strings{"base:Hidden", "win:Hidden", "cover:Open", "top:Open"}));

    Manager().Close("top");
    EXPECT_EQ(StackStates(), (Strings{"base:Hidden", "win:Hidden", "cover:Open"}))
        << "a windowed popup reopens nothing";

    // The walk goes down from the place of cover: win reopens, then base, where it ends because
    // base is fullscreen and hides whatever would lie below.
    Manager().Close("cover");
    EXPECT_EQ(StackStates(), (Strings{"base:Open", "win:Open"}));
    // OnOpen runs before InitCloseButtons and OnOpened. Coming back from hidden calls OnReopened
    // alone, so setup done in OnOpen is not repeated.
    EXPECT_EQ(JournalOf("win:"), (Strings{"OnOpen", "InitCloseButtons", "OnOpened", "OnHidden", "OnReopened"}));
}

TEST_F(PopupStackTest, TheReopenWalkPassesOverAVisiblePopupAndStopsAtTheNextFullscreenOne) {
    for (const char* id : {"bottom", "base", "cover"}) AddTemplate({.Id = id, .Fullscreen = true});
    AddTemplate({"win"});
    Start();
    for (const char* id : {"bottom", "base", "cover", "win"}) OpenRequest(id);
    EXPECT_EQ(StackStates(), (Strings{"bottom:Hidden", "base:Hidden", "cover:Open", "win:Open"}));
    // Takes the fullscreen popup out from under win. The walk goes past win, reopens base and
    // stops there, so bottom stays hidden.
    Manager().CloseSpecific("cover");
    EXPECT_EQ(StackStates(), (Strings{"bottom:Hidden", "base:Open", "win:Open"}));
    // No OnReopened for win: a popup that was visible all along is not touched.
    EXPECT_EQ(JournalOf("win:"), (Strings{"OnOpen", "InitCloseButtons", "OnOpened"}));
}

struct OptionCase {
    const char* name;
    bool fullscreenTemplate;
    PopupOptions options;
    // The state expected of the popup underneath once the case's popup has opened.
    PopupState below;
};

TEST_F(PopupStackTest, TheOptionsDecideWhetherAPopupCoversThoseBelow) {
    const OptionCase cases[] = {
        {"fullscreen", true, PopupOptions::None, PopupState::Hidden},
        {"windowed", false, PopupOptions::None, PopupState::Open},
        {"forced_windowed", true, PopupOptions::ForceWindowed, PopupState::Open},
        {"forced_fullscreen", false, PopupOptions::ForceFullscreen, PopupState::Hidden},
    };
    AddTemplate({"under"});
    for (const OptionCase& c : cases) AddTemplate({.Id = c.name, .Fullscreen = c.fullscreenTemplate});
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        PopupManager::ResetInstance();
        Start();
        TestPopup* under = PopupOf(OpenRequest("under"));
        OpenRequest(c.name, c.options);
        EXPECT_EQ(under->State(), c.below);
    }
}

TEST_F(PopupStackTest, HideCoveredInstantlyHidesBeforeTheOpeningAnimationEnds) {
    AddTemplate({"under"});
    AddTemplate({.Id = "cover", .Fullscreen = true, .Graph = true});
    Start();
    TestPopup* under = PopupOf(OpenRequest("under"));
    TestPopup* cover = PopupOf(OpenRequest("cover"));
    EXPECT_EQ(cover->State(), PopupState::Opening);
    EXPECT_EQ(under->State(), PopupState::Open) << "without the option: hidden once the cover is Open";
    // Lets the graph answer the opening animation. The cover turns Open, and that hides the popup
    // below.
    RunFrame();
    EXPECT_EQ(under->State(), PopupState::Hidden);

    // Instant, so the cover does not wait for its closing animation. Both pointers are fetched
    // again afterwards, as the next requests may use other instances.
    Manager().CloseAll(true);
    under = PopupOf(OpenRequest("under"));
    cover = PopupOf(OpenRequest("cover", PopupOptions::HideCoveredInstantly));
    EXPECT_EQ(cover->State(), PopupState::Opening);
    EXPECT_EQ(under->State(), PopupState::Hidden);
}

TEST_F(PopupStackTest, ClearClosesEverythingInstantlyAndDropsTheQueue) {
    AddTemplate({.Id = "a", .Priority = 200});
    AddTemplate({.Id = "animated", .Priority = 200, .Graph = true});
    AddTemplate({.Id = "b", .Priority = 200});
    AddTemplate({.Id = "low", .Priority = 100});
    // Takes away the graph's answers, so the animated popup stays in whatever phase it enters and
    // can be caught while closing.
    Engine::UIGraph::GraphSystem::SetDefaultAnswers({});
    Start();
    TestPopup* a = PopupOf(OpenRequest("a"));
    TestPopup* animated = PopupOf(OpenRequest("animated"));
    // Set by hand, because no answer will come to end the opening.
    animated->SetState(PopupState::Open);
    Manager().CloseSpecific("animated");
    ASSERT_EQ(Stack().Popped().size(), 1U) << "still closing";
    TestPopup* b = PopupOf(OpenRequest("b"));
    TestPopup* low = PopupOf(OpenRequest("low"));
    // Delivers the records of the setup so they can be dropped. What remains after the next Tick
    // comes from Clear alone.
    Tick();
    records.clear();
    kindRecords.clear();

    Manager().Clear();
    EXPECT_TRUE(Stack().Entries().empty());
    EXPECT_TRUE(Stack().Queue().empty());
    EXPECT_TRUE(Stack().Popped().empty());
    EXPECT_EQ(a->State(), PopupState::Closed);
    EXPECT_EQ(b->State(), PopupState::Closed);
    EXPECT_EQ(low->State(), PopupState::PendingOpen) << "a queued request never opens";
    Tick();
    // Clear works from the top down: b has id 3, a has id 1. The animated popup had already left
    // the stack and adds no record here.
    EXPECT_EQ(kindRecords, (Strings{"b#3:Closing!", "b#3:Closed!", "a#1:Closing!", "a#1:Closed!"}));
}

TEST_F(PopupStackTest, TheRecordsOfAnAnimatedPopupFollowItsStatesAtTheNextTicks) {
    AddTemplate({.Id = "window", .Graph = true});
    Start();
    OpenRequest("window");
    Tick();
    // The record of one kind, marked with "!", comes before the general state record for the same
    // step. Nothing arrives until Tick, so the list is compared right after it.
    EXPECT_EQ(records, (Strings{"window#1:PendingOpen", "window#1:Opening!", "window#1:Opening"}));
    records.clear();
    RunFrame();
    Tick();
    EXPECT_EQ(records, (Strings{"window#1:Opened!", "window#1:Open"}));
    records.clear();
    Manager().Close("window");
    Tick();
    EXPECT_EQ(records, (Strings{"window#1:Closing!", "window#1:Closing"}));
    records.clear();
    RunFrame();
    Tick();
    EXPECT_EQ(records, (Strings{"window#1:Closed!", "window#1:Closed"}));
}

TEST_F(PopupStackTest, AClosedPopupGoesBackToThePoolAndIsUsedAgain) {
    AddTemplate({.Id = "window", .Fader = "dark"});
    AddFader("dark", "DarkFader");
    Start();
    Popup<>* first = OpenRequest("window")->Popup.Get();
    PopupBackgroundFader* firstFader = first->Fader().Get();
    Manager().Close("window");
    // The popup gives up its fader on closing. Both are then found again for the next request.
    EXPECT_FALSE(first->Fader());
    const auto again = OpenRequest("window");
    EXPECT_EQ(again->Popup.Get(), first);
    EXPECT_EQ(again->Popup->Fader().Get(), firstFader);
    EXPECT_EQ(again->Popup->InstanceId(), 2U);
    // The name is built anew from the template's name, so the old suffix "_1" is not carried
    // along.
    EXPECT_EQ(first->SceneObject()->Name(), "windowPopup_2");
}

} // namespace
} // namespace PopupTests
