// The camera manager over the frame driver: the preset pool, blending, the hand-back when the last
// popup closes, the train-follow popup and the purchase cinematic, with real rigs, virtual cameras
// and the main camera's brain.
#include "Scripts/Game/Presentation/Managers/CameraManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/Screen.h"
#include "Engine/VirtualCamera.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Popups/PopupBehaviours.h"
#include "Scripts/Game/Presentation/Popups/TrainFollowPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Train/Camera/CinematicCameraData.h"
#include "Scripts/Game/Presentation/Trainyard/DepotEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupEvents.h"
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/Controller/VirtualCameraControllerLineDragBehaviour.h"
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/Controller/VirtualCameraControllerLineDragLookingAroundBehaviour.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

using Engine::Vector3;
using Game::Presentation::Camera::VirtualCameraBehaviour;
using Game::Presentation::Camera::WorldCameraEvents;
using Game::Presentation::Managers::CameraManager;
using Game::Presentation::Managers::CameraManagerBehaviour;
using Game::Presentation::Managers::CameraPresetTypeEnum;
namespace TrainCamera = Game::Presentation::Train::Camera;

// Compares axis by axis with an absolute tolerance, and the streamed letter names the axis that
// failed. The failures are non-fatal, so one call can report all three axes.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// A rig template: the rig, its spring arm and its camera, switched off as templates are.
VirtualCameraBehaviour* MakeTemplate(const std::string& name, float distance, float fov) {
    Engine::SceneObject* root = Engine::SceneObject::Create(name);
    // Switched off before the components are attached, so the rig's references and limits are
    // filled in while the object is inactive.
    root->SetActive(false);
    Engine::SceneObject* arm = Engine::SceneObject::Create("SpringArm", root->Transform());
    Engine::SceneObject* lens = Engine::SceneObject::Create("Camera", arm->Transform());
    // A non-zero offset, so a test can tell that a pooled rig took it over from the template.
    lens->Transform()->SetLocalPosition(Vector3(0, 2, 0));
    auto* virtualCamera = lens->AddComponent<Engine::VirtualCamera>();
    // Below the world camera's priority of 1. A pooled rig is expected at 10 once its preset is
    // active, so that value cannot have come from the template.
    virtualCamera->SetPriority(0);
    virtualCamera->SetFieldOfView(fov);
    auto* rig = root->AddComponent<VirtualCameraBehaviour>();
    rig->_virtualCamera = Engine::Ref<Engine::VirtualCamera>(virtualCamera);
    rig->_cameraSpringArm = Engine::Ref<Engine::Transform>(arm->Transform());
    rig->_distance = distance;
    // The distances the fixture passes in, 50 and 30, lie inside these limits; the test that sets
    // 500 goes past them on purpose.
    rig->_distanceMin = 20.0F;
    rig->_distanceMax = 100.0F;
    return rig;
}

// Reports whatever train it was built with, null included, which lets a test pose as a popup that
// already follows a given train.
class TrainFollowPopup final : public Game::Presentation::Popups::TrainFollowPopupBehaviour {
public:
    explicit TrainFollowPopup(Engine::Transform* train) : _train(train) {}
    std::string PopupId() const override { return "train_follow"; }
    Engine::Ref<Engine::Transform> GetFollowedTrain() const override { return _train; }
    void HideTrainButton() override {}

private:
    Engine::Ref<Engine::Transform> _train;
};

// Builds an application with a main camera and its brain, a low-priority world camera, and a
// manager whose behaviour has a Building and a Cargo template. Popups go to a recorder, which the
// tests also use to decide which popups count as open. Inside a test, time moves through Tick, so
// whatever is seen right after a call, without a Tick between, happened within that call.
class CameraManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        // Has to be in place before a test triggers popup or follow events, since both the open
        // popups and the requests are read from this recorder.
        presentation->Services().NewPopups = &popups;
        Engine::SceneObject* main = Engine::SceneObject::Create("Main Camera");
        main->SetTag(Engine::Camera::MainCameraTag);
        main->AddComponent<Engine::Camera>();
        brain = main->AddComponent<Engine::CameraBrain>();
        world = Engine::SceneObject::Create("World camera")->AddComponent<Engine::VirtualCamera>();
        // Above the templates' 0 and below an active preset's 10, so this camera is live exactly
        // when no preset or cinematic outranks it.
        world->SetPriority(1);

        Engine::SceneObject* object = Engine::SceneObject::Create("CameraManagerBehaviour");
        // Kept off while the templates and the cinematic camera are assigned, and switched on once
        // they are all set, so the behaviour does not come to life with empty references.
        object->SetActive(false);
        behaviour = object->AddComponent<CameraManagerBehaviour>();
        behaviour->VCPresetBuildingTemplate = Engine::Ref<VirtualCameraBehaviour>(MakeTemplate("Building", 50, 60));
        behaviour->VCPresetCargoTemplate = Engine::Ref<VirtualCameraBehaviour>(MakeTemplate("Cargo", 30, 40));
        Engine::SceneObject* cinematic = Engine::SceneObject::Create("TrainCinematicCamera");
        cinematic->SetActive(false);
        behaviour->TrainCinematicCamera = Engine::Ref<Engine::VirtualCamera>(cinematic->AddComponent<Engine::VirtualCamera>());
        object->SetActive(true);
        manager = presentation->CameraManager();
        ASSERT_NE(manager, nullptr);
        RunFrame();  // the behaviour registers when it starts
        // Comes after the frame above because the manager needs its registered behaviour by then.
        // Swapping the two steps would run this against a manager without one.
        manager->PostInit();
        target = Engine::SceneObject::Create("Target")->Transform();
        target->SetPosition(Vector3(10, 0, 20));
    }
    // The application goes first, while the popup recorder it was given still exists. Left to the
    // destructor, popups would be destroyed before app, because members die in reverse order of
    // declaration.
    void TearDown() override {
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }
    // Each round runs the engine frame first and the application's update second. The time step
    // reaches the engine frame alone, so motion over a chosen dt, such as the cinematic's, is
    // driven from there.
    void Tick(int frames = 1, double dt = DefaultFrame) {
        for (int i = 0; i < frames; ++i) {
            RunFrame(dt);
            app->TickUpdate();
        }
    }
    VirtualCameraBehaviour* Pooled(int index) const { return manager->VirtualCameras().at(index).Get(); }
    int ActiveCount() const {
        int count = 0;
        for (const auto& camera : manager->VirtualCameras()) count += camera->SceneObject()->ActiveSelf() ? 1 : 0;
        return count;
    }
    void Activate(CameraPresetTypeEnum type = CameraPresetTypeEnum::building, bool instant = false,
                  const Game::Presentation::Camera::VirtualCameraControllerBaseData* data = nullptr) {
        // The offset is fixed at one unit up, so for the target at (10, 0, 20) the pivot is (10,
        // 1, 20), the position several tests expect.
        manager->ActivatePreset(type, target, Vector3(0, 1, 0), data, instant);
    }

    Engine::ConsoleCapture quiet;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    Game::Presentation::PresentationContext* presentation = nullptr;
    Quarrowe::Common::Popups::RecordingPopupManager popups;
    Engine::CameraBrain* brain = nullptr;
    Engine::VirtualCamera* world = nullptr;
    CameraManagerBehaviour* behaviour = nullptr;
    CameraManager* manager = nullptr;
    Engine::Transform* target = nullptr;
};

TEST_F(CameraManagerTest, ThePoolHoldsTenSwitchedOffCopiesOfTheBuildingTemplate) {
    ASSERT_EQ(manager->VirtualCameras().size(), 10U);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Pooled(i)->Transform()->Parent(), behaviour->Transform()) << i;
        EXPECT_FALSE(Pooled(i)->SceneObject()->ActiveSelf()) << i;
    }
    // An index of -1 stands for no preset activated yet; the first activation moves it to 0.
    EXPECT_EQ(manager->ActiveVirtualCameraIndex(), -1);
}

// Uses the cargo template because its distance 30 and field of view 40 differ from the building
// template's 50 and 60, so the values show which template was applied to the pooled rig.
TEST_F(CameraManagerTest, APresetTakesTheViewWithItsTemplatesValuesAroundTheTarget) {
    Activate(CameraPresetTypeEnum::cargo);
    Tick();
    VirtualCameraBehaviour* rig = Pooled(0);
    EXPECT_TRUE(rig->SceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(rig->GetDistance(), 30.0F);
    EXPECT_EQ(rig->GetVirtualCamera()->Priority(), 10);
    EXPECT_FLOAT_EQ(rig->GetVirtualCamera()->Lens().FieldOfView, 40.0F);
    ExpectNear(rig->GetVirtualCamera()->Transform()->LocalPosition(), Vector3(0, 2, 0));
    // The brain picks by priority during the frame: the rig's 10 beats the world camera's 1.
    EXPECT_TRUE(rig->GetVirtualCamera()->IsLive());
    EXPECT_FALSE(world->IsLive());
    // The pivot stands at the target plus the offset; the camera 30 behind it at 45 degrees.
    ExpectNear(rig->Transform()->Position(), Vector3(10, 1, 20));
    // The distance is laid along the arm's own z axis, so the tilt does not show in the local
    // position.
    ExpectNear(rig->_cameraSpringArm->LocalPosition(), Vector3(0, 0, -30));
    // Moving the target after activation shows that the rig follows it and did not just copy its
    // position: (0, 0, 0) plus the offset gives (0, 1, 0).
    target->SetPosition(Vector3(0, 0, 0));
    Tick();
    ExpectNear(rig->Transform()->Position(), Vector3(0, 1, 0));
}

// Every activation moves on to the next pool entry and switches the previous one off within the
// same call, as no frame runs between them. After index 9 the count wraps to 0, so the eleventh
// call takes the first rig again. Using a different entry each time leaves two separate cameras to
// blend between.
TEST_F(CameraManagerTest, ConsecutivePresetsUseDifferentEntriesAndTheEleventhReusesTheFirst) {
    for (int i = 0; i < 10; ++i) {
        Activate();
        EXPECT_EQ(manager->ActiveVirtualCameraIndex(), i);
        EXPECT_EQ(ActiveCount(), 1);
    }
    Activate();
    EXPECT_EQ(manager->ActiveVirtualCameraIndex(), 0);
    EXPECT_TRUE(Pooled(0)->SceneObject()->ActiveSelf());
}

// A request to turn off a type that was not the last one activated is ignored, so a late call for
// an old preset cannot close the current one. Here depot leaves the cargo rig on, and cargo turns
// it off.
TEST_F(CameraManagerTest, DeactivatingTurnsOffOnlyTheLastActivatedType) {
    Activate(CameraPresetTypeEnum::cargo);
    manager->DeactivatePreset(CameraPresetTypeEnum::depot);
    EXPECT_EQ(ActiveCount(), 1);
    manager->DeactivatePreset(CameraPresetTypeEnum::cargo);
    EXPECT_EQ(ActiveCount(), 0);
    // The rig is off at once, but the brain needs a frame to choose a live camera again.
    Tick();
    EXPECT_TRUE(world->IsLive());
}

// The style is written to the brain on each activation, so an earlier instant preset does not leak
// into the next one. SetInstantBlending changes the same setting without activating anything.
TEST_F(CameraManagerTest, AnInstantPresetCutsAndAnotherBlends) {
    Activate(CameraPresetTypeEnum::building, true);
    EXPECT_EQ(brain->DefaultBlend().Style, Engine::CameraBlendStyle::Cut);
    Activate(CameraPresetTypeEnum::building, false);
    EXPECT_EQ(brain->DefaultBlend().Style, Engine::CameraBlendStyle::EaseInOut);
    manager->SetInstantBlending(true);
    EXPECT_TRUE(manager->IsInstantBlending());
    EXPECT_EQ(brain->DefaultBlend().Style, Engine::CameraBlendStyle::Cut);
}

// A preset ends when a popup closes and none is left open, and the world camera is then told to
// jump to the preset's pivot, so the view does not spring back to where the player left it. All of
// this happens inside Trigger, with no Tick in the test.
TEST_F(CameraManagerTest, TheLastPopupClosingHandsTheViewBackAtThePresetsPivot) {
    std::vector<Vector3> jumps;
    auto handler = Quarrowe::Common::EventHandler<WorldCameraEvents::CameraSetPositionInstantlyEvent>::FromCallable(
        [&jumps](const std::shared_ptr<WorldCameraEvents::CameraSetPositionInstantlyEvent>& evt) {
            jumps.push_back(evt->Position);
        });
    // Registered before the first close event, so a hand-back that came too early would be
    // recorded as well and fail the empty check.
    presentation->EventAggregator()->Register<WorldCameraEvents::CameraSetPositionInstantlyEvent>(handler, 0);
    Activate();
    // The screen transition and a popup closing over another one keep the preset.
    presentation->EventAggregator()->Trigger(Game::Presentation::UI::Popup::OnPopupClosed{"", "screen_transition"});
    auto other = std::make_shared<TrainFollowPopup>(nullptr);
    // The recorder now holds an open popup, so closing the shop is not the last close. For the
    // screen transition above nothing was open, so there it is the popup's name that keeps the
    // preset.
    popups.Show(other);
    presentation->EventAggregator()->Trigger(Game::Presentation::UI::Popup::OnPopupClosed{"", "shop"});
    EXPECT_EQ(ActiveCount(), 1);
    EXPECT_TRUE(jumps.empty());
    // Closed in the recorder before the event is sent, because the manager looks at what is still
    // open when the event arrives.
    popups.Close(other.get());
    presentation->EventAggregator()->Trigger(Game::Presentation::UI::Popup::OnPopupClosed{"", "shop"});
    EXPECT_EQ(ActiveCount(), 0);
    ASSERT_EQ(jumps.size(), 1U);
    ExpectNear(jumps[0], Vector3(10, 1, 20));
}

// The event's target, train id and cargo flag have to arrive in the popup's parameters unchanged.
// With LockPan set, HideAble is expected false; the region flag is not set here and is expected
// false too.
TEST_F(CameraManagerTest, AFollowOpensTheTrainFollowPopupOneSchedulerStepLater) {
    WorldCameraEvents::CameraStartFollowEvent follow;
    follow.FollowObject = Engine::Ref<Engine::Transform>(target);
    follow.LockPan = true;
    follow.IsCargoTrain = true;
    follow.TrainId = "loco_1";
    presentation->EventAggregator()->Trigger(
        std::make_shared<WorldCameraEvents::CameraStartFollowEvent>(std::move(follow)));
    // Checked before any Tick: the request is deferred and not made inside the event's dispatch.
    EXPECT_TRUE(popups.Requests().empty());
    Tick(3);
    const auto opened = popups.OpenedWith<Game::Presentation::Popups::TrainFollowPopupParameters>();
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].FollowTarget.Get(), target);
    EXPECT_TRUE(opened[0].IsCargoTrain);
    EXPECT_EQ(opened[0].TrainId, "loco_1");
    EXPECT_FALSE(opened[0].HideAble);
    EXPECT_FALSE(opened[0].IsRegionTrain);
}

// The open popup reports the same transform that the event asks to follow, so no second popup is
// requested. The three ticks match the test above, where they are enough for the popup to open, so
// an empty list means refused and not merely pending.
TEST_F(CameraManagerTest, AFollowOfTheTrainThePopupShowsAlreadyChangesNothing) {
    popups.Show(std::make_shared<TrainFollowPopup>(target));
    presentation->EventAggregator()->Trigger(
        std::make_shared<WorldCameraEvents::CameraStartFollowEvent>(Engine::Ref<Engine::Transform>(target)));
    Tick(3);
    EXPECT_TRUE(popups.Requests().empty());
}

// The concrete type of the data decides which controller is attached, and it is attached to the
// pooled rig's own object. The next activation moves to another rig, so the old rig must lose its
// controller or it would keep driving a camera that is switched off.
TEST_F(CameraManagerTest, ALineDragControllerLivesOnTheActiveRigUntilItIsTurnedOff) {
    const Game::Presentation::Camera::VirtualCameraControllerLineDragData lineDrag(-30.0F, 0.0F);
    Activate(CameraPresetTypeEnum::cargo_wagons, false, &lineDrag);
    // The cast gives null both for a missing controller and for one of another type, so the
    // assertion below covers both.
    auto* controller = dynamic_cast<Game::Presentation::Camera::VirtualCameraControllerLineDragBehaviour*>(
        manager->ActiveController());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->SceneObject(), Pooled(0)->SceneObject());
    EXPECT_EQ(controller->DrivenCamera(), Pooled(0));
    const Game::Presentation::Camera::VirtualCameraControllerLineDragLookingAroundData around(-20.0F, 0.0F, 1.5F);
    Activate(CameraPresetTypeEnum::depot, false, &around);
    // Lets a frame pass before the old rig is inspected, so a removal that is completed at the end
    // of the frame counts too.
    Tick();
    EXPECT_EQ(Pooled(0)->SceneObject()->GetComponent<Game::Presentation::Camera::VirtualCameraControllerLineDragBehaviour>(),
              nullptr);
    auto* walker = dynamic_cast<Game::Presentation::Camera::VirtualCameraControllerLineDragLookingAroundBehaviour*>(
        manager->ActiveController());
    ASSERT_NE(walker, nullptr);
    // The third value of the data is the starting progress, and it is unchanged after a frame
    // without input.
    EXPECT_FLOAT_EQ(walker->Progress(), 1.5F);
}

TEST_F(CameraManagerTest, TheActiveRigsDistanceAndRotationCanBeSetBeyondItsLimits) {
    Activate();
    // 500 is far above the rig's maximum of 100 and is kept as given, not clamped. The angle of
    // -90 is read back as 270, since the rotation is reported as 360 - 90.
    manager->UpdateActiveCameraDistanceRotation(500.0F, Engine::Quaternion::Euler(30.0F, -90.0F, 0.0F));
    EXPECT_FLOAT_EQ(Pooled(0)->GetDistance(), 500.0F);
    EXPECT_NEAR(Pooled(0)->GetTilt(), 30.0F, 1e-3F);
    EXPECT_NEAR(Pooled(0)->GetRotation(), 270.0F, 1e-3F);
}

// Adds a cinematic data object whose children are the camera points, and counts the end events in
// ended, so a test can check that a sequence reports its end exactly once.
class CameraCinematicTest : public CameraManagerTest {
protected:
    // The points are found through the data object's children by name: the part before the
    // underscore is the group listed in BuyLocoGroups and the number gives the place within it.
    // The position is set after parenting and is a world position.
    TrainCamera::TrainCameraPointData* Point(const std::string& name, Vector3 at, float speed, float fov = 60.0F) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, data->Transform());
        object->Transform()->SetPosition(at);
        auto* point = object->AddComponent<TrainCamera::TrainCameraPointData>();
        point->CameraSpeed = speed;
        point->FOV = fov;
        return point;
    }
    void SetUp() override {
        CameraManagerTest::SetUp();
        data = Engine::SceneObject::Create("Cinematic")->AddComponent<TrainCamera::CinematicCameraData>();
        auto handler = Quarrowe::Common::
            EventHandler<Game::Presentation::Trainyard::DepotEvents::EndCinematicCameraEvent>::FromCallable(
                [this](const std::shared_ptr<Game::Presentation::Trainyard::DepotEvents::EndCinematicCameraEvent>&) {
                    ++ended;
                });
        presentation->EventAggregator()->Register<Game::Presentation::Trainyard::DepotEvents::EndCinematicCameraEvent>(
            handler, 0);
    }
    Engine::VirtualCamera* Cinematic() const { return behaviour->TrainCinematicCamera.Get(); }
    TrainCamera::CinematicCameraData* data = nullptr;
    int ended = 0;
};

// The segment is 10 units long at 10 units per second, so the flight lasts one second. The five
// frames of 0.25 s add up to 1.25 s, which covers the flight and the step that ends the sequence.
// The ending point lies outside group A and supplies the final position and field of view.
TEST_F(CameraCinematicTest, AGroupOfTwoPointsIsFlownStraightAndThenTheSequenceEnds) {
    data->BuyLocoGroups = {"A"};
    Point("A_1", Vector3(0, 0, 0), 10.0F, 50.0F);
    Point("A_2", Vector3(10, 0, 0), 10.0F, 70.0F);
    TrainCamera::TrainCameraPointData* ending = Point("End", Vector3(0, 5, 5), 1.0F, 33.0F);
    data->BuyEndingPoint = Engine::Ref<TrainCamera::TrainCameraPointData>(ending);
    manager->StartCinematicCamera(data);
    EXPECT_TRUE(manager->IsInCinematic());
    EXPECT_TRUE(manager->IsInstantBlending());  // BlendCameraOnStart is off: cut to the first point
    EXPECT_TRUE(Cinematic()->SceneObject()->ActiveSelf());
    // Higher than a preset's 10, so the cinematic camera wins over any rig.
    EXPECT_EQ(Cinematic()->Priority(), 20);
    ExpectNear(Cinematic()->Transform()->Position(), Vector3(0, 0, 0));
    // Presets are ignored meanwhile.
    Activate();
    EXPECT_EQ(ActiveCount(), 0);
    Tick(1, 0.25);
    // 10 units per second for 0.25 s, on the straight line.
    ExpectNear(Cinematic()->Transform()->Position(), Vector3(2.5F, 0, 0));
    // The field of view took the progress from before this frame's advance: the start.
    EXPECT_FLOAT_EQ(Cinematic()->Lens().FieldOfView, 50.0F);
    Tick(1, 0.25);
    // The second frame starts at 2.5 of 10 units, a progress of 0.25, which gives 50 + 20 * 0.25 =
    // 55.
    EXPECT_NEAR(Cinematic()->Lens().FieldOfView, 50.0F + 20.0F * 0.25F, 1e-3F);
    EXPECT_EQ(ended, 0);
    Tick(3, 0.25);
    EXPECT_FALSE(manager->IsInCinematic());
    // The cut used for the start is undone at the end, so later presets blend again.
    EXPECT_FALSE(manager->IsInstantBlending());
    EXPECT_FALSE(Cinematic()->SceneObject()->ActiveSelf());
    ExpectNear(Cinematic()->Transform()->Position(), Vector3(0, 5, 5));
    EXPECT_FLOAT_EQ(Cinematic()->Lens().FieldOfView, 33.0F);
    EXPECT_EQ(ended, 1);
}

TEST_F(CameraCinematicTest, InnerSegmentsCurveThroughTheirNeighbours) {
    data->BuyLocoGroups = {"B"};
    Point("B_1", Vector3(0, 0, 0), 1.0F);
    Point("B_2", Vector3(10, 0, 0), 1.0F);
    // The third point makes a right-angled corner. With two points the segment would be a straight
    // line, as in the test above.
    Point("B_3", Vector3(10, 0, 10), 1.0F);
    manager->StartCinematicCamera(data);
    // Half way along the first segment: its inner control point lies before the second point along
    // the direction from the first to the third, so the path swings out to -z before turning.
    for (int i = 0; i < 20; ++i) Tick(1, 0.25);
    const Vector3 at = Cinematic()->Transform()->Position();
    // At 1 unit per second, 20 frames of 0.25 s cover 5 of the 10 units, so t is 0.5 and the
    // single inner control point weighs 2 * 0.5 * 0.5 = 0.5. That point sits a third of the length
    // back along (0.70711, 0, 0.70711), at z of about -2.36, so the expected z is about -1.18.
    EXPECT_NEAR(at.z, -0.5F * 10.0F / 3.0F * 0.70711F, 1e-2F);
    EXPECT_GT(at.x, 1.0F);
    EXPECT_LT(at.x, 9.0F);
}

// One group has a single point and the other has none, so neither gives a segment to fly. The
// sequence ends inside StartCinematicCamera, without a frame, and still sends its one end event,
// so a listener waiting for it is not left hanging.
TEST_F(CameraCinematicTest, GroupsTooShortOrMissingAreSkippedAndAllShortEndsAtOnce) {
    data->BuyLocoGroups = {"Lone", "Missing"};
    Point("Lone_1", Vector3(0, 0, 0), 1.0F);
    manager->StartCinematicCamera(data);
    EXPECT_FALSE(manager->IsInCinematic());
    EXPECT_FALSE(behaviour->InCinematicMode());
    EXPECT_EQ(ended, 1);
}

// The flight would take 100 seconds, so after two frames it is still under way and the end event
// can only come from the stop call. With BlendCameraOnStart set, the camera eases in and instant
// blending stays off.
TEST_F(CameraCinematicTest, TheDepotsSkipStopsTheCinematic) {
    data->BuyLocoGroups = {"A"};
    data->BlendCameraOnStart = true;
    Point("A_1", Vector3(0, 0, 0), 1.0F);
    Point("A_2", Vector3(100, 0, 0), 1.0F);
    manager->StartCinematicCamera(data);
    EXPECT_FALSE(manager->IsInstantBlending());
    Tick(2);
    manager->StopTrainCinematicCamera();
    EXPECT_FALSE(manager->IsInCinematic());
    EXPECT_EQ(ended, 1);
}

// Each pass interpolates between neighbouring points until one is left. For 0, 10, 0 at 0.5 the
// first pass gives 5 and 5, and the second 5. A parameter of 2 is clamped to 1, hence 10 and not
// 20.
TEST(CameraBezierTest, TheCurveIsEvaluatedByRepeatedInterpolation) {
    EXPECT_FLOAT_EQ(CameraManagerBehaviour::CalculateBezier(std::vector<float>{0.0F, 10.0F}, 0.25F), 2.5F);
    EXPECT_FLOAT_EQ(CameraManagerBehaviour::CalculateBezier(std::vector<float>{0.0F, 10.0F, 0.0F}, 0.5F), 5.0F);
    EXPECT_FLOAT_EQ(CameraManagerBehaviour::CalculateBezier(std::vector<float>{0.0F, 10.0F}, 2.0F), 10.0F);
    // The passes give (0, 2, 0), (2, 4, 0), (4, 2, 0), then (1, 3, 0), (3, 3, 0), then (2, 3, 0).
    ExpectNear(CameraManagerBehaviour::CalculateBezier(std::vector<Vector3>{{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}}, 0.5F),
               Vector3(2, 3, 0));
}

} // namespace
} // namespace ScriptsTests
