// The two older talking characters of the tutorial's TalkingCharacter steps (the 2D one from the
// built-in resources, the 3D one with translated text), and the idle variations a rendered
// character's override controller brings.
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/AnimationClip.h"
#include "Engine/Animator.h"
#include "Engine/AnimatorOverrideController.h"
#include "Engine/Material.h"
#include "Engine/MaterialResource.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/SkeletonDataResource.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Presentation/Rendering/CharacterIdleAnimations.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialAppTest.h"
#include "Scripts/Game/Presentation/Tutorial/UI/UITalkingCharacter.h"
#include "Scripts/Game/Presentation/Tutorial/UI/UITalkingCharacter3D.h"

namespace Game::Presentation::Tutorial {
namespace {

class UITalkingCharactersTest : public Testing::TutorialAppTest {
protected:
    // One side's bubble with its text, name, continue button and character holder.
    template <class T>
    T* Side(const std::string& name, bool left) {
        Engine::UIRect* root = Engine::UIRect::Create(name);
        // Awake runs at the activation below, so IsLeftSide and the references have to be set
        // while the object is inactive.
        root->SceneObject()->SetActive(false);
        auto* character = root->SceneObject()->AddComponent<T>();
        character->IsLeftSide = left;
        character->Text = Engine::Ref<Engine::TextComponent>(
            Engine::UIRect::Create("Text", Engine::Ref<Engine::Transform>(root))->SceneObject()->AddComponent<Engine::TextComponent>());
        character->NameText = Engine::Ref<Engine::TextComponent>(
            Engine::UIRect::Create("Name", Engine::Ref<Engine::Transform>(root))->SceneObject()->AddComponent<Engine::TextComponent>());
        Engine::UIRect* figure = Engine::UIRect::Create("Figure", Engine::Ref<Engine::Transform>(root));
        // The two characters show their figure through different members, a skeleton graphic or a
        // plain container. With if constexpr the branch for the other type is not instantiated, so
        // one template serves both; an ordinary if would not compile.
        if constexpr (std::is_same_v<T, UITalkingCharacter>) {
            character->SkeletonView =
                Engine::Ref<Engine::SkeletonGraphic>(figure->SceneObject()->AddComponent<Engine::SkeletonGraphic>());
        } else {
            character->CharacterContainer = Engine::Ref<Engine::Transform>(figure);
        }
        // Awake (made active) subscribes and hides the bubble until a line for its side comes.
        root->SceneObject()->SetActive(true);
        return character;
    }
};

TEST_F(UITalkingCharactersTest, TheSkeletalCharacterTypesItsLineLoadsItsFigureAndReportsOnContinue) {
    auto asset = std::make_shared<Engine::SkeletonDataAsset>("chief", std::vector<std::string>{"default"});
    // The paths are built from the step's first argument: chief leads to
    // Contractors/chief/chief_SkeletonData, just as nobody leads to the path in the message below.
    // Both resources have to exist before the step fires.
    Engine::Resources::Create<Engine::SkeletonDataResource>("Contractors/chief/chief_SkeletonData", asset);
    auto material = std::make_shared<Engine::Material>(Engine::Shader("Spine/Skeleton", {}));
    // The view gives its material back by name, so the name has to be set for the check below.
    material->SetName("chief_Material");
    Engine::Resources::Create<Engine::MaterialResource>("Contractors/chief/chief_Material", material);
    // 41 characters at 20 a second: the line types in about 2 seconds.
    Boot({{"1", "", "", "talk", "TalkingCharacter", {"chief", "Chief", "Welcome to the yard, this is your station", "x", "false", "talked"}},
          {"2", "", "", "talk_missing", "TalkingCharacter", {"nobody", "Nobody", "Hi", "x", "false", "missing"}}});
    auto* left = Side<UITalkingCharacter>("Left2D", true);
    auto* right = Side<UITalkingCharacter>("Right2D", false);
    Tick();
    EXPECT_FALSE(left->SceneObject()->ActiveSelf());

    Fire("talk");
    EXPECT_TRUE(right->SceneObject()->ActiveSelf());
    EXPECT_FALSE(left->SceneObject()->ActiveSelf()) << "a line for the right side leaves the left one";
    EXPECT_EQ(right->NameText->Text(), "Chief");
    EXPECT_EQ(right->SkeletonView->SkeletonDataAsset(), asset);
    EXPECT_EQ(right->SkeletonView->Material(), "chief_Material");
    const std::string line = "Welcome to the yard, this is your station";
    // 50 ticks type about 20 characters, so the bounds accept 16 to 24. The text grows as it is
    // typed, and what is there must be the beginning of the line.
    Ticks(50);  // 1 s: about half the line
    const std::string half = right->Text->Text();
    EXPECT_GT(half.size(), 15U);
    EXPECT_LT(half.size(), 25U);
    EXPECT_TRUE(line.starts_with(half));
    // 110 ticks in all are 2.2 seconds, a little more than the 2.05 that 41 characters take.
    Ticks(60);
    EXPECT_EQ(right->Text->Text(), "Welcome to the yard, this is your station");
    // The typing is over, so this one call closes the bubble and reports.
    right->OnContinue();
    EXPECT_FALSE(right->SceneObject()->ActiveSelf());
    EXPECT_EQ(channel.Count("custom:talked"), 1);

    // A figure that is not in the resources is reported, and the graphic keeps what it had.
    Fire("talk_missing");
    EXPECT_TRUE(log.Contains("UITalkingCharacter.OnTalkingCharacterEvent asset is null, path:Contractors/nobody, "
                             "assetPath:Contractors/nobody/nobody_SkeletonData"));
    EXPECT_EQ(right->SkeletonView->SkeletonDataAsset(), asset);
}

TEST_F(UITalkingCharactersTest, TheModelCharacterTranslatesItsLineAndTheFirstTapOnlyEndsTheTyping) {
    Boot({{"1", "", "", "talk", "TalkingCharacter", {"Characters/Conductor", "Conductor", "intro_1", "x", "true", "talked"}}});
    auto* left = Side<UITalkingCharacter3D>("Left3D", true);
    Tick();
    // Awake has switched off the whole object, yet the step below still reaches it. The
    // subscription must therefore hold while the object is inactive; one bound to being active
    // would miss the line.
    EXPECT_FALSE(left->SceneObject()->ActiveSelf());
    Fire("talk");
    EXPECT_TRUE(left->SceneObject()->ActiveSelf());
    // No frame has passed since the step fired, so the line is still being typed. The rest of the
    // test depends on that, hence the ASSERT.
    ASSERT_TRUE(left->IsTyping());
    left->OnContinue();
    EXPECT_FALSE(left->IsTyping());
    EXPECT_EQ(left->Text->Text(), "[intro_1]");
    EXPECT_TRUE(left->SceneObject()->ActiveSelf());
    EXPECT_EQ(channel.Count("custom:talked"), 0);
    left->OnContinue();
    EXPECT_FALSE(left->SceneObject()->ActiveSelf());
    EXPECT_EQ(channel.Count("custom:talked"), 1);
}

// Needs the engine only and no booted tutorial, so it does not use the application fixture.
class CharacterIdleAnimationsTest : public TestSupport::EngineTest {};

TEST_F(CharacterIdleAnimationsTest, TheHighestIdleNumberOfAnOverrideControllerCounts) {
    auto clip = [](const char* name) { return std::make_shared<Engine::AnimationClip>(name, 1.0F); };
    struct Case {
        const char* Name;
        std::vector<std::pair<const char*, bool>> Pairs;  // base clip, overridden
        bool Override;
        std::optional<int> Expected;
    };
    // The highest number counts, wherever it stands: Idle1, Idle3, Idle2 gives 3 and not 2 from
    // the last idle. Names without a number give 0, which is still an answer and differs from
    // nullopt, the result for a plain controller.
    const Case cases[] = {
        {"three idles", {{"Idle1", true}, {"Idle3", true}, {"Idle2", true}, {"Talk", true}}, true, 3},
        {"an idle without its override is not one", {{"Idle1", true}, {"Idle4", false}}, true, 1},
        {"a name that goes on with no number", {{"IdleLong", true}, {"Idle", true}}, true, 0},
        {"a plain controller has none", {{"Idle1", true}}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::SceneObject* object = Engine::SceneObject::Create("character");
        auto* animator = object->AddComponent<Engine::Animator>();
        std::shared_ptr<Engine::RuntimeAnimatorController> controller;
        if (c.Override) {
            auto overrides = std::make_shared<Engine::AnimatorOverrideController>("character");
            // A null clip stands for a base clip that is not overridden. The replacement is named
            // x, so a number can only come from the base clip's name.
            for (const auto& [name, overridden] : c.Pairs) overrides->AddOverride(clip(name), overridden ? clip("x") : nullptr);
            controller = overrides;
        } else {
            controller = std::make_shared<Engine::RuntimeAnimatorController>("character");
        }
        object->AddComponent<Engine::AnimatorControllerSlot>()->SetController(controller);
        EXPECT_EQ(Rendering::CharacterIdleAnimations::Count(*animator), c.Expected);
        // Destroyed at once, as no frame runs between the rows.
        Engine::Object::DestroyImmediate(object);
    }
}

} // namespace
} // namespace Game::Presentation::Tutorial
