// The small developer components on their own: the distance along the camera's view, the layout
// test element's text, the constants file and the Shift+Q popup that nothing answers.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Debug/LABTest.h"
#include "Scripts/Game/Debug/SmallDebugBehaviours.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

namespace Game::Debug {
namespace {

// Adds nothing to the engine fixture; it gives these tests a suite name of their own.
class SmallDebugBehavioursTest : public TestSupport::EngineTest {};

// A point 10 units ahead measures 10, while one 10 units to the side measures 0, where a
// straight-line distance would give 10 for both.
TEST_F(SmallDebugBehavioursTest, TheDistanceToTheCameraIsAlongItsViewOnly) {
    Engine::SceneObject* eye = Engine::SceneObject::Create("Eye");
    // The measuring component is never handed a camera, so the tag is what marks this one as the
    // camera to measure from. The object keeps its default pose, which the expected values take as
    // the origin looking along z.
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
        // The distance is worked out while frames run, so one must pass between adding the
        // component and reading the field.
        RunFrames(1);
        EXPECT_FLOAT_EQ(measure->DistanceToCamera, c.distance);
        EXPECT_EQ(measure->ScaledDistanceValue, 1.0F);
        // With the component's default settings the scale stays 1 whatever the distance: 5 gives
        // 1, as do the measured 10 and 0.
        EXPECT_EQ(measure->ScaleValue(5.0F), 1.0F);
        // The object is removed, and a frame run, before the next case creates another of the same
        // name.
        Engine::Object::Destroy(object);
        RunFrames(1);
    }
}

TEST_F(SmallDebugBehavioursTest, TheLayoutTestElementStartsEmptyAndAppendsEachDatasText) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Element");
    // The object is inactive while it is put together so that MainText is set before the element
    // wakes. Activation then clears the text, which is why "left over" is gone afterwards.
    object->SetActive(false);
    auto* element = object->AddComponent<LabElementTest>();
    element->MainText = object->AddComponent<Engine::TextComponent>();
    element->MainText->SetText("left over");
    object->SetActive(true);
    EXPECT_EQ(element->MainText->Text(), "");
    // Data without text must append nothing; otherwise the sentence would stand in the final text
    // twice.
    element->Init(LABData{});
    element->Init(LABData{"N1"});
    EXPECT_EQ(element->MainText->Text(), " This is LABData N1");
}

// The layout animator's harness over a list in a viewport, its keys pressed one frame at a time.
class LayoutAnimatorHarnessTest : public TestSupport::EngineTest {
protected:
    // Builds a viewport with a content list and a row template, hands both to the harness and runs
    // the first frame, after which the tests expect its layout animator to exist.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::UIRect* viewport = Engine::UIRect::Create("Viewport");
        viewport->SetSizeDelta({400.0F, 600.0F});
        Engine::UIRect* content = Engine::UIRect::Create("Content", Engine::Ref<Engine::Transform>(viewport));
        content->SetSizeDelta({400.0F, 600.0F});
        content->SceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
        // The template hangs under the viewport and not under the content, so it is not itself an
        // item of the list.
        Engine::UIRect* row = Engine::UIRect::Create("Row", Engine::Ref<Engine::Transform>(viewport));
        // At 60 units a row, about ten rows fit the 600 unit viewport, far fewer than the 100
        // entries the harness holds. The tests therefore count entries of the data map, not
        // visible rows.
        row->SetSizeDelta({400.0F, 60.0F});
        // Inactive before the element is added, so the template does not wake before its MainText
        // is set.
        row->SceneObject()->SetActive(false);
        auto* element = row->SceneObject()->AddComponent<LabElementTest>();
        element->MainText = row->SceneObject()->AddComponent<Engine::TextComponent>();
        harness = viewport->SceneObject()->AddComponent<LABTest>();
        // Both references are filled in before the first frame runs, because the harness needs
        // them to set up its animator.
        harness->ContentParent = Engine::Ref<Engine::Transform>(content);
        harness->ElementTemplate = Engine::Ref<LabElementTest>(element);
        RunFrames(1);
    }
    // The cast relies on letter key codes having the value of the lower-case character, so callers
    // pass 'q' and not 'Q'. Two frames pass, so one key is dealt with before the next is pressed.
    void Press(char key) {
        Engine::Input::PressKey(static_cast<Engine::KeyCode>(key));
        RunFrames(2);
    }
    // Copies the texts in the data map's own order. It needs a live harness and animator, which
    // the test asserts first.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& data : harness->LayoutAnimator()->DataMap().Values()) texts.push_back(data->Text);
        return texts;
    }

    LABTest* harness = nullptr;
};

// One harness is carried through the whole sequence, so each step depends on the index and entries
// left by the one before.
TEST_F(LayoutAnimatorHarnessTest, ItsKeysAddAndRemoveTheEntriesAtItsIndex) {
    // A fatal check, since Shown would otherwise go through a null pointer; the size check below
    // likewise guards the access to entry 7.
    ASSERT_NE(harness->LayoutAnimator(), nullptr);
    ASSERT_EQ(harness->LabDatas.size(), 100u);
    EXPECT_EQ(harness->LabDatas[7]->Text, "N7");
    // Q moves the index from 0 to 1 before it adds, so N1 appears and N0 does not.
    Press('q');
    EXPECT_EQ(harness->DataIndex, 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"N1"}) << "Q on a fresh harness adds the second entry";
    Press('a');
    EXPECT_EQ(Shown(), std::vector<std::string>{"N1"}) << "an entry is held once";
    Press('s');
    EXPECT_TRUE(Shown().empty()) << "A then S on the same entry add and remove it";
    Press('f');
    EXPECT_EQ(Shown().size(), 100u);
    // W removes one entry and moves the index back from 1 to 0. The count of 99 does not say which
    // entry went.
    Press('w');
    EXPECT_EQ(Shown().size(), 99u);
    EXPECT_EQ(harness->DataIndex, 0);
    Press('d');
    EXPECT_TRUE(Shown().empty());
    Press('e');
    EXPECT_EQ(Shown().size(), 100u);
    // The first text shows that the entries come back in list order, starting at N0.
    EXPECT_EQ(Shown().front(), "N0");
    // Outside the list a key does nothing.
    harness->DataIndex = 100;
    // Valid indexes run from 0 to 99, so 100 is the first one outside; neither the index nor the
    // entries may change.
    Press('w');
    EXPECT_EQ(harness->DataIndex, 100);
    EXPECT_EQ(Shown().size(), 100u);
}

// Two independent parts: the constants generated into a temporary project folder, then the key
// combination, judged by the log alone.
TEST_F(SmallDebugBehavioursTest, TheDataHackerWritesTheAudioLibraryConstantsAndShiftQOpensNothing) {
    TestSupport::TemporaryFolder folder;
    const std::filesystem::path generated = folder.Path() / "Assets/Scripts/Generated";
    // The folders are created up front because the generator is handed just the root, and the file
    // is read back from this path below it.
    std::filesystem::create_directories(generated);
    auto* hacker = Engine::SceneObject::Create("Hacker")->AddComponent<DebugDataHacker>();
    hacker->Items = {"ClickSound", "Music"};
    hacker->Generate(folder.Path().string());
    std::ifstream file(generated / "AudioLibraryCollection.h");
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The constant's name splits the item at its inner capital, ClickSound to CLICK_SOUND, while
    // its value keeps the item's spelling.
    EXPECT_NE(text.find("CLICK_SOUND = \"ClickSound\""), std::string::npos) << text;

    // Capture starts after the generator has run, so its messages are not among the records
    // searched.
    TestSupport::LogCapture log;
    Engine::SceneObject::Create("Tester")->AddComponent<TutorialTestBehaviour>();
    // Shift is held as a state while Q is a single press, so both are there when the frames run.
    // Shift is let go afterwards so that it does not stay down.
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
