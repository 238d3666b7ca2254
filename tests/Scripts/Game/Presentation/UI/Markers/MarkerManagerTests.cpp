/*
 * Creates markers for world targets on a real application's marker canvas and checks where they
 * sit, when they show and how they react to taps. Create builds a marker from the template
 * registered for its type, and the behaviour then places it at the target's projected screen point
 * as frames run. The tests therefore change a target, a popup or an input flag, run a frame and
 * read the marker. Taps are sent straight to the marker, and their effects are read from a click
 * count, the floating texts and the tutorial names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/Logger.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialEvents.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

using Game::Presentation::PresentationContext;
using Game::Presentation::Managers::MarkerManager;
using Game::Presentation::Managers::MarkerManagerBehaviour;
using Game::Presentation::UI::Markers::MarkerBase;
using Game::Presentation::UI::Markers::MarkerBaseParameters;

struct PinParameters : MarkerBaseParameters {
    using MarkerBaseParameters::MarkerBaseParameters;
    std::string Label;
};
// Holds no data of its own; handed to a PinMarker it counts as the wrong kind of parameters.
struct FlagParameters : MarkerBaseParameters {
    using MarkerBaseParameters::MarkerBaseParameters;
};

class PinMarker final : public Engine::Cloneable<PinMarker, MarkerBase<PinParameters>> {
public:
    using MarkerBase<PinParameters>::Init;
    // Records each initialisation; null data is stored as a dash, so it can be told from an empty
    // label.
    void Init(const std::shared_ptr<PinParameters>& data) override { labels.push_back(data ? data->Label : "-"); }
    void OnMarkerClicked() override {
        MarkerBase<PinParameters>::OnMarkerClicked();
        ++clicks;
    }
    std::vector<std::string> labels;
    int clicks = 0;
};
class FlagMarker final : public Engine::Cloneable<FlagMarker, MarkerBase<FlagParameters>> {
public:
    using MarkerBase<FlagParameters>::Init;
    void Init(const std::shared_ptr<FlagParameters>&) override {}
};

// Setting selectable to false plays a drag, and filtered plays an active interaction filter, which
// is expected to switch the raycaster off.
struct Input final : Game::Presentation::Managers::IInputManager {
    bool selectable = true;
    bool filtered = false;
    bool IsWorldObjectSelectable(const Engine::PointerEventData&) const override { return selectable; }
    bool IsInteractionFilterActive() const override { return filtered; }
};
struct Floating final : Game::Presentation::INotificationManager {
    std::vector<std::pair<std::string, float>> shown;
    void ShowFloatingText(std::string_view text, float duration) override { shown.emplace_back(text, duration); }
    void ShowFloatingTextHere(std::string_view, float) override {}
};
// The brackets prove that a text went through translation: GUI478 comes out as [GUI478].
struct Brackets final : Quarrowe::Common::Localization::ILocalizationProvider {
    std::string Translate(std::string_view key) const override { return "[" + std::string(key) + "]"; }
};

class Raycaster final : public Engine::Cloneable<Raycaster> {};

// The marker canvas of a real application's presentation context, with one template of each of
// two marker kinds and an orthographic main camera looking down the z axis.
class MarkerManagerTest : public TestSupport::EngineTest {
public:
    void OnTutorialClick(const std::string& name) { tutorial.push_back(name); }

protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resources::RegisterTemplate("DynamicTemplates/UI/Markers/PinMarker", [](Engine::SceneObject& root) {
            root.SetName("PinMarker");
            root.AddComponent<PinMarker>();
        });
        Engine::Resources::RegisterTemplate("DynamicTemplates/UI/Markers/FlagMarker", [](Engine::SceneObject& root) {
            root.SetName("FlagMarker");
            root.AddComponent<FlagMarker>()->HideOnOpenPopup = true;
        });
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        presentation = &app->GetContext<PresentationContext>();
        // The application shows only errors outside development builds; the tests read warnings.
        Engine::Debug::DefaultLogger().SetFilterLogType(Engine::LogType::Log);
        presentation->Services().InputManager = &input;
        presentation->Services().NewPopups = &popups;
        presentation->SetNotifications(floating);
        presentation->SetLocalization(std::make_shared<Brackets>());
        manager = presentation->Markers();

        auto* cameraObject = Engine::SceneObject::Create("Camera");
        cameraObject->SetTag(Engine::Camera::MainCameraTag);
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        cameraObject->Transform()->SetPosition(Engine::Vector3(0.0f, 0.0f, -10.0f));

        auto* canvas = Engine::SceneObject::Create("Markers");
        canvas->SetActive(false);
        behaviour = canvas->AddComponent<MarkerManagerBehaviour>();
        behaviour->MainUIRaycaster = Engine::Ref<Engine::Behaviour>(canvas->AddComponent<Raycaster>());
        canvas->SetActive(true);
        Game::Presentation::Tutorial::TutorialEvents::ButtonClicked +=
            System::Delegate<void(const std::string&)>::Bind<&MarkerManagerTest::OnTutorialClick>(this);
    }
    void TearDown() override {
        // ButtonClicked is not part of the fixture and lives on after it, so a handler left behind
        // would call a destroyed object in a later test. The delegate is bound to the same method
        // and object as in SetUp, so that it matches the one to remove.
        Game::Presentation::Tutorial::TutorialEvents::ButtonClicked -=
            System::Delegate<void(const std::string&)>::Bind<&MarkerManagerTest::OnTutorialClick>(this);
        if (app) app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }

    Engine::Transform* Target(const std::string& name, Engine::Vector3 position) {
        auto* target = Engine::SceneObject::Create(name);
        target->Transform()->SetPosition(position);
        return target->Transform();
    }
    // `y` is the height above the target. The constexpr condition leaves the label line out for
    // FlagParameters, which has no Label and would not compile with it.
    template <class TParameters>
    static std::shared_ptr<TParameters> Parameters(float y, std::string label = {}) {
        auto parameters = std::make_shared<TParameters>(0.0f, y, 0.0f);
        if constexpr (std::is_same_v<TParameters, PinParameters>) parameters->Label = std::move(label);
        return parameters;
    }
    // The offset is added in world space, before projection. The z that projection returns is a
    // depth, so it is replaced by 0, the plane where the markers are expected.
    Engine::Vector3 Expected(const Engine::Transform* target, Engine::Vector3 offset) const {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(target->Position() + offset);
        return Engine::Vector3(screen.x, screen.y, 0.0f);
    }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    PresentationContext* presentation = nullptr;
    Input input;
    Quarrowe::Common::Popups::RecordingPopupManager popups;
    std::shared_ptr<Floating> floating = std::make_shared<Floating>();
    MarkerManager* manager = nullptr;
    MarkerManagerBehaviour* behaviour = nullptr;
    Engine::Camera* camera = nullptr;
    std::vector<std::string> tutorial;
};

TEST_F(MarkerManagerTest, OneMarkerPerTargetReinitialisedOnEveryCreate) {
    ASSERT_TRUE(manager->Exists()) << "the behaviour registers when it is created";
    Engine::Transform* target = Target("Depot", Engine::Vector3(1.0f, 2.0f, 0.0f));
    PinMarker* first = manager->Create<PinMarker>(target, Parameters<PinParameters>(1.0f, "a"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SceneObject()->Name(), "PinMarker");
    EXPECT_EQ(first->Transform()->Parent(), behaviour->Transform());
    EXPECT_TRUE(behaviour->HasMarkerOnTransform(target));

    // The target is the key: a second Create returns the same marker and runs Init on it again, so
    // labels grows from a to a, b and no second marker appears.
    PinMarker* second = manager->Create<PinMarker>(target, Parameters<PinParameters>(3.0f, "b"));
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->labels, (std::vector<std::string>{"a", "b"}));
    manager->Create<PinMarker>(target, nullptr);
    EXPECT_EQ(first->labels.back(), "b") << "no parameters keep the data";
    manager->Create<PinMarker>(target, Parameters<FlagParameters>(0.0f));
    EXPECT_EQ(first->labels.back(), "-") << "parameters of another kind clear it";

    // A target that already holds a marker of another type gives null; the old marker is neither
    // replaced nor joined by a second.
    EXPECT_EQ(manager->Create<FlagMarker>(target, Parameters<FlagParameters>(0.0f)), nullptr);
    EXPECT_EQ(behaviour->Markers().size(), 1u) << "the pin stays";

    manager->Create<PinMarker>(target, Parameters<PinParameters>(3.0f, "c"));
    RunFrame();
    EXPECT_EQ(first->Transform()->Position(), Expected(target, Engine::Vector3(0.0f, 3.0f, 0.0f)));
}

TEST_F(MarkerManagerTest, MarkersFollowTheirTargetsActivityAndHideBehindPopups) {
    Engine::Transform* pinTarget = Target("Pin", Engine::Vector3());
    Engine::Transform* flagTarget = Target("Flag", Engine::Vector3());
    PinMarker* pin = manager->Create<PinMarker>(pinTarget, Parameters<PinParameters>(0.0f));
    FlagMarker* flag = manager->Create<FlagMarker>(flagTarget, Parameters<FlagParameters>(0.0f));
    RunFrame();
    EXPECT_TRUE(pin->SceneObject()->ActiveSelf());

    pinTarget->SceneObject()->SetActive(false);
    RunFrame();
    EXPECT_FALSE(pin->SceneObject()->ActiveSelf());
    pinTarget->SceneObject()->SetActive(true);
    RunFrame();
    EXPECT_TRUE(pin->SceneObject()->ActiveSelf());

    auto popup = std::make_shared<Quarrowe::Common::Popups::RecordingPopupManager::RecordedPopup>(std::any());
    popups.Show(popup);
    RunFrame();
    // Of the two templates only the flag's sets HideOnOpenPopup, so the pin stays active while the
    // same popup is open.
    EXPECT_FALSE(flag->SceneObject()->ActiveSelf());
    EXPECT_TRUE(pin->SceneObject()->ActiveSelf());
    popups.Close(popup.get());
    RunFrame();
    EXPECT_TRUE(flag->SceneObject()->ActiveSelf());

    // An interaction filter works on the canvas raycaster, which goes off in the next frame and
    // comes back once the filter ends.
    input.filtered = true;
    RunFrame();
    EXPECT_FALSE(behaviour->MainUIRaycaster->Enabled());
    input.filtered = false;
    RunFrame();
    EXPECT_TRUE(behaviour->MainUIRaycaster->Enabled());
}

// A marker found where it was placed is not placed again; when the canvas or the marker itself
// moves, or the canvas is switched off and moved and on again, it goes back to its target's point.
TEST_F(MarkerManagerTest, AMarkerReturnsToItsTargetsPointAfterTheCanvasOrTheMarkerMoved) {
    Engine::Transform* target = Target("Pin", Engine::Vector3(2.0f, 1.0f, 0.0f));
    PinMarker* pin = manager->Create<PinMarker>(target, Parameters<PinParameters>(0.5f));
    RunFrame();
    // Compares the marker with the projection of (2, 1.5, 0): the target's y of 1 plus the height
    // 0.5. The float comparison allows for rounding between canvas and world space; z is left out.
    const auto expectAtTarget = [&](const char* after) {
        const Engine::Vector3 at = pin->Transform()->Position();
        const Engine::Vector3 expected = Expected(target, Engine::Vector3(0.0f, 0.5f, 0.0f));
        EXPECT_FLOAT_EQ(at.x, expected.x) << after;
        EXPECT_FLOAT_EQ(at.y, expected.y) << after;
    };
    expectAtTarget("creation");
    RunFrame();
    expectAtTarget("a still frame");
    // Moving the parent carries the marker along although its local position and the target are
    // unchanged, so checking just those two would miss the shift.
    behaviour->Transform()->SetLocalPosition(Engine::Vector3(30.0f, -4.0f, 0.0f));
    RunFrame();
    expectAtTarget("the canvas moved");
    pin->Transform()->SetLocalPosition(Engine::Vector3(7.0f, 7.0f, 0.0f));
    RunFrame();
    expectAtTarget("the marker moved");
    // The scale changes and a frame passes while the canvas is off, so the behaviour has to notice
    // the difference after it comes back on, not at the moment of the change.
    behaviour->SceneObject()->SetActive(false);
    behaviour->Transform()->SetLocalScale(Engine::Vector3(2.0f, 2.0f, 1.0f));
    RunFrame();
    behaviour->SceneObject()->SetActive(true);
    RunFrame();
    expectAtTarget("the canvas scaled while off");
}

TEST_F(MarkerManagerTest, ADestroyedTargetLosesItsMarkerAndALaterRemoveWarns) {
    Engine::Transform* target = Target("Crate", Engine::Vector3());
    PinMarker* pin = manager->Create<PinMarker>(target, Parameters<PinParameters>(0.0f));
    Engine::Ref<PinMarker> pinRef(pin);
    RunFrame();
    Engine::Object::Destroy(target->SceneObject());
    // Two frames give the target's end time to reach both the marker list and the marker object.
    RunFrame();
    RunFrame();
    EXPECT_TRUE(behaviour->Markers().empty());
    EXPECT_FALSE(pinRef);

    Engine::Transform* other = Target("Other", Engine::Vector3());
    // This target never had a marker, so the call is answered with a warning that names the
    // transform.
    manager->Remove(other);
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning),
              (std::vector<std::string>{"Marker for transform " + other->ToString() + " not found"}));
}

TEST_F(MarkerManagerTest, CreationSortsTheLowestMarkerOnTop) {
    // Orthographic: screen y grows with world y.
    std::vector<PinMarker*> pins;
    // Created at heights -1, 3 and 1, so creation order differs from the wanted child order 3, 1,
    // -1. Later children are drawn over earlier ones, which puts the marker at -1 in front.
    for (float y : {-1.0f, 3.0f, 1.0f})
        pins.push_back(
            manager->Create<PinMarker>(Target("T", Engine::Vector3(0.0f, y, 0.0f)), Parameters<PinParameters>(0.0f)));
    RunFrame();
    // Confirms the screen heights first; if they were not in this order, the child order below
    // would prove nothing.
    ASSERT_LT(pins[0]->Transform()->Position().y, pins[2]->Transform()->Position().y);
    ASSERT_LT(pins[2]->Transform()->Position().y, pins[1]->Transform()->Position().y);
    std::vector<Engine::Transform*> children;
    for (int i = 0; i < behaviour->Transform()->ChildCount(); ++i)
        children.push_back(behaviour->Transform()->GetChild(i));
    EXPECT_EQ(children,
              (std::vector<Engine::Transform*>{pins[1]->Transform(), pins[2]->Transform(), pins[0]->Transform()}))
        << "drawn last: the one lowest on the screen";
}

TEST_F(MarkerManagerTest, ATapClicksUnlessItIsADragOrTheMarkerIsLocked) {
    PinMarker* pin = manager->Create<PinMarker>(Target("Depot", Engine::Vector3()), Parameters<PinParameters>(0.0f));
    // A tap on a locked marker shows the translated lock key for 2 seconds and goes no further: no
    // click is counted and no tutorial name arrives.
    pin->Lock("GUI478");
    pin->OnPointerClick(Engine::PointerEventData{});
    EXPECT_EQ(floating->shown, (std::vector<std::pair<std::string, float>>{{"[GUI478]", 2.0f}}));
    EXPECT_EQ(pin->clicks, 0);
    EXPECT_TRUE(tutorial.empty());

    pin->UnLock();
    input.selectable = false;
    pin->OnPointerClick(Engine::PointerEventData{});
    EXPECT_EQ(pin->clicks, 0) << "a drag";
    input.selectable = true;
    pin->OnPointerClick(Engine::PointerEventData{});
    EXPECT_EQ(pin->clicks, 1);
    // One name after three taps: the locked tap and the drag raised no tutorial event, and the
    // name is that of the marker object.
    EXPECT_EQ(tutorial, std::vector<std::string>{"PinMarker"});
}

// With no behaviour to hold markers, the manager answers false or null and lets null arguments
// pass, since no marker is going to be placed.
TEST(MarkerManagerWithoutBehaviour, CreatesNothingAndReportsInactive) {
    MarkerManager manager;
    EXPECT_FALSE(manager.Exists());
    EXPECT_FALSE(manager.IsActive());
    manager.SetActive(true);
    manager.Remove(nullptr);
    EXPECT_EQ(manager.Create<PinMarker>(nullptr, nullptr), nullptr);
    EXPECT_EQ(manager.GetMarkerTemplate<PinMarker>(), nullptr);
}

} // namespace
} // namespace ScriptsTests
