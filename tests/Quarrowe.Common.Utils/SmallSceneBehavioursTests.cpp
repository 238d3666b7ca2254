/*
 * Puts one component at a time into a tiny scene, steps frames of known length and compares
 * rotations, colours, active flags or reported panels with values worked out by hand. Fields are
 * set either while the object is inactive or before the first frame runs, depending on when the
 * component reads them. Failures inside engine callbacks are read from a log capture, while those
 * from direct calls are expected as exceptions. The fixtures for fading, parallax and panels build
 * their object trees in SetUp and hand out plain pointers into them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/Logger.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Utils/AutoRotate.h"
#include "Quarrowe.Common.Utils/Billboard.h"
#include "Quarrowe.Common.Utils/DelayedAnimation.h"
#include "Quarrowe.Common.Utils/FadeInGraphic.h"
#include "Quarrowe.Common.Utils/InvertObjectActivityBehaviour.h"
#include "Quarrowe.Common.Utils/PanelChangeEventDispatcher.h"
#include "Quarrowe.Common.Utils/ParallaxEffect.h"
#include "Quarrowe.Common.Utils/SwitchSpriteByPlatform.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace {

using namespace Quarrowe::Common::Utils;

// Compares axis by axis, so a failure names the component that is off.
void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected, float tolerance = 1e-4F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectSameRotation(const Engine::Quaternion& actual, const Engine::Quaternion& expected) {
    // q and -q are one rotation.
    EXPECT_NEAR(std::abs(Engine::Quaternion::Dot(actual, expected)), 1.0F, 1e-5F);
}

class SmallSceneBehavioursTest : public TestSupport::EngineTest {};

// --- Billboard -------------------------------------------------------------------------------

TEST_F(SmallSceneBehavioursTest, BillboardFacesTheMainCameraEachFrame) {
    auto* cameraObject = Engine::SceneObject::Create("Camera");
    // The tag makes this the main camera, so it must be set before the billboard looks for one in
    // the first frame.
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    cameraObject->AddComponent<Engine::Camera>();
    cameraObject->Transform()->SetPosition({0.0F, 0.0F, 10.0F});
    auto* sign = Engine::SceneObject::Create("Sign");
    sign->Transform()->SetPosition({0.0F, 0.0F, 0.0F});
    sign->AddComponent<Billboard>();

    RunFrame();
    // The camera stands straight ahead on z, so the forward axis points towards it, not away from
    // it.
    ExpectNear(sign->Transform()->Forward(), {0.0F, 0.0F, 1.0F});
    ExpectNear(sign->Transform()->Up(), {0.0F, 1.0F, 0.0F});

    // Moving the camera between frames shows that the direction is worked out again and not kept
    // from the first frame.
    cameraObject->Transform()->SetPosition({-5.0F, 0.0F, 0.0F});
    RunFrame();
    ExpectNear(sign->Transform()->Forward(), {-1.0F, 0.0F, 0.0F});
}

TEST_F(SmallSceneBehavioursTest, BillboardWithoutAMainCameraLogsOnceAndNeverTurns) {
    TestSupport::LogCapture log;
    auto* sign = Engine::SceneObject::Create("Sign");
    // Starts at a yaw that facing a camera would not give by chance, so a turn would show.
    const Engine::Quaternion start = Engine::Quaternion::Euler(0.0F, 30.0F, 0.0F);
    sign->Transform()->SetRotation(start);
    sign->AddComponent<Billboard>();
    RunFrame();
    // A camera that appears later is not looked for again.
    auto* cameraObject = Engine::SceneObject::Create("Camera");
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    cameraObject->AddComponent<Engine::Camera>();
    // Facing this position would need a yaw of 90 instead of 30.
    cameraObject->Transform()->SetPosition({10.0F, 0.0F, 0.0F});
    RunFrames(3);

    // Comparing the whole list also proves that the error came once, not in each of the four
    // frames.
    EXPECT_EQ(log.Conditions(Engine::LogType::Error), std::vector<std::string>{"Main Camera not found."});
    ExpectSameRotation(sign->Transform()->Rotation(), start);
}

TEST_F(SmallSceneBehavioursTest, BillboardStopsWhenItsCameraIsDestroyed) {
    auto* cameraObject = Engine::SceneObject::Create("Camera");
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    cameraObject->AddComponent<Engine::Camera>();
    cameraObject->Transform()->SetPosition({10.0F, 0.0F, 0.0F});
    auto* sign = Engine::SceneObject::Create("Sign");
    sign->AddComponent<Billboard>();
    // One frame with the camera present, so that the billboard finds it and turns.
    RunFrame();
    const Engine::Quaternion facing = sign->Transform()->Rotation();
    Engine::Object::Destroy(cameraObject);
    // The camera goes at the end of the first frame; the second runs without it and must keep the
    // last rotation.
    RunFrames(2);
    ExpectSameRotation(sign->Transform()->Rotation(), facing);
}

// --- AutoRotate ------------------------------------------------------------------------------

struct RotateCase {
    const char* name;
    // Degrees per second about the object's own axes.
    Engine::Vector3 local;
    // Degrees per second about the world axes.
    Engine::Vector3 global;
};

// Runs the one test body once per RotateCase, with a fresh engine set-up for each.
class AutoRotateTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(AutoRotateTest, TurnsAboutItsOwnAxesThenTheWorldAxesByDeltaTime) {
    const RotateCase& c = GetParam();
    auto* object = Engine::SceneObject::Create("Spinner");
    // Tilted, so that own and world axes differ.
    const Engine::Quaternion start = Engine::Quaternion::Euler(0.0F, 0.0F, 90.0F);
    object->Transform()->SetRotation(start);
    // The speeds are set after the component is added, which is early enough because they are
    // first used in the coming frame.
    auto* rotate = object->AddComponent<AutoRotate>();
    rotate->LocalSpeed = c.local;
    rotate->GlobalSpeed = c.global;

    RunFrame(0.25);
    // In a quaternion product the right-hand factor acts first. The local turn on the right is
    // therefore about the object's own axes and the global one on the left about the world's. A
    // quarter second turns 40 and 60 degrees per second into 10 and 15 degrees.
    const Engine::Quaternion expected =
        Engine::Quaternion::Euler(c.global * 0.25F) * start * Engine::Quaternion::Euler(c.local * 0.25F);
    ExpectSameRotation(object->Transform()->Rotation(), expected);
}

INSTANTIATE_TEST_SUITE_P(Speeds, AutoRotateTest,
                         ::testing::Values(RotateCase{"LocalOnly", {0.0F, 90.0F, 0.0F}, {0.0F, 0.0F, 0.0F}},
                                           RotateCase{"GlobalOnly", {0.0F, 0.0F, 0.0F}, {0.0F, 90.0F, 0.0F}},
                                           RotateCase{"Both", {40.0F, 0.0F, 0.0F}, {0.0F, 60.0F, 0.0F}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmallSceneBehavioursTest, AutoRotateStandsStillWhenTimeIsStopped) {
    auto* object = Engine::SceneObject::Create("Spinner");
    object->AddComponent<AutoRotate>()->LocalSpeed = {0.0F, 90.0F, 0.0F};
    // Scale 0 makes the frame's delta zero, and with it the angle of each step.
    Engine::Time::SetTimeScale(0.0F);
    RunFrames(3);
    // The scale is global engine state, so it is put back before the test ends.
    Engine::Time::SetTimeScale(1.0F);
    ExpectSameRotation(object->Transform()->Rotation(), Engine::Quaternion::identity);
}

// --- DelayedAnimation ------------------------------------------------------------------------

TEST_F(SmallSceneBehavioursTest, DelayedAnimationRestartsTheCurrentStateAtTheShift) {
    auto* object = Engine::SceneObject::Create("Flag");
    // Stays inactive until the shift is set.
    object->SetActive(false);
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->AddState("Idle", 1.0F, true);
    animator->AddState("Wave", 4.0F, true);
    auto* delayed = object->AddComponent<DelayedAnimation>();
    delayed->TimeShift = 0.25F;
    object->SetActive(true);
    // Wave is not the first state added, so ending up in it shows that the component restarts
    // whatever state is current and not a default one.
    animator->Play("Wave", 0, 0.0F);

    // A frame of length zero adds no playing time, so the position found afterwards comes from the
    // shift alone.
    RunFrame(0.0);
    const Engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("Wave"));
    // The shift is a fraction of the state, not seconds: 0.25 of a state that lasts 4 is one
    // second in.
    EXPECT_NEAR(state.normalizedTime, 0.25F, 1e-5F);
}

TEST_F(SmallSceneBehavioursTest, DelayedAnimationWithoutAnAnimatorIsANullReference) {
    TestSupport::LogCapture log;
    Engine::SceneObject::Create("Flag")->AddComponent<DelayedAnimation>();
    // The engine logs an exception from a component's callback instead of letting it out of
    // RunFrame, so the log has to be examined.
    RunFrame();
    EXPECT_EQ(log.Conditions(Engine::LogType::Exception).size(), 1U);
    EXPECT_TRUE(log.Contains("NullReferenceException"));
}

// --- FadeInGraphic ---------------------------------------------------------------------------

class FadeInGraphicTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = Engine::SceneObject::Create("Fading");
        object->SetActive(false);
        image = object->AddComponent<Engine::Image>();
        // The alpha of 0.6 must be in place before the object becomes active, since it is the
        // value that later fades end at. The colour channels differ so that a change to them would
        // show.
        image->SetColor({1.0F, 0.5F, 0.25F, 0.6F});
        fade = object->AddComponent<FadeInGraphic>();
        // Fills Target with the image on the same object, so the image has to be added first.
        FadeInGraphic::ApplyEditorDefaults(*fade);
        fade->Duration = 1.0F;
    }

    Engine::SceneObject* object = nullptr;
    Engine::Image* image = nullptr;
    FadeInGraphic* fade = nullptr;
};

TEST_F(FadeInGraphicTest, EditorDefaultsTargetTheGraphicOnItsObject) {
    EXPECT_EQ(fade->Target.Get(), image);
    auto* bare = Engine::SceneObject::Create("Bare")->AddComponent<FadeInGraphic>();
    FadeInGraphic::ApplyEditorDefaults(*bare);
    // With no graphic on its object the target stays empty; that is not an error.
    EXPECT_EQ(bare->Target.Get(), nullptr);
}

TEST_F(FadeInGraphicTest, EachEnableFadesFromZeroToTheAlphaItHadAtCreation) {
    object->SetActive(true);
    EXPECT_FLOAT_EQ(fade->InitialAlpha(), 0.6F);
    // The alpha drops to 0 within the enable itself, before a frame could show the full graphic.
    EXPECT_FLOAT_EQ(image->Color().a, 0.0F);
    RunFrames(2, 0.25);
    // Half-way only the range is checked, so the test does not depend on the easing.
    EXPECT_GT(image->Color().a, 0.0F);
    EXPECT_LT(image->Color().a, 0.6F);
    // Six frames of 0.25 make 1.5 seconds, past the duration of 1.
    RunFrames(4, 0.25);
    EXPECT_FLOAT_EQ(image->Color().a, 0.6F);
    // Only the alpha is touched.
    EXPECT_FLOAT_EQ(image->Color().g, 0.5F);

    // Disabled mid-fade, the next enable still fades to the alpha of creation.
    object->SetActive(false);
    object->SetActive(true);
    // Leaves the alpha part-way between 0 and 0.6. If the component read its goal again on each
    // enable, the next fade would end at this lower value.
    RunFrame(0.25);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(image->Color().a, 0.0F);
    RunFrames(6, 0.25);
    EXPECT_FLOAT_EQ(image->Color().a, 0.6F);
}

TEST_F(FadeInGraphicTest, WithoutATargetEnablingDoesNothing) {
    fade->Target = {};
    object->SetActive(true);
    RunFrames(2);
    // Without a target the image on the same object must be left alone; the alpha is not even set
    // to 0.
    EXPECT_FLOAT_EQ(image->Color().a, 0.6F);
}

// --- InvertObjectActivityBehaviour -----------------------------------------------------------

TEST_F(SmallSceneBehavioursTest, InvertObjectActivityKeepsTheListedObjectsOpposite) {
    auto* owner = Engine::SceneObject::Create("Owner");
    // Inactive until the list is filled, because the first enable already acts on it.
    owner->SetActive(false);
    auto* first = Engine::SceneObject::Create("First");
    auto* second = Engine::SceneObject::Create("Second");
    // The second object starts in the opposite state to the first.
    second->SetActive(false);
    auto* invert = owner->AddComponent<InvertObjectActivityBehaviour>();
    invert->InvertObjects = {Engine::Ref<Engine::SceneObject>(first), Engine::Ref<Engine::SceneObject>(second)};

    owner->SetActive(true);
    EXPECT_FALSE(first->ActiveSelf());
    // Already inactive, it stays so. The objects are set to the opposite of the owner and not
    // simply flipped, which would have switched this one on.
    EXPECT_FALSE(second->ActiveSelf());
    owner->SetActive(false);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());

    // A parent's deactivation disables it too.
    auto* parent = Engine::SceneObject::Create("Parent");
    owner->Transform()->SetParent(Engine::Ref<Engine::Transform>(parent->Transform()));
    owner->SetActive(true);
    EXPECT_FALSE(first->ActiveSelf());
    // The owner's own flag stays true here; it is disabled only through its parent, and the listed
    // objects must follow that as well.
    parent->SetActive(false);
    EXPECT_TRUE(first->ActiveSelf());
}

TEST_F(SmallSceneBehavioursTest, InvertObjectActivityWithAnEmptyListDoesNothing) {
    auto* owner = Engine::SceneObject::Create("Owner");
    owner->AddComponent<InvertObjectActivityBehaviour>();
    // Enabling and disabling both walk the list, so both are tried with an empty one.
    EXPECT_NO_THROW(owner->SetActive(false));
    EXPECT_NO_THROW(owner->SetActive(true));
}

// --- SwitchSpriteByPlatform ------------------------------------------------------------------

struct SpriteCase {
    const char* name;
    Engine::RuntimePlatform platform;
    // Whether the Android sprite is assigned at all; unassigned, it stays null.
    bool withAndroid;
    bool withIos;
    // Name of the sprite that the image must show in the end.
    const char* expected;
};

class SwitchSpriteTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(SwitchSpriteTest, PicksThePlatformSpriteOrTheDefault) {
    const SpriteCase& c = GetParam();
    // Must come before the frame below, in which the component reads the platform.
    Engine::Application::SetPlatform(c.platform);
    auto* object = Engine::SceneObject::Create("Logo");
    auto* image = object->AddComponent<Engine::Image>();
    auto* sw = object->AddComponent<SwitchSpriteByPlatform>();
    sw->Image = Engine::Ref<Engine::Image>(image);
    sw->DefaultSprite = std::make_shared<Engine::Sprite>(Engine::Sprite{"default"});
    if (c.withAndroid) sw->AndroidSprite = std::make_shared<Engine::Sprite>(Engine::Sprite{"android"});
    if (c.withIos) sw->iOSSprite = std::make_shared<Engine::Sprite>(Engine::Sprite{"ios"});

    // The sprites were assigned after the component was added, so the choice has to wait for the
    // first frame in order to see them.
    RunFrame();
    // Asserted, because the next line reads the name through the pointer.
    ASSERT_NE(image->Sprite(), nullptr);
    EXPECT_EQ(image->Sprite()->name, c.expected);
}

// A platform without its own sprite falls back to the default and never to the other platform's:
// "AndroidUnset" has an iOS sprite and still expects "default".
INSTANTIATE_TEST_SUITE_P(
    Platforms, SwitchSpriteTest,
    ::testing::Values(SpriteCase{"AndroidSet", Engine::RuntimePlatform::Android, true, true, "android"},
                      SpriteCase{"AndroidUnset", Engine::RuntimePlatform::Android, false, true, "default"},
                      SpriteCase{"IosSet", Engine::RuntimePlatform::IPhonePlayer, true, true, "ios"},
                      SpriteCase{"IosUnset", Engine::RuntimePlatform::IPhonePlayer, true, false, "default"},
                      SpriteCase{"Other", Engine::RuntimePlatform::LinuxPlayer, true, true, "default"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- ParallaxEffect --------------------------------------------------------------------------

class ParallaxTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        view = Engine::UIRect::Create("View");
        // The view is 1000 wide and the content 3000, which leaves 2000 to scroll. A normalized
        // position of 0.1 therefore moves the content by 200.
        view->SetSizeDelta({1000.0F, 500.0F});
        content = Engine::UIRect::Create("Content", Engine::Ref<Engine::Transform>(view));
        content->SetAnchorMin({0.0F, 0.5F});
        content->SetAnchorMax({0.0F, 0.5F});
        content->SetPivot({0.0F, 0.5F});
        content->SetSizeDelta({3000.0F, 500.0F});
        content->SetAnchoredPosition({0.0F, 0.0F});
        scroll = view->SceneObject()->AddComponent<Engine::ScrollRect>();
        scroll->SetContent(Engine::Ref<Engine::UIRect>(content));
        scroll->SetVertical(false);
        // Without inertia the content stays where a test puts it, so later frames add no movement.
        scroll->SetInertia(false);

        auto* backdrop = Engine::UIRect::Create("Backdrop");
        parallax = backdrop->SceneObject()->AddComponent<ParallaxEffect>();
        parallax->SetScrollRect(Engine::Ref<Engine::ScrollRect>(scroll));
        std::vector<Engine::Ref<Engine::UIRect>> refs;
        for (int i = 0; i < 3; ++i) {
            auto* level = Engine::UIRect::Create("Level" + std::to_string(i), Engine::Ref<Engine::Transform>(backdrop));
            // Gives the levels x 0, 50, 100 and y 10, 20, 30. With distinct values a mix-up
            // between levels shows.
            level->SetAnchoredPosition({50.0F * static_cast<float>(i), 10.0F * static_cast<float>(i + 1)});
            levels.push_back(level);
            refs.emplace_back(level);
        }
        parallax->SetLevels(std::move(refs));
        // Lets the component start and record where the levels stand. Tests that scroll or move a
        // level must come after this, or the moved position would be taken as the start.
        RunFrame();
    }

    Engine::UIRect* view = nullptr;
    Engine::UIRect* content = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    ParallaxEffect* parallax = nullptr;
    // Raw pointers for the checks; the component keeps its own references to the same objects.
    std::vector<Engine::UIRect*> levels;
};

TEST_F(ParallaxTest, AScrollOfOneTenthMovesDeeperLevelsLess) {
    scroll->SetHorizontalNormalizedPosition(0.1F);
    // The scroll view reports the new position during the frame, and only then do the levels move.
    RunFrame();
    // Of the content's 200 the first level moves two thirds, the second half and the third one
    // third, each to the left of its own starting x.
    EXPECT_NEAR(levels[0]->AnchoredPosition().x, 0.0F - 133.333F, 0.05F);
    EXPECT_NEAR(levels[1]->AnchoredPosition().x, 50.0F - 100.0F, 0.05F);
    EXPECT_NEAR(levels[2]->AnchoredPosition().x, 100.0F - 66.667F, 0.05F);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(levels[i]->AnchoredPosition().y, 10.0F * static_cast<float>(i + 1));

    // Back to the start: the levels return.
    scroll->SetHorizontalNormalizedPosition(0.0F);
    // New positions are worked out from the recorded ones and not from the current ones, so going
    // back leaves no drift.
    RunFrame();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(levels[i]->AnchoredPosition().x, 50.0F * static_cast<float>(i), 0.05F);
}

TEST_F(ParallaxTest, EachChangeResetsTheLevelsToTheirRecordedHeight) {
    levels[1]->SetAnchoredPosition({50.0F, 999.0F});
    // Called directly, without the scroll view. The horizontal part is 0, so x stays at its start
    // of 50; the vertical 0.3 has no effect, and y returns from 999 to the recorded 20.
    parallax->OnScrollValueChanged({0.0F, 0.3F});
    EXPECT_FLOAT_EQ(levels[1]->AnchoredPosition().y, 20.0F);
    EXPECT_FLOAT_EQ(levels[1]->AnchoredPosition().x, 50.0F);
}

TEST_F(ParallaxTest, ADestroyedLevelFailsAsTheEngineDoes) {
    Engine::Object::Destroy(levels[2]->SceneObject());
    // Destruction takes effect at the end of this frame, while the component still holds its
    // reference to the level.
    RunFrame();
    EXPECT_THROW(parallax->OnScrollValueChanged({0.5F, 0.0F}), System::MissingReferenceException);
}

// --- PanelChangeEventDispatcher --------------------------------------------------------------

class PanelDispatcherTest : public TestSupport::EngineTest {
public:
    // Public because test bodies are members of derived classes, where a pointer to a protected
    // member could not be named through PanelDispatcherTest.
    void Record(int panel) { reported.push_back(panel); }

protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* view = Engine::UIRect::Create("Pages");
        content = Engine::UIRect::Create("Content", Engine::Ref<Engine::Transform>(view));
        // The width is divided among five panels, 0 to 4, so each is 200 wide. Later x values are
        // multiples or fractions of that.
        content->SetSizeDelta({1000.0F, 100.0F});
        scroll = view->SceneObject()->AddComponent<Engine::ScrollRect>();
        scroll->SetContent(Engine::Ref<Engine::UIRect>(content));
        dispatcher = view->SceneObject()->AddComponent<PanelChangeEventDispatcher>();
        // Runs after the scroll view is on the object, because that is where the dispatcher looks
        // for it.
        PanelChangeEventDispatcher::ApplyEditorDefaults(*dispatcher);
    }

    // Imitates one step of a drag: the content is moved first, and then the handler is called
    // directly. The event data may stay empty, since the panel follows from the content's
    // position.
    void DragTo(float x) {
        content->SetAnchoredPosition({x, 0.0F});
        dispatcher->OnDrag(Engine::PointerEventData{});
    }

    Engine::UIRect* content = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    PanelChangeEventDispatcher* dispatcher = nullptr;
    std::vector<int> reported;
};

TEST_F(PanelDispatcherTest, EditorDefaultsTakeTheScrollViewOnItsObject) {
    EXPECT_EQ(dispatcher->MainScrollRect.Get(), scroll);
}

TEST_F(PanelDispatcherTest, ActivePanelRoundsHalfToEvenAndClamps) {
    struct Case {
        float width;
        float x;
        int expected;
    };
    // The panel is -x divided by 200 at width 1000. -300 gives 1.5 and -500 gives 2.5, and both
    // round to the even 2, while -700 gives 3.5 and rounds to 4. -2000 gives 10 and is limited to
    // 4, a positive x is limited to 0, and width 0 gives 0 instead of a division by zero.
    const Case cases[] = {
        {1000.0F, -250.0F, 1}, {1000.0F, -300.0F, 2},  {1000.0F, 100.0F, 0}, {1000.0F, -500.0F, 2},
        {1000.0F, -700.0F, 4}, {1000.0F, -2000.0F, 4}, {1000.0F, -99.0F, 0}, {0.0F, -300.0F, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << ", x " << c.x);
        content->SetSizeDelta({c.width, 100.0F});
        content->SetAnchoredPosition({c.x, 0.0F});
        EXPECT_EQ(dispatcher->ActivePanel(), c.expected);
    }
}

TEST_F(PanelDispatcherTest, DragStepsReportOnlyChangesAndTheFirstOnlyAwayFromPanelZero) {
    // The callback is bound to this fixture, so reports end up in its list in the order they
    // arrive.
    dispatcher->Init(PanelChangeEventDispatcher::PanelChanged::Bind<&PanelDispatcherTest::Record>(this));
    // -50 is still panel 0, where tracking begins, so nothing is reported.
    DragTo(-50.0F);
    DragTo(-300.0F);
    // 350 / 200 is 1.75 and rounds to 2, the panel already reported for -300, so this step is
    // silent.
    DragTo(-350.0F);
    DragTo(-600.0F);
    DragTo(0.0F);
    EXPECT_EQ(reported, (std::vector<int>{2, 3, 0}));
    // Holds the panel of the latest step, here 0 after dragging back, and not a difference between
    // two panels.
    EXPECT_EQ(dispatcher->deltaActivePanel, 0);
}

TEST_F(PanelDispatcherTest, WithoutACallbackItStillTracksThePanel) {
    DragTo(-400.0F);
    // 400 / 200 is 2. The tracked panel must advance even though Init was never called and there
    // is nobody to tell.
    EXPECT_EQ(dispatcher->deltaActivePanel, 2);
}

TEST_F(PanelDispatcherTest, WithoutAScrollViewOrContentItIsANullReference) {
    // The scroll view is still there and only its content is missing; afterwards the scroll view
    // is taken away as well.
    scroll->SetContent({});
    EXPECT_THROW(dispatcher->ActivePanel(), System::NullReferenceException);
    dispatcher->MainScrollRect = {};
    EXPECT_THROW(dispatcher->OnDrag(Engine::PointerEventData{}), System::NullReferenceException);
}

} // namespace
