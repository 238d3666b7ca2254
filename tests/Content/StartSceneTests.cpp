/*
 * Drives the boot preloader of an additively loaded start scene frame by frame, and checks its
 * loading bar, its text and its consent background. The fixture finds the scene's one preloader
 * and gives it the four boot weights; the tests then add weights through Preloader's static calls,
 * run frames, and compare the target, the progress and the slider's value. Weights and background
 * flag are set on the class, not on the found object, so SetUp sets them again before each test.
 */
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "Content/ContentRegistry.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Slider.h"
#include "Scripts/CV2Application/Presentation/Preloader.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/PreloaderSliderLocalization.h"
#include "TestSupport/EngineTest.h"

namespace Content {
namespace {

using CV2Application::Presentation::Preloader;

// The targets in the stage test rest on these being 5, 4, 1 and 0.5 in this order, 10.5 in all.
constexpr std::array<float, 4> BootWeights = {
    Preloader::PRELOAD_STATE_WEIGHT_1_START_SCENE_LOADED, Preloader::PRELOAD_STATE_WEIGHT_2_INITIAL_DATA_LOADED,
    Preloader::PRELOAD_STATE_WEIGHT_3_GAME_SCENE, Preloader::PRELOAD_STATE_WEIGHT_3_LOAD_IN_GAME};

class StartSceneTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAll();
        Engine::SceneManager::LoadSceneAsync("StartScene", Engine::LoadSceneMode::Additive);
        RunFrame();
        auto preloaders = Engine::Object::FindObjectsOfType<Preloader>();
        // A fatal failure here keeps GoogleTest from running the test body, so no test goes on
        // with a null preloader.
        ASSERT_EQ(preloaders.size(), 1u);
        preloader = preloaders[0];
        Preloader::SetMaxPreloadWeight(BootWeights);
        Preloader::SetCMPBackgroundShown(false);
    }

    float Shown() const { return preloader->Slider.Get()->Value(); }
    // Frames for the given seconds; the lowest value the bar showed meanwhile.
    float Run(double seconds) {
        float lowest = 1.0F;
        // The small tolerance keeps rounding in the summed time from adding one more frame.
        for (double t = 0.0; t < seconds - 1e-9; t += DefaultFrame) {
            RunFrame();
            lowest = std::min(lowest, Shown());
        }
        return lowest;
    }

    Engine::ConsoleCapture quiet;
    Preloader* preloader = nullptr;
};

TEST_F(StartSceneTest, ThePreloaderHoldsItsSliderAndAHiddenConsentBackground) {
    ASSERT_NE(preloader->Slider.Get(), nullptr);
    ASSERT_NE(preloader->CMPbackground.Get(), nullptr);
    EXPECT_FALSE(preloader->CMPbackground.Get()->ActiveSelf());
    EXPECT_EQ(preloader->SceneObject()->Scene().Name(), "StartScene");
}

TEST_F(StartSceneTest, TheBarCarriesItsLoadingTextWhichWaitsForTheTranslation) {
    auto texts = Engine::Object::FindObjectsOfType<Game::Presentation::SharedWidgets::PreloaderSliderLocalization>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Transform()->Parent(), preloader->Slider.Get()->Transform());
    Run(0.5);
    EXPECT_EQ(texts[0]->_localizedString, "GUI120") << "no language loaded yet: it keeps polling";
    EXPECT_EQ(texts[0]->_loadingText->Text(), "");
}

TEST_F(StartSceneTest, TheBarShowsATenthBeforeAnyStageIsDone) {
    EXPECT_FLOAT_EQ(Preloader::Target(), 0.0F);
    RunFrame();
    EXPECT_FLOAT_EQ(Shown(), 0.1F);
}

TEST_F(StartSceneTest, EachStageMovesTheBarWithinASecondToItsShareOfTheTotal) {
    // Running sums over the total: 5, 5 + 4 = 9, 9 + 1 = 10 and 10 + 0.5 = 10.5, each divided by
    // 10.5.
    const std::array<float, 4> targets = {5.0F / 10.5F, 9.0F / 10.5F, 10.0F / 10.5F, 1.0F};
    float lowest = 1.0F;
    for (std::size_t stage = 0; stage < BootWeights.size(); ++stage) {
        SCOPED_TRACE(stage);
        Preloader::IncreasePreloadWeight(BootWeights[stage]);
        EXPECT_FLOAT_EQ(Preloader::Target(), targets[stage]);
        lowest = std::min(lowest, Run(1.05));
        EXPECT_FLOAT_EQ(Preloader::Progress(), targets[stage]);
        EXPECT_FLOAT_EQ(Shown(), std::max(targets[stage], 0.1F));
    }
    EXPECT_GE(lowest, 0.1F);
}

TEST_F(StartSceneTest, AWeightAddedMidwayRestartsFromWhereTheBarStands) {
    Preloader::IncreasePreloadWeight(5.0F);
    Run(0.5);
    const float halfway = Preloader::Progress();
    EXPECT_GT(halfway, 0.0F);
    EXPECT_LT(halfway, 5.0F / 10.5F);

    // The target rises to 9 / 10.5 and a fresh one-second move begins. Had the first move's clock
    // run on, the 0.5 seconds before and the 0.85 after would already have brought the bar to its
    // target; here it needs the last 0.2 seconds too.
    Preloader::IncreasePreloadWeight(4.0F);
    RunFrame();
    EXPECT_GE(Preloader::Progress(), halfway);
    Run(0.85);
    EXPECT_LT(Preloader::Progress(), 9.0F / 10.5F);
    Run(0.2);
    EXPECT_FLOAT_EQ(Preloader::Progress(), 9.0F / 10.5F);
}

TEST_F(StartSceneTest, ANewCountForgetsTheWeightsBefore) {
    Preloader::IncreasePreloadWeight(5.0F);
    Preloader::IncreasePreloadWeight(4.0F);
    Run(1.1);
    Preloader::SetMaxPreloadWeight(BootWeights);
    // One frame is enough for the bar to fall back to its floor, without a one-second move down.
    RunFrame();
    EXPECT_FLOAT_EQ(Shown(), 0.1F);
    EXPECT_FLOAT_EQ(Preloader::Target(), 0.0F);
    Preloader::IncreasePreloadWeight(5.0F);
    EXPECT_FLOAT_EQ(Preloader::Target(), 5.0F / 10.5F);
}

TEST_F(StartSceneTest, TheConsentBackgroundFollowsItsFlagAtTheNextFrame) {
    Engine::SceneObject* background = preloader->CMPbackground.Get();
    Preloader::SetCMPBackgroundShown(true);
    EXPECT_FALSE(background->ActiveSelf());
    RunFrame();
    EXPECT_TRUE(background->ActiveSelf());
    Preloader::SetCMPBackgroundShown(true);
    RunFrame();
    EXPECT_TRUE(background->ActiveSelf());
    Preloader::SetCMPBackgroundShown(false);
    RunFrame();
    EXPECT_FALSE(background->ActiveSelf());
}

TEST_F(StartSceneTest, AnEmptyCountNeverDrawsBelowATenth) {
    // With no weights the total is zero, so an added weight has nothing to be a share of; the
    // lowest value seen over the run must still not be under the floor.
    Preloader::SetMaxPreloadWeight({});
    Preloader::IncreasePreloadWeight(5.0F);
    EXPECT_GE(Run(1.1), 0.1F);
}

} // namespace
} // namespace Content
