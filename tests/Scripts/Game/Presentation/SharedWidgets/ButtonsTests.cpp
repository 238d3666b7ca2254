/*
 * Builds shared buttons, countdowns and info buttons as live scene objects, clicks them, and
 * compares what happened with short lists of strings. The ButtonsTest fixture owns the application
 * and feeds it a sprite loader and popup manager that record requests. Button actions and scripted
 * strategies write to one journal, so the order of entries shows the order of calls. Graph events
 * are read through GraphEvents, which empties the recorder. Time stands still until Tick moves the
 * server clock, the frame and the application together. The countdown and info button fixtures
 * extend the same setup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/BuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/ButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/InfoButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CountdownBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Styles/Stylesheet.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/DateTime.h"
#include "System/TimeSpan.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace {

using namespace Game::Presentation::SharedWidgets;
using Engine::UIGraph::GraphSystem;
using Engine::UIGraph::RecordedGraphEvent;
using Game::Presentation::Popups::InfoLocation;
using Game::Presentation::Popups::InfoPopupParameters;
using Game::Presentation::Styles::ButtonStyle;
using Game::Presentation::Styles::Stylesheet;
using SpritePtr = ButtonBehaviour::SpritePtr;
using Strings = std::vector<std::string>;

SpritePtr MakeSprite(const std::string& name) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// A null sprite reads as "none", so a table can expect an absent sprite with the same string
// comparison as a present one.
std::string NameOf(const SpritePtr& sprite) { return sprite != nullptr ? sprite->name : "none"; }

// Records the sprite ids it is asked to load and shows a sprite of that name.
class SpriteIdAssets final : public Game::Presentation::IAssetManager {
public:
    void LoadSprite(Engine::Image* image, const Game::Model::ValueObjects::Item&,
                    Game::Presentation::ItemVisualData&) override {
        // ADD_FAILURE is non-fatal: an unexpected item load marks the test as failed but lets it
        // run on.
        ADD_FAILURE() << "no item is loaded here";
        (void)image;
    }
    void LoadSprite(Engine::Image* image, const std::string& spriteId, bool) override {
        // The id is logged before the image changes, and the new sprite carries the id as its
        // name. A test can thus check both that a load was asked for and that its result reached
        // the image. The image must not be null.
        loaded.push_back(spriteId);
        image->SetSprite(MakeSprite(spriteId));
    }
    Strings loaded;
};

// Keeps each click's callback for the test to answer.
class ScriptedStrategy final : public BuyButtonStrategy {
public:
    // The journal is held by reference and Dispose still writes to it, so it has to outlive the
    // strategy, even one kept alive past its button.
    ScriptedStrategy(bool overrideEnabledState, std::vector<std::string>& journal)
        : BuyButtonStrategy(nullptr), _override(overrideEnabledState), _journal(journal) {}
    bool OverrideEnabledState() const override { return _override; }
    void Init(BuyButtonBehaviour& button) override {
        // The base call comes first in both Init and Dispose, so the entry is written once the
        // base has done its part. The tests rely on that part too: Button() is the button after
        // Init and null after disposal.
        BuyButtonStrategy::Init(button);
        _journal.push_back("strategy:init");
    }
    void Dispose() override {
        BuyButtonStrategy::Dispose();
        _journal.push_back("strategy:dispose");
    }
    void OnButtonClick(const ClickCallback& onClick) override {
        _journal.push_back("strategy:click");
        // The test is whether an answer is set, not what it is, so a set false also answers at
        // once. Nothing of the strategy is touched after the callback, because the button's action
        // may clear the button and with it drop the last reference to this strategy.
        if (answerAtOnce) {
            onClick(*answerAtOnce);
            return;
        }
        pending.push_back(onClick);
    }
    std::optional<bool> answerAtOnce;
    // Answered callbacks stay in the list, so its size counts the deferred clicks and index 0 is
    // the oldest. Keeping copies lets a test call one after its strategy was disposed or its
    // button destroyed.
    std::vector<ClickCallback> pending;

private:
    bool _override;
    std::vector<std::string>& _journal;
};

class ButtonsTest : public TestSupport::EngineTest {
protected:
    // The application must exist before its presentation context can be fetched, and the doubles
    // go into that context before a test creates its first button.
    void SetUp() override {
        EngineTest::SetUp();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        presentation->SetAssets(assets);
        presentation->SetNewPopups(popups);
        auto& services = presentation->Services();
        // The lambda reads the fixture's clock at each call, so a change to now is seen by the
        // services without setting ServerTime again.
        services.ServerTime = [this] { return now; };
        stylesheet = Engine::Resources::Create<Stylesheet>("ButtonsTests/Sheet");
        // MakeButton asks for "Primary" by default, while "Secondary" carries the default flag. A
        // name that matches neither therefore ends up visibly different from the usual style.
        stylesheet->ButtonStyles() = {Style("Primary"), Style("Secondary", true)};
        GraphSystem::StartRecording();
        // Clearing after the start gives the test an empty record, whatever an earlier one left
        // behind.
        GraphSystem::ClearRecorded();
    }
    void TearDown() override {
        GraphSystem::StopRecording();
        GraphSystem::ClearRecorded();
        // The application is disposed while it still exists as a whole and then released. The
        // presentation pointer leads into it and must not be used after the reset.
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }
    static ButtonStyle Style(const std::string& name, bool isDefault = false) {
        ButtonStyle style;
        style.Name = name;
        style.IsDefault = isDefault;
        // The sprite names derive from the style name: "Primary" gives "PrimaryOn" and
        // "PrimaryOff". One string thus tells both which style was applied and which state is
        // shown.
        style.EnabledSprite = MakeSprite(name + "On");
        style.DisabledSprite = MakeSprite(name + "Off");
        return style;
    }
    // Passes game and real time, the server clock with them, and runs the application's tick.
    void Tick(double seconds) {
        // The clock moves first, so whatever the frame or the application tick triggers already
        // reads the new time. With the order turned round, a countdown would be drawn from the
        // time before the step.
        now = now + System::TimeSpan::FromSeconds(seconds);
        RunFrame(seconds);
        app->TickUpdate();
    }

    // A button object with its image, text, icon and graph; configure sets the template fields
    // before the component is created.
    template <class TButton = ButtonBehaviour>
    TButton* MakeButton(std::function<void(TButton&)> configure = {}, bool withGraph = true) {
        auto* object = Engine::SceneObject::Create("Button");
        // The object stays inactive while its fields are filled in. Activating it at the end lets
        // the component's creation step see the final style name, sprites and enabled flag.
        object->SetActive(false);
        auto* engineButton = object->AddComponent<Engine::Button>();
        object->AddComponent<Engine::Image>();
        auto* button = object->AddComponent<TButton>();
        button->_button = Engine::Ref<Engine::Button>(engineButton);
        // The path must be the one SetUp created the sheet under. A test that needs other styles
        // replaces this reference in configure.
        button->_stylesheet = Engine::Ref<Stylesheet>(Engine::Resources::Load<Stylesheet>("ButtonsTests/Sheet"));
        button->_styleName = "Primary";
        auto* iconObject = Engine::SceneObject::Create("Icon", Engine::Ref<Engine::Transform>(object->Transform()));
        button->_icon = Engine::Ref<Engine::Image>(iconObject->AddComponent<Engine::Image>());
        auto* textObject = Engine::SceneObject::Create("Text", Engine::Ref<Engine::Transform>(object->Transform()));
        button->_text = Engine::Ref<Engine::TextComponent>(textObject->AddComponent<Engine::TextComponent>());
        if (withGraph) {
            auto* graph = object->AddComponent<Engine::UIGraph::GraphController>();
            graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
            button->_graph = Engine::Ref<Engine::UIGraph::GraphController>(graph);
        }
        // Configure runs after the defaults, so its values win, and before activation, so they
        // count at creation. An empty function is skipped.
        if (configure) configure(*button);
        object->SetActive(true);
        return button;
    }
    // Reads the image on the button's own object, which shows the state sprite. The icon is a
    // different image on a child object.
    static std::string Shown(const ButtonBehaviour& button) {
        return NameOf(button._button->SceneObject()->GetComponent<Engine::Image>()->Sprite());
    }
    // Reading consumes the record, so two calls in a row give the second one only what was sent in
    // between. Many tests call it and ignore the result to drop the events of their own setup.
    // Events of kinds other than Sent are left out of the result but cleared as well.
    static Strings GraphEvents() {
        Strings names;
        for (const RecordedGraphEvent& evt : GraphSystem::Recorded()) {
            if (evt.Direction == RecordedGraphEvent::Kind::Sent) names.push_back(evt.EventName);
        }
        GraphSystem::ClearRecorded();
        return names;
    }
    // The entry is copied into the action, but the journal is reached through the fixture, so the
    // action must not run after the fixture is gone.
    ButtonBehaviour::Action Note(const std::string& entry) {
        return [this, entry] { journal.push_back(entry); };
    }

    Engine::ConsoleCapture quiet;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    // Not owned: it points into the application and is valid from SetUp until the application is
    // released.
    Game::Presentation::PresentationContext* presentation = nullptr;
    std::shared_ptr<SpriteIdAssets> assets = std::make_shared<SpriteIdAssets>();
    std::shared_ptr<Quarrowe::Common::Popups::RecordingPopupManager> popups =
        std::make_shared<Quarrowe::Common::Popups::RecordingPopupManager>();
    Stylesheet* stylesheet = nullptr;
    // A fixed start makes the results independent of the machine's clock. Tests give their
    // deadlines relative to it, and Tick moves it on.
    System::DateTime now = System::DateTime(2026, 3, 1, 12, 0, 0, System::DateTimeKind::Utc);
    Strings journal;
};

// --- ButtonBehaviour ---------------------------------------------------------------------------

TEST_F(ButtonsTest, CreationTakesTheStyleSpritesAndKeepsAnEnabledSpriteSetOnTheTemplate) {
    // The first fields are the inputs written to the template, the last three the expected names.
    // "none" in a sprite column means a null sprite.
    struct Case {
        const char* name;
        std::vector<ButtonStyle> styles;
        const char* styleName;
        SpritePtr templateSprite;
        bool enabled;
        const char* enabledSprite;
        const char* disabledSprite;
        const char* shown;
    };
    const Case cases[] = {
        {"named style",
         {Style("Primary"), Style("Secondary", true)},
         "Primary",
         nullptr,
         true,
         "PrimaryOn",
         "PrimaryOff",
         "PrimaryOn"},
        {"template sprite kept",
         {Style("Primary")},
         "Primary",
         MakeSprite("Custom"),
         true,
         "Custom",
         "PrimaryOff",
         "Custom"},
        {"unknown name gives the default",
         {Style("Primary"), Style("Secondary", true)},
         "Absent",
         nullptr,
         true,
         "SecondaryOn",
         "SecondaryOff",
         "SecondaryOn"},
        {"created disabled", {Style("Primary")}, "Primary", nullptr, false, "PrimaryOn", "PrimaryOff", "PrimaryOff"},
        {"no button style at all", {}, "Primary", nullptr, true, "none", "none", "none"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A path of its own per case, such as "ButtonsTests/Creation0", keeps a load from finding
        // the sheet of an earlier case.
        const std::string path = "ButtonsTests/Creation" + std::to_string(index++);
        Engine::Resources::Create<Stylesheet>(path)->ButtonStyles() = c.styles;
        // The capture starts before the button is made, since the message about a missing style is
        // written during creation.
        TestSupport::LogCapture log;
        auto* button = MakeButton<ButtonBehaviour>([&](ButtonBehaviour& b) {
            b._stylesheet = Engine::Ref<Stylesheet>(Engine::Resources::Load<Stylesheet>(path));
            b._styleName = c.styleName;
            b._enabledSprite = c.templateSprite;
            b._isEnabled = c.enabled;
        });
        EXPECT_EQ(NameOf(button->EnabledSprite()), c.enabledSprite);
        EXPECT_EQ(NameOf(button->DisabledSprite()), c.disabledSprite);
        EXPECT_EQ(Shown(*button), c.shown);
        EXPECT_EQ(button->IsEnabled(), c.enabled);
        // The message belongs to a sheet without any button style. The unknown name "Absent" logs
        // nothing, because the default style steps in for it.
        EXPECT_EQ(log.Contains("No style is available for type 'ButtonStyle'"), c.styles.empty());
    }
    EXPECT_TRUE(GraphEvents().empty()) << "no event before the component started";
}

// The old listener is added in configure, that is before the component is created. If creation
// merely added its own click, the journal would read "old listener" as well as "enabled".
TEST_F(ButtonsTest, CreationReplacesTheCodeAddedClickListenersWithItsOwnClick) {
    auto* button = MakeButton<ButtonBehaviour>([&](ButtonBehaviour& b) {
        b._button->OnClick().AddListener(
            System::Delegate<void()>::FromCallable(b._button.Get(), [this] { journal.push_back("old listener"); }));
    });
    button->Init(Note("enabled"), Note("disabled"));
    EXPECT_TRUE(button->_button->Click());
    EXPECT_EQ(journal, (Strings{"enabled"}));
}

TEST_F(ButtonsTest, EnableAndDisableSendAnEventOnlyOnAChangeAndAlwaysShowTheSprite) {
    struct Case {
        const char* name;
        bool startEnabled;
        bool enable;
        Strings events;
        const char* shown;
    };
    const Case cases[] = {
        {"enable an enabled button", true, true, {}, "PrimaryOn"},
        {"disable an enabled button", true, false, {"Disable"}, "PrimaryOff"},
        {"enable a disabled button", false, true, {"Enable"}, "PrimaryOn"},
        {"disable a disabled button", false, false, {}, "PrimaryOff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* button = MakeButton();
        // The frame starts the component. Without it the button would send no graph events and the
        // expected "Disable" and "Enable" would be absent.
        RunFrame();
        button->SetEnabled(c.startEnabled);
        // A changed sprite that Enable must show again.
        button->_button->SceneObject()->GetComponent<Engine::Image>()->SetSprite(MakeSprite("stale"));
        // Drops the events sent while bringing the button to its start state, so what is compared
        // next comes from the second SetEnabled alone. Disabling a disabled button then gives no
        // event, yet "stale" is still replaced by "PrimaryOff".
        GraphEvents();
        button->SetEnabled(c.enable);
        EXPECT_EQ(GraphEvents(), c.events);
        EXPECT_EQ(Shown(*button), c.shown);
        EXPECT_EQ(button->IsEnabled(), c.enable);
    }
}

// The first action disables the button in the middle of its own click. If the state were read
// after the action, the click event would be "DisabledClick". As it is, "Disable" comes out during
// the action and "EnabledClick" after it.
TEST_F(ButtonsTest, AClickRunsTheActionOfTheStateReadBeforeItAndSendsThatStatesClickEvent) {
    auto* button = MakeButton();
    button->Init(
        [&] {
            journal.push_back("enabled");
            button->Disable();
        },
        Note("disabled"));
    GraphEvents();
    button->_button->Click();
    EXPECT_EQ(journal, (Strings{"enabled"}));
    EXPECT_EQ(GraphEvents(), (Strings{"Disable", "EnabledClick"})) << "the action disabled it; the click was enabled";
    button->_button->Click();
    EXPECT_EQ(journal, (Strings{"enabled", "disabled"}));
    EXPECT_EQ(GraphEvents(), (Strings{"DisabledClick"}));

    // The button was left disabled by the earlier action. Init enables it again, which is why the
    // next OnClick sends the enabled event even without an action.
    button->Init(nullptr, nullptr);
    GraphEvents();
    button->OnClick();
    EXPECT_EQ(GraphEvents(), (Strings{"EnabledClick"})) << "a missing action is skipped";
    // Called directly on an enabled button, this still sends the disabled event: the state is
    // chosen in OnClick, not here.
    button->OnDisabledClick();
    EXPECT_EQ(GraphEvents(), (Strings{"DisabledClick"}));
}

// Events before the start are lost, not queued. After the frame the record holds exactly one
// "Custom", the one just played, and neither the early "Disable" nor the early "Custom" turns up.
TEST_F(ButtonsTest, GraphEventsFlowOnceTheComponentStartedOrInitReadiedTheGraph) {
    auto* button = MakeButton();
    button->Disable();
    button->PlayAnimation("Custom");
    EXPECT_TRUE(GraphEvents().empty()) << "not started yet";
    RunFrame();
    button->PlayAnimation("Custom");
    EXPECT_EQ(GraphEvents(), (Strings{"Custom"}));

    auto* other = MakeButton();
    other->Init(Note("enabled"), nullptr);
    other->PlayAnimation("Custom");
    EXPECT_EQ(GraphEvents(), (Strings{"Custom"})) << "Init readies the graph before the first frame";
}

// The null graph has to be tolerated on every path used here: Init, both state changes, both
// clicks and Clear. The last click comes after Clear and so adds no journal entry, while the
// sprite of the style given to Init stays on show.
TEST_F(ButtonsTest, WithoutAGraphNothingIsSentAndNothingFails) {
    auto* button = MakeButton<ButtonBehaviour>({}, false);
    RunFrame();
    button->Init("Secondary", Note("enabled"), Note("disabled"));
    button->Disable();
    button->OnClick();
    button->Enable();
    button->OnClick();
    button->Clear();
    button->OnClick();
    EXPECT_EQ(journal, (Strings{"disabled", "enabled"}));
    EXPECT_TRUE(GraphEvents().empty());
    EXPECT_EQ(Shown(*button), "SecondaryOn");
}

TEST_F(ButtonsTest, ClearDropsBothActionsAndResetsTheGraph) {
    auto* button = MakeButton();
    button->Init(Note("enabled"), Note("disabled"));
    GraphEvents();
    button->Clear();
    EXPECT_EQ(GraphEvents(), (Strings{"Reset"}));
    // One click in each state shows that both actions are gone: the first finds the button
    // enabled, the second comes after Disable.
    button->OnClick();
    button->Disable();
    button->OnClick();
    EXPECT_TRUE(journal.empty());
}

TEST_F(ButtonsTest, SetStyleShowsTheSpriteOfTheCurrentState) {
    auto* button = MakeButton();
    button->Disable();
    button->SetStyle("Secondary");
    EXPECT_EQ(Shown(*button), "SecondaryOff");
    // The Init that takes a style name also enables the button, so the sprite goes from
    // "SecondaryOff" to "PrimaryOn" rather than to "PrimaryOff".
    button->Init("Primary", nullptr, nullptr);
    EXPECT_EQ(Shown(*button), "PrimaryOn") << "Init enables the button";
}

TEST_F(ButtonsTest, AnEmptySpriteIdHidesTheIconAndKeepsItsSprite) {
    auto* button = MakeButton();
    Engine::Image* icon = button->_icon.Get();
    button->SetContent("Buy", "icon_gems");
    EXPECT_EQ(assets->loaded, (Strings{"icon_gems"}));
    EXPECT_EQ(button->_text->Text(), "Buy");
    EXPECT_TRUE(icon->SceneObject()->ActiveSelf());
    EXPECT_EQ(NameOf(icon->Sprite()), "icon_gems");

    // An empty id hides the icon without asking for a load, so the list of loaded ids keeps its
    // single entry and the image keeps the old sprite.
    button->SetContent("Free", "");
    EXPECT_EQ(button->_text->Text(), "Free");
    EXPECT_FALSE(icon->SceneObject()->ActiveSelf());
    EXPECT_EQ(NameOf(icon->Sprite()), "icon_gems") << "the old sprite stays";
    EXPECT_EQ(assets->loaded.size(), 1U);

    button->SetContent("Coins", MakeSprite("coins"));
    EXPECT_TRUE(icon->SceneObject()->ActiveSelf());
    EXPECT_EQ(NameOf(icon->Sprite()), "coins");

    // Text alone differs from text with an empty id: the icon is hidden in both, but here its
    // sprite is dropped as well.
    button->SetContent(std::string_view("Text only"));
    EXPECT_FALSE(icon->SceneObject()->ActiveSelf());
    EXPECT_EQ(NameOf(icon->Sprite()), "none");
    // The counterpart for a sprite alone: the text is emptied and the icon hidden by the previous
    // call is shown again.
    button->SetContent(MakeSprite("alone"));
    EXPECT_EQ(button->_text->Text(), "");
    EXPECT_TRUE(icon->SceneObject()->ActiveSelf());
    button->ClearContent();
    EXPECT_FALSE(icon->SceneObject()->ActiveSelf());
}

// --- BuyButtonBehaviour ------------------------------------------------------------------------

TEST_F(ButtonsTest, ASecondTapWhileTheStrategyDecidesDoesNothing) {
    // The first tap locks the button until the strategy answers, and the second is swallowed
    // before it reaches the strategy. Two taps and one answer of true therefore give one
    // "strategy:click", one "buy" and one "EnabledClick".
    auto* button = MakeButton<BuyButtonBehaviour>();
    auto strategy = std::make_shared<ScriptedStrategy>(false, journal);
    button->Init(strategy, Note("buy"), Note("refuse"));
    EXPECT_EQ(strategy->Button(), button);
    GraphEvents();
    button->_button->Click();
    button->_button->Click();
    EXPECT_TRUE(button->IsLockedByStrategy());
    EXPECT_EQ(journal, (Strings{"strategy:init", "strategy:click"}));
    ASSERT_EQ(strategy->pending.size(), 1U);
    // The answer releases the lock and then lets the click through. The callback stays in pending,
    // so the next tap brings the size to 2.
    strategy->pending[0](true);
    EXPECT_FALSE(button->IsLockedByStrategy());
    EXPECT_EQ(journal, (Strings{"strategy:init", "strategy:click", "buy"}));
    EXPECT_EQ(GraphEvents(), (Strings{"EnabledClick"}));
    button->_button->Click();
    EXPECT_EQ(strategy->pending.size(), 2U) << "the next tap is handled again";
}

// Without the override, true lets the normal click go ahead, with its graph event, and false stops
// it silently. With the override, the answer picks the action itself: true runs the enabled one,
// false the disabled one, and neither sends a click event.
TEST_F(ButtonsTest, TheStrategysAnswerChoosesTheOutcomeByItsOverrideFlag) {
    struct Case {
        const char* name;
        bool overrideEnabledState;
        bool answer;
        Strings actions;
        Strings events;
    };
    const Case cases[] = {
        {"normal, let through", false, true, {"buy"}, {"EnabledClick"}},
        {"normal, stopped", false, false, {}, {}},
        {"forced, success", true, true, {"buy"}, {}},
        {"forced, failure", true, false, {"refuse"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        auto* button = MakeButton<BuyButtonBehaviour>();
        auto strategy = std::make_shared<ScriptedStrategy>(c.overrideEnabledState, journal);
        button->Init(strategy, Note("buy"), Note("refuse"));
        // Drops "strategy:init" here and "strategy:click" further down, so the journal ends up
        // holding just the action chosen by the answer.
        journal.clear();
        GraphEvents();
        button->OnClick();
        ASSERT_EQ(strategy->pending.size(), 1U);
        journal.clear();
        strategy->pending[0](c.answer);
        EXPECT_EQ(journal, c.actions);
        EXPECT_EQ(GraphEvents(), c.events);
        EXPECT_FALSE(button->IsLockedByStrategy());
    }
}

TEST_F(ButtonsTest, ATapOnADisabledBuyButtonNeverReachesTheStrategy) {
    auto* button = MakeButton<BuyButtonBehaviour>();
    // The override flag is set on purpose: even a strategy that decides the outcome itself is not
    // asked when the button is disabled. The tap goes down the plain path, with the disabled
    // action and its event.
    auto strategy = std::make_shared<ScriptedStrategy>(true, journal);
    button->Init(strategy, Note("buy"), Note("refuse"));
    button->Disable();
    GraphEvents();
    journal.clear();
    button->_button->Click();
    EXPECT_EQ(journal, (Strings{"refuse"}));
    EXPECT_EQ(GraphEvents(), (Strings{"DisabledClick"}));
    EXPECT_TRUE(strategy->pending.empty());
}

TEST_F(ButtonsTest, WithoutAStrategyTheBuyButtonClicksAsAPlainButton) {
    auto* button = MakeButton<BuyButtonBehaviour>();
    button->Init(Note("buy"), Note("refuse"));
    GraphEvents();
    button->OnClick();
    EXPECT_EQ(journal, (Strings{"buy"}));
    EXPECT_EQ(GraphEvents(), (Strings{"EnabledClick"}));
}

TEST_F(ButtonsTest, TheStrategyIsDisposedByClearANewInitAndDestructionAndItsLateAnswerIsIgnored) {
    auto* button = MakeButton<BuyButtonBehaviour>();
    auto first = std::make_shared<ScriptedStrategy>(false, journal);
    button->Init(first, Note("first buy"), nullptr);
    button->OnClick();
    auto second = std::make_shared<ScriptedStrategy>(false, journal);
    button->Init(second, Note("second buy"), nullptr);
    // The old strategy is disposed before the new one is initialised, so two strategies do not
    // hold the button at the same time.
    EXPECT_EQ(journal, (Strings{"strategy:init", "strategy:click", "strategy:dispose", "strategy:init"}));
    EXPECT_EQ(first->Button(), nullptr);
    EXPECT_FALSE(button->IsLockedByStrategy()) << "a new Init releases the lock";
    // The kept callback belongs to the first strategy while the second is in place. Were it
    // accepted, it would run an action for a click the current strategy has not decided.
    first->pending[0](true);
    EXPECT_EQ(journal.back(), "strategy:init") << "the disposed strategy's answer runs nothing";

    journal.clear();
    button->OnClick();
    button->Clear();
    EXPECT_EQ(journal, (Strings{"strategy:click", "strategy:dispose"}));
    EXPECT_EQ(button->Strategy(), nullptr);

    auto third = std::make_shared<ScriptedStrategy>(false, journal);
    button->Init(third, Note("third buy"), nullptr);
    button->OnClick();
    journal.clear();
    // Only the test's own reference keeps the third strategy alive from here on. Its callback can
    // therefore arrive after the button is gone and must not touch it.
    Engine::Object::Destroy(button->SceneObject());
    RunFrame();
    EXPECT_EQ(journal, (Strings{"strategy:dispose"}));
    third->pending[0](true);
    EXPECT_EQ(journal, (Strings{"strategy:dispose"})) << "an answer to a destroyed button is dropped";
}

TEST_F(ButtonsTest, AnAnswerGivenAtOnceMayClearTheButtonFromItsAction) {
    auto* button = MakeButton<BuyButtonBehaviour>();
    auto strategy = std::make_shared<ScriptedStrategy>(true, journal);
    strategy->answerAtOnce = true;
    button->Init(
        strategy,
        [&] {
            journal.push_back("buy");
            button->Clear();
        },
        nullptr);
    // Gives up the test's reference, so Clear inside the action can destroy the strategy, and drop
    // the action, while OnButtonClick is still running. The button has to get through that and
    // still end up unlocked.
    strategy.reset();
    button->OnClick();
    EXPECT_EQ(journal, (Strings{"strategy:init", "strategy:click", "buy", "strategy:dispose"}));
    EXPECT_FALSE(button->IsLockedByStrategy());
}

TEST_F(ButtonsTest, ABuyButtonCountsDownToItsAvailabilityAndTextContentHidesTheCountdown) {
    CountdownBehaviour* countdown = nullptr;
    // The countdown must be wired in configure, before the button is activated. Its object starts
    // hidden, so finding it active later shows that SetContent turned it on.
    auto* button = MakeButton<BuyButtonBehaviour>([&](BuyButtonBehaviour& b) {
        auto* object = Engine::SceneObject::Create("Countdown", Engine::Ref<Engine::Transform>(b.Transform()));
        auto* timer = object->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
        timer->Text = Engine::Ref<Engine::TextComponent>(object->AddComponent<Engine::TextComponent>());
        countdown = object->AddComponent<CountdownBehaviour>();
        countdown->_timer = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>(timer);
        object->SetActive(false);
        b._countdown = Engine::Ref<CountdownBehaviour>(countdown);
    });
    auto* timerText = countdown->_timer->Text.Get();
    // Whole seconds are shown, rounded down: 2.5 seconds left read "2s", 1.4 left after the first
    // tick read "1s". At 0.3 left the countdown counts as expired.
    button->SetContent(now + System::TimeSpan::FromSeconds(2.5), MakeSprite("video"));
    EXPECT_TRUE(countdown->SceneObject()->ActiveSelf());
    EXPECT_EQ(button->_text->Text(), "");
    EXPECT_EQ(NameOf(button->_icon->Sprite()), "video");
    EXPECT_EQ(timerText->Text(), "2s");
    Tick(1.1);
    EXPECT_EQ(timerText->Text(), "1s");
    Tick(1.1);
    EXPECT_EQ(timerText->Text(), "0s") << "the text after expiry";

    button->SetContent("Claim", "");
    EXPECT_FALSE(countdown->SceneObject()->ActiveSelf());
}

// --- CountdownBehaviour ------------------------------------------------------------------------

class CountdownTest : public ButtonsTest {
protected:
    // The timer is assigned after the component is added, so Init has to come after this call. The
    // fixture's text pointer follows the countdown made last.
    CountdownBehaviour* MakeCountdown() {
        auto* object = Engine::SceneObject::Create("Countdown");
        auto* timer = object->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
        timer->Text = Engine::Ref<Engine::TextComponent>(object->AddComponent<Engine::TextComponent>());
        text = timer->Text.Get();
        auto* countdown = object->AddComponent<CountdownBehaviour>();
        countdown->_timer = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>(timer);
        return countdown;
    }
    Engine::TextComponent* text = nullptr;
};

// Expiry comes when less than a whole second is left, not at zero. From 1.5 seconds the text is
// "1s", and after 1.1 seconds the remaining 0.4 already shows "Ready", or "0" when no text was
// given.
TEST_F(CountdownTest, TheLastSecondShowsTheAfterExpiryTextAndStopsTheRefresh) {
    struct Case {
        const char* name;
        std::optional<std::string> after;
        const char* expired;
    };
    const Case cases[] = {{"with a text", std::string("Ready"), "Ready"}, {"without one", std::nullopt, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* countdown = MakeCountdown();
        countdown->Init(now + System::TimeSpan::FromSeconds(1.5), c.after, "");
        EXPECT_EQ(text->Text(), "1s");
        Tick(1.1);
        EXPECT_EQ(text->Text(), c.expired);
        // A marker text: a refresh still running would overwrite it during the next ticks or after
        // the object is switched off and on.
        text->SetText("untouched");
        Tick(1.0);
        Tick(1.0);
        EXPECT_EQ(text->Text(), "untouched") << "no refresh after expiry";
        countdown->SceneObject()->SetActive(false);
        countdown->SceneObject()->SetActive(true);
        Tick(1.0);
        EXPECT_EQ(text->Text(), "untouched") << "enabling after expiry does not schedule again";
    }
}

TEST_F(CountdownTest, APrefixComesBeforeTheTimeWithASpaceAndDisablingPausesTheRefresh) {
    auto* countdown = MakeCountdown();
    countdown->Init(now + System::TimeSpan::FromMinutes(200.0), std::nullopt, "Ends in");
    EXPECT_EQ(text->Text(), "Ends in 3h 20m");
    countdown->SceneObject()->SetActive(false);
    // The clock runs on while the text stands still. After 61 seconds disabled and one more
    // enabled, 200 minutes have shrunk to 198 minutes and 58 seconds, shown as "3h 18m".
    for (int i = 0; i < 61; ++i) Tick(1.0);
    EXPECT_EQ(text->Text(), "Ends in 3h 20m");
    countdown->SceneObject()->SetActive(true);
    Tick(1.0);
    EXPECT_EQ(text->Text(), "Ends in 3h 18m");
}

// --- InfoButtonBehaviour -----------------------------------------------------------------------

class InfoButtonTest : public ButtonsTest {
protected:
    // The base comes first, because it creates the context that receives the definitions.
    void SetUp() override {
        ButtonsTest::SetUp();
        definitions = std::make_unique<Definitions::GameDefinitions>("1", CORVALE_FIXTURE_DEFINITIONS);
        presentation->Services().Definitions = definitions.get();
    }
    void TearDown() override {
        // The services hold a raw pointer, so it is taken back before the application is torn
        // down. The definitions themselves live on until the fixture is destroyed.
        presentation->Services().Definitions = nullptr;
        ButtonsTest::TearDown();
    }
    InfoButtonBehaviour* MakeInfoButton(InfoLocation location) {
        auto* object = Engine::SceneObject::Create("InfoButton");
        object->SetActive(false);
        object->AddComponent<Engine::Button>();
        auto* kit = object->AddComponent<Quarrowe::Common::UxLibrary::UXLibButton>();
        kit->Button = Engine::Ref<Engine::Button>(object->GetComponent<Engine::Button>());
        auto* marker = Engine::UIRect::Create("Marker", Engine::Ref<Engine::Transform>(object->Transform()));
        // The marker has to be the first sub-component, since MarkerShown looks at index 0.
        kit->SubComponents.push_back({"Marker", Engine::Ref<Engine::UIRect>(marker), {}, {}});
        // Set before the info component exists, so the test can tell whether that component adds
        // its listener behind this action or replaces it. The entry records the interactable flag
        // passed with the click.
        kit->SetOnClickAction([this](bool interactable) {
            journal.push_back(std::string("earlier action:") + (interactable ? "on" : "off"));
        });
        auto* info = object->AddComponent<InfoButtonBehaviour>();
        info->_button = Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>(kit);
        info->_infoPopupId = location;
        object->SetActive(true);
        return info;
    }
    static bool MarkerShown(const InfoButtonBehaviour& info) {
        return info._button->SubComponents[0].MainHolder->SceneObject()->ActiveSelf();
    }
    std::unique_ptr<Definitions::GameDefinitions> definitions;
};

// A location without a row is reported in the log. An undefined location and a disabled row stay
// silent, although neither shows the marker or opens a popup.
TEST_F(InfoButtonTest, OnlyALocationWithAnEnabledRowShowsTheMarkerAndOpensThePopup) {
    struct Case {
        const char* name;
        InfoLocation location;
        bool opens;
        const char* error;
    };
    const Case cases[] = {
        {"undefined location", InfoLocation::Undefined, false, nullptr},
        {"enabled row", InfoLocation::Warehouse, true, nullptr},
        {"disabled row", InfoLocation::JobList, false, nullptr},
        {"no row", InfoLocation::LocomotiveDepot, false, "Definition for info popup LocomotiveDepot does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::LogCapture log;
        journal.clear();
        popups->ClearRequests();
        auto* info = MakeInfoButton(c.location);
        EXPECT_EQ(MarkerShown(*info), c.opens);
        if (c.error != nullptr) {
            EXPECT_TRUE(log.Contains(c.error));
        } else {
            EXPECT_FALSE(log.Contains("does not exist"));
        }
        info->_button->Button->Click();
        EXPECT_EQ(journal, (Strings{"earlier action:on"})) << "the earlier action runs first, and stays";
        // A fatal check, because the request at index 0 is read next. The any_cast to a reference
        // would throw if the popup had been asked for with parameters of another type.
        ASSERT_EQ(popups->Requests().size(), c.opens ? 1U : 0U);
        if (c.opens) {
            const auto& parameters = std::any_cast<const InfoPopupParameters&>(popups->Requests()[0].Parameters);
            ASSERT_NE(parameters.Definition, nullptr);
            EXPECT_EQ(parameters.Definition->Id, 1);
            EXPECT_EQ(InfoPopupParameters::PopupId, "info_popup");
        }
    }
}

TEST_F(InfoButtonTest, ANonInteractableInfoButtonOpensNothingAndDestructionRemovesTheListeners) {
    auto* info = MakeInfoButton(InfoLocation::Warehouse);
    auto* kit = info->_button.Get();
    kit->SetInteractable(false);
    kit->OnClick();
    EXPECT_TRUE(popups->Requests().empty());
    EXPECT_EQ(journal, (Strings{"earlier action:off"}));
    kit->SetInteractable(true);

    // Destroys the info component alone and leaves the kit button in place. The click afterwards
    // journals nothing, so the earlier action has gone together with the component's own listener.
    Engine::Object::Destroy(info);
    RunFrame();
    journal.clear();
    kit->OnClick();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(popups->Requests().empty());
}

} // namespace
