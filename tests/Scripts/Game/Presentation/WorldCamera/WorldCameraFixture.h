/*
 * Runs the whole application on scripted touches, so that a camera test reads as a gesture and its
 * result. SetUp starts the application, the gesture input and the main camera but no world camera;
 * a test calls MakeWorldCamera before it uses `camera`. From then on each step goes through Frame,
 * which hands the touches to the engine, runs one engine frame and then ticks the application, so
 * that events queued during the frame are delivered before it returns. Trigger and Count work on
 * the presentation context's event bus, which lasts as long as the application.
 */
#pragma once
// A world scene for the camera tests: the running presentation context with its gesture service, a
// main camera with its brain, and the world camera with its own virtual camera, 40 up and 40 back
// from the origin looking down at 45 degrees (so its pan point starts at the origin, 56.57 away).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Logger.h"
#include "Engine/Math/Plane.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/SceneObject.h"
#include "Engine/Screen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/VirtualCamera.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/CV3StandaloneInputModule.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/InputGestureBehaviour.h"
#include "Scripts/Game/Presentation/Managers/Gestures/InputGestureManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/WorldCamera/WorldCamera.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {

// The tolerance applies to each axis by itself, not to the distance between the points, and the
// label names the axis that failed.
inline void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected, float tolerance = 1e-3F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// Inline because the header may be included by several test sources, which would otherwise each
// define it.
inline Engine::Touch Finger(int id, Engine::Vector2 at, Engine::TouchPhase phase = Engine::TouchPhase::Moved) {
    Engine::Touch touch;
    touch.fingerId = id;
    touch.position = at;
    touch.phase = phase;
    return touch;
}

class WorldCameraFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Puts the screen centre at (960, 540), which the tests use as the point the camera looks
        // at.
        Engine::Screen::SetResolution(1920, 1080);
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        gestures = presentation->GetManager<Game::Presentation::Managers::InputGestureManager>();
        // The gesture service is initialised before the input module and the gesture component
        // enter the scene and can run a frame.
        gestures->Init();
        Engine::SceneObject* system = Engine::SceneObject::Create("EventSystem");
        system->AddComponent<Engine::EventSystem>();
        system->AddComponent<Game::Presentation::Managers::CV3StandaloneInputModule>();
        Engine::SceneObject::Create("Gestures")->AddComponent<Game::Presentation::Managers::InputGestureBehaviour>();

        Engine::SceneObject* main = Engine::SceneObject::Create("Main Camera");
        main->SetTag(Engine::Camera::MainCameraTag);
        rawCamera = main->AddComponent<Engine::Camera>();
        brain = main->AddComponent<Engine::CameraBrain>();
        // A cut without duration makes the main camera take the live virtual camera's pose in the
        // same frame. With a blend, GroundUnder and the screen checks would read a pose somewhere
        // on the way.
        brain->SetDefaultBlend({Engine::CameraBlendStyle::Cut, 0.0F});
    }
    void TearDown() override {
        // The application is disposed while the scene still exists, and the base class tears down
        // after it.
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }

    // Made inactive, given its scene values, then switched on (which wakes it).
    Game::Presentation::Camera::WorldCamera* MakeWorldCamera(Engine::Vector3 position = {0.0F, 40.0F, -40.0F},
                                                            float tilt = 45.0F, std::string colliderLayer = "") {
        Engine::SceneObject* object = Engine::SceneObject::Create("WorldCamera");
        object->SetActive(false);
        object->Transform()->SetPosition(position);
        object->Transform()->SetRotation(Engine::Quaternion::Euler(tilt, 0.0F, 0.0F));
        ownVirtualCamera = object->AddComponent<Engine::VirtualCamera>();
        // Low enough that a preset with a priority of 10 takes the view from it.
        ownVirtualCamera->SetPriority(1);
        camera = object->AddComponent<Game::Presentation::Camera::WorldCamera>();
        camera->_virtualCamera = Engine::Ref<Engine::VirtualCamera>(ownVirtualCamera);
        // Set before the object is switched on, because the camera looks the layer up as it wakes.
        camera->CameraColliderLayer = std::move(colliderLayer);
        // The shadow distances for the closest and the farthest zoom.
        camera->_closeToTerrainDistance = 100.0F;
        camera->_farFromTerrainDistance = 300.0F;
        object->SetActive(true);
        return camera;
    }

    void Frame(std::vector<Engine::Touch> touches, double dt = DefaultFrame) {
        // The mouse follows the first finger and must be set before the list is moved away on the
        // next statement. Without touches it stays where it was.
        if (!touches.empty()) Engine::Input::SetMousePosition(touches.front().position);
        Engine::Input::SetTouches(std::move(touches));
        RunFrame(dt);
        app->TickUpdate();
    }
    void Idle(int frames = 1, double dt = DefaultFrame) {
        for (int i = 0; i < frames; ++i) Frame({}, dt);
    }
    // One finger from `from` to `to` in `steps` moves, then lifted.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 6) {
        // Takes steps + 2 frames: one to press, the moves, and one to lift. The last move already
        // reaches `to`, so the finger rests there when it is lifted.
        Frame({Finger(1, from, Engine::TouchPhase::Began)});
        // The cast keeps the division from being done in whole numbers, which would give 0 for
        // each step but the last.
        for (int i = 1; i <= steps; ++i) Frame({Finger(1, from + (to - from) * (static_cast<float>(i) / steps))});
        Frame({Finger(1, to, Engine::TouchPhase::Ended)});
    }
    // The ground point the main camera shows at a screen point.
    Engine::Vector3 GroundUnder(Engine::Vector2 screen) const {
        const Engine::Ray ray = rawCamera->ScreenPointToRay(Engine::Vector3(screen.x, screen.y, 0.0F));
        float enter = 0.0F;
        Engine::Plane(Engine::Vector3::up, 0.0F).Raycast(ray, enter);
        return ray.GetPoint(enter);
    }

    template <class E>
    void Count(int& counter) {
        // The handler keeps a reference to the counter, so the counter must live until the
        // application is gone. Only events raised after this call are counted.
        auto handler =
            Quarrowe::Common::EventHandler<E>::FromCallable([&counter](Quarrowe::Common::EventArg<E>) { ++counter; });
        presentation->EventAggregator()->Register<E>(handler, 0);
    }
    template <class E>
    void Trigger(E evt) {
        // The camera's handlers run inside this call, so a test can check whether it follows or is
        // locked without a frame in between.
        presentation->EventAggregator()->Trigger(std::move(evt));
    }

    Engine::ConsoleCapture quiet;
    // Owns the context and the gesture manager below; both pointers are dead after TearDown.
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    Game::Presentation::PresentationContext* presentation = nullptr;
    Game::Presentation::Managers::InputGestureManager* gestures = nullptr;
    Engine::Camera* rawCamera = nullptr;
    Engine::CameraBrain* brain = nullptr;
    // Null, like `camera`, until MakeWorldCamera is called.
    Engine::VirtualCamera* ownVirtualCamera = nullptr;
    Game::Presentation::Camera::WorldCamera* camera = nullptr;
};

} // namespace ScriptsTests
