// The tutorial's element and pointer actions run from their rows in a whole application: show,
// hide, click, lock, highlights, arrows, the drag hint, the hand, the focus overlay and the
// interaction blocker.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Object.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/SkeletonGraphic.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibObjectVisibilityController.h"
#include "Scripts/Game/Presentation/Managers/CinematicEvents.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "Scripts/Game/Presentation/Tutorial/UI/FocusOverlay.h"
#include "Scripts/Game/Presentation/Tutorial/UI/InteractionBlocker.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialArrow.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialButton.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialHand.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialMaskBehaviour.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialAppTest.h"

namespace Game::Presentation::Tutorial {
namespace {

// A row holds an id, two columns left empty here, the trigger that fires it, the action's name and
// its parameters. Tests boot with their rows, create the objects, tick so that the new elements
// become known, and then fire a trigger by name. One tick is 0.02 s, which is what the tick counts
// below are worked out from.
class TutorialElementActionsTest : public Testing::TutorialAppTest {
protected:
    // The object's name serves as the element id that the rows refer to, and several elements may
    // share one name. It has no button, so button actions find the element but nothing to click.
    static Engine::SceneObject* Element(const std::string& name, Engine::Transform* parent = nullptr) {
        Engine::UIRect* rect = parent != nullptr ? Engine::UIRect::Create(name, Engine::Ref<Engine::Transform>(parent))
                                                 : Engine::UIRect::Create(name);
        rect->SceneObject()->AddComponent<TutorialElement>();
        return rect->SceneObject();
    }
    static Engine::SceneObject* ButtonElement(const std::string& name, bool kit = false) {
        Engine::UIRect* rect = Engine::UIRect::Create(name);
        Engine::SceneObject* object = rect->SceneObject();
        // Kept inactive while the parts are added, so that TutorialButton starts up with the
        // button, and the kit button if wanted, already in place.
        object->SetActive(false);
        Engine::Button* button = object->AddComponent<Engine::Button>();
        if (kit) {
            // The kit button wraps the same engine button, so a lock can be read through either of
            // them.
            object->AddComponent<Quarrowe::Common::UxLibrary::UXLibButton>()->Button = Engine::Ref<Engine::Button>(button);
        }
        object->AddComponent<TutorialButton>();
        object->SetActive(true);
        return object;
    }
    // The root is named "Arrow" because a shown arrow's name is made from its target and this
    // name, as in "shop_button_Arrow", and HideArrow later looks it up by name.
    static void RegisterArrowTemplate(const std::string& path) {
        Engine::Resources::RegisterTemplate(path, [](Engine::SceneObject& root) {
            root.SetName("Arrow");
            root.AddComponent<TutorialArrow>();
            root.AddComponent<TutorialElement>();
        });
    }
};

// Covers both ways of showing and hiding: through a visibility controller when the element has
// one, and by switching the object itself when it has none.
TEST_F(TutorialElementActionsTest, ShowAndHideGoThroughAVisibilityControllerAndHideAllReachesEveryElement) {
    Boot({{"1", "", "", "show", "ShowElement", {"panel"}},
          {"2", "", "", "hideAll", "HideAllElements", {"card"}},
          {"3", "", "", "showAll", "ShowAllElements", {"card"}},
          {"4", "", "", "hideNone", "HideAllElements", {"nothing"}}});
    Engine::SceneObject* panel = Element("panel");
    auto* controller = panel->AddComponent<Quarrowe::Common::UxLibrary::UXLibObjectVisibilityController>();
    // Another owner, "popup", already hides the panel. Showing it for the tutorial sets only the
    // "tutorial" state, so the panel stays hidden until every owner agrees.
    controller->SetActive(false, "popup");
    Engine::SceneObject* a = Element("card");
    Engine::SceneObject* b = Element("card");
    Tick();
    Fire("show");
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(controller->VisibilityStates().at("tutorial"));
    Fire("hideAll");
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    Fire("showAll");
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    // Hiding a name that nobody carries is not remembered: an element created afterwards under
    // that name stays visible. Locks behave differently and are kept for later buttons.
    Fire("hideNone");
    Engine::SceneObject* later = Element("nothing");
    Tick();
    EXPECT_TRUE(later->ActiveSelf());
}

TEST_F(TutorialElementActionsTest, ClickButtonRunsTheListenersOfALockedButtonAndAlwaysRaisesItsTrigger) {
    Boot({{"1", "", "", "click", "ClickButton", {"shop_button", "clicked"}},
          {"2", "", "", "clickMissing", "ClickButton", {"ghost", "clicked ghost"}},
          {"3", "", "", "clickPlain", "ClickButton", {"plain", "clicked plain"}}});
    Engine::SceneObject* object = ButtonElement("shop_button");
    Element("plain");
    Tick();
    auto* button = object->GetComponent<Engine::Button>();
    // A locked button ignores a player's click, but the action must still run its listeners.
    button->SetInteractable(false);
    int clicks = 0;
    std::function<void()> count = [&] { ++clicks; };
    button->OnClick().AddListener(Engine::Button::ButtonClickedEvent::Listener::FromCallable(nullptr, count));
    Fire("click");
    EXPECT_EQ(clicks, 1);
    // Two separate reports come from one click: the button's own click under its id, and the
    // custom trigger named in the row.
    EXPECT_EQ(channel.Count("clicked:shop_button"), 1);
    EXPECT_EQ(channel.Count("custom:clicked"), 1);

    // The custom trigger is raised even though there is nothing to click, so a step waiting for it
    // can't get stuck. The same goes for the element without a button below.
    Fire("clickMissing");
    EXPECT_TRUE(log.Contains("ClickButtonTutorialAction - Could not find visual element with id ghost"));
    EXPECT_EQ(channel.Count("custom:clicked ghost"), 1);
    Fire("clickPlain");
    EXPECT_TRUE(log.Contains("ClickButtonTutorialAction - Could not find button component on visual element with id plain"));
    EXPECT_EQ(channel.Count("custom:clicked plain"), 1);
}

// A lock for a missing button is kept under the button's name together with its reason, and is
// used when a button of that name appears.
TEST_F(TutorialElementActionsTest, ALockForALaterButtonIsAppliedAtItsCreationUnlessAnUnlockCameFirst) {
    Boot({{"1", "", "", "lock", "LockButton", {"later_button", "GUI_WAIT"}},
          {"2", "", "", "unlock", "UnLockButton", {"later_button"}},
          {"3", "", "", "lockOther", "LockButton", {"other_button", "GUI_WAIT", "true"}}});
    Fire("lock");
    EXPECT_TRUE(log.Contains("LockButtonTutorialAction: Visual element later_button, not found - added to memory"));
    Engine::SceneObject* later = ButtonElement("later_button", true);
    Tick();
    // The lock must reach the kit button and also carry the reason from the row, so both are
    // checked.
    EXPECT_FALSE(later->GetComponent<Quarrowe::Common::UxLibrary::UXLibButton>()->Interactable());
    EXPECT_EQ(later->GetComponent<TutorialButton>()->LockReason(), "GUI_WAIT");
    Fire("unlock");
    EXPECT_TRUE(later->GetComponent<Quarrowe::Common::UxLibrary::UXLibButton>()->Interactable());

    // Two names are in play here: unlocking later_button must leave the lock remembered for
    // other_button alone.
    Fire("lockOther");
    Fire("unlock");
    Engine::Object::Destroy(later);
    // The destroyed button has to be gone before the next unlock, or that unlock would find it
    // instead of taking the not-found path.
    Tick();
    Fire("unlock");  // nothing of the name now: the remembered lock of that name (none) is dropped
    EXPECT_TRUE(log.Contains("UnLockButtonTutorialAction: TutorialButton later_button, not found"));
    Engine::SceneObject* other = ButtonElement("other_button", true);
    Tick();
    // Read through the engine button this time, which shows that the lock reaches the button
    // beneath the kit one.
    EXPECT_FALSE(other->GetComponent<Engine::Button>()->Interactable());

    // An unlock before the creation drops the remembered lock.
    Fire("lock");
    Fire("unlock");
    Engine::SceneObject* again = ButtonElement("later_button", true);
    Tick();
    EXPECT_TRUE(again->GetComponent<Quarrowe::Common::UxLibrary::UXLibButton>()->Interactable());
}

TEST_F(TutorialElementActionsTest, AJumpHighlightMovesUpAndBackTwiceThenRestsAtZeroAndReportsTwice) {
    // The row asks for a height of 20, 0.5 s per loop and 4 loops. A loop is one way, so that
    // makes up and back twice in 2 s, or 100 ticks.
    Boot({{"1", "", "", "pulse", "HighlightElement", {"card", "20", "0.5", "4", "Linear", "false", "pulsed", "jump"}}});
    Engine::SceneObject* card = Element("card");
    // x and y start away from zero on purpose: the jump owns y and must leave x alone.
    card->Transform()->SetLocalPosition(Engine::Vector3(5.0F, 7.0F, 0.0F));
    Tick();
    Fire("pulse");
    // Firing puts y at 0 at once. The starting 7 is dropped and does not come back at the end
    // either.
    EXPECT_EQ(card->Transform()->LocalPosition().y, 0.0F);
    float highest = 0.0F;
    // 95 ticks are 1.9 s, just short of the end, so the peaks have been seen but nothing has been
    // reported yet.
    for (int i = 0; i < 95; ++i) {
        Tick();
        highest = std::max(highest, card->Transform()->LocalPosition().y);
    }
    // Linear motion covers 20 in 25 ticks, or 0.8 per tick, so the sample nearest the top is at
    // most 0.4 below it.
    EXPECT_NEAR(highest, 20.0F, 0.5F);
    EXPECT_EQ(channel.Count("custom:pulsed"), 0);
    Ticks(10);
    EXPECT_EQ(card->Transform()->LocalPosition().y, 0.0F);
    EXPECT_EQ(card->Transform()->LocalPosition().x, 5.0F);
    // A single finished run reports twice, and only at its end.
    EXPECT_EQ(channel.Count("custom:pulsed"), 2);
}

TEST_F(TutorialElementActionsTest, AHighlightRetriesOnTheNextTickAndGivesUpAfterThreeRetries) {
    Boot({{"1", "", "", "pulse", "HighlightElement", {"late", "1.2", "0.5", "-1", "OutQuad", "false", "pulsed", "scale"}},
          {"2", "", "", "never", "HighlightElement", {"ghost", "1.2", "0.5", "-1", "OutQuad", "false", "x", "scale"}}});
    // Nothing is called "late" yet, so the first try fails and is logged. The element made next is
    // picked up by a retry, without firing again.
    Fire("pulse");
    EXPECT_TRUE(log.Contains("HighlightElementTutorialAction failed to find object: late"));
    Engine::SceneObject* late = Element("late");
    Ticks(2);
    // A loop count of -1 never finishes, so the tween is certain to be still running when it is
    // checked.
    EXPECT_TRUE(Engine::Tweens::IsTweening(late->Transform()));

    Fire("never");
    // Eight ticks are enough to use up the three retries. The 2 in the message is the id from the
    // row's first column.
    Ticks(8);
    EXPECT_TRUE(log.Contains("TutorialAction 2 Retry failed, no retries left."));
}

TEST_F(TutorialElementActionsTest, AnEndlessHighlightReportsOnEveryClickUntilStopped) {
    // The sixth value, "true", turns on reporting for clicks. An endless pulse has no natural end,
    // so clicks and the stop action are what raise its trigger here.
    Boot({{"1", "", "", "pulse", "HighlightElement", {"hq_button", "1.5", "0.3", "-1", "InOutSine", "true", "pulsed", "scale"}},
          {"2", "", "", "stop", "StopHighlightElement", {"hq_button"}}});
    Engine::SceneObject* object = ButtonElement("hq_button");
    Tick();
    Fire("pulse");
    Ticks(5);
    EXPECT_GT(object->Transform()->LocalScale().x, 1.0F);
    object->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(channel.Count("custom:pulsed"), 1);
    // The click puts the scale back to 1 at once, and the pulse then goes on: a few ticks later it
    // is tweening again.
    EXPECT_EQ(object->Transform()->LocalScale().x, 1.0F);
    Ticks(5);
    EXPECT_TRUE(Engine::Tweens::IsTweening(object->Transform()));
    object->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(channel.Count("custom:pulsed"), 2);

    Fire("stop");
    EXPECT_FALSE(Engine::Tweens::IsTweening(object->Transform()));
    EXPECT_EQ(object->Transform()->LocalScale().x, 1.0F);
    // Stopping reports as well, on top of the two clicks, and the scale is back at its own value.
    EXPECT_GE(channel.Count("custom:pulsed"), 3);
}

TEST_F(TutorialElementActionsTest, HighlightingEveryCardReportsOnceAndResetsThemAll) {
    // 2 loops of 0.2 s take 0.4 s, or 20 ticks. The first check at 3 ticks is in the middle of the
    // growth, and the second at 33 is well past the end.
    Boot({{"1", "", "", "pulse", "HighlightAllElements", {"card", "2", "0.2", "2", "Linear", "false", "pulsed", "scale"}}});
    std::vector<Engine::SceneObject*> cards{Element("card"), Element("card"), Element("card")};
    Tick();
    Fire("pulse");
    Ticks(3);
    for (Engine::SceneObject* card : cards) EXPECT_GT(card->Transform()->LocalScale().x, 1.0F);
    Ticks(30);
    // One report stands for the whole group, not one for each of the three cards.
    EXPECT_EQ(channel.Count("custom:pulsed"), 1);
    for (Engine::SceneObject* card : cards) EXPECT_EQ(card->Transform()->LocalScale().x, 1.0F);
}

// Both highlight kinds read their row the same way: the element, the scale, the duration, the
// loops, the ease, the click flag, the custom trigger and the style.
TEST_F(TutorialElementActionsTest, BothHighlightKindsReadTheirRowAlikePulseUpToTheScaleAndRestAtTheirOwn) {
    struct Case {
        const char* Kind;
        const char* Element;
        const char* Trigger;
    };
    const Case cases[] = {{"HighlightElement", "one", "pulse_one"}, {"HighlightAllElements", "all", "pulse_all"}};
    std::vector<Testing::StepRow> rows;
    for (const Case& c : cases) {
        // Each row has its own element, trigger and custom trigger, so the two kinds can share one
        // booted application without their reports mixing.
        rows.push_back({c.Kind, "", "", c.Trigger, c.Kind,
                        {c.Element, "2", "0.2", "2", "Linear", "false", std::string("pulsed_") + c.Element, "scale"}});
    }
    Boot(rows);
    for (const Case& c : cases) {
        // Names the kind in the failure messages, since both go through the same checks.
        SCOPED_TRACE(c.Kind);
        Engine::SceneObject* element = Element(c.Element);
        Tick();
        Fire(c.Trigger);
        float largest = 1.0F;
        // The pulse lasts 0.4 s and 40 ticks are 0.8 s, so the loop sees the whole of it,
        // including the return to rest.
        for (int i = 0; i < 40; ++i) {
            Tick();
            largest = std::max(largest, element->Transform()->LocalScale().x);
        }
        // Growing from 1 to 2 in 10 ticks changes the scale by 0.1 per tick, so a sample close to
        // the peak falls well inside the tolerance.
        EXPECT_NEAR(largest, 2.0F, 0.2F);
        EXPECT_EQ(element->Transform()->LocalScale().x, 1.0F);
        // Only a minimum is asked for, because the kinds differ: the group reports once, while the
        // single one reported twice in the jump test.
        EXPECT_GE(channel.Count(std::string("custom:pulsed_") + c.Element), 1);
    }
}

TEST_F(TutorialElementActionsTest, AWeakArrowGoesWithAnyPopupAndAButtonArrowWithItsButton) {
    RegisterArrowTemplate("TutorialArrow");
    // The second value is the delay in seconds and the fourth is the arrow's y offset. The arrow
    // kind is read without regard to case, so "weakarrow" works beside "ButtonArrow".
    Boot({{"1", "", "", "weak", "ShowArrow", {"shop_button", "0", "0", "40", "weakarrow", " ", "90"}},
          {"2", "", "", "button", "ShowArrow", {"shop_button", "0", "0", "40", "ButtonArrow", " ", "0"}},
          {"3", "", "", "permanent", "ShowArrow", {"marker_1", "0", "0", "0", "PermanentArrow", " ", "0"}},
          {"4", "", "", "hide", "HideArrow", {"marker_1"}}});
    Engine::SceneObject* shop = ButtonElement("shop_button");
    Engine::SceneObject* marker = Element("marker_1");
    Tick();

    Fire("weak");
    Ticks(2);
    // The arrow becomes a child of its target, so the target's child count tells whether an arrow
    // is showing.
    ASSERT_EQ(shop->Transform()->ChildCount(), 1);
    Engine::Transform* arrow = shop->Transform()->GetChild(0);
    EXPECT_EQ(arrow->Name(), "shop_button_Arrow");
    EXPECT_EQ(arrow->LocalPosition().y, 40.0F);
    // The popup has nothing to do with the shop button: opening any popup is enough to remove a
    // weak arrow.
    TutorialEvents::PopupOpenStart("settings");
    Tick();
    EXPECT_EQ(shop->Transform()->ChildCount(), 0);

    Fire("button");
    Ticks(2);
    // The same event that removed the weak arrow must leave this one in place; only the click on
    // its button removes it.
    TutorialEvents::PopupOpenStart("settings");
    Tick();
    ASSERT_EQ(shop->Transform()->ChildCount(), 1);
    shop->GetComponent<Engine::Button>()->Click();
    Tick();
    EXPECT_EQ(shop->Transform()->ChildCount(), 0);

    // A permanent arrow stays until HideArrow finds it by name.
    Fire("permanent");
    Ticks(2);
    // A click reported under the target's own name would end a button arrow, but a permanent one
    // has to survive it.
    TutorialEvents::ButtonClicked("marker_1");
    Tick();
    ASSERT_EQ(marker->Transform()->ChildCount(), 1);
    Fire("hide");
    Tick();
    EXPECT_EQ(marker->Transform()->ChildCount(), 0);
    // The arrow is already gone, so hiding it again only writes a log line.
    Fire("hide");
    EXPECT_TRUE(log.Contains("HideArrowTutorialArrow failed to find arrow for button: marker_1"));
}

TEST_F(TutorialElementActionsTest, AnArrowWhoseTargetGoesDuringTheDelayIsNotCreated) {
    RegisterArrowTemplate("TutorialArrow");
    // The delay of 1 s leaves time to destroy the target before the arrow is made. The second row
    // has an arrow kind that doesn't exist.
    Boot({{"1", "", "", "show", "ShowArrow", {"crane", "1", "0", "0", "ButtonArrow", " ", "0"}},
          {"2", "", "", "bad", "ShowArrow", {"crane", "1", "0", "0", "Sideways", " ", "0"}}});
    // Bad parameters are reported while the rows are loaded: the trigger "bad" is never fired.
    EXPECT_TRUE(log.Contains("Failed to parse parameters for TutorialAction"));
    Engine::UIRect* canvas = Engine::UIRect::Create("TutorialCanvas");
    // The canvas has to be set even though no arrow is expected, so that an empty canvas means the
    // arrow was not made rather than had no place to go.
    behaviour->TutorialCanvas = Engine::Ref<Engine::Canvas>(canvas->SceneObject()->AddComponent<Engine::Canvas>());
    // A world object: its arrow would go on the tutorial canvas.
    Engine::SceneObject* crane = Engine::SceneObject::Create("crane");
    crane->AddComponent<TutorialElement>();
    Tick();
    Fire("show");
    Engine::Object::Destroy(crane);
    // 60 ticks are 1.2 s, past the delay of 1 s. The target is looked at again when the delay
    // ends, and only then is its loss logged.
    Ticks(60);
    EXPECT_TRUE(log.Contains("Missing _targetTransform for ShowArrowTutorialAction"));
    EXPECT_EQ(canvas->ChildCount(), 0);
}

TEST_F(TutorialElementActionsTest, TheDragHintWaitsForItsDelayAndAnEndBeforeThatShowsNothing) {
    RegisterArrowTemplate("HintHand");
    // The fourth value is the delay: 2 s for "drag" and none for "dragNow".
    Boot({{"1", "", "", "drag", "DragDrop", {"from", "to", "1", "2", "0", "0", "0", "0"}},
          {"2", "", "", "end", "DragDropEnd", {"ended"}},
          {"3", "", "", "dragNow", "DragDrop", {"from", "to", "1", "0", "0", "0", "0", "0"}}});
    Engine::UIRect* canvas = Engine::UIRect::Create("Canvas");
    // Both elements sit on the canvas, so it has 2 children without a hint and 3 with one.
    Engine::SceneObject* from = Element("from", canvas);
    Engine::SceneObject* to = Element("to", canvas);
    from->Transform()->SetPosition(Engine::Vector3(100.0F, 100.0F, 0.0F));
    to->Transform()->SetPosition(Engine::Vector3(400.0F, 100.0F, 0.0F));
    Tick();
    Fire("drag");
    // One second in, the hint is still waiting for its delay of 2 s. The end raises its trigger
    // although no hint was ever shown.
    Ticks(50);
    Fire("end");
    EXPECT_EQ(channel.Count("custom:ended"), 1);
    // By now 3 s have passed since the start. A hint that had only been postponed would have shown
    // up as a third child.
    Ticks(100);
    EXPECT_EQ(canvas->ChildCount(), 2);

    Fire("dragNow");
    Ticks(3);
    ASSERT_EQ(canvas->ChildCount(), 3);
    // Children keep the order in which they were added, so the hint follows the two elements at
    // index 2.
    auto* hint = canvas->GetChild(2)->GetComponent<TutorialArrow>();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->IsDragging());
    Fire("end");
    Tick();
    EXPECT_EQ(canvas->ChildCount(), 2);

    // An inactive source can't carry a hint. The action logs this and creates nothing, rather than
    // showing a hint that hangs in the air.
    from->SetActive(false);
    Fire("dragNow");
    Ticks(3);
    EXPECT_TRUE(log.Contains("Tutorial arrow cannot be added to from because it's not active"));
    EXPECT_EQ(canvas->ChildCount(), 2);
}

TEST_F(TutorialElementActionsTest, TheFocusOverlayFramesTheElementAndAMissingOneRaisesNoTrigger) {
    Boot({{"1", "", "", "focus", "ShowFocusOverlay", {"hq_button", "0.5", "0.8", "focused"}},
          {"2", "", "", "focusMissing", "ShowFocusOverlay", {"ghost", "0.5", "0.8", "never"}},
          {"3", "", "", "unfocus", "HideFocusOverlay", {"0.3", "unfocused"}}});
    Engine::SceneObject* overlayObject = Engine::SceneObject::Create("FocusOverlay");
    // The overlay is kept inactive until its mask is set, because its start-up hides the mask:
    // that is the first thing checked after activation.
    overlayObject->SetActive(false);
    Engine::UIRect* maskRect = Engine::UIRect::Create("Mask");
    auto* mask = maskRect->SceneObject()->AddComponent<TutorialMaskBehaviour>();
    Engine::UIRect* cutOut = Engine::UIRect::Create("CutOut", Engine::Ref<Engine::Transform>(maskRect));
    // The cut-out is the opening in the mask that is sized to the element, so its size shows how
    // far the focus has come.
    mask->_visibleUIRect = Engine::Ref<Engine::UIRect>(cutOut);
    auto* overlay = overlayObject->AddComponent<FocusOverlay>();
    overlay->TutorialMask = Engine::Ref<TutorialMaskBehaviour>(mask);
    overlayObject->SetActive(true);
    EXPECT_FALSE(maskRect->SceneObject()->ActiveSelf());

    Engine::SceneObject* button = ButtonElement("hq_button");
    auto* rect = dynamic_cast<Engine::UIRect*>(button->Transform());
    rect->SetSizeDelta(Engine::Vector2(100.0F, 50.0F));
    Tick();
    Fire("focusMissing");
    // 0.8 s is longer than the focus time of 0.5 s, so a trigger that was merely late would have
    // been counted.
    Ticks(40);
    EXPECT_EQ(channel.Count("custom:never"), 0);
    EXPECT_FALSE(maskRect->SceneObject()->ActiveSelf());

    Fire("focus");
    EXPECT_TRUE(maskRect->SceneObject()->ActiveSelf());
    Tick();
    // The opening starts at more than twice the button's width of 100 and closes in on it, ending
    // at exactly the button's size of 100 by 50.
    EXPECT_GT(cutOut->SizeDelta().x, 100.0F + 100.0F);
    Ticks(30);
    EXPECT_NEAR(cutOut->SizeDelta().x, 100.0F, 0.01F);
    EXPECT_NEAR(cutOut->SizeDelta().y, 50.0F, 0.01F);
    EXPECT_EQ(channel.Count("custom:focused"), 1);

    Fire("unfocus");
    Fire("unfocus");  // ignored while fading
    // The fade takes 0.3 s, or 15 ticks. After 5 it is under way, and after 25 it is over and the
    // mask is hidden.
    Ticks(5);
    EXPECT_TRUE(mask->IsFadingOut());
    Ticks(20);
    EXPECT_FALSE(maskRect->SceneObject()->ActiveSelf());
    // The second call did not restart the fade but still raised its trigger, so a step that waits
    // for it goes on.
    EXPECT_EQ(channel.Count("custom:unfocused"), 2);
}

TEST_F(TutorialElementActionsTest, ABlockOfTwoSecondsIsReleasedByItsOwnTimerAndACinematicBlocksUntilItEnds) {
    // Each lock carries its own time in seconds, and its timer runs on even after the block has
    // been lifted by something else.
    Boot({{"1", "", "", "lock2", "LockInteraction", {"2"}},
          {"2", "", "", "lock5", "LockInteraction", {"5"}},
          {"3", "", "", "unlock", "UnLockInteraction", {}}});
    Engine::SceneObject* inputObject = Engine::SceneObject::Create("Input");
    inputObject->AddComponent<Managers::InputManagerBehaviour>();
    Engine::SceneObject* blockerObject = Engine::SceneObject::Create("Blocker");
    blockerObject->AddComponent<InteractionBlocker>();
    // The blocker hides itself when it is added, so it does not block before the first lock.
    EXPECT_FALSE(blockerObject->ActiveSelf());
    Tick();
    Managers::InputManager& input = *presentation->Input();

    Fire("lock2");
    EXPECT_TRUE(blockerObject->ActiveSelf());
    EXPECT_TRUE(input.InteractionsBlocked());
    Ticks(50);
    Fire("lock5");
    // The 5 s lock came 1 s after the 2 s one. The first timer ends at 2 s and lifts the whole
    // block, although the second has 4 s left. The check is at 2.1 s.
    Ticks(55);
    EXPECT_FALSE(blockerObject->ActiveSelf());
    EXPECT_FALSE(input.InteractionsBlocked());

    // The 5 s timer still runs: a cinematic now blocks until it ends or that timer hides.
    presentation->EventAggregator()->Trigger(Managers::CinematicEvents::CinematicShow(true));
    EXPECT_TRUE(input.InteractionsBlocked());
    // From 2.1 s to 3.1 s no timer ends, so the block must last through this second.
    Ticks(50);
    EXPECT_TRUE(input.InteractionsBlocked());
    presentation->EventAggregator()->Trigger(Managers::CinematicEvents::CinematicHide(true));
    EXPECT_FALSE(input.InteractionsBlocked());
    presentation->EventAggregator()->Trigger(Managers::CinematicEvents::CinematicShow(true));
    // The 5 s lock started at 1 s, so its timer ends at 6 s. These 150 ticks run from 3.1 s to 6.1
    // s, and the old timer lifts the cinematic's block without any hide event.
    Ticks(150);
    EXPECT_FALSE(input.InteractionsBlocked());
}

// A hand template: main holder > movement holder > scale-rotate holder, a skeleton whose "Drag"
// lasts 1.5 s.
class TutorialHandActionsTest : public TutorialElementActionsTest {
protected:
    // Call this after Boot, since it writes to the running tutorial behaviour, and before the
    // trigger that shows a hand. The three nested holders split the work: the outer follows the
    // target, the middle one carries the offset and the drag, and the inner one the scale and
    // rotation.
    void MakeHandTemplate() {
        Engine::UIRect* root = Engine::UIRect::CreatePrototype("Hand");
        auto* hand = root->SceneObject()->AddComponent<TutorialHand>();
        Engine::UIRect* main = Engine::UIRect::CreatePrototype("Main");
        main->SetParent(Engine::Ref<Engine::Transform>(root), false);
        Engine::UIRect* movement = Engine::UIRect::CreatePrototype("Movement");
        movement->SetParent(Engine::Ref<Engine::Transform>(main), false);
        Engine::UIRect* scaleRotate = Engine::UIRect::CreatePrototype("ScaleRotate");
        scaleRotate->SetParent(Engine::Ref<Engine::Transform>(movement), false);
        auto* skeleton = scaleRotate->SceneObject()->AddComponent<Engine::SkeletonGraphic>();
        auto asset = std::make_shared<Engine::SkeletonDataAsset>("Hand", std::vector<std::string>{"default"});
        asset->GetSkeletonData()->AddAnimation("Tap", 0.5F);
        // The length sets the rhythm of a drag: the hand's movement starts over with each 1.5 s
        // loop of this animation.
        asset->GetSkeletonData()->AddAnimation("Drag", 1.5F);
        skeleton->SetSkeletonDataAsset(asset);
        hand->MainHolder = Engine::Ref<Engine::UIRect>(main);
        hand->MovementHolder = Engine::Ref<Engine::UIRect>(movement);
        hand->ScaleRotateHolder = Engine::Ref<Engine::UIRect>(scaleRotate);
        hand->HandSkeleton = Engine::Ref<Engine::SkeletonGraphic>(skeleton);
        behaviour->TutorialHandTemplate = Engine::Ref<TutorialHand>(hand);
        // Shown hands are placed under this live object, apart from the template, which is why
        // ShownHand searches here.
        behaviour->HandParent = Engine::Ref<Engine::Transform>(Engine::UIRect::Create("Hands"));
    }
    // Inactive hands are included in the search and then skipped, because a hand returned to the
    // pool is switched off. A hand that is active but not visible still counts as shown.
    TutorialHand* ShownHand() {
        for (TutorialHand* hand : behaviour->HandParent->GetComponentsInChildren<TutorialHand>(true)) {
            if (hand->SceneObject()->ActiveSelf()) return hand;
        }
        return nullptr;
    }
};

TEST_F(TutorialHandActionsTest, AHandFollowsItsCardAndComesBackWhenTheCardIsMadeAgain) {
    // The values after the element are the mirror flag, the scale, the rotation and the x and y
    // offset. Mirroring turns only the x scale negative, so a scale of 1.5 becomes (-1.5, 1.5,
    // 1.5).
    Boot({{"1", "", "", "hand", "TutorialHand", {"job_card_3", "true", "1.5", "30", "10", "20", "true", "false"}},
          {"2", "", "", "handGhost", "TutorialHand", {"ghost", "false", "1", "0", "0", "0", "false", "false"}},
          {"3", "", "", "hideHand", "HideHand", {}}});
    MakeHandTemplate();
    Engine::SceneObject* card = ButtonElement("job_card_3", true);
    card->Transform()->SetPosition(Engine::Vector3(300.0F, 200.0F, 0.0F));
    Tick();
    Fire("handGhost");
    EXPECT_TRUE(log.Contains("TalkingHandTutorialAction: Visual element ghost not found"));

    Fire("hand");
    TutorialHand* hand = ShownHand();
    ASSERT_NE(hand, nullptr);
    // The hand is active as soon as the action has run, but becomes visible only on the next tick,
    // when it also takes the card's position.
    EXPECT_FALSE(hand->IsVisible());
    EXPECT_EQ(hand->ScaleRotateHolder->LocalScale(), Engine::Vector3(-1.5F, 1.5F, 1.5F));
    EXPECT_EQ(hand->MovementHolder->AnchoredPosition(), Engine::Vector2(10.0F, 20.0F));
    Tick();
    EXPECT_TRUE(hand->IsVisible());
    EXPECT_EQ(hand->MainHolder->Position(), Engine::Vector3(300.0F, 200.0F, 0.0F));

    // The card goes: the hand waits hidden; a new card of the name brings it back there.
    Engine::Object::Destroy(card);
    Ticks(2);
    // The same hand object is kept while it waits, so the pointer stays valid and the row does not
    // have to be fired again.
    EXPECT_TRUE(hand->IsWaitingForElementSpawn());
    EXPECT_FALSE(hand->IsVisible());
    Engine::SceneObject* again = ButtonElement("job_card_3", true);
    again->Transform()->SetPosition(Engine::Vector3(50.0F, 60.0F, 0.0F));
    Ticks(2);
    EXPECT_TRUE(hand->IsVisible());
    // The position comes from the new card, so the hand must have attached itself to that one and
    // not kept the old place.
    EXPECT_EQ(hand->MainHolder->Position(), Engine::Vector3(50.0F, 60.0F, 0.0F));

    // Under an inactive panel it hides; HideHand returns it to the pool.
    again->SetActive(false);
    Tick();
    EXPECT_FALSE(hand->IsVisible());
    Fire("hideHand");
    // Before this the hand was only invisible; now it is switched off, so the search finds none.
    EXPECT_EQ(ShownHand(), nullptr);
}

TEST_F(TutorialHandActionsTest, ADragHandMovesToItsTargetDuringEachLoopAndATapHidesItWhenSoSet) {
    // The drag runs from offset (0, 0) to (0, 150), so x stays put and y alone shows the progress.
    // The "true" after the target makes a tap hide the hand.
    Boot({{"1", "", "", "drag", "TutorialHandDrag", {"wagon", "false", "1", "0", "0", "0", "0", "150", "true", "false"}}});
    MakeHandTemplate();
    Engine::SceneObject* wagon = ButtonElement("wagon", true);
    Tick();
    Fire("drag");
    TutorialHand* hand = ShownHand();
    ASSERT_NE(hand, nullptr);
    Ticks(3);  // 0.06 s: still waiting for the start delay
    EXPECT_EQ(hand->MovementHolder->AnchoredPosition().y, 0.0F);
    Ticks(33);  // 0.72 s: half way
    EXPECT_GT(hand->MovementHolder->AnchoredPosition().y, 10.0F);
    EXPECT_LT(hand->MovementHolder->AnchoredPosition().y, 140.0F);
    Ticks(30);  // 1.32 s: arrived
    EXPECT_NEAR(hand->MovementHolder->AnchoredPosition().y, 150.0F, 0.01F);
    Ticks(15);  // 1.62 s: the next loop has started from the offset again
    // 1.62 s is 0.12 s into the second loop, where the start delay holds the hand near 0 again.
    EXPECT_LT(hand->MovementHolder->AnchoredPosition().y, 10.0F);

    // The click hides the hand at once, without waiting for a tick or for the loop to end.
    wagon->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(ShownHand(), nullptr);
}

} // namespace
} // namespace Game::Presentation::Tutorial
