/*
 * Exercises a slider with step buttons, a component that combines visibility wishes, two colour
 * gradients and an audio manager that looks clips up by name. The tests build small scene trees by
 * hand, call the public methods and read the outcome back from the engine side, such as label
 * text, button state or vertex colours. The project number format and the registered playable are
 * shared beyond a single object, so both have to be reset after use or a later test would start
 * with them still in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Audio/UXLibGraphAudioManager.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibObjectVisibilityController.h"
#include "Quarrowe.Common.UxLibrary/Effects/UXLibGradients.h"
#include "Quarrowe.Common.UxLibrary/Format/UXLibFormatSettings.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Slider/UXLibSlider.h"
#include "System/NumberFormat.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::Vector2;

class UXLibSliderTest : public TestSupport::UIRectTest {
protected:
    void TearDown() override {
        // The project format is shared state, so a test that sets one would change the label text
        // of later tests without this reset.
        UXLibFormatSettings::ResetForTests();
        UIRectTest::TearDown();
    }
    UXLibButton* MakeButton(Engine::UIRect* parent, const char* name) {
        Engine::UIRect* rect = AddChild(parent, name, Vector2(10, 10));
        auto* button = rect->SceneObject()->AddComponent<UXLibButton>();
        button->Button = rect->SceneObject()->AddComponent<Engine::Button>();
        return button;
    }
    // 0 to 10 with steps of 5, both buttons and a label; configured before the engine creates it.
    UXLibSlider* MakeSlider() {
        Engine::UIRect* rect = AddChild(root, "Slider", Vector2(200, 20));
        // The object stays inactive while its references are filled in, so the slider first
        // becomes active with its buttons, label and steps already in place. Activating it before
        // the wiring would let it start on empty references.
        rect->SceneObject()->SetActive(false);
        auto* slider = rect->SceneObject()->AddComponent<UXLibSlider>();
        slider->Slider = rect->SceneObject()->AddComponent<Engine::Slider>();
        slider->DecreaseButton = MakeButton(rect, "Decrease");
        slider->IncreaseButton = MakeButton(rect, "Increase");
        Engine::UIRect* labelRect = AddChild(rect, "Value", Vector2(10, 10));
        label = labelRect->SceneObject()->AddComponent<UXLibBasicComponent>();
        label->Text = AddChild(labelRect, "Text", Vector2(1, 1))->SceneObject()->AddComponent<Engine::TextComponent>();
        label->Layout = labelRect->SceneObject()->AddComponent<UXLibHorizontalLayout>();
        slider->SliderValue = label;
        slider->DecreaseValue = 5.0F;
        slider->IncreaseValue = 5.0F;
        slider->WholeNumbers = true;
        rect->SceneObject()->SetActive(true);
        // The arguments are minimum, maximum and value. Starting at 9 leaves less than one step of
        // 5 up to the maximum, which lets the first increase exercise the clamp.
        slider->SetValues(0, 10, 9);
        return slider;
    }
    UXLibBasicComponent* label = nullptr;
};

TEST_F(UXLibSliderTest, TheButtonsStepTheValueAndFollowTheRoomLeft) {
    UXLibSlider* slider = MakeSlider();
    EXPECT_TRUE(slider->IncreaseButton->Interactable());
    // 9 + 5 would be 14, so the value is held at the maximum of 10. With no room left above, the
    // increase button switches itself off while the decrease button stays usable.
    slider->IncreaseButton->Button->Click();
    EXPECT_FLOAT_EQ(slider->Value(), 10.0F);
    EXPECT_FALSE(slider->IncreaseButton->Interactable());
    EXPECT_TRUE(slider->DecreaseButton->Interactable());
    EXPECT_EQ(label->Text->Text(), "10");
    // A disabled increase does nothing.
    slider->IncreaseButton->Button->Click();
    EXPECT_FLOAT_EQ(slider->Value(), 10.0F);
    slider->DecreaseButton->Button->Click();
    EXPECT_FLOAT_EQ(slider->Value(), 5.0F);
    EXPECT_TRUE(slider->IncreaseButton->Interactable());
    EXPECT_TRUE(slider->DecreaseButton->Interactable());
    // The first click goes from 5 to 0 and disables the button; the second has no effect, so the
    // value does not drop below the minimum.
    slider->DecreaseButton->Button->Click();
    slider->DecreaseButton->Button->Click();
    EXPECT_FLOAT_EQ(slider->Value(), 0.0F);
    EXPECT_FALSE(slider->DecreaseButton->Interactable());
    EXPECT_FLOAT_EQ(slider->MinValue(), 0.0F);
    EXPECT_FLOAT_EQ(slider->MaxValue(), 10.0F);
}

TEST_F(UXLibSliderTest, TheEnabledLookMakesBothButtonsInteractableUntilTheNextChange) {
    UXLibSlider* slider = MakeSlider();
    slider->SetValue(10.0F);
    slider->ChangeStateToDisabled();
    EXPECT_FALSE(slider->Slider->Interactable());
    EXPECT_FALSE(slider->DecreaseButton->Interactable());
    // Enabling sets both buttons interactable without looking at the value, so increase is on
    // although the slider already stands at its maximum of 10.
    slider->ChangeStateToEnabled();
    EXPECT_TRUE(slider->Slider->Interactable());
    EXPECT_TRUE(slider->IncreaseButton->Interactable());
    // Moving to 8 first makes the return to 10 a real change of value, and it is the change that
    // works out the button states again.
    slider->SetValueWholeNumber(8);
    slider->SetValueWholeNumber(10);
    EXPECT_FALSE(slider->IncreaseButton->Interactable());
}

TEST_F(UXLibSliderTest, TheLabelUsesTheProjectFormat) {
    UXLibSlider* slider = MakeSlider();
    slider->SetValues(0, 5000, 1234);
    EXPECT_EQ(label->Text->Text(), "1234");
    // Static storage keeps the number info alive after the test body ends, so it stays valid even
    // if the settings hold on to it until the teardown.
    static System::NumberFormatInfo spaced = System::NumberFormatInfo::InvariantInfo();
    spaced.NumberGroupSeparator = " ";
    spaced.NumberDecimalDigits = 0;
    UXLibFormatSettings::SetProjectFormat({"n", spaced});
    // The value is 1234 already, so the new text shows that setting an equal value still rewrites
    // the label with the format now in force: a space between groups and no decimals give "1 234".
    slider->SetValue(1234.0F);
    slider->SetValue(1234.0F);
    EXPECT_EQ(label->Text->Text(), "1 234");
    // The layout's only child is the text, so its total width has to follow the new, wider string.
    EXPECT_FLOAT_EQ(label->Layout->TotalWidth(), label->Text->PreferredWidth());
}

TEST_F(UXLibSliderTest, WholeNumbersRoundHalvesToEven) {
    UXLibSlider* slider = MakeSlider();
    // The engine slider would round the value itself in whole-number mode. Switching that off
    // keeps the fraction, so the rounding under test is the one in ValueWholeNumber: 2.5 gives 2
    // and 3.5 gives 4, while 2.6 is no tie and gives 3.
    slider->Slider->SetWholeNumbers(false);
    const std::pair<float, int> cases[] = {{2.5F, 2}, {3.5F, 4}, {2.6F, 3}, {0.5F, 0}};
    for (const auto& [value, whole] : cases) {
        slider->SetValue(value);
        EXPECT_EQ(slider->ValueWholeNumber(), whole) << value;
    }
}

TEST_F(UXLibSliderTest, DestroyingRemovesItsListeners) {
    UXLibSlider* slider = MakeSlider();
    // Both pointers are taken before the slider goes, because its own references cannot be read
    // afterwards. Destroying the component leaves the engine slider and the button alive, and a
    // listener left on them would call into a dead object.
    Engine::Slider* engineSlider = slider->Slider.Get();
    UXLibButton* increase = slider->IncreaseButton.Get();
    Engine::Object::Destroy(slider);
    // Destruction is carried out as the frame runs, so the listener counts are meaningful only
    // after it.
    RunFrame();
    EXPECT_EQ(engineSlider->OnValueChanged().RuntimeListenerCount(), 0);
    EXPECT_EQ(increase->Button->OnClick().RuntimeListenerCount(), 0);
}

class UXLibVisibilityTest : public TestSupport::UIRectTest {};

TEST_F(UXLibVisibilityTest, TheObjectShowsOnlyWhileEveryWishIsTrue) {
    auto* controller =
        AddChild(root, "Panel", Vector2(1, 1))->SceneObject()->AddComponent<UXLibObjectVisibilityController>();
    Engine::SceneObject* object = controller->SceneObject();
    controller->SetActive(false, "A");
    controller->SetActive(true, "B");
    EXPECT_FALSE(object->ActiveSelf());
    controller->SetActive(true, "A");
    EXPECT_TRUE(object->ActiveSelf());
    controller->SetActive(false, "A");
    // The third argument drops the wishes stored under other names before this one is stored. The
    // false wish of "A" would otherwise keep the object hidden; afterwards "C" is the only entry.
    controller->SetActive(true, "C", true);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(controller->VisibilityStates().size(), 1U);
    EXPECT_TRUE(controller->VisibilityStates().contains("C"));
}

class UXLibGradientTest : public TestSupport::UIRectTest {};

TEST_F(UXLibGradientTest, DefaultHorizontalGradientRunsFromBlackOnTheLeftToWhiteOnTheRight) {
    Engine::UIRect* rect = AddChild(root, "Quad", Vector2(40, 20));
    auto* image = rect->SceneObject()->AddComponent<Engine::Image>();
    auto* gradient = rect->SceneObject()->AddComponent<UXLibHorizontalGradient>();
    EXPECT_EQ(gradient->LeftColor(), Engine::Color(0, 0, 0, 1));
    EXPECT_EQ(gradient->RightColor(), Engine::Color(1, 1, 1, 1));
    // The gradient colours reach the vertices when the image rebuilds its mesh, so a rebuild has
    // to come before the vertices are read.
    image->Rebuild();
    for (const auto& v : image->Vertices()) {
        SCOPED_TRACE(v.position.x);
        // The quad is 40 wide and centred on x = 0, so its vertices lie at the two edges and carry
        // the pure end colours, with no blend between them.
        EXPECT_EQ(v.color, v.position.x > 0.0F ? Engine::Color32(255, 255, 255, 255) : Engine::Color32(0, 0, 0, 255));
    }
    // One x for every vertex: the left colour everywhere.
    rect->SetSizeDelta(Vector2(0, 20));
    gradient->SetColors(Engine::Color(1, 0, 0, 1), Engine::Color(0, 0, 1, 1));
    image->Rebuild();
    for (const auto& v : image->Vertices()) EXPECT_EQ(v.color, Engine::Color32(255, 0, 0, 255));

    auto* vertical = AddChild(root, "Column", Vector2(20, 40))->SceneObject()->AddComponent<UXLibVerticalGradient>();
    vertical->SetTopColor(Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(vertical->TopColor(), Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(vertical->BottomColor(), Engine::Color(1, 1, 1, 1));
}

// Stands in for the scene's audio source: it offers a list of clips and records the name of each
// clip it is asked to play, in call order.
class Playable final : public IUXLibAudioPlayable {
public:
    const std::vector<Engine::AudioClipPtr>& AudioClips() const override { return clips; }
    void PlayAudioClip(const Engine::AudioClipPtr& clip) override { played.push_back(clip->Name()); }
    std::vector<Engine::AudioClipPtr> clips;
    std::vector<std::string> played;
};

class UXLibGraphAudioManagerTest : public TestSupport::EngineTest {};

TEST_F(UXLibGraphAudioManagerTest, PlaysKnownClipsByNameThroughTheSharedPlayable) {
    // Created before anything is registered, so its name list starts empty.
    UXLibGraphAudioManager bare;
    EXPECT_TRUE(bare.GetAudioNames().empty());
    Playable playable;
    playable.clips = {std::make_shared<Engine::AudioClip>("click", 0.2F),
                      std::make_shared<Engine::AudioClip>("coin", 1.0F)};
    // Construction indexes the clips by name and also registers the playable for other managers,
    // so the clips must be filled in first.
    UXLibGraphAudioManager manager(playable);
    EXPECT_TRUE(manager.HasAudio("coin"));
    EXPECT_FALSE(manager.HasAudio("boom"));
    manager.PlayAudio("coin", 0.3F);
    // An unknown name is passed over without an exception and nothing reaches the playable.
    manager.PlayAudio("boom", 1.0F);
    EXPECT_EQ(playable.played, (std::vector<std::string>{"coin"}));
    EXPECT_EQ(manager.GetAudioNames(), (std::vector<std::string>{"click", "coin"}));
    // The one without clips knows no names but sees the shared playable's list.
    EXPECT_FALSE(bare.HasAudio("coin"));
    EXPECT_EQ(bare.GetAudioNames().size(), 2U);
    EXPECT_THROW(manager.PlayAudioPreview("coin", 1.0F), System::NotImplementedException);

    Playable twice;
    twice.clips = {std::make_shared<Engine::AudioClip>("click", 0.2F),
                   std::make_shared<Engine::AudioClip>("click", 0.1F)};
    // Names are the keys of the index, so two clips called "click" are rejected during
    // construction, even though their lengths differ.
    EXPECT_THROW(UXLibGraphAudioManager{twice}, System::ArgumentException);
    // The playables are locals of this test. Clearing the registration keeps the shared pointer
    // from outliving them.
    UXLibGraphAudioManager::Register(nullptr);
}

} // namespace
