// The talking character of the tutorial's TalkingCharacter2 steps: its side, the typed text, the
// tap-to-continue hint, closing by tap or by HideText, and the tutorial's talking flag.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Presentation/Tutorial/UI/UITalkingCharacter3DRework.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialAppTest.h"

namespace Game::Presentation::Tutorial {
namespace {

// Puts both closing events into one list, so that a test also sees which of them came first; the
// flag of TalkingCharacterClosed shows as the word keep.
struct ClosedRecorder : System::TrackedObject {
    std::vector<std::string> seen;
    void OnClosed(bool keep) { seen.push_back(keep ? "closed keep" : "closed"); }
    void OnPopupClose(const std::string& name) { seen.push_back("popup close " + name); }
    ClosedRecorder() {
        TutorialEvents::TalkingCharacterClosed += System::Event<bool>::Handler::Bind<&ClosedRecorder::OnClosed>(this);
        TutorialEvents::PopupCloseStart +=
            System::Event<const std::string&>::Handler::Bind<&ClosedRecorder::OnPopupClose>(this);
    }
    ~ClosedRecorder() override {
        TutorialEvents::TalkingCharacterClosed -= System::Event<bool>::Handler::Bind<&ClosedRecorder::OnClosed>(this);
        TutorialEvents::PopupCloseStart -=
            System::Event<const std::string&>::Handler::Bind<&ClosedRecorder::OnPopupClose>(this);
    }
};

class UITalkingCharacterTest : public Testing::TutorialAppTest {
protected:
    // One side's bubble: speech holder with the text, the hint and the continue button.
    UITalkingCharacter3DRework* Side(const std::string& name, bool left) {
        Engine::UIRect* root = Engine::UIRect::Create(name);
        // The root stays inactive until the references and position states are set, so that the
        // component wakes up fully wired.
        root->SceneObject()->SetActive(false);
        auto* character = root->SceneObject()->AddComponent<UITalkingCharacter3DRework>();
        character->IsLeftSide = left;
        Engine::UIRect* speech = Engine::UIRect::Create("Speech", Engine::Ref<Engine::Transform>(root));
        Engine::UIRect* bubble = Engine::UIRect::Create("Bubble", Engine::Ref<Engine::Transform>(speech));
        Engine::UIRect* text = Engine::UIRect::Create("Text", Engine::Ref<Engine::Transform>(bubble));
        Engine::UIRect* hint = Engine::UIRect::Create("Hint", Engine::Ref<Engine::Transform>(bubble));
        Engine::UIRect* name_ = Engine::UIRect::Create("Name", Engine::Ref<Engine::Transform>(bubble));
        Engine::UIRect* button = Engine::UIRect::Create("Continue", Engine::Ref<Engine::Transform>(speech));
        // The gradient hangs on the root and not on the speech holder, so it can stay on after the
        // speech is hidden, which the kept character below relies on.
        Engine::UIRect* gradient = Engine::UIRect::Create("Gradient", Engine::Ref<Engine::Transform>(root));
        character->SpeechHolder = Engine::Ref<Engine::Transform>(speech);
        character->Bubble = Engine::Ref<Engine::UIRect>(bubble);
        character->Text = Engine::Ref<Engine::TextComponent>(text->SceneObject()->AddComponent<Engine::TextComponent>());
        character->TapToContinueText =
            Engine::Ref<Engine::TextComponent>(hint->SceneObject()->AddComponent<Engine::TextComponent>());
        character->NameText = Engine::Ref<Engine::TextComponent>(name_->SceneObject()->AddComponent<Engine::TextComponent>());
        character->ContinueButton = Engine::Ref<Engine::Button>(button->SceneObject()->AddComponent<Engine::Button>());
        character->GradientBg = Engine::Ref<Engine::SceneObject>(gradient->SceneObject());
        // The step picks these states by name: top gives the height 300 and middle the offset 40,
        // which is how the first test gets the bubble position (40, 300).
        character->BubbleYPositionStates.push_back({"top", 300.0F, {0.5F, 1.0F}, {0.5F, 1.0F}, {0.5F, 1.0F}});
        character->BubbleXPositionStates.push_back({"middle", 40.0F});
        root->SceneObject()->SetActive(true);
        return character;
    }
    // Looks at the object's own flag, so an inactive parent would go unnoticed.
    static bool Shown(const Engine::Ref<Engine::Transform>& t) { return t->SceneObject()->ActiveSelf(); }
};

TEST_F(UITalkingCharacterTest, ATapRevealsTheTextTheHintFollowsAndTheNextTapClosesAndReports) {
    Boot({{"1", "", "", "talk", "TalkingCharacter2",
           {"conductor", "intro_1", "normal", "Left", "top", "middle", "25", "true", "special", "talked", "false"}}});
    UITalkingCharacter3DRework* left = Side("Left", true);
    UITalkingCharacter3DRework* right = Side("Right", false);
    Tick();
    EXPECT_FALSE(Shown(left->SpeechHolder));
    // Created after the first frame, so that the list holds only what happens from the step on.
    ClosedRecorder closed;

    Fire("talk");
    EXPECT_TRUE(Shown(left->SpeechHolder));
    EXPECT_FALSE(Shown(right->SpeechHolder));
    EXPECT_TRUE(Manager().IsCharacterTalking());
    // The text component holds the whole translated text from the start, although IsTyping is
    // still true below; the progress of the typing cannot be read from Text().
    EXPECT_EQ(left->Text->Text(), "[intro_1]");
    EXPECT_EQ(left->NameText->Text(), "[character_conductor]");
    EXPECT_EQ(left->Bubble->AnchoredPosition(), Engine::Vector2(40.0F, 300.0F));
    EXPECT_TRUE(left->ContinueButton->SceneObject()->ActiveSelf());
    EXPECT_TRUE(left->GradientBg->ActiveSelf());

    // The first tap while typing shows the whole text and closes nothing.
    ASSERT_TRUE(left->IsTyping());
    left->OnContinue();
    EXPECT_FALSE(left->IsTyping());
    EXPECT_TRUE(Shown(left->SpeechHolder));
    EXPECT_FALSE(left->TapToContinueText->SceneObject()->ActiveSelf());
    // The hint comes with a delay after the typing ends. At 50 ticks a second, 30 ticks are 0.6
    // seconds and enough for it.
    Ticks(30);
    EXPECT_TRUE(left->TapToContinueText->SceneObject()->ActiveSelf());
    EXPECT_EQ(left->TapToContinueText->Text(), "[GUI301]");
    EXPECT_EQ(channel.Count("custom:talked"), 0);

    left->OnContinue();
    EXPECT_FALSE(Shown(left->SpeechHolder));
    EXPECT_FALSE(left->GradientBg->ActiveSelf());
    // The start of the closing is announced first, with the name of the side's object, and the
    // closed event follows. Its flag is false because the step's last argument is false.
    EXPECT_EQ(closed.seen, (std::vector<std::string>{"popup close Left", "closed"}));
    EXPECT_EQ(channel.Count("custom:talked"), 1);
    EXPECT_FALSE(Manager().IsCharacterTalking());
    // The callback ran once: a second close is quiet.
    left->OnContinue();
    EXPECT_EQ(channel.Count("custom:talked"), 1);
}

TEST_F(UITalkingCharacterTest, HideTextClosesBothSidesAndAKeptCharacterStillCountsAsTalking) {
    Boot({{"1", "", "", "talk", "TalkingCharacter2",
           {"conductor", "intro_2", "normal", "right", "top", "middle", "0", "false", "idle", "talked", "true"}},
          {"2", "", "", "hide", "HideText", {}}});
    UITalkingCharacter3DRework* left = Side("Left", true);
    UITalkingCharacter3DRework* right = Side("Right", false);
    Tick();
    ClosedRecorder closed;
    // "right" is not "Left": the right side speaks.
    Fire("talk");
    EXPECT_TRUE(Shown(right->SpeechHolder));
    // The eighth argument is false, so no continue button is offered and the line waits for
    // HideText.
    EXPECT_FALSE(right->ContinueButton->SceneObject()->ActiveSelf());
    Fire("hide");
    EXPECT_FALSE(Shown(right->SpeechHolder));
    // The last argument true keeps the character: the speech goes, the gradient stays on, and the
    // manager goes on counting it as talking.
    EXPECT_TRUE(right->GradientBg->ActiveSelf());
    // The left side never speaks here, but HideText closes it too, so its two events come first in
    // the list and without keep.
    EXPECT_EQ(closed.seen, (std::vector<std::string>{"popup close Left", "closed", "popup close Right", "closed keep"}));
    EXPECT_TRUE(Manager().IsCharacterTalking());
    // Only the right side had a line, so closing both reports talked once.
    EXPECT_EQ(channel.Count("custom:talked"), 1);
    (void)left;
}

} // namespace
} // namespace Game::Presentation::Tutorial
