// The small developer components on their own: the distance along the camera's view, the layout
// test element's text, the constants file and the Shift+Q popup that nothing answers.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/TextComponent.h"
#include "Scripts/Game/Debug/SmallDebugBehaviours.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

namespace Game::Debug {
namespace {

class SmallDebugBehavioursTest : public TestSupport::EngineTest {};

TEST_F(SmallDebugBehavioursTest, TheDistanceToTheCameraIsAlongItsViewOnly) {
    Engine::SceneObject* eye = Engine::SceneObject::Create("Eye");
    eye->SetTag(Engine::Camera::MainCameraTag);
    eye->AddComponent<Engine::Camera>();
    struct Case {
        const char* name;
        Engine::Vector3 position;
        float distance;
    };
    for (const Case& c : {Case{"straight ahead", {0.0F, 0.0F, 10.0F}, 10.0F}, Case{"to the side", {10.0F, 0.0F, 0.0F}, 0.0F}}) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject* object = Engine::SceneObject::Create("Measured");
        object->Transform()->SetPosition(c.position);
        auto* measure = object->AddComponent<DebugDistanceToCamera>();
        RunFrames(1);
        EXPECT_FLOAT_EQ(measure->DistanceToCamera, c.distance);
        EXPECT_EQ(measure->ScaledDistanceValue, 1.0F);
        EXPECT_EQ(measure->ScaleValue(5.0F), 1.0F);
        Engine::Object::Destroy(object);
        RunFrames(1);
    }
}

TEST_F(SmallDebugBehavioursTest, TheLayoutTestElementStartsEmptyAndAppendsEachDatasText) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Element");
    object->SetActive(false);
    auto* element = object->AddComponent<LabElementTest>();
    element->MainText = object->AddComponent<Engine::TextComponent>();
    element->MainText->SetText("left over");
    object->SetActive(true);
    EXPECT_EQ(element->MainText->Text(), "");
    element->Init(LABData{});
    element->Init(LABData{"N1"});
    EXPECT_EQ(element->MainText->Text(), " This is LABData N1");
}

TEST_F(SmallDebugBehavioursTest, TheDataHackerWritesTheAudioLibraryConstantsAndShiftQOpensNothing) {
    TestSupport::TemporaryFolder folder;
    const std::filesystem::path generated = folder.Path() / "Assets/Scripts/Generated";
    std::filesystem::create_directories(generated);
    auto* hacker = Engine::SceneObject::Create("Hacker")->AddComponent<DebugDataHacker>();
    hacker->Items = {"ClickSound", "Music"};
    hacker->Generate(folder.Path().string());
    std::ifstream file(generated / "AudioLibraryCollection.h");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("CLICK_SOUND = \"ClickSound\""), std::string::npos) << text;

    TestSupport::LogCapture log;
    Engine::SceneObject::Create("Tester")->AddComponent<TutorialTestBehaviour>();
    Engine::Input::SetKeyHeld(Engine::KeyCode::LeftShift, true);
    Engine::Input::PressKey(Engine::KeyCode::Q);
    RunFrames(2);
    Engine::Input::SetKeyHeld(Engine::KeyCode::LeftShift, false);
    bool warned = false;
    for (const auto& record : log.Records()) warned = warned || record.condition.find("No popup found") != std::string::npos;
    EXPECT_TRUE(warned) << "the popup framework says that nothing answers the reference";
}

} // namespace
} // namespace Game::Debug
