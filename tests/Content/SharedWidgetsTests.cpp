// The loading button, the speed-up button, the rotation-scale effect and the two switches from
// their shipped templates in the booted game.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Content/Templates/SharedWidgetTemplates.h"
#include "Engine/Instantiate.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/LoadingButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/SpeedUpButton.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/RotationScaleEffectAnimationBehaviour.h"
#include "Content/Scenes/GameScenes.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/SwitchButtonsBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/SwitchStateButtonBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EditCityRoadPopup/EditCityRoadPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/GraphicsPreferencesSettingsTabBehaviour.h"
#include "System/TimeSpan.h"

namespace Content {
namespace {

namespace SW = Game::Presentation::SharedWidgets;

// Records what the button asks of it; Finish reports the end of the operation.
class RecordingStrategy final : public SW::LoadingButtonStrategy {
public:
    // The list is held by reference and shared by the strategies of one test, so it must outlive
    // them, and its counts run across all of them.
    explicit RecordingStrategy(std::vector<std::string>& calls) : LoadingButtonStrategy(nullptr), _calls(calls) {}
    void Enable() override { _calls.push_back("enable"); }
    void Disable() override { _calls.push_back("disable"); }
    void Dispose() override {
        _calls.push_back("dispose");
        LoadingButtonStrategy::Dispose();
    }
    // Stands in for the end of a real operation; with no listener attached it does nothing.
    void Finish() const {
        if (OnLoadingFinished) OnLoadingFinished();
    }

private:
    std::vector<std::string>& _calls;
};

class SharedWidgetsTest : public Testing::BootedGameTest {
protected:
    // Copies the template at the path and puts the copy under a fresh "Screen" rect. A missing
    // template is recorded as a failure and gives null, so callers assert on the result before
    // using it.
    template <class T>
    T* Make(const char* path) {
        T* shipped = Engine::Resources::Load<T>(path);
        EXPECT_NE(shipped, nullptr) << path;
        if (shipped == nullptr) return nullptr;
        return Engine::Instantiate(shipped, Engine::Ref<Engine::Transform>(Engine::UIRect::Create("Screen")));
    }
};

TEST_F(SharedWidgetsTest, TheLoadingButtonSpinsFromAnAcceptedClickUntilItsStrategyFinishes) {
    BootToGame();
    auto* button = Make<SW::LoadingButtonBehaviour>(Templates::LoadingButtonPath);
    ASSERT_NE(button, nullptr);
    Engine::SceneObject* content = button->_contentPanel.Get();
    Engine::SceneObject* spinner = button->_loadingPanel->Content.Get();
    std::vector<std::string> calls;
    int clicks = 0;
    auto strategy = std::make_shared<RecordingStrategy>(calls);
    button->Init(strategy, [&] { ++clicks; }, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"enable", "disable"})) << "watching, then not loading";
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_FALSE(spinner->ActiveSelf());

    button->OnClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->IsLoading());
    EXPECT_FALSE(content->ActiveSelf());
    // The content is hidden within the click itself, but the spinner needs a frame to appear, so
    // the two checks stand on either side of this one.
    RunFrame(0.05);
    EXPECT_TRUE(spinner->ActiveSelf()) << "shown on the next frame";
    // With the frame before, 0.25 seconds have run. 135 degrees is three steps of 45, and at a
    // tenth of a second apart three steps fit only if the first falls in the opening frame.
    RunFrames(4, 0.05);
    EXPECT_FLOAT_EQ(button->_loadingPanel->Angle(), 135.0F) << "45 degrees every tenth of a second";
    button->OnClick();
    EXPECT_EQ(clicks, 1) << "a click while loading does nothing";

    // No frame runs between this call and the checks, so the button must swap spinner and content
    // back inside the callback.
    strategy->Finish();
    EXPECT_FALSE(button->IsLoading());
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_FALSE(spinner->ActiveSelf());

    // A click whose action leaves the button disabled does not start loading.
    button->Init(strategy, [&] { button->Disable(); }, nullptr);
    // The same strategy object is handed in again. Its disposal comes before the new set-up, which
    // is why the last entry is "disable" and not "dispose".
    EXPECT_EQ(calls.back(), "disable");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "dispose"), 1) << "the earlier strategy went with the new Init";
    button->OnClick();
    EXPECT_FALSE(button->IsLoading());

    // Without a strategy the content shows and the spinner stays hidden; a click never loads.
    button->Init(std::shared_ptr<SW::LoadingButtonStrategy>(), [&] { ++clicks; }, nullptr);
    button->OnClick();
    EXPECT_FALSE(button->IsLoading());
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_FALSE(spinner->ActiveSelf());

    // Disabled while loading, it stops; destroyed, it disposes its strategy.
    auto last = std::make_shared<RecordingStrategy>(calls);
    button->Init(last, [] {}, nullptr);
    button->OnClick();
    ASSERT_TRUE(button->IsLoading());
    // Deactivating the object must end the loading at once, without waiting for a frame.
    button->SceneObject()->SetActive(false);
    EXPECT_FALSE(button->IsLoading());
    // Counted just before the destruction, so disposals from the earlier Init calls are left out
    // and the difference of one belongs to Destroy. The frame after it lets the destruction take
    // effect.
    const auto disposed = std::count(calls.begin(), calls.end(), "dispose");
    Engine::Object::Destroy(button->SceneObject());
    RunFrame();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "dispose"), disposed + 1);
}

TEST_F(SharedWidgetsTest, TheSpeedUpButtonShowsProgressAndPriceAndFillsBeforeItsSpeedUp) {
    BootToGame();
    auto* speedUp = Make<SW::SpeedUpButton>(Templates::SpeedUpButtonPath);
    ASSERT_NE(speedUp, nullptr);
    // One reading of the server's clock serves every case, so start and end keep their exact
    // distance from each other.
    const System::DateTime now = Presentation().Services().ServerNow();
    struct Case {
        const char* name;
        double startOffset;
        double endOffset;
        float progress;
        bool countdown;
    };
    // Progress is elapsed time over the whole span, held between 0 and 1. Half way is 1800 of 3600
    // seconds, so 0.5; a start 60 seconds ahead stays at 0, and an end 10 seconds ago gives 1 and
    // hides the countdown.
    for (const Case c : {Case{"not started", 60, 3600, 0.0F, true}, Case{"half way", -1800, 1800, 0.5F, true},
                         Case{"over", -3600, -10, 1.0F, false}}) {
        SCOPED_TRACE(c.name);
        speedUp->Init(now + System::TimeSpan::FromSeconds(c.startOffset), now + System::TimeSpan::FromSeconds(c.endOffset),
                      [] {}, 1);
        // The tolerance leaves room for the clock to move on between the reading above and Init:
        // on a span of 3600 seconds, 0.01 is 36 seconds.
        EXPECT_NEAR(speedUp->_progressSlider->Value(), c.progress, 0.01F);
        EXPECT_EQ(speedUp->_countdown->SceneObject()->ActiveSelf(), c.countdown);
        EXPECT_GE(speedUp->Price().Amount, 1);
    }
    // Inside the free limit the model asks nothing, yet the button shows 1 gem.
    speedUp->Init(now - System::TimeSpan::FromSeconds(10), now + System::TimeSpan::FromSeconds(100), [] {}, 1);
    EXPECT_EQ(speedUp->Price().Amount, 1);
    EXPECT_EQ(speedUp->Price().DefinitionId.Id(), "gem");
    EXPECT_EQ(speedUp->_button->_text->Text(), "1");
    // An hour left: ceil(1 + 60^0.6) = 13 gems, twice with coefficient 2.
    speedUp->Init(now, now + System::TimeSpan::FromSeconds(3600), [] {}, 2);
    // 60^0.6 is about 11.67, so the sum of 12.67 rounds up to 13 and the coefficient doubles it.
    EXPECT_EQ(speedUp->Price().Amount, 26);

    int spedUp = 0;
    // 100 of 200 seconds have passed, so the slider starts near 0.5. That leaves a clear gap to
    // the 0.9 checked below, which a fill would have crossed.
    speedUp->Init(now - System::TimeSpan::FromSeconds(100), now + System::TimeSpan::FromSeconds(100), [&] { ++spedUp; },
                  1);
    // A tap on its price button goes to the payment confirmation, whose speed-up confirms
    // nothing: no fill plays and the speed-up does not run.
    speedUp->_button->_button->Click();
    RunFrames(10, 0.1);
    EXPECT_FALSE(speedUp->IsPlayingSpeedUp());
    EXPECT_EQ(spedUp, 0);
    EXPECT_LT(speedUp->_progressSlider->Value(), 0.9F);
    EXPECT_TRUE(speedUp->_countdown->SceneObject()->ActiveSelf());
    // The payment's confirmation plays the fill, then the speed-up runs.
    speedUp->OnSpeedUpConfirmed();
    EXPECT_TRUE(speedUp->IsPlayingSpeedUp());
    EXPECT_FALSE(speedUp->_countdown->SceneObject()->ActiveSelf());
    // A click during the fill must neither finish it early nor queue a second speed-up; the count
    // of exactly 1 further down covers both.
    speedUp->OnSpeedUpClicked();
    // The fill is still under way after 0.3 seconds and done by 0.7, so the checks bracket its
    // length without fixing it, and the action runs at its end.
    RunFrames(3, 0.1);
    EXPECT_EQ(spedUp, 0);
    EXPECT_LT(speedUp->_progressSlider->Value(), 1.0F);
    RunFrames(4, 0.1);
    EXPECT_EQ(spedUp, 1);
    EXPECT_FLOAT_EQ(speedUp->_progressSlider->Value(), 1.0F);
    EXPECT_FALSE(speedUp->IsPlayingSpeedUp());

    // Disabled during the fill, the speed-up is dropped; Stop(true) runs it at once.
    speedUp->OnSpeedUpConfirmed();
    speedUp->SceneObject()->SetActive(false);
    // A full second is longer than the fill takes, so an unchanged count means the action was
    // dropped and not just delayed.
    RunFrames(10, 0.1);
    EXPECT_EQ(spedUp, 1);
    speedUp->SceneObject()->SetActive(true);
    speedUp->Init(now, now + System::TimeSpan::FromSeconds(100), [&] { ++spedUp; }, 1);
    speedUp->OnSpeedUpConfirmed();
    // The count must reach 2 before another frame runs, and the frames that follow show that the
    // stopped fill does not run the action a second time.
    speedUp->Stop(true);
    EXPECT_EQ(spedUp, 2);
    RunFrames(10, 0.1);
    EXPECT_EQ(spedUp, 2);
}

TEST_F(SharedWidgetsTest, TheRotationScaleEffectSpinsAndPulsesWhileEnabledAndResumesWhereItWas) {
    BootToGame();
    auto* effect = Make<SW::RotationScaleEffectAnimationBehaviour>(Templates::RotationScaleEffectPath);
    ASSERT_NE(effect, nullptr);
    Engine::UIRect* glow = effect->_sourceRT.Get();
    EXPECT_TRUE(effect->IsRotating());
    EXPECT_TRUE(effect->IsScaling());
    // Five frames of 0.05 make 0.25 seconds. A clockwise turn lowers z, so it stands at -90 or
    // 270; adding 360 and taking the remainder brings both to 270.
    RunFrames(5, 0.05);
    // A quarter of a turn clockwise after a quarter of a second.
    const float angle = glow->LocalEulerAngles().z;
    EXPECT_NEAR(std::fmod(angle + 360.0F, 360.0F), 270.0F, 1.0F);
    EXPECT_GT(glow->LocalScale().x, 1.0F) << "growing towards the largest scale";

    effect->SceneObject()->SetActive(false);
    EXPECT_FALSE(effect->IsRotating());
    // Half a second would be half a turn if the spin went on while disabled, so the angle compared
    // after enabling would be far off.
    RunFrames(10, 0.05);
    effect->SceneObject()->SetActive(true);
    EXPECT_NEAR(glow->LocalEulerAngles().z, angle, 0.01F) << "paused where it was";
    // 0.75 seconds on top of the 0.25 before the pause make one whole second and one whole turn.
    // The disabled time does not count.
    RunFrames(15, 0.05);
    // A full turn later the spin is back where it started.
    EXPECT_NEAR(std::fmod(glow->LocalEulerAngles().z + 360.0F, 360.0F), 0.0F, 1.0F);
    effect->Kill();
    EXPECT_FALSE(effect->IsRotating());
}

// The measurement units switch of the settings animates its two positions on its own graph; the
// buildings switch of the road editing only reports a press and keeps the look its popup sets.
TEST_F(SharedWidgetsTest, TheSwitchesAnimateTheirPositionsOrLeaveTheLookToTheirOwner) {
    BootToGame();
    using Game::Presentation::UI::Popups::EditCityRoadPopupBehaviour;
    using Game::Presentation::UI::Popups::GraphicsPreferencesSettingsTabBehaviour;
    // Loads a popup by its id from the popups folder and copies it without a parent, so the test
    // destroys both copies itself at the end. A missing popup gives null, which the callers assert
    // on.
    const auto shipped = [](const char* id) {
        auto* prototype = Engine::Resources::Load<Quarrowe::Common::Popups::Popup<>>(std::string(Scenes::PopupsFolder) + "/" + id);
        EXPECT_NE(prototype, nullptr) << id;
        return prototype != nullptr ? Engine::Instantiate(prototype) : nullptr;
    };
    auto* settings = shipped("settings");
    ASSERT_NE(settings, nullptr);
    // The argument includes inactive children, so the tab is found even if the popup has it
    // hidden.
    auto* tab = settings->GetComponentInChildren<GraphicsPreferencesSettingsTabBehaviour>(true);
    ASSERT_NE(tab, nullptr);
    // The cast checks which kind of switch the template really carries; a different kind gives
    // null and fails the assertion.
    auto* units = dynamic_cast<SW::SwitchButtonsBehaviour*>(tab->_measurementUnitsSwitchButtons.Get());
    ASSERT_NE(units, nullptr) << "the units switch is an animated switch";

    // Without a graph link the position changes at once; with one its graph is asked to animate.
    units->Animations.Enabled = false;
    units->SetIsOn(true);
    EXPECT_TRUE(units->OnHolder()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(units->OffHolder()->SceneObject()->ActiveSelf());
    units->Animations.Enabled = true;
    units->Animations.GraphController = units->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
    // The graph is empty, so an event sent to it has nothing to play, and any change of the
    // holders would have to come from the switch's own code.
    units->Animations.SetGraph(std::make_unique<Engine::UIGraph::Graph>());
    Engine::UIGraph::GraphSystem::StartRecording();
    // Cleared right before the switch is moved, so the list read below starts with this change.
    Engine::UIGraph::GraphSystem::ClearRecorded();
    units->ClickSound = false;
    units->SetIsOn(false);
    std::vector<std::string> sent;
    // Other graphs in the running game may send events too, so just those sent by this switch's
    // own controller are kept. Exactly one is expected, the one for turning off.
    for (const auto& event : Engine::UIGraph::GraphSystem::Recorded()) {
        if (event.Direction == Engine::UIGraph::RecordedGraphEvent::Kind::Sent && event.Controller == units->Animations.GraphController)
            sent.push_back(event.EventName);
    }
    Engine::UIGraph::GraphSystem::StopRecording();
    EXPECT_EQ(sent, std::vector<std::string>{SW::SwitchButtonsBehaviour::ToggleOffAnim});
    EXPECT_TRUE(units->OnHolder()->SceneObject()->ActiveSelf()) << "the graph moves the switch, not the code";

    auto* road = dynamic_cast<EditCityRoadPopupBehaviour*>(shipped("edit_city_road"));
    ASSERT_NE(road, nullptr);
    auto* buildings = dynamic_cast<SW::SwitchStateButtonBehaviour*>(road->_visibilityBuildingsSwitchButton.Get());
    ASSERT_NE(buildings, nullptr) << "the buildings switch is driven by its popup";
    std::vector<bool> reported;
    buildings->SetOnClickAction([&reported](bool isOn) { reported.push_back(isOn); });
    // The look is noted as the template has it, whichever position that is, because the test is
    // about it staying the same.
    const bool onShown = buildings->OnHolder()->SceneObject()->ActiveSelf();
    const bool offShown = buildings->OffHolder()->SceneObject()->ActiveSelf();
    buildings->OnClick();
    buildings->OnClick();
    // The switch flips its own state with each press and reports the new one, true and then false,
    // while both holders stay as they were for the owner to change.
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
    EXPECT_EQ(buildings->OnHolder()->SceneObject()->ActiveSelf(), onShown);
    EXPECT_EQ(buildings->OffHolder()->SceneObject()->ActiveSelf(), offShown);
    Engine::Object::Destroy(settings->SceneObject());
    Engine::Object::Destroy(road->SceneObject());
}

} // namespace
} // namespace Content
