/*
 * Checks the UI input module and the input manager by moving a simulated mouse, pressing its
 * button, setting touches or keys and running frames. Controls placed on a 1000 x 800 screen carry
 * a recorder that writes each UI event into one shared log, so a test can compare the exact events
 * and their order. The input manager's filters and disable counter decide which of those events
 * get through. Its static side holds simulated touches and cached world hits, which a derived
 * fixture examines with a camera and box colliders.
 */
#include "Scripts/Game/Presentation/Managers/InputManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Color32.h"
#include "Engine/Object.h"
#include "Engine/Physics.h"
#include "Engine/Screen.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/CV3StandaloneInputModule.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/InputManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Popups/QuitGamePopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Game::Presentation::Managers::CV3StandaloneInputModule;
using Game::Presentation::Managers::InputManager;
using Game::Presentation::Managers::InputManagerBehaviour;
using Game::Presentation::Managers::ScreenEnum;

// Writes every UI entry it receives into a shared log, as "name:entry".
class EntryRecorder final : public Engine::Cloneable<EntryRecorder>,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler,
                            public Engine::IPointerClickHandler,
                            public Engine::IInitializePotentialDragHandler,
                            public Engine::IBeginDragHandler,
                            public Engine::IDragHandler,
                            public Engine::IEndDragHandler,
                            public Engine::IDropHandler,
                            public Engine::IScrollHandler {
public:
    // Not owned. While it is null, events are dropped silently, which lets the world boxes use a
    // recorder merely as a component to look for.
    std::vector<std::string>* Log = nullptr;
    int LastClickCount = 0;

    void OnPointerDown(Engine::PointerEventData&) override { Write("down"); }
    void OnPointerUp(Engine::PointerEventData&) override { Write("up"); }
    void OnPointerClick(const Engine::PointerEventData& data) override {
        // Copied out because the event data is only lent for the call; the click sequence test
        // reads it after the frame.
        LastClickCount = data.clickCount;
        Write("click");
    }
    void OnInitializePotentialDrag(const Engine::PointerEventData&) override { Write("potential"); }
    void OnBeginDrag(const Engine::PointerEventData&) override { Write("begin"); }
    void OnDrag(const Engine::PointerEventData&) override { Write("drag"); }
    void OnEndDrag(const Engine::PointerEventData&) override { Write("end"); }
    void OnDrop(const Engine::PointerEventData&) override { Write("drop"); }
    void OnScroll(Engine::PointerEventData&) override { Write("scroll"); }
    std::string TypeName() const override { return "EntryRecorder"; }

private:
    void Write(const char* entry) {
        // The prefix is the scene object's name, so controls in one test need different names to
        // be told apart.
        if (Log != nullptr) Log->push_back(Name() + ":" + entry);
    }
};

// Stands in for the screen manager, so a test picks the active screen by assigning a field. It
// starts on the station, the one screen where the back key can open the quit popup.
class FixedScreens final : public Game::Presentation::Managers::IScreenManager {
public:
    std::optional<ScreenEnum> Screen = ScreenEnum::Station;
    std::optional<ScreenEnum> ActiveScreen() const override { return Screen; }
    std::optional<Game::Model::Identifiers::RegionId> ActiveRegionId() const override { return std::nullopt; }
};

class InputManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(1000, 800);
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        // The services get plain pointers to members of the fixture, and they are set before the
        // behaviour exists and the first frame runs.
        presentation->Services().NewPopups = &popups;
        presentation->Services().ScreenManager = &screens;
        input = presentation->Input();

        Engine::SceneObject* system = Engine::SceneObject::Create("EventSystem");
        system->AddComponent<Engine::EventSystem>();
        module = system->AddComponent<CV3StandaloneInputModule>();
        behaviourObject = Engine::SceneObject::Create("Input");
        behaviour = behaviourObject->AddComponent<InputManagerBehaviour>();

        canvas = Engine::UIRect::Create("Canvas");
        canvas->SceneObject()->AddComponent<Engine::Canvas>();
        canvas->SceneObject()->AddComponent<Engine::GraphicRaycaster>();
        Engine::Canvas::ForceUpdateCanvases();
        RunFrame();
    }
    void TearDown() override {
        // The simulated touches are static, so any left over would otherwise reach the next test.
        InputManager::SimulatedTouches().clear();
        app->Dispose();
        // app is declared before popups and screens, so if left to member destruction it would go
        // after them. Resetting it here ends it while the services it points to still exist.
        app.reset();
        EngineTest::TearDown();
    }

    // A control of the UI layer covering [x, x + w) x [y, y + h) of the screen.
    Engine::SceneObject* Control(const char* name, float x, float y, float w, float h,
                                 Engine::UIRect* parent = nullptr) {
        // Under a parent, x and y count from the parent's lower left corner: a child at 10, 10
        // inside a control at 100, 100 starts at 110, 110 on the screen.
        Engine::UIRect* rect = Engine::UIRect::Create(name, parent != nullptr ? parent : canvas);
        rect->SetAnchorMin(Vector2::zero);
        rect->SetAnchorMax(Vector2::zero);
        rect->SetPivot(Vector2::zero);
        rect->SetSizeDelta(Vector2(w, h));
        rect->SetAnchoredPosition(Vector2(x, y));
        rect->SceneObject()->SetLayer(InputManager::UILayer);
        rect->SceneObject()->AddComponent<Engine::Image>();
        // The recorder sits on the same object as the image that is hit, so events reach it
        // directly and not through a parent.
        rect->SceneObject()->AddComponent<EntryRecorder>()->Log = &log;
        return rect->SceneObject();
    }
    EntryRecorder* Recorder(Engine::SceneObject* object) { return object->GetComponent<EntryRecorder>(); }

    // Leaves the button as it is, so between Press and Release this is a drag and otherwise a
    // hover.
    void MoveTo(Vector2 at) {
        Engine::Input::SetMousePosition(at);
        RunFrame();
    }
    void Press(Vector2 at) {
        Engine::Input::SetMousePosition(at);
        Engine::Input::PressMouseButton(0);
        RunFrame();
    }
    // Movement and release fall into the same frame, so a release far from the last position needs
    // no MoveTo before it.
    void Release(Vector2 at) {
        Engine::Input::SetMousePosition(at);
        Engine::Input::ReleaseMouseButton(0);
        RunFrame();
    }
    // Two frames, one for the press and one for the release, so the module sees both changes of
    // the button.
    void Tap(Vector2 at) {
        Press(at);
        Release(at);
    }

    Engine::ConsoleCapture quiet;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    Game::Presentation::PresentationContext* presentation = nullptr;
    Quarrowe::Common::Popups::RecordingPopupManager popups;
    FixedScreens screens;
    InputManager* input = nullptr;
    CV3StandaloneInputModule* module = nullptr;
    Engine::SceneObject* behaviourObject = nullptr;
    InputManagerBehaviour* behaviour = nullptr;
    Engine::UIRect* canvas = nullptr;
    std::vector<std::string> log;
};

// --- The UI input module ----------------------------------------------------------------------

TEST_F(InputManagerTest, ATapOnAControlSendsDownUpAndClick) {
    Control("Ok", 100, 100, 200, 100);
    Tap({150, 150});
    // The potential drag is announced at the press, before any movement, and the click follows the
    // up.
    EXPECT_EQ(log, (std::vector<std::string>{"Ok:down", "Ok:potential", "Ok:up", "Ok:click"}));
}

TEST_F(InputManagerTest, AFilterLetsPressesReachOnlyItsObjectAndItsDescendants) {
    Engine::SceneObject* confirm = Control("Confirm", 100, 100, 200, 100);
    Control("Other", 500, 100, 200, 100);
    Control("Child", 10, 10, 50, 50, confirm->GetComponent<Engine::UIRect>());
    // The last argument allows dragging, which is why the potential drag still appears in the log
    // below.
    input->FilterInteraction(confirm, nullptr, true);
    EXPECT_TRUE(input->IsInteractionFilterActive());

    Tap({550, 150});
    // The message is evaluated only when the check fails, and then the log has an entry, so
    // front() is never called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
    // The point lies in both Confirm and Child, which covers 110 to 160 each way. Child is in
    // front and gets the events, let through because it descends from the filtered object.
    Tap({120, 120});
    EXPECT_EQ(log, (std::vector<std::string>{"Child:down", "Child:potential", "Child:up", "Child:click"}));
}

TEST_F(InputManagerTest, ASecondFingerCancelsThePress) {
    Control("Ok", 100, 100, 200, 100);
    Press({150, 150});
    // Two touches appear while the mouse button is still down; that is enough for the module to
    // give up the press.
    Engine::Input::SetTouches({Engine::Touch{0, {150, 150}}, Engine::Touch{1, {400, 400}}});
    RunFrame();
    Release({150, 150});
    // No up and no click; a drop may still be delivered anywhere.
    EXPECT_EQ(log, (std::vector<std::string>{"Ok:down", "Ok:potential", "Ok:drop"}));
}

TEST_F(InputManagerTest, AFilterWithoutDragStartsNoDragAndDropsNothing) {
    Control("Card", 100, 100, 200, 100);
    Control("Slot", 500, 100, 200, 100);
    // Without an object the filter shuts out no control, so Card still gets its down; only
    // dragging is switched off.
    input->FilterInteraction(nullptr, nullptr, false);
    Press({150, 150});
    MoveTo({300, 150});
    MoveTo({550, 150});
    // The up goes to Card, where the press began, although the pointer is over Slot. For the same
    // reason there is no click.
    Release({550, 150});
    // No drag target: no potential drag at the press, no drag, and the release drops nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"Card:down", "Card:up"}));
}

TEST_F(InputManagerTest, ADragFromAControlDropsOnTheSlotUnderTheRelease) {
    Control("Card", 100, 100, 200, 100);
    Control("Slot", 500, 100, 200, 100);
    Press({150, 150});
    // Card covers x from 100 up to but not including 300, so the pointer has just left it; the
    // drag still belongs to Card.
    MoveTo({300, 150});
    Release({550, 150});
    // Within the release frame the order is up, drop, end, so a slot receives its drop before the
    // dragged control hears that the drag is over.
    EXPECT_EQ(log, (std::vector<std::string>{"Card:down", "Card:potential", "Card:begin", "Card:drag", "Card:up",
                                             "Slot:drop", "Card:end"}));
}

TEST_F(InputManagerTest, PressesWithinThreeTenthsOfASecondCountAsOneClickSequence) {
    struct Case {
        double pause;
        int count;
    };
    // The two cases sit just on either side of the limit of 0.3 seconds: 0.29 continues the
    // sequence and gives 2, 0.31 starts a new one and gives 1.
    for (const Case& c : {Case{0.29, 2}, Case{0.31, 1}}) {
        SCOPED_TRACE(c.pause);
        log.clear();
        Engine::SceneObject* ok = Control("Ok", 100, 100, 200, 100);
        Press({150, 150});
        Engine::Input::ReleaseMouseButton(0);
        // The pause is split over the release frame and the second press frame, so it measures the
        // time from press to press.
        RunFrame(c.pause / 2);
        Engine::Input::PressMouseButton(0);
        RunFrame(c.pause / 2);
        Release({150, 150});
        EXPECT_EQ(Recorder(ok)->LastClickCount, c.count);
        Engine::Object::Destroy(ok);
        // Lets the destruction take effect and puts a full second between the cases, so the next
        // first press cannot join this sequence.
        RunFrame(1.0);
    }
}

TEST_F(InputManagerTest, GlobalColoursReplaceOnlyTheEngineDefaults) {
    auto colors = std::make_shared<Game::Presentation::Managers::SelectableGlobalColors>();
    colors->Active = true;
    colors->Highlighted = Engine::Color(1.0F, 0.0F, 0.0F, 1.0F);
    colors->Selected = Engine::Color(0.0F, 1.0F, 0.0F, 1.0F);
    module->SetSelectableGlobalColors(colors);
    Engine::SceneObject* plain = Control("Plain", 100, 100, 200, 100);
    Engine::SceneObject* own = Control("Own", 500, 100, 200, 100);
    auto* plainButton = plain->AddComponent<Engine::Button>();
    auto* ownButton = own->AddComponent<Engine::Button>();
    Engine::ColorBlock block = ownButton->Colors();
    // Moves only this one colour off its default. The other colours of Own stay as the engine set
    // them.
    block.highlightedColor = Engine::Color32(244, 245, 245, 255);
    ownButton->SetColors(block);

    // The module activates on the first movement and hovers from the next.
    MoveTo({900, 700});
    MoveTo({150, 150});
    MoveTo({550, 150});
    EXPECT_EQ(Engine::Color32(plainButton->Colors().highlightedColor).r, 255);
    // Hovering is enough to replace the selected colour as well, though Plain was never selected.
    EXPECT_EQ(Engine::Color32(plainButton->Colors().selectedColor).g, 255);
    // Own keeps its 244; had the global red been applied, this would read 255.
    EXPECT_EQ(Engine::Color32(ownButton->Colors().highlightedColor).r, 244);
}

TEST_F(InputManagerTest, TheWheelScrollsOnlyWithoutAFilter) {
    Engine::SceneObject* list = Control("List", 100, 100, 200, 100);
    MoveTo({150, 150});
    // The filter names the very control under the pointer, and the wheel is still ignored.
    input->FilterInteraction(list, nullptr, true);
    Engine::Input::SetMouseScrollDelta({0, 1});
    RunFrame();
    EXPECT_TRUE(log.empty());
    input->ClearInteractionFilter();
    Engine::Input::SetMouseScrollDelta({0, 1});
    RunFrame();
    // Exactly one entry: the scroll made under the filter was dropped, not kept for later.
    EXPECT_EQ(log, (std::vector<std::string>{"List:scroll"}));
}

TEST_F(InputManagerTest, CurrentRaycastsListEveryHitFrontFirstUntilTheNextUpdate) {
    Engine::SceneObject* back = Control("Back", 100, 100, 400, 400);
    // Created after Back under the same canvas, so it is drawn over it and comes first among the
    // hits. The point 200, 200 lies inside both.
    Engine::SceneObject* front = Control("Front", 150, 150, 100, 100);
    MoveTo({200, 200});
    ASSERT_EQ(module->CurrentRaycasts().size(), 2U);
    EXPECT_EQ(module->CurrentRaycasts()[0].gameObject.Get(), front);
    EXPECT_EQ(module->CurrentRaycasts()[1].gameObject.Get(), back);
    EXPECT_TRUE(InputManager::IsPointerOverUi());
    // Being covered by Front does not matter here: any hit in the list counts, not just the first.
    EXPECT_TRUE(InputManager::IsObjectUnderPoint(back));
    EXPECT_EQ(InputManager::GetFirstUIObjectUnderPointer<EntryRecorder>(), Recorder(front));
    MoveTo({900, 700});
    EXPECT_TRUE(module->CurrentRaycasts().empty());
    EXPECT_FALSE(InputManager::IsPointerOverUi());
}

TEST_F(InputManagerTest, OnlyALiveHitOnTheUILayerIsPointerOverUi) {
    Engine::SceneObject* world = Control("World", 100, 100, 200, 100);
    // Still a graphic that can be hit, so the layer alone makes the answer false.
    world->SetLayer(0);
    MoveTo({150, 150});
    EXPECT_FALSE(InputManager::IsPointerOverUi());

    Engine::SceneObject* ui = Control("Ui", 500, 100, 200, 100);
    MoveTo({550, 150});
    EXPECT_TRUE(InputManager::IsPointerOverUi());
    Engine::Object::Destroy(ui);
    // The pointer does not move, so only the destruction of the control can change the answer.
    RunFrame();
    EXPECT_FALSE(InputManager::IsPointerOverUi());
}

// --- The input manager ------------------------------------------------------------------------

TEST_F(InputManagerTest, AClickMovesLessThanTwoPercentOfTheScreenWidth) {
    // The height differs from the fixture's while the width stays 1000, and the threshold is still
    // 2% of 1000 = 20 pixels.
    Engine::Screen::SetResolution(1000, 500);
    struct Case {
        float move;
        bool click;
    };
    // The limit itself is excluded: a move of 19.99 is a click, a move of exactly 20 is not.
    for (const Case& c : {Case{19, true}, Case{19.99F, true}, Case{20, false}, Case{21, false}}) {
        SCOPED_TRACE(c.move);
        Engine::PointerEventData data;
        data.pressPosition = {300, 300};
        data.position = {300 + c.move, 300};
        EXPECT_EQ(input->IsWorldObjectSelectable(data), c.click);
    }
    EXPECT_FLOAT_EQ(input->ClickThreshold(), 20.0F);
}

TEST_F(InputManagerTest, DisablingIsCountedAndRestoresTheLastRequestedFilter) {
    Engine::SceneObject* a = Control("A", 100, 100, 100, 100);
    Engine::SceneObject* b = Control("B", 300, 100, 100, 100);
    input->FilterInteraction(a, nullptr, true);
    input->DisableUserInteractions();
    input->DisableUserInteractions();
    // A filter requested while interactions are disabled is remembered but not applied, so b stays
    // blocked until the counter is back at 0.
    input->FilterInteraction(b, nullptr, false);
    EXPECT_FALSE(input->IsObjectInteractable(a));
    EXPECT_FALSE(input->IsObjectInteractable(b));
    // The object of the input behaviour stays interactable while everything else tried here is
    // shut out.
    EXPECT_TRUE(input->IsObjectInteractable(behaviourObject));

    // The counter goes from 2 to 1, so nothing is restored yet. The next call brings it to 0 and
    // applies the filter for b, not the older one for a.
    input->EnableUserInteractions();
    EXPECT_FALSE(input->IsObjectInteractable(b));
    input->EnableUserInteractions();
    EXPECT_TRUE(input->IsObjectInteractable(b));
    EXPECT_FALSE(input->IsObjectInteractable(a));

    // More enables than disables: the disable that brings the counter back to 0 applies nothing.
    input->EnableUserInteractions();
    input->DisableUserInteractions();
    EXPECT_TRUE(input->IsObjectInteractable(b));
}

TEST_F(InputManagerTest, SimulatedTouchesComeFirstAndAreEatenInQueueOrder) {
    Engine::Input::SetTouches({Engine::Touch{7, {1, 1}, {}, {}, 0, 0, Engine::TouchPhase::Moved},
                               Engine::Touch{8, {2, 2}, {}, {}, 0, 0, Engine::TouchPhase::Moved}});
    RunFrame();
    InputManager::SetSimulatedTouches({Engine::Touch{100, {5, 5}}});
    // While a simulated touch is queued, only the queue is counted, not the two real touches.
    EXPECT_EQ(InputManager::TouchCount(), 1);
    // Index 1 lies past the single queued touch, so it is looked up unchanged among the real ones
    // and gives 8, not 7. The queue is left alone.
    EXPECT_EQ(InputManager::GetTouch(1).fingerId, 8);
    // Reading a simulated touch removes it, so this line changes state: the count then falls back
    // to the 2 real touches and index 0 gives 7.
    EXPECT_EQ(InputManager::GetTouch(0).fingerId, 100);
    EXPECT_EQ(InputManager::TouchCount(), 2);
    EXPECT_EQ(InputManager::GetTouch(0).fingerId, 7);

    InputManager::SetSimulatedTouches({Engine::Touch{101, {5, 5}, {}, {}, 0, 0, Engine::TouchPhase::Began},
                                       Engine::Touch{102, {5, 5}, {}, {}, 0, 0, Engine::TouchPhase::Ended}});
    // Each call eats one queued touch: the first finds Began, the second finds Ended and answers
    // false, and the queue is then empty.
    EXPECT_TRUE(input->IsTouchJustBegan());
    EXPECT_FALSE(input->IsTouchJustBegan());
    EXPECT_TRUE(InputManager::SimulatedTouches().empty());
}

TEST_F(InputManagerTest, TheBackKeyOpensTheQuitPopupOnlyOnTheStationWithNothingInTheWay) {
    struct Case {
        const char* name;
        std::optional<ScreenEnum> screen;
        bool popupOpen;
        bool blocked;
        bool quit;
    };
    // Each row after the first changes one condition of the station row, so a failure points to
    // that condition.
    const Case cases[] = {
        {"station", ScreenEnum::Station, false, false, true}, {"popup open", ScreenEnum::Station, true, false, false},
        {"map", ScreenEnum::Map, false, false, false},        {"depot", ScreenEnum::Depot, false, false, false},
        {"blocked", ScreenEnum::Station, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so popups, screen and blocking are all set afresh before
        // each key press.
        popups.CloseAll();
        popups.ClearRequests();
        if (c.popupOpen)
            popups.Show(std::make_shared<Quarrowe::Common::Popups::RecordingPopupManager::RecordedPopup>(0));
        // Forgets the popup shown for the set-up, so only requests caused by the key are counted.
        popups.ClearRequests();
        screens.Screen = c.screen;
        input->SetInteractionsBlocked(c.blocked);
        // The counter runs on across the cases, so only its growth is compared.
        const int presses = popups.BackButtonPresses();
        Engine::Input::PressKey(Engine::KeyCode::Escape);
        RunFrame();
        EXPECT_EQ(popups.OpenedWith<Game::Presentation::Popups::QuitGamePopupParameters>().size(), c.quit ? 1U : 0U);
        // The key reaches the popup manager even where no quit popup follows, as on the map; only
        // blocking stops it.
        EXPECT_EQ(popups.BackButtonPresses() - presses, c.blocked ? 0 : 1);
    }
}

TEST_F(InputManagerTest, EveryReleaseFrameAdvancesTheInputEventId) {
    EXPECT_EQ(input->CurrentInputEventId(), 0);
    // No control lies at this point: releases over empty screen count too. Each tap has one
    // release frame, so two taps give 2.
    Tap({10, 10});
    Tap({10, 10});
    EXPECT_EQ(input->CurrentInputEventId(), 2);
}

class WorldPickingTest : public InputManagerTest {
protected:
    void SetUp() override {
        InputManagerTest::SetUp();
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Camera");
        // The tag makes this the main camera, which the picking tests fetch through
        // Camera::Main().
        cameraObject->SetTag(Engine::Camera::MainCameraTag);
        cameraObject->AddComponent<Engine::Camera>();
    }
    Engine::SceneObject* Box(const std::string& name, Vector3 at) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->Transform()->SetPosition(at);
        object->AddComponent<Engine::BoxCollider>();
        // Has no log; it is there so that a search by component type finds the box.
        object->AddComponent<EntryRecorder>();
        return object;
    }
};

TEST_F(WorldPickingTest, PickingKeepsTheFirstEightHitsSortedNearestFirst) {
    InputManager::RaycastWorldUnderPointer();
    EXPECT_EQ(InputManager::GetFirstWorldObjectUnderPointer<EntryRecorder>(), nullptr);

    // Created far to near, so the query's order is the reverse of the distance order.
    std::vector<Engine::SceneObject*> boxes;
    // Box12 at z = 24 lands at index 0 and Box1 at z = 2 at index 11.
    for (int i = 12; i >= 1; --i) boxes.push_back(Box("Box" + std::to_string(i), {0, 0, 2.0F * i}));
    Box("OtherLayer", {0, 0, 0.5F})->SetLayer(3);
    Engine::Input::SetMousePosition({500, 400});
    InputManager::RaycastWorldUnderPointer();
    // Twelve boxes lie along the ray but eight hits are kept: Box12 down to Box5, the first the
    // query returns. Sorting happens after that cut, so hit 0 is Box5 at z = 10, which is
    // boxes[7], and the nearer Box4 to Box1 are missing.
    ASSERT_EQ(InputManager::CachedHitCount(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(InputManager::CachedHit()[static_cast<std::size_t>(i)].collider->SceneObject(),
                  boxes[static_cast<std::size_t>(7 - i)]);
    }
    EXPECT_EQ(InputManager::GetFirstWorldObjectUnderPointer<EntryRecorder>(), Recorder(boxes[7]));
}

TEST_F(WorldPickingTest, PointsBetweenTwoScreenPointsAreSampledEvenly) {
    // Boxes under screen x = 0, 1/3, 2/3 and 1 of a 300 px segment at the screen's centre line.
    const Engine::Camera* camera = Engine::Camera::Main();
    std::vector<Engine::SceneObject*> boxes;
    for (int i = 0; i < 4; ++i) {
        const Vector3 at = camera->ScreenToWorldPoint(Vector3(350.0F + 100.0F * i, 400.0F, 10.0F));
        Engine::SceneObject* box = Box("Box" + std::to_string(i), at);
        box->Transform()->SetLocalScale({20, 20, 1});
        // Scale times size gives a collider 0.4 units wide and high, small enough that
        // neighbouring sample points hit different boxes.
        box->GetComponent<Engine::BoxCollider>()->SetSize({0.02F, 0.02F, 1});
        boxes.push_back(box);
    }
    std::vector<EntryRecorder*> results(4, nullptr);
    // The size of results sets the number of samples, with both ends included: 4 slots over 300
    // pixels give steps of 100, at x = 350, 450, 550 and 650.
    InputManager::GetObjectsBetweenPoints<EntryRecorder>({350, 400}, {650, 400}, results);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(results[static_cast<std::size_t>(i)], Recorder(boxes[static_cast<std::size_t>(i)]));

    std::vector<EntryRecorder*> same(3, nullptr);
    InputManager::GetObjectsBetweenPoints<EntryRecorder>({450, 400}, {450, 400}, same);
    // When both points are the same, a single sample is taken: slot 0 holds the box at x = 450 and
    // the other slots keep their null.
    EXPECT_EQ(same, (std::vector<EntryRecorder*>{Recorder(boxes[1]), nullptr, nullptr}));
    EXPECT_TRUE(InputManager::IsObjectUnderCustomPoint({550, 400}, boxes[2]));
    EXPECT_FALSE(InputManager::IsObjectUnderCustomPoint({550, 400}, boxes[1]));
}

} // namespace
} // namespace ScriptsTests
