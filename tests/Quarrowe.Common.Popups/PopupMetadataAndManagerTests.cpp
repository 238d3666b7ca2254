/*
 * Checks which metadata handlers run at which phase of a popup's life, and how the manager opens,
 * finds and closes popups. Metadata travels inside the popup parameters, and the trace handlers
 * write each label they receive to the journal, where the prefix tells which handler ran.
 * Templates are added before Start, and a test that needs other handlers passes its own modules.
 * Requests that can't be served are mostly logged and leave the stack as it was, so many tests
 * check the log together with the stack.
 */
#include "PopupTestSupport.h"
#include "System/Exception.h"

namespace PopupTests {
namespace {

using Strings = std::vector<std::string>;

// Adds short ways to build a request that carries metadata and a trace record for chosen phases.
class PopupMetadataTest : public PopupFixture {
protected:
    // Uses default window parameters, since these tests look at the metadata and not at the
    // values.
    PopupParametersPtr Request(const std::string& id, const PopupMetadataList& metadata,
                               PopupOptions options = PopupOptions::None) {
        auto parameters = PopupParameters::Create(id, WindowParameters{}, options);
        parameters->AddMetadata(metadata);
        return parameters;
    }
    static std::shared_ptr<TraceMetadata> Trace(const std::string& label, MetadataExecution phases) {
        return std::make_shared<TraceMetadata>(label, phases);
    }
};

// Uses one trace record per phase, labelled with the phase's own name, so the journal reads as the
// sequence of phases.
TEST_F(PopupMetadataTest, APopupHiddenAndReopenedRunsAllEightPhasesInOrder) {
    AddTemplate({"window"});
    AddTemplate({.Id = "cover", .Fullscreen = true});
    Start();
    PopupMetadataList metadata;
    // The records are added in a different order from the one expected below: both close phases
    // come before the reopen and hide phases. The journal order therefore comes from the popup's
    // life and not from the list.
    for (auto phase : {MetadataExecution::BeforeOpen, MetadataExecution::AfterOpen, MetadataExecution::BeforeClose,
                       MetadataExecution::AfterClose, MetadataExecution::BeforeReopen, MetadataExecution::AfterReopen,
                       MetadataExecution::BeforeHide, MetadataExecution::AfterHide}) {
        metadata.push_back(Trace(std::string(System::Enum::ToString(phase)), phase));
    }
    Stack().Open(Request("window", metadata));
    // The fullscreen cover hides the window, which gives the two hide phases. Closing the cover
    // brings the window back, which gives the two reopen phases.
    OpenRequest("cover");
    Manager().Close("cover");
    Manager().Close("window");
    EXPECT_EQ(JournalOf("meta:"), (Strings{"BeforeOpen", "AfterOpen", "BeforeHide", "AfterHide", "BeforeReopen",
                                           "AfterReopen", "BeforeClose", "AfterClose"}));
}

TEST_F(PopupMetadataTest, ARecordRunsAtExactlyThePhasesItNames) {
    AddTemplate({"window"});
    Start();
    // Phases are flags that can be combined. "both" names two of them and runs once at opening and
    // once after closing, while "never" names none and doesn't run.
    Stack().Open(
        Request("window", {Trace("both", MetadataExecution::BeforeOpen | MetadataExecution::AfterClose),
                           Trace("never", MetadataExecution::None), Trace("second", MetadataExecution::BeforeOpen)}));
    EXPECT_EQ(JournalOf("meta:"), (Strings{"both", "second"})) << "in the order added";
    Journal().clear();
    Manager().Close("window");
    EXPECT_EQ(JournalOf("meta:"), (Strings{"both"}));
}

// The emptied notice depends on what is left after the closing, not on the closing alone.
TEST_F(PopupMetadataTest, HandlersHearWhenAClosingEmptiesTheStackUnlessAQueuedRequestOpens) {
    AddTemplate({.Id = "high", .Priority = 200});
    AddTemplate({.Id = "low", .Priority = 100});
    Start();
    OpenRequest("high");
    Manager().CloseSpecific("high");
    EXPECT_EQ(JournalOf("emptied"), (Strings{""}));

    Journal().clear();
    OpenRequest("high");
    // With "low" also requested, closing "high" leaves "low" on the stack, so no notice is sent.
    OpenRequest("low");
    Manager().Close("high");
    EXPECT_EQ(StackIds(), (Strings{"low"}));
    EXPECT_TRUE(JournalOf("emptied").empty());
}

// Each category has one handler in effect. Adding a second one for the same category replaces the
// first, so the two don't both run.
TEST_F(PopupMetadataTest, TheLaterHandlerOfACategoryWinsAndAMissingOneIsLogged) {
    AddTemplate({"window"});
    PopupModule module = TestModule();
    module.AddHandler<OtherTraceHandler>();
    Start({module});
    Stack().Open(Request("window", {Trace("x", MetadataExecution::BeforeOpen)}));
    EXPECT_EQ(JournalOf("other:"), (Strings{"x"}));
    EXPECT_TRUE(JournalOf("meta:").empty());

    PopupModule withoutHandler;
    withoutHandler.AddPopup<TestPopup>();
    // Injects again with a module that knows the popup but has no trace handler. The missing
    // handler is logged and the opening isn't stopped by an exception.
    Manager().Inject(&events, pool.get(), {withoutHandler});
    Stack().Open(Request("window", {Trace("y", MetadataExecution::BeforeOpen)}));
    EXPECT_TRUE(log.Contains("[Popups] Metadata handler for category 'trace' missing."));
}

// The record is pushed as raw text, bypassing AddMetadata, so it first has to be read back into a
// TraceMetadata. That fails, the error is logged and the handler isn't called.
TEST_F(PopupMetadataTest, ARecordThatCannotBeReadStopsAtTheReader) {
    AddTemplate({"window"});
    Start();
    auto parameters = PopupParameters::Create("window", WindowParameters{});
    parameters->Metadata.push_back(PopupMetadata{"trace", "{}", MetadataExecution::BeforeOpen});
    Stack().Open(parameters);
    EXPECT_TRUE(JournalOf("meta:").empty());
    EXPECT_TRUE(log.Contains("Failed to deserialize object of type 'TraceMetadata'."));
}

// Needs nothing beyond the base fixture and exists to give the manager tests their own suite name.
class PopupManagerTest : public PopupFixture {};

TEST_F(PopupManagerTest, OpeningParametersWithoutAPopupIdWarnsAndOpensNothing) {
    AddTemplate({"window"});
    Start();
    Manager().Open(UnnamedParameters{});
    EXPECT_TRUE(Manager().IsEmpty());
    EXPECT_TRUE(log.Contains("[Popups] No popup found for parameters of type UnnamedParameters."));
}

// The two options contradict each other, so the call throws before anything reaches the stack.
// This differs from an unknown popup, which is just logged.
TEST_F(PopupManagerTest, ForcingBothFullscreenAndWindowedThrowsAndLeavesTheStackAlone) {
    AddTemplate({"window"});
    Start();
    try {
        Manager().Open(WindowParameters{}, PopupOptions::ForceFullscreen | PopupOptions::ForceWindowed);
        // Reached only if Open returns normally, so a missing exception fails the test.
        FAIL() << "no error";
    } catch (const System::Exception& error) {
        EXPECT_EQ(error.Message(), "Error when opening window! Popup can't be forced both fullscreen and windowed!");
    }
    EXPECT_TRUE(Manager().IsEmpty());
}

// Covers opening by popup class, by id and by parameters class, all without explicit parameters.
TEST_F(PopupManagerTest, OpeningByIdOrClassUsesDefaultParameters) {
    AddTemplate({"window"});
    AddTemplate({"no_default"});
    Start();
    Manager().OpenByType<TestPopup>();
    ASSERT_NE(Manager().Get<TestPopup>(), nullptr);
    EXPECT_EQ(Manager().Get<TestPopup>()->Parameters().Value, 0);

    // The cast selects the overload that takes metadata, as opposed to the one that takes
    // parameters as JSON text.
    Manager().Open(std::string("no_default"), static_cast<const PopupMetadataList*>(nullptr));
    EXPECT_TRUE(
        log.Contains("[Popups] Popup 'no_default' is missing parameterless constructor! Can't open popup "
                     "using type.."));
    Manager().Open(std::string("unregistered"), static_cast<const PopupMetadataList*>(nullptr));
    Manager().OpenByType<UnnamedPopup>();
    // Still the single TestPopup from the start: the popup without default parameters, the
    // unregistered id and the unnamed class opened nothing.
    EXPECT_EQ(Stack().Entries().size(), 1U);
    // A button's popup reference names the parameters class: its popup opens the same way.
    Manager().OpenByType(typeid(WindowParameters), static_cast<const PopupMetadataList*>(nullptr), PopupOptions::None);
    ASSERT_EQ(Stack().Entries().size(), 2U);
    EXPECT_EQ(Stack().Entries().back()->Popup->PopupId(), "window");
}

// The result tells whether there was a popup to receive the press, not whether one closed.
TEST_F(PopupManagerTest, TheBackButtonReachesOnlyTheTopmostPopup) {
    AddTemplate({"window"});
    AddTemplate({.Id = "stubborn", .IgnoreBackButton = true});
    Start();
    EXPECT_FALSE(Manager().HandleBackButton());
    OpenRequest("window");
    OpenRequest("stubborn");
    // Returns true although "stubborn" ignores the press and stays. The press isn't passed on to
    // the window below it.
    EXPECT_TRUE(Manager().HandleBackButton());
    EXPECT_EQ(StackIds(), (Strings{"window", "stubborn"}));
    Manager().CloseSpecific("stubborn");
    EXPECT_TRUE(Manager().HandleBackButton());
    EXPECT_TRUE(Manager().IsEmpty());
    EXPECT_FALSE(Manager().HandleBackButton());
}

// Keeps the cover in Opening by silencing its graph, so that lookups can be checked on one hidden
// and one half-opened popup.
TEST_F(PopupManagerTest, FindingPopupsOnTheStack) {
    AddTemplate({"a"});
    AddTemplate({.Id = "cover", .Fullscreen = true, .Graph = true});
    Engine::UIGraph::GraphSystem::SetDefaultAnswers({});
    Start();
    EXPECT_TRUE(Manager().Has<TestPopup>()) << "registered, though none is open";
    EXPECT_FALSE(Manager().Has<UnnamedPopup>());
    Popup<>* a = OpenRequest("a")->Popup.Get();
    // The option hides "a" at once, without waiting for the cover to finish opening, so "a" is
    // already invisible in the checks below.
    Popup<>* cover = OpenRequest("cover", PopupOptions::HideCoveredInstantly)->Popup.Get();
    // The default order runs from the bottom of the stack to the top, and passing false reverses
    // it.
    EXPECT_EQ(Manager().GetAll(), (std::vector<Popup<>*>{a, cover}));
    EXPECT_EQ(Manager().GetAll(false), (std::vector<Popup<>*>{cover, a}));
    EXPECT_FALSE(Manager().IsVisibleInstance("a")) << "hidden";
    EXPECT_TRUE(Manager().IsVisibleInstance("cover")) << "opening";
    EXPECT_EQ(Manager().Peek(), cover);
    TestPopup* top = nullptr;
    EXPECT_TRUE(Manager().TryPeek(top));
    EXPECT_FALSE(Manager().IsEmptyOrClosing());
    Manager().Close("cover");
    Manager().Close("a", 0, true);
    EXPECT_TRUE(Manager().IsEmpty());
}

// The instance exists before Start, and asking it about an empty stack is allowed. Closing needs
// the injected parts and throws instead.
TEST_F(PopupManagerTest, BeforeInitOnlyPeekAndIsEmptyAnswer) {
    PopupManager& manager = PopupManager::Instance();
    EXPECT_EQ(manager.Peek(), nullptr);
    EXPECT_TRUE(manager.IsEmpty());
    EXPECT_THROW(manager.Close("window"), System::InvalidOperationException);
}

// Repeats opening and lookup through the interface, to show that its calls reach the same popups
// as the concrete manager.
TEST_F(PopupManagerTest, CallersOfThePopupManagerInterfaceOpenAndFindRealPopups) {
    AddTemplate({"window"});
    Start();
    IPopupManager& popups = Manager();
    popups.Open(WindowParameters{6, {}});
    auto* popup = popups.Get<TestPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Parameters().Value, 6);
    EXPECT_EQ(popups.Peek(), popup);
    // Instance 0 matches any open "window". 1 is the instance that was opened, and 2 doesn't exist
    // yet.
    EXPECT_TRUE(popups.IsVisible("window", 0));
    EXPECT_TRUE(popups.IsVisible("window", 1));
    EXPECT_FALSE(popups.IsVisible("window", 2));
    popups.OpenByType(typeid(TestPopup), nullptr, PopupOptions::None);
    EXPECT_EQ(Stack().Entries().size(), 2U);
}

} // namespace
} // namespace PopupTests
