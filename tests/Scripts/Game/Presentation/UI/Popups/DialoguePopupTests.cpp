/*
 * Plays dialogues through taps, the back button, the skip button and closing, and checks what the
 * popup shows and in which order it reports its progress. Dialogue events, marker switches and the
 * finished action are written into one journal, so their order can be compared as a single list.
 * Events sent to the popup's graph are recorded apart from it, and reading them empties that
 * recording. Opening, shifting to the next row and closing end on later frames, so helpers run
 * frames until the popup gets there. Speakers are models registered as templates, shown through
 * pooled render containers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/AnimatorOverrideController.h"
#include "Engine/Random.h"
#include "Engine/Resources.h"
#include "Engine/UI/Image.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Presentation/Managers/CinematicEvents.h"
#include "Scripts/Game/Presentation/Managers/ManagerRegistry.h"
#include "Scripts/Game/Presentation/Managers/RenderTexture/RenderTextureManager.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialoguePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/TypeTextExtensions.h"
#include "Scripts/Game/Presentation/UI/Popups/GamePopupsFixture.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Game::Presentation::Managers::CinematicEvents;
using Game::Presentation::Rendering::CharacterRenderContainer;
using Strings = std::vector<std::string>;
using SpeechRows = std::vector<std::shared_ptr<const Definitions::LocationSpeechDefinition>>;

// Sets up a working render texture manager with a pool and a container prototype, so the tests can
// follow which container a speaker gets, keeps and gives back.
class DialoguePopupTest : public GamePopupsTesting::GamePopupsTest {
public:
    // The flag goes into the entry because it comes from the last argument of the popup's
    // parameters: the first test passes true and the skip test false.
    void OnDialogStarted(const CinematicEvents::DialogStarted& e) {
        journal.push_back(std::string("dialog started, show region ") + (e.ShowRegion ? "true" : "false"));
    }
    void OnDialogEnded(const CinematicEvents::DialogEnded&) { journal.push_back("dialog ended"); }

protected:
    void SetUp() override {
        GamePopupsTest::SetUp();
        definitions = std::make_unique<Definitions::GameDefinitions>("1", CORVALE_FIXTURE_DEFINITIONS);
        auto& services = context->Services();
        // The services get a raw pointer, so the fixture's own definitions object has to stay
        // alive while they use it.
        services.Definitions = definitions.get();
        services.GamePopups.SetLocationMarkersActive = [this](bool active) {
            journal.push_back(active ? "markers shown" : "markers hidden");
        };
        renderPool = std::make_unique<Quarrowe::Common::Utils::SceneObjectPool>(Engine::HideFlags::None);
        renderBehaviour = Engine::SceneObject::Create("RenderTextures")
                              ->AddComponent<Game::Presentation::Managers::RenderTextureManagerBehaviour>();
        renderBehaviour->CharacterRenderContainer =
            Engine::SceneObject::CreatePrototype("CharacterContainer")->AddComponent<CharacterRenderContainer>();
        // The behaviour gets a plain pointer too; the pool remains owned by the fixture.
        renderBehaviour->SetPool(renderPool.get());
        // Static, so the pointer placed in the module list below stays valid for the whole run,
        // across the contexts of several tests.
        static const Game::Presentation::Managers::ManagerRegistry managers =
            Game::Presentation::Managers::ManagerRegistry::Of<Game::Presentation::Managers::RenderTextureManager>();
        const std::vector<const Game::Presentation::Managers::ManagerRegistry*> modules{&managers};
        context->SetNewPopups(Quarrowe::Common::Popups::PopupManager::SharedInstance());
        // The managers have to exist before the next line, which asks the context for its render
        // texture manager and registers the behaviour there.
        context->CreateManagers(&modules);
        context->RenderTextureManager()->Register(renderBehaviour);
        // Idle3 is listed before Idle2, so the number of idle variations can't depend on the clips
        // being in order, and "Special" is overridden without being an idle clip.
        RegisterCharacter("char_conductor", {"Idle1", "Idle3", "Idle2", "Special"});
        // With no clip names the model gets an animator but no override controller, which makes it
        // the speaker without idle variations.
        RegisterCharacter("char_stationmaster", {});
        events.Register<CinematicEvents::DialogStarted>(
            Quarrowe::Common::MakeHandler<&DialoguePopupTest::OnDialogStarted>(this));
        events.Register<CinematicEvents::DialogEnded>(
            Quarrowe::Common::MakeHandler<&DialoguePopupTest::OnDialogEnded>(this));
        UseShippedTemplates();
        // Recording begins before the popups start, so events sent while a popup opens are caught
        // as well.
        Engine::UIGraph::GraphSystem::StartRecording();
        Start();
    }
    void TearDown() override {
        // The random script is static and would outlive the test: the closing test leaves one
        // value unused on purpose, which the next test would otherwise draw.
        Engine::Random::ClearScript();
        renderPool.reset();
        GamePopupsTest::TearDown();
    }

    // The dialogue's own events sent to the popup's graph since the last call, in order.
    static Strings GraphEvents(const DialoguePopupBehaviour& popup) {
        // Just these four names are reported. Anything else the popup's graph is sent, for example
        // by its open and close animations, would make the expected lists depend on details these
        // tests are not about.
        static const std::set<std::string> own = {"OnShowBubble", "OnChangeBubbleToInactive", "OnShiftConversation",
                                                  "OnShowFinalState"};
        Strings names;
        for (const auto& event : Engine::UIGraph::GraphSystem::Recorded()) {
            // An event must be one that was sent, go to this popup's controller and have one of
            // the names above; other graphs record into the same list.
            if (event.Direction == Engine::UIGraph::RecordedGraphEvent::Kind::Sent &&
                event.Controller.Get() == popup.PopupGraph.Get() && own.contains(event.EventName))
                names.push_back(event.EventName);
        }
        // Clears everything, including events that were filtered out. A second call therefore
        // returns what came after the first, and an event that was not checked in time is lost.
        Engine::UIGraph::GraphSystem::ClearRecorded();
        return names;
    }
    // A character model whose override controller replaces the named base clips.
    static void RegisterCharacter(const std::string& assetName, std::vector<std::string> overriddenClips) {
        // The names are captured by value, because the template function is kept and run later,
        // when the argument of this method is gone.
        Engine::Resources::RegisterTemplate(assetName, [overriddenClips](Engine::SceneObject& root) {
            root.AddComponent<Engine::Animator>();
            if (overriddenClips.empty()) return;
            auto controller = std::make_shared<Engine::AnimatorOverrideController>("Override");
            for (const std::string& clip : overriddenClips) {
                controller->AddOverride(std::make_shared<Engine::AnimationClip>(clip, 1.0F),
                                        std::make_shared<Engine::AnimationClip>(clip + "_custom", 1.0F));
            }
            // A base clip with no replacement. It has an idle name but must not be counted, so the
            // conductor comes to three variations and not four.
            controller->AddOverride(std::make_shared<Engine::AnimationClip>("Idle9", 1.0F), nullptr);
            root.AddComponent<Engine::AnimatorControllerSlot>()->SetController(controller);
        });
    }
    // The character id is given without the prefix of its model, so "conductor" is shown with
    // "char_conductor" and named by the key "character_conductor".
    static std::shared_ptr<const Definitions::LocationSpeechDefinition> Row(const std::string& characterId,
                                                                            const std::string& position,
                                                                            const std::string& textKey) {
        auto row = std::make_shared<Definitions::LocationSpeechDefinition>();
        row->CharacterIdRaw = characterId;
        row->Position = position;
        row->TextLocaKey = textKey;
        return row;
    }
    // Opens the popup and waits for its animation. A failed assertion in Opened only leaves that
    // helper, so the popup is still returned and the test goes on with the failure recorded.
    DialoguePopupBehaviour* Open(SpeechRows rows, bool hideMarkers = false) {
        Popups().Open(DialoguePopupParameters(std::move(rows), [this] { journal.push_back("finished"); }, hideMarkers,
                                              true));
        auto* popup = Top<DialoguePopupBehaviour>();
        if (popup != nullptr) Opened(*popup);
        return popup;
    }
    // The frames of the open animation: the shipped graph answers on a later frame.
    void Opened(DialoguePopupBehaviour& popup) {
        // Stops as soon as the state is reached. The limit of ten frames turns a popup that never
        // opens into a failed assertion instead of an endless loop.
        for (int i = 0; i < 10 && popup.State() != Quarrowe::Common::Popups::PopupState::Open; ++i) RunFrame();
        ASSERT_EQ(popup.State(), Quarrowe::Common::Popups::PopupState::Open);
    }
    void Closed(DialoguePopupBehaviour& popup) {
        for (int i = 0; i < 10 && popup.State() != Quarrowe::Common::Popups::PopupState::Closed; ++i) RunFrame();
        ASSERT_EQ(popup.State(), Quarrowe::Common::Popups::PopupState::Closed);
    }
    // Calls the popup's handler directly, without a raycast, so the drag flag is the one thing
    // that differs between a tap and a drag.
    static void Tap(DialoguePopupBehaviour& popup, bool dragging = false) {
        Engine::PointerEventData data;
        data.dragging = dragging;
        popup.OnPointerClick(data);
    }
    // The frames of the shift animation.
    void CompleteShift(DialoguePopupBehaviour& popup) {
        for (int i = 0; i < 10 && popup.IsShiftConversationAnimation(); ++i) RunFrame();
        ASSERT_FALSE(popup.IsShiftConversationAnimation());
    }
    // To the next row, whether or not the text is still typing.
    void Advance(DialoguePopupBehaviour& popup) {
        // Two taps are enough: the first completes a text that is still typing and the second
        // moves on. If the text was complete, the first tap starts the shift and the loop ends. On
        // the last row no shift follows, so the assertion fails.
        for (int i = 0; i < 2 && !popup.IsShiftConversationAnimation(); ++i) Tap(popup);
        ASSERT_TRUE(popup.IsShiftConversationAnimation());
        CompleteShift(popup);
    }
    // Gives null when the image has no container, and also when its container is of another type.
    static CharacterRenderContainer* ContainerOf(Engine::RawImage* image, Game::Presentation::Managers::RenderTextureManager& manager) {
        return dynamic_cast<CharacterRenderContainer*>(manager.ContainerOf(image));
    }

    Strings journal;
    std::unique_ptr<Definitions::GameDefinitions> definitions;
    std::unique_ptr<Quarrowe::Common::Utils::SceneObjectPool> renderPool;
    // Belongs to the scene object it was added to, so the fixture does not delete it.
    Game::Presentation::Managers::RenderTextureManagerBehaviour* renderBehaviour = nullptr;
    Game::Presentation::Managers::RenderTextureManager& renderTextures() { return *context->RenderTextureManager(); }
};

TEST_F(DialoguePopupTest, ATapCompletesTheRunningTextAndOnlyTheNextTapMovesOnAfterTheShift) {
    // Opened without the helper, which would wait for the animation to end: the first tap below
    // has to fall into that animation.
    Popups().Open(DialoguePopupParameters({Row("conductor", "Right", "line_1"), Row("conductor", "Left", "line_2")},
                                          nullptr, false, true));
    auto* popup = Top<DialoguePopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(journal, (Strings{"dialog started, show region true"}));
    Tap(*popup);
    EXPECT_EQ(popup->CurrentBubble(), nullptr) << "taps count only once the open animation has finished";
    Opened(*popup);
    DialogueBubbleBehaviour* first = popup->CurrentBubble();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->_mainHolder->SceneObject()->ActiveSelf()) << "the graph reveals the bubble";
    EXPECT_EQ(first->_nameText->Text(), "[character_conductor]");
    EXPECT_EQ(first->_bubbleText->Text(), "[line_1]");
    // No frame runs between this reading and the drag below, so typing can't change the number,
    // and a difference could come from the drag alone.
    const int typed = first->_bubbleText->MaxVisibleCharacters();
    EXPECT_LT(typed, static_cast<int>(first->_bubbleText->Text().size())) << "the text types itself out";
    EXPECT_TRUE(popup->_rightCharacterGradientBg->ActiveSelf());
    EXPECT_FALSE(popup->_leftCharacterGradientBg->ActiveSelf()) << "the left side has not spoken yet";
    EXPECT_EQ(GraphEvents(*popup), (Strings{"OnShowBubble"}));

    Tap(*popup, true);
    EXPECT_EQ(first->_bubbleText->MaxVisibleCharacters(), typed) << "a drag is no tap";
    Tap(*popup);
    // The completed text is marked by a fixed value instead of its own length.
    EXPECT_EQ(first->_bubbleText->MaxVisibleCharacters(), TypeTextExtensions::AllCharactersVisible);
    EXPECT_EQ(popup->DialogueIndex(), 0) << "completing the text does not advance";
    EXPECT_TRUE(GraphEvents(*popup).empty());

    Tap(*popup);
    EXPECT_EQ(GraphEvents(*popup), (Strings{"OnShiftConversation"}));
    EXPECT_TRUE(popup->IsShiftConversationAnimation());
    Tap(*popup);
    Popups().HandleBackButton();
    EXPECT_TRUE(GraphEvents(*popup).empty()) << "taps and the back button wait for the shift";
    // The index moves on as the shift starts, while the bubble changes only after it. It is still
    // 1 after the extra tap and the back button, so neither skipped a row.
    EXPECT_EQ(popup->DialogueIndex(), 1);

    CompleteShift(*popup);
    // The old bubble is put away before the new one is shown, and neither event is sent while the
    // shift is still running.
    EXPECT_EQ(GraphEvents(*popup), (Strings{"OnChangeBubbleToInactive", "OnShowBubble"}));
    ASSERT_NE(popup->CurrentBubble(), first);
    EXPECT_EQ(popup->CurrentBubble()->_bubbleText->Text(), "[line_2]");
    EXPECT_TRUE(popup->_leftCharacterGradientBg->ActiveSelf());

    // The second row has just begun typing, so this press is used up on completing its text.
    Popups().HandleBackButton();
    EXPECT_TRUE(GraphEvents(*popup).empty()) << "the back button completes the text as a tap does";
    Popups().HandleBackButton();
    Tap(*popup);
    // One event comes from the second back press and one from the tap: on the last row, further
    // input repeats the final state and starts no shift.
    EXPECT_EQ(GraphEvents(*popup), (Strings{"OnShowFinalState", "OnShowFinalState"}))
        << "after the last row only the final state";
    EXPECT_EQ(popup->State(), Quarrowe::Common::Popups::PopupState::Open) << "the back button never closes it";
}

TEST_F(DialoguePopupTest, ASideKeepsItsSpeakerAcrossRowsAndANewSpeakerReplacesIt) {
    // The rows test one case each: "b" repeats the speaker, "c" brings another to the same side,
    // and "d" has a position spelled in lower case.
    auto* popup = Open({Row("conductor", "Right", "a"), Row("conductor", "Right", "b"),
                        Row("stationmaster", "Right", "c"), Row("conductor", "left", "d")});
    ASSERT_NE(popup, nullptr);
    Engine::RawImage* right = popup->_rightCharacterRawImage.Get();
    CharacterRenderContainer* container = ContainerOf(right, renderTextures());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(popup->RightCharacterKey(), "char_conductor");
    // A container is assigned once the popup is open, but its model is loaded later, so this frame
    // has to pass before the instance and its idle count are read.
    RunFrame();
    ASSERT_NE(container->Instance(), nullptr) << "the model arrives on a later frame";
    EXPECT_EQ(popup->RightTotalCharacterIdleAnimations(), 3) << "overridden Idle1..Idle3; a clip not overridden counts not";

    // Fixes the next random draw, so the idle value that reaches the animator is known to be 2.
    Engine::Random::SetScript({2});
    RunFrame();
    scheduler.Tick();
    EXPECT_EQ(container->Instance()->GetComponent<Engine::Animator>()->GetInteger("idle"), 2);

    // Kept to compare by address: a model rebuilt for the same speaker would look alike but be
    // another object.
    Engine::SceneObject* model = container->Instance();
    Advance(*popup);
    EXPECT_EQ(ContainerOf(right, renderTextures()), container) << "the same speaker keeps the rendering";
    EXPECT_EQ(container->Instance(), model);

    Advance(*popup);
    EXPECT_EQ(popup->RightCharacterKey(), "char_stationmaster");
    RunFrame();
    CharacterRenderContainer* replaced = ContainerOf(right, renderTextures());
    ASSERT_NE(replaced, nullptr);
    ASSERT_NE(replaced->Instance(), nullptr);
    EXPECT_EQ(replaced->AssetKey(), "char_stationmaster");
    // The count goes from 3 to 0, so nothing from the conductor may remain when the speaker on a
    // side changes.
    EXPECT_EQ(popup->RightTotalCharacterIdleAnimations(), 0) << "a plain controller brings no idle variations";

    Advance(*popup);
    // The position "left" therefore falls to the right side, where the conductor replaces the
    // stationmaster again.
    EXPECT_EQ(popup->LeftCharacterKey(), "") << "only \"Left\" exactly puts the speaker on the left";
    EXPECT_EQ(popup->RightCharacterKey(), "char_conductor");
}

TEST_F(DialoguePopupTest, ClosingHidesTheMarkersAndRunsTheFinishedActionBeforeTheDialogueEnds) {
    auto* popup = Open({Row("conductor", "Left", "a")}, true);
    ASSERT_NE(popup, nullptr);
    Engine::RawImage* left = popup->_leftCharacterRawImage.Get();
    ASSERT_NE(ContainerOf(left, renderTextures()), nullptr);
    RunFrame();
    // Removes the entry of the dialogue's start, so the lists below begin with the closing.
    journal.clear();
    popup->CloseButtons[0]->OnClick().Invoke();
    EXPECT_EQ(journal, (Strings{"markers hidden"})) << "as the closing starts";
    Closed(*popup);
    EXPECT_EQ(journal, (Strings{"markers hidden", "finished", "dialog ended"}));
    EXPECT_EQ(popup->LeftCharacterKey(), "");
    // The image's container is looked up again after closing, since it is the manager that knows
    // whether it is still in use.
    EXPECT_FALSE(renderTextures().IsUsed(ContainerOf(left, renderTextures()))) << "the rendering was given back";
    // A single value is scripted and then six seconds pass in one frame. An idle update still
    // running could draw it, so the value being left over shows that none did.
    Engine::Random::SetScript({1});
    RunFrame(6.0);
    scheduler.Tick();
    EXPECT_EQ(Engine::Random::ScriptRemaining(), 1U) << "the idle updates ended with the popup";
}

TEST_F(DialoguePopupTest, TheSkipButtonClosesOnceAndOnlyWhileTapsCount) {
    Popups().Open(DialoguePopupParameters({Row("conductor", "Left", "a")}, [this] { journal.push_back("finished"); },
                                          false, false));
    auto* popup = Top<DialoguePopupBehaviour>();
    ASSERT_NE(popup, nullptr);
    // Enabled by hand, so that the click during the opening is refused by the popup's state and
    // not by a disabled button.
    popup->_skipTesterButton->SetInteractable(true);
    Click(popup->_skipTesterButton);
    EXPECT_EQ(popup->State(), Quarrowe::Common::Popups::PopupState::Opening);
    Opened(*popup);
    Click(popup->_skipTesterButton);
    EXPECT_EQ(popup->State(), Quarrowe::Common::Popups::PopupState::Closing);
    // A click while the popup is closing. The single "finished" entry below shows that it did not
    // run the action a second time.
    Click(popup->_skipTesterButton);
    Closed(*popup);
    EXPECT_EQ(journal, (Strings{"dialog started, show region false", "finished", "dialog ended"}));
    // No final state was sent: skipping goes straight to closing without passing through the end
    // of the dialogue.
    EXPECT_EQ(GraphEvents(*popup), (Strings{"OnShowBubble"}));
}

} // namespace
