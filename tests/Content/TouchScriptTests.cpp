// A touch script played on the running game's UI scene: its canvases' raycasters, the game's
// input module and the real controls.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/ContentRegistry.h"
#include "Engine/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/TouchScript.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "TestSupport/EngineTest.h"
#include "System/String.h"
#include "TestSupport/LogCapture.h"

namespace Content {
namespace {

using Engine::TouchPlayer;
using Engine::Vector2;

// The building routines asked for, by building.
struct RecordingRoutines final : Game::Presentation::Managers::IAutoPopupManager {
    std::vector<std::string> opened;
    void OpenFactory(const Game::Model::Identifiers::FactoryId&) override { opened.push_back("factory"); }
    void OpenWagonDepot(const Game::Model::Identifiers::WagonCategoryId&) override { opened.push_back("wagon_depot"); }
    void OpenWarehouse() override { opened.push_back("warehouse"); }
    void OpenFuelStationUpgrade() override { opened.push_back("fuel_station_upgrade"); }
    void OpenCargoCranePopup() override { opened.push_back("cargo_crane"); }
    void OpenCargoCraneUpgradePopup() override { opened.push_back("cargo_crane_upgrade"); }
    void OpenMarketPopupCategoryGems() override { opened.push_back("market"); }
    void OpenLocoDepot(const Game::Model::Identifiers::EraId&) override { opened.push_back("locomotive_depot"); }
    void OpenFuelStationPopup() override { opened.push_back("fuel_station"); }
    using IAutoPopupManager::OpenPassengerStation;
    void OpenPassengerStation(const Game::Model::Identifiers::JobId&, bool claimIncome,
                              Engine::Ref<Engine::Transform> from) override {
        opened.push_back(std::string("passenger_station") + (claimIncome && from ? " claiming" : ""));
    }
};

// Takes a press on its object by itself, as a world marker does.
class PressTaker final : public Engine::Cloneable<PressTaker>, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(const Engine::PointerEventData&) override { ++presses; }
    int presses = 0;
};

// Takes presses and drags but no click, as a background swiped anywhere does.
class DragSurface final : public Engine::Cloneable<DragSurface>, public Engine::IPointerDownHandler, public Engine::IDragHandler {
public:
    void OnPointerDown(Engine::PointerEventData&) override {}
    void OnDrag(const Engine::PointerEventData&) override {}
};

struct Clicks {
    void Clicked() { ++count; }
    int count = 0;
};

class TouchScriptTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAll();
        Engine::SceneManager::LoadScene("AppScene");
        RunFrames(2);
        context = Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Context();
        ASSERT_NE(context, nullptr);
        context->SetNewPopups(popups);
        context->Services().NewPopups = popups.get();
        Engine::SceneManager::LoadSceneAsync("GameScene", Engine::LoadSceneMode::Additive);
        Engine::SceneManager::LoadSceneAsync(UIScenePath, Engine::LoadSceneMode::Additive);
        Engine::SceneManager::LoadSceneAsync(WorldScenePath, Engine::LoadSceneMode::Additive);
        RunFrames(3);
        canvas = Engine::Object::FindObjectsOfType<Engine::UIRect>().front();
        for (auto* rect : Engine::Object::FindObjectsOfType<Engine::UIRect>()) {
            if (rect->SceneObject()->Name() == "UIScreens") canvas = rect;
        }
    }

    // A button with an image covering [x, x + 200) x [y, y + 100) of the screen, under the screens'
    // canvas, with a label child.
    Engine::Button* AddButton(const char* name, float x, float y, const char* label) {
        Engine::UIRect* rect = Engine::UIRect::Create(name, canvas);
        rect->SetAnchorMin(Vector2::zero);
        rect->SetAnchorMax(Vector2::zero);
        rect->SetPivot(Vector2::zero);
        rect->SetSizeDelta(Vector2(200, 100));
        rect->SetAnchoredPosition(Vector2(x, y));
        rect->SceneObject()->AddComponent<Engine::Image>();
        auto* button = rect->SceneObject()->AddComponent<Engine::Button>();
        button->OnClick().AddListener(System::Delegate<void()>::Bind<&Clicks::Clicked>(&clicks));
        Engine::UIRect* text = Engine::UIRect::Create("Label", rect);
        text->SetAnchorMin(Vector2::zero);
        text->SetAnchorMax(Vector2::one);
        text->SceneObject()->AddComponent<Engine::TextComponent>()->SetText(label);
        return button;
    }

    // A surface covering [x, x + 100) x [y, y + 100) of the screen that takes a press itself.
    PressTaker* AddSurface(const char* name, float x, float y) {
        Engine::UIRect* rect = Engine::UIRect::Create(name, canvas);
        rect->SetAnchorMin(Vector2::zero);
        rect->SetAnchorMax(Vector2::zero);
        rect->SetPivot(Vector2::zero);
        rect->SetSizeDelta(Vector2(100, 100));
        rect->SetAnchoredPosition(Vector2(x, y));
        rect->SceneObject()->AddComponent<Engine::Image>();
        return rect->SceneObject()->AddComponent<PressTaker>();
    }

    // Plays the script to its end (or at most maxFrames frames of 1/60 s), each frame's Advance
    // at its end as the client does.
    TouchPlayer Play(const std::string& script, int maxFrames = 600) {
        auto parsed = Engine::ParseTouchScript(script);
        EXPECT_FALSE(parsed.error);
        TouchPlayer player(std::move(parsed.steps));
        for (int frame = 0; frame < maxFrames && player.Advance() == TouchPlayer::State::Playing; ++frame)
            RunFrame(1.0F / 60.0F);
        return player;
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    Game::Presentation::PresentationContext* context = nullptr;
    std::shared_ptr<Quarrowe::Common::Popups::RecordingPopupManager> popups =
        std::make_shared<Quarrowe::Common::Popups::RecordingPopupManager>();
    Engine::UIRect* canvas = nullptr;
    Clicks clicks;
};

TEST_F(TouchScriptTest, TapsByPathAndByShownTextClickTheButtonThroughThePointerEvents) {
    AddButton("Jobs", 100, 100, "Open jobs");
    auto player = Play("wait-for Jobs\nwait-clear Jobs\ntap UIScreens/Jobs\ntap-text Open jobs\ntap Jobs\n");
    EXPECT_EQ(player.CurrentState(), TouchPlayer::State::Finished);
    EXPECT_EQ(clicks.count, 3);
}

TEST_F(TouchScriptTest, AStarInAPathStandsForAnyOneName) {
    AddButton("Jobs", 100, 100, "Open jobs");
    EXPECT_NE(TouchPlayer::FindByPath("*/Jobs"), nullptr);
    EXPECT_NE(TouchPlayer::FindByPath("UIScreens/*"), nullptr);
    EXPECT_NE(TouchPlayer::FindByPath("*/Jobs/Label"), nullptr);
    // One name each: a star neither spans two names nor stands for none, nor makes a name match
    // part of one.
    EXPECT_EQ(TouchPlayer::FindByPath("UIScreens/*/Label/*"), nullptr);
    EXPECT_EQ(TouchPlayer::FindByPath("UIScreens/*/*/Jobs"), nullptr);
    EXPECT_EQ(TouchPlayer::FindByPath("*obs"), nullptr);
    EXPECT_EQ(TouchPlayer::FindWorldByPath("*/Warehouse"), TouchPlayer::FindWorldByPath("TrainyardBuildings/Warehouse"));
    EXPECT_NE(TouchPlayer::FindWorldByPath("*/Warehouse"), nullptr);
    auto player = Play("wait-clear */Jobs\ntap */Jobs\n");
    EXPECT_EQ(player.CurrentState(), TouchPlayer::State::Finished)
        << (player.Failure() ? player.Failure()->message : std::string());
    EXPECT_EQ(clicks.count, 1);
}

// "NAME#N" is the N-th of the active siblings of that name in child order, under any name and
// at any depth of the path; a hidden sibling is not counted, and a number past the last matches
// nothing.
TEST_F(TouchScriptTest, ASiblingNumberNamesOneOfTheSiblingsOfOneName) {
    Engine::Button* first = AddButton("Row(Clone)", 100, 100, "First");
    Engine::Button* second = AddButton("Row(Clone)", 400, 100, "Second");
    Engine::Button* third = AddButton("Row(Clone)", 700, 100, "Third");
    const struct {
        const char* path;
        const Engine::Button* found;
    } cases[] = {
        {"Row(Clone)#1", first},
        {"Row(Clone)#2", second},
        {"UIScreens/Row(Clone)#3", third},
        {"UIScreens#1/Row(Clone)#2", second},
        {"Row(Clone)#4", nullptr},
        {"UIScreens#2/Row(Clone)", nullptr},
        {"Row#2", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Engine::SceneObject* found = TouchPlayer::FindByPath(c.path);
        EXPECT_EQ(found, c.found != nullptr ? c.found->SceneObject() : nullptr);
    }
    EXPECT_EQ(TouchPlayer::FindByPath("*/Row(Clone)#2/Label"), second->SceneObject()->Transform()->Find("Label")->SceneObject());
    first->SceneObject()->SetActive(false);
    EXPECT_EQ(TouchPlayer::FindByPath("Row(Clone)#1"), second->SceneObject());
    EXPECT_EQ(TouchPlayer::FindByPath("Row(Clone)#3"), nullptr);
    // A tap, a wait for it and a wait until it is clear take the numbered sibling too.
    auto player = Play("wait-for Row(Clone)#2\nwait-clear Row(Clone)#2\ntap Row(Clone)#2/Label\n");
    EXPECT_EQ(player.CurrentState(), TouchPlayer::State::Finished)
        << (player.Failure() ? player.Failure()->message : std::string());
    EXPECT_EQ(clicks.count, 1);
    auto absent = Play("tap Row(Clone)#3\n");
    ASSERT_EQ(absent.CurrentState(), TouchPlayer::State::Failed);
    EXPECT_NE(absent.Failure()->message.find("no active and interactable UI object at 'Row(Clone)#3'"), std::string::npos)
        << absent.Failure()->message;
}

// Of several objects a step names (by the end of their path or by their text), it taps one a
// finger reaches, whichever comes first in the scene; with none reached it names the first's cover.
TEST_F(TouchScriptTest, OfSeveralMatchesATapTakesOneItReaches) {
    AddButton("Twin", 700, 100, "Same");
    AddButton("Cover", 700, 100, "Cover");
    AddButton("Twin", 1000, 100, "Same");
    auto player = Play("tap Twin\ntap-text Same\n");
    EXPECT_EQ(player.CurrentState(), TouchPlayer::State::Finished);
    EXPECT_EQ(clicks.count, 2);
    AddButton("Hidden", 100, 400, "Hidden");
    AddButton("Lid", 100, 400, "Lid");
    auto covered = Play("tap Hidden\n");
    ASSERT_EQ(covered.CurrentState(), TouchPlayer::State::Failed);
    EXPECT_NE(covered.Failure()->message.find("'UIScreens/Hidden' is covered by 'UIScreens/Lid"), std::string::npos)
        << covered.Failure()->message;
}

TEST_F(TouchScriptTest, AStepThatCannotBeDoneFailsWithItsLineAndWhy) {
    struct Case {
        const char* name;
        const char* script;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"absent", "wait 0.1\ntap UIScreens/Nowhere\n", 2, "no active and interactable UI object at 'UIScreens/Nowhere'"},
        {"absent text", "tap-text Nobody\n", 1, "showing 'Nobody'"},
        // What a tap reaches instead, sorted: neither the locked control nor the covered one.
        {"absent names the reachable", "tap Nowhere\n", 1, "view; a tap reaches UIScreens/Jobs, UIScreens/Over"},
        {"not interactable", "tap Locked\n", 1, "no active and interactable UI object at 'Locked'"},
        {"covered", "tap Under\n", 1, "'UIScreens/Under' is covered by 'UIScreens/Over"},
        {"drag to nothing", "drag Jobs Nowhere\n", 1, "at 'Nowhere'"},
        {"never clear", "wait-clear Under within 0.2\n", 1,
         "not clear to tap within 0.2 s: 'UIScreens/Under' is covered by 'UIScreens/Over'"},
    };
    AddButton("Jobs", 100, 100, "Open jobs");
    AddButton("Locked", 400, 100, "Locked")->SetInteractable(false);
    AddButton("Under", 700, 100, "Under");
    AddButton("Over", 700, 100, "Over");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto player = Play(c.script);
        ASSERT_EQ(player.CurrentState(), TouchPlayer::State::Failed);
        EXPECT_EQ(player.Failure()->line, c.line);
        EXPECT_NE(player.Failure()->message.find(c.says), std::string::npos) << player.Failure()->message;
        const std::string& message = player.Failure()->message;
        if (const auto reaches = message.find("a tap reaches"); reaches != std::string::npos) {
            EXPECT_EQ(message.find("Under", reaches), std::string::npos) << message;
            EXPECT_EQ(message.find("Locked", reaches), std::string::npos) << message;
        }
    }
    EXPECT_EQ(clicks.count, 0);
}

// The screen-wide check names each control a press at its centre misses and what takes it; a
// locked control and one scrolled out of a mask's view are not checked. A press goes to the first
// press handler upward from the front hit: an inner control with its own handler takes it from its
// card, a decoration without one hands it on.
TEST_F(TouchScriptTest, TheReachCheckNamesEachControlAPressAtItsCentreMissesAndWhatCoversIt) {
    AddButton("Free", 100, 100, "Free");
    AddButton("Locked", 400, 100, "Locked")->SetInteractable(false);
    AddButton("Under", 700, 100, "Under");
    AddButton("Over", 700, 100, "Over");
    AddButton("Away", 2000, 100, "Away");
    Engine::Button* list = AddButton("List", 100, 400, "List");
    list->SceneObject()->AddComponent<Engine::RectMask2D>();
    Engine::UIRect* hidden = Engine::UIRect::Create("Hidden", list->GetComponent<Engine::UIRect>());
    hidden->SetSizeDelta(Vector2(50, 50));
    hidden->SetAnchoredPosition(Vector2(0, 300));
    hidden->SceneObject()->AddComponent<Engine::Image>();
    hidden->SceneObject()->AddComponent<Engine::Button>();
    // A card whose picture has a button of its own: a press on the card goes to the picture, even
    // while that button is locked (it takes the press and does nothing).
    Engine::UIRect* picture = Engine::UIRect::Create("Picture", AddButton("Card", 100, 700, "Card")->GetComponent<Engine::UIRect>());
    picture->SetSizeDelta(Vector2(80, 80));
    picture->SceneObject()->AddComponent<Engine::Image>();
    picture->SceneObject()->AddComponent<Engine::Button>()->SetInteractable(false);
    // A control under a decoration of its own that takes the ray but no press.
    Engine::UIRect* shine = Engine::UIRect::Create("Shine", AddButton("Shiny", 700, 700, "Shiny")->GetComponent<Engine::UIRect>());
    shine->SetSizeDelta(Vector2(80, 80));
    shine->SceneObject()->AddComponent<Engine::Image>();
    // A card tapped as a whole with a locked button in its corner: a press there goes to the locked
    // button, unless that one answers a press while locked.
    Engine::UIRect* corner = Engine::UIRect::Create("Badge", AddButton("Corner", 1000, 100, "Corner")->GetComponent<Engine::UIRect>());
    corner->SetSizeDelta(Vector2(40, 40));
    corner->SetAnchoredPosition(Vector2(70, 20));
    corner->SceneObject()->AddComponent<Engine::Image>();
    corner->SceneObject()->AddComponent<Engine::Button>()->SetInteractable(false);
    Engine::UIRect* telling = Engine::UIRect::Create("Why", AddButton("Telling", 1000, 400, "Telling")->GetComponent<Engine::UIRect>());
    telling->SetSizeDelta(Vector2(40, 40));
    telling->SetAnchoredPosition(Vector2(70, 20));
    telling->SceneObject()->AddComponent<Engine::Image>();
    telling->SceneObject()->AddComponent<Engine::Button>()->SetInteractable(false);
    telling->SceneObject()->AddComponent<PressTaker>();
    // Surfaces that take a press themselves (a world marker): one free, one under a button.
    AddSurface("Marker", 1300, 100);
    AddSurface("Hidden marker", 1300, 400);
    AddButton("Shop", 1300, 400, "Shop");
    // A background swiped anywhere, beneath a marker at its centre: reached by a drag, not named.
    PressTaker* background = AddSurface("Background", 1300, 700);
    background->SceneObject()->AddComponent<DragSurface>();
    Engine::Object::DestroyImmediate(background);
    AddSurface("Over the background", 1300, 700);
    RunFrame(1.0F / 60.0F);
    std::vector<std::string> faults;
    for (const auto& unreached : TouchPlayer::UnreachableControls(canvas->SceneObject())) faults.push_back(unreached.fault);
    EXPECT_EQ(faults, (std::vector<std::string>{"'UIScreens/Under' is covered by 'UIScreens/Over'",
                                                "'UIScreens/Away' lies off the screen at (2100, 150)",
                                                "a press at the centre of 'UIScreens/Card' goes to 'UIScreens/Card/Picture'",
                                                "a press on 'UIScreens/Corner' at its locked 'Badge' goes to that locked control",
                                                "'UIScreens/Hidden marker' is covered by 'UIScreens/Shop'"}));
}

TEST_F(TouchScriptTest, WaitForWaitsOnGameTimeUntilTheObjectComesOrItsLimitPasses) {
    Engine::Button* late = AddButton("Late", 100, 100, "Late");
    late->SceneObject()->SetActive(false);
    auto timedOut = Play("wait-for Late within 0.5\n");
    ASSERT_EQ(timedOut.CurrentState(), TouchPlayer::State::Failed);
    EXPECT_EQ(timedOut.Failure()->line, 1);
    EXPECT_NE(timedOut.Failure()->message.find("'Late' within 0.5 s"), std::string::npos);
    EXPECT_GE(timedOut.WaitedSeconds(), 0.5);
    EXPECT_LT(timedOut.WaitedSeconds(), 0.55);

    auto parsed = Engine::ParseTouchScript("wait-for Late within 5\ntap Late\n");
    TouchPlayer player(std::move(parsed.steps));
    for (int frame = 0; frame < 30; ++frame) {
        player.Advance();
        RunFrame(1.0F / 60.0F);
    }
    EXPECT_EQ(player.CurrentState(), TouchPlayer::State::Playing);
    late->SceneObject()->SetActive(true);
    for (int frame = 0; frame < 10 && player.Advance() == TouchPlayer::State::Playing; ++frame)
        RunFrame(1.0F / 60.0F);
    EXPECT_EQ(player.CurrentState(), TouchPlayer::State::Finished);
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(TouchScriptTest, WaitCountsGameSecondsFromTheFrameAfterItStarts) {
    auto player = Play("wait 1\n");
    EXPECT_EQ(player.CurrentState(), TouchPlayer::State::Finished);
    EXPECT_GE(player.WaitedSeconds(), 1.0);
    EXPECT_LT(player.WaitedSeconds(), 1.0 + 1.5 / 60.0);
}

// A hold keeps the finger down on its target for its game seconds; the click comes with the release.
TEST_F(TouchScriptTest, AHoldKeepsTheFingerDownForItsGameSecondsThenReleasesOnItsTarget) {
    AddButton("Jobs", 100, 100, "Open jobs");
    auto parsed = Engine::ParseTouchScript("hold 1 Jobs\n");
    ASSERT_FALSE(parsed.error);
    TouchPlayer player(std::move(parsed.steps));
    int downFrames = 0;
    for (int frame = 0; frame < 120 && player.Advance() == TouchPlayer::State::Playing; ++frame) {
        RunFrame(1.0F / 60.0F);
        if (Engine::Input::GetMouseButton(0)) ++downFrames;
        if (downFrames == 30) {
            EXPECT_EQ(clicks.count, 0) << "clicked while still held";
        }
    }
    EXPECT_EQ(player.CurrentState(), TouchPlayer::State::Finished);
    // A second of frames of 1/60 s, give or take the press's and the release's frame.
    EXPECT_GE(downFrames, 60) << "held for less than a second of game time";
    EXPECT_LE(downFrames, 63);
    EXPECT_EQ(clicks.count, 1);
    RunFrame(1.0F / 60.0F);
    EXPECT_FALSE(Engine::Input::GetMouseButton(0)) << "the finger is still down";

    auto missing = Play("hold 1 Nowhere\n");
    ASSERT_EQ(missing.CurrentState(), TouchPlayer::State::Failed);
    EXPECT_NE(missing.Failure()->message.find("'Nowhere'"), std::string::npos) << missing.Failure()->message;
}

TEST_F(TouchScriptTest, BackIsTheDevicesBackButtonThatThePopupsGet) {
    popups->Show(std::make_shared<Quarrowe::Common::Popups::RecordingPopupManager::RecordedPopup>(std::any()));
    const int before = popups->BackButtonPresses();
    auto player = Play("back\n");
    EXPECT_EQ(player.CurrentState(), TouchPlayer::State::Finished);
    EXPECT_EQ(popups->BackButtonPresses(), before + 1);
}

TEST_F(TouchScriptTest, ATapOnATrainyardBuildingReachesItsViewThroughTheWorldCameraAndOpensItsRoutine) {
    RecordingRoutines routines;
    auto& services = context->Services();
    services.AutoPopupManager = &routines;
    if (services.InputManager == nullptr) services.InputManager = context->Input();
    ASSERT_NE(services.InputManager, nullptr);
    auto player = Play("tap TrainyardBuildings/Warehouse\ntap LocomotiveDepot\ntap WagonDepot\ntap FuelStation\n"
                       "tap PassengerStation\ntap CargoCrane\n");
    ASSERT_EQ(player.CurrentState(), TouchPlayer::State::Finished)
        << (player.Failure() ? player.Failure()->message : std::string());
    EXPECT_EQ(routines.opened, (std::vector<std::string>{"warehouse", "locomotive_depot", "wagon_depot", "fuel_station",
                                                         "passenger_station claiming", "cargo_crane"}));

    // With a popup open the building takes the tap but opens nothing.
    popups->Show(std::make_shared<Quarrowe::Common::Popups::RecordingPopupManager::RecordedPopup>(std::any()));
    player = Play("tap Warehouse\n");
    EXPECT_EQ(player.CurrentState(), TouchPlayer::State::Finished);
    EXPECT_EQ(routines.opened.size(), 6U);
    services.AutoPopupManager = nullptr;
}

TEST_F(TouchScriptTest, AControlOverABuildingTakesTheTapInstead) {
    const Vector2 at = TouchPlayer::ScreenCentre(*TouchPlayer::FindWorldByPath("Warehouse"));
    AddButton("Cover", at.x - 100.0F, at.y - 50.0F, "Cover");
    RunFrame(1.0F / 60.0F);
    auto player = Play("tap Warehouse\n");
    ASSERT_EQ(player.CurrentState(), TouchPlayer::State::Failed);
    EXPECT_NE(player.Failure()->message.find("'WorldScreens/StationWorldScreen/TrainyardBuildings/Warehouse' is covered by 'UIScreens/Cover"),
              std::string::npos)
        << player.Failure()->message;
    EXPECT_EQ(clicks.count, 0);
}

TEST_F(TouchScriptTest, AGroundDragPressesMovesAndLiftsWhereTheMainCameraShowsItsPoints) {
    const Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Two ground points the world camera shows: where the middle of the screen and a point beside
    // it look at the ground.
    const auto ground = [camera](Vector2 screen) {
        const Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector3(screen.x, screen.y, 0.0F));
        const float distance = -ray.Origin().y / ray.Direction().y;
        const Engine::Vector3 point = ray.GetPoint(distance);
        return Vector2(point.x, point.z);
    };
    const Vector2 middle(camera->PixelRect().width * 0.5F, camera->PixelRect().height * 0.5F);
    const Vector2 from = ground(middle);
    const Vector2 to = ground(middle + Vector2(120.0F, 0.0F));
    const auto shown = [camera](Vector2 point) {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(Engine::Vector3(point.x, 0.0F, point.y));
        return Vector2(screen.x, screen.y);
    };
    auto parsed = Engine::ParseTouchScript(System::String::Format("drag-ground {0} {1} {2} {3}\n", from.x, from.y, to.x, to.y));
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    TouchPlayer player(std::move(parsed.steps));
    std::vector<Vector2> pressedAt;
    bool released = false;
    for (int frame = 0; frame < 60 && player.Advance() == TouchPlayer::State::Playing; ++frame) {
        RunFrame(1.0F / 60.0F);
        const Engine::Vector3 mouse = Engine::Input::MousePosition();
        if (Engine::Input::GetMouseButton(0)) pressedAt.emplace_back(mouse.x, mouse.y);
        if (Engine::Input::GetMouseButtonUp(0)) released = (Vector2(mouse.x, mouse.y) - shown(to)).Magnitude() < 1.0F;
    }
    ASSERT_EQ(player.CurrentState(), TouchPlayer::State::Finished) << (player.Failure() ? player.Failure()->message : "");
    ASSERT_GE(pressedAt.size(), 2U);
    EXPECT_LT((pressedAt.front() - shown(from)).Magnitude(), 1.0F) << "pressed away from the first point";
    EXPECT_LT((pressedAt.back() - shown(to)).Magnitude(), 1.0F) << "moved short of the second point";
    EXPECT_TRUE(released) << "not lifted on the second point";

    // A control over the point takes the finger instead; a point behind the camera is not shown.
    AddButton("Cover", shown(from).x - 100.0F, shown(from).y - 50.0F, "Cover");
    RunFrame(1.0F / 60.0F);
    auto covered = Play(System::String::Format("drag-ground {0} {1} {2} {3}\n", from.x, from.y, to.x, to.y));
    ASSERT_EQ(covered.CurrentState(), TouchPlayer::State::Failed);
    EXPECT_NE(covered.Failure()->message.find("is covered by 'UIScreens/Cover"), std::string::npos) << covered.Failure()->message;
    const Engine::Vector3 behind = camera->Transform()->Position() - camera->Transform()->Forward() * 100.0F;
    auto unseen = Play(System::String::Format("drag-ground {0} {1} {2} {3}\n", to.x, to.y, behind.x, behind.z));
    ASSERT_EQ(unseen.CurrentState(), TouchPlayer::State::Failed);
    EXPECT_NE(unseen.Failure()->message.find("the main camera does not show the ground point"), std::string::npos)
        << unseen.Failure()->message;
    EXPECT_EQ(clicks.count, 0);
}

} // namespace
} // namespace Content
