// Scripted camera flights played by the splines manager of the running presentation context, over
// the frame driver and the module scheduler.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/CameraClearMode.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Spline.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Presentation/Camera/CameraFlyBehaviour.h"
#include "Scripts/Game/Presentation/Camera/CameraFlyEvents.h"
#include "Scripts/Game/Presentation/Managers/CinematicEvents.h"
#include "Scripts/Game/Presentation/Managers/SplinesManager.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

using Engine::Vector3;
using Game::Presentation::Camera::CameraFlyBehaviour;
using Game::Presentation::Camera::CameraFlyFinishedEvent;
using Game::Presentation::Camera::CameraFlyStartedEvent;
using Game::Presentation::Managers::CinematicEvents;

// Runs flights through the real application with a splines manager behaviour and an input blocker
// of its own. Event names are gathered in one list, so a test can check the order across different
// event types.
class CameraFlyTest : public TestSupport::EngineTest {
protected:
    // Direct pointers to the parts of a flight. Camera and LookAt are set even when the behaviour
    // was deliberately left without its reference to them.
    struct Flight {
        CameraFlyBehaviour* Fly = nullptr;
        Engine::SplineAnimate* Camera = nullptr;
        Engine::SplineAnimate* LookAt = nullptr;
        Engine::SceneObject* VirtualCamera = nullptr;
    };
    // Names the one reference that MakeFlight leaves unset on the behaviour.
    enum class Missing { None, ContainerCamera, ContainerLookAt, AnimateCamera, AnimateLookAt };

    void SetUp() override {
        EngineTest::SetUp();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        splines = presentation->Splines();
        ASSERT_NE(splines, nullptr);
        blocker = Engine::SceneObject::Create("InputBlocker");
        // The blocker starts hidden, so seeing it active later shows that a flight switched it on.
        blocker->SetActive(false);
        auto* managerObject = Engine::SceneObject::Create("SplinesManagerBehaviour");
        // The object stays inactive until InputBlocker is set, so the behaviour doesn't come to
        // life without it.
        managerObject->SetActive(false);
        auto* behaviour = managerObject->AddComponent<Game::Presentation::Managers::SplinesManagerBehaviour>();
        behaviour->InputBlocker = Engine::Ref<Engine::SceneObject>(blocker);
        managerObject->SetActive(true);
        RunFrame(); // the manager's behaviour registers when it starts
        Listen<CameraFlyStartedEvent>("started");
        Listen<CameraFlyFinishedEvent>("finished");
        Listen<CinematicEvents::CinematicShow>("show");
        Listen<CinematicEvents::CinematicHide>("hide");
    }
    void TearDown() override {
        // The application is disposed of and released before the engine fixture is torn down,
        // since it works on the engine's objects.
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }

    // Records the given name whenever an event of type E arrives. The name is captured by value
    // because the parameter is gone once Listen returns. Storing the handlers as shared_ptr<void>
    // lets one vector hold different handler types and still destroy each one correctly.
    template <class E>
    void Listen(std::string name) {
        auto handler = Quarrowe::Common::EventHandler<E>::FromCallable(
            [this, name](Quarrowe::Common::EventArg<E>) { events.push_back(name); });
        presentation->EventAggregator()->Register<E>(handler, 0);
        handlers.push_back(std::make_shared<Quarrowe::Common::EventHandler<E>>(handler));
    }

    // The engine frame moves the splines, and TickUpdate then drives the application's own
    // scheduler. Start delays need the second call, so RunFrame alone isn't enough.
    void Tick(double seconds) {
        RunFrame(seconds);
        app->TickUpdate();
    }
    // In frames of 0.1 s (a frame's delta time is capped).
    void TickFor(double seconds) {
        // The small margin absorbs rounding. Ten additions of 0.1 give slightly less than 1.0,
        // which would otherwise add an eleventh frame to TickFor(1.0).
        for (double run = 0.0; run < seconds - 1e-9; run += 0.1) Tick(0.1);
    }

    // Each animator gets an object of its own, so that a flight can switch it on and off
    // separately.
    Engine::SplineAnimate* Animator(const std::string& name, Engine::SplineContainer* path, float duration) {
        auto* object = Engine::SceneObject::Create(name);
        auto* animate = object->AddComponent<Engine::SplineAnimate>();
        animate->Container = Engine::Ref<Engine::SplineContainer>(path);
        animate->Duration = duration;
        return animate;
    }

    // A camera path of 2 s from (0,0,0) to (10,0,0) and a look-at path of 3 s.
    Flight MakeFlight(const std::string& name, Missing missing = Missing::None) {
        Flight flight;
        auto* cameraPath = Engine::SceneObject::Create(name + " camera path")->AddComponent<Engine::SplineContainer>();
        cameraPath->Knots = {Vector3(0.0F, 0.0F, 0.0F), Vector3(10.0F, 0.0F, 0.0F)};
        auto* lookAtPath = Engine::SceneObject::Create(name + " look-at path")->AddComponent<Engine::SplineContainer>();
        lookAtPath->Knots = {Vector3(0.0F, 0.0F, 20.0F), Vector3(0.0F, 5.0F, 20.0F)};
        flight.Camera = Animator(name + " camera", cameraPath, 2.0F);
        flight.LookAt = Animator(name + " look-at", lookAtPath, 3.0F);
        flight.VirtualCamera = Engine::SceneObject::Create(name + " virtual camera");

        // The name of this object is the id under which Play and IsRegistered find the flight.
        auto* root = Engine::SceneObject::Create(name);
        // Inactive while the references are filled in, because the behaviour checks them when it
        // is activated and a late one would be reported as missing.
        root->SetActive(false);
        flight.Fly = root->AddComponent<CameraFlyBehaviour>();
        if (missing != Missing::ContainerCamera)
            flight.Fly->SplineContainerCamera = Engine::Ref<Engine::SplineContainer>(cameraPath);
        if (missing != Missing::ContainerLookAt)
            flight.Fly->SplineContainerLookAt = Engine::Ref<Engine::SplineContainer>(lookAtPath);
        if (missing != Missing::AnimateCamera)
            flight.Fly->SplineAnimateCamera = Engine::Ref<Engine::SplineAnimate>(flight.Camera);
        if (missing != Missing::AnimateLookAt)
            flight.Fly->SplineAnimateLookAt = Engine::Ref<Engine::SplineAnimate>(flight.LookAt);
        flight.Fly->VirtualCamera = Engine::Ref<Engine::SceneObject>(flight.VirtualCamera);
        // Activation registers the flight within this call; callers can use it without running a
        // frame first.
        root->SetActive(true);
        return flight;
    }

    bool InstantBlending() const { return presentation->CameraManager()->IsInstantBlending(); }

    Engine::ConsoleCapture quiet;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    Game::Presentation::PresentationContext* presentation = nullptr;
    Game::Presentation::Managers::SplinesManager* splines = nullptr;
    Engine::SceneObject* blocker = nullptr;
    std::vector<std::string> events;
    std::vector<std::shared_ptr<void>> handlers;
};

// Registration also switches off both animators and the virtual camera, so a waiting flight
// doesn't affect the view.
TEST_F(CameraFlyTest, ARegisteredFlightWaitsWithItsObjectsInactive) {
    const Flight flight = MakeFlight("FlyToHarbour");
    EXPECT_TRUE(splines->IsRegistered("FlyToHarbour"));
    EXPECT_FALSE(flight.Camera->SceneObject()->ActiveSelf());
    EXPECT_FALSE(flight.LookAt->SceneObject()->ActiveSelf());
    EXPECT_FALSE(flight.VirtualCamera->ActiveSelf());
    EXPECT_FALSE(splines->InCameraFly());
}

TEST_F(CameraFlyTest, AFlightWithoutDelayStartsInThePlayCallAndEndsWhenBothSplinesAreDone) {
    const Flight flight = MakeFlight("FlyToHarbour");
    int completions = 0;
    // The check inside the callback pins the order at the end of a flight: the manager hides the
    // blocker first and then tells the caller.
    ASSERT_TRUE(splines->Play("FlyToHarbour", 0.0F, [&] {
        ++completions;
        EXPECT_FALSE(blocker->ActiveSelf()) << "the blocker is hidden before the caller's completion";
    }));
    EXPECT_EQ(events, (std::vector<std::string>{"started", "show"}));
    EXPECT_TRUE(splines->InCameraFly());
    EXPECT_TRUE(blocker->ActiveSelf());
    EXPECT_TRUE(InstantBlending());
    EXPECT_TRUE(flight.VirtualCamera->ActiveSelf());
    EXPECT_TRUE(flight.Fly->IsWaitingForComplete());

    Tick(0.05);
    EXPECT_TRUE(InstantBlending());
    // 0.05 s and 0.1 s make 0.15 s since Play, past the 0.1 s of instant blending.
    Tick(0.1);
    EXPECT_FALSE(InstantBlending()) << "instant blending ends 0.1 s after Play";

    // Now 2.15 s in: the camera path of 2 s is finished, but the look-at path of 3 s isn't, and
    // the flight waits for the longer one.
    TickFor(2.0);
    EXPECT_NEAR(flight.Camera->Transform()->Position().x, 10.0F, 1e-4F);
    EXPECT_FALSE(flight.Camera->IsPlaying());
    EXPECT_EQ(completions, 0) << "the look-at spline still plays";

    // Brings the total to 3.15 s, past the end of the look-at path. One more frame leaves room for
    // the completion to be noticed.
    TickFor(1.0);
    Tick(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "show", "finished", "hide"}));
    EXPECT_FALSE(splines->InCameraFly());
    EXPECT_FALSE(flight.Fly->IsWaitingForComplete());
    EXPECT_FALSE(flight.Camera->SceneObject()->ActiveSelf());
    EXPECT_FALSE(flight.VirtualCamera->ActiveSelf());

    TickFor(1.0);
    EXPECT_EQ(completions, 1) << "the completion runs once";
}

// Play accepts the flight and InCameraFly is true from then on, although the started and show
// events come after the delay. With 1.5 s of delay there is nothing at 1 s and both events at 2 s.
TEST_F(CameraFlyTest, AStartDelayHoldsTheFlightOnTheScheduler) {
    MakeFlight("FlyToHarbour");
    ASSERT_TRUE(splines->Play("FlyToHarbour", 1.5F, [] {}));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(splines->InCameraFly());
    TickFor(1.0);
    EXPECT_TRUE(events.empty());
    TickFor(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "show"}));
}

TEST_F(CameraFlyTest, TheMainCameraClearsToTheSkyboxDuringTheFlightOnly) {
    auto* cameraObject = Engine::SceneObject::Create("Main Camera");
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    auto* main = cameraObject->AddComponent<Engine::Camera>();
    // Set to something other than Skybox, so that both the change and the return to the old value
    // can be seen.
    Engine::CameraClearMode::Set(*main, Engine::CameraClearFlags::SolidColor);
    MakeFlight("FlyToHarbour");
    ASSERT_TRUE(splines->Play("FlyToHarbour", 0.0F, [] {}));
    EXPECT_EQ(Engine::CameraClearMode::Of(*main), Engine::CameraClearFlags::Skybox);
    // Four seconds cover the longer path of 3 s with time to spare for the clean-up.
    TickFor(4.0);
    EXPECT_FALSE(splines->InCameraFly());
    EXPECT_EQ(Engine::CameraClearMode::Of(*main), Engine::CameraClearFlags::SolidColor);
}

// A flight without one of its spline references is logged on activation and never registered. Play
// then returns false, leaves the blocker hidden and doesn't run the completion. The log text
// doesn't always match the field: a missing SplineContainerLookAt is reported as
// CameraLookAtTransform.
TEST_F(CameraFlyTest, AFlightMissingASplineReferenceLogsItAndIsNotFound) {
    const struct {
        Missing missing;
        const char* message;
    } cases[] = {
        {Missing::ContainerCamera, " is missing SplineContainerCamera!"},
        {Missing::ContainerLookAt, " is missing CameraLookAtTransform!"},
        {Missing::AnimateCamera, " is missing SplineAnimateCamera!"},
        {Missing::AnimateLookAt, " is missing SplineAnimateCameraLookAt!"},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Objects of earlier cases are still in the scene, so each case gets its own name, Broken0
        // to Broken3.
        const std::string name = "Broken" + std::to_string(index++);
        // Created before MakeFlight, which triggers the message, and anew for each case, so that
        // an earlier message can't satisfy the check.
        TestSupport::LogCapture log;
        MakeFlight(name, c.missing);
        EXPECT_TRUE(log.Contains("CameraFlyBehaviour " + name + " in scene "));
        EXPECT_TRUE(log.Contains(c.message));
        EXPECT_FALSE(splines->IsRegistered(name));
        bool completed = false;
        EXPECT_FALSE(splines->Play(name, 0.0F, [&] { completed = true; }));
        EXPECT_TRUE(log.Contains("Spline with id \"" + name + "\" not found."));
        EXPECT_FALSE(splines->InCameraFly());
        EXPECT_FALSE(blocker->ActiveSelf());
        EXPECT_FALSE(completed);
    }
}

// The flight is destroyed during its start delay of 1 s. It has to leave the registry, end the
// camera fly and release the blocker, since no finished event will come to do so.
TEST_F(CameraFlyTest, ADestroyedFlightIsUnregisteredAndEndsTheCameraFly) {
    const Flight flight = MakeFlight("FlyToHarbour");
    bool completed = false;
    ASSERT_TRUE(splines->Play("FlyToHarbour", 1.0F, [&] { completed = true; }));
    Engine::Object::Destroy(flight.Fly->SceneObject());
    Tick(0.1);
    EXPECT_FALSE(splines->IsRegistered("FlyToHarbour"));
    EXPECT_FALSE(splines->InCameraFly()) << "a flight unloaded mid-way must not hold the camera fly for ever";
    EXPECT_FALSE(blocker->ActiveSelf());
    // Runs well past the original delay, so a start that was still pending would have shown up by
    // now.
    TickFor(2.0);
    EXPECT_TRUE(events.empty()) << "the pending start was dropped";
    EXPECT_FALSE(completed);
}

} // namespace
} // namespace ScriptsTests
