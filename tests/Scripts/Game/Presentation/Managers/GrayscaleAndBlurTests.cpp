/*
 * Checks how scene behaviours and the managers of the presentation context work together to grey
 * the screen, blur what lies behind popups and hand out a shared UI material. Each test gets a
 * fresh application; a behaviour is added to a scene object, given its inputs, and then a frame is
 * run so that it can start and register with its manager. The tests drive the manager and read the
 * effect from renderer features, material properties, the camera's render count and the recorded
 * blits. The quality level selects the pipeline asset or the blur path, so it must be settled
 * before the call being checked.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/Graphics.h"
#include "Engine/Logger.h"
#include "Engine/QualitySettings.h"
#include "Engine/RenderPipeline.h"
#include "Engine/SceneObject.h"
#include "Engine/Texture2D.h"
#include "Quarrowe.Common.Popups/IPopup.h"
#include "Scripts/Game/Presentation/Events/FpsQualityEvents.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/GrayscaleManager.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/PostProcessingManager.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/SharedMaterialManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/DevelopmentBuild.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace Game::Presentation {
namespace {

using Engine::QualitySettings;
using Managers::GrayscaleManager;
using Managers::GrayscaleManagerBehaviour;
using Managers::PostProcessingBehaviour;
using Managers::PostProcessingManager;

// A mask, not a layer index: the value is 256, and that is what NonGrayscaleLayer() is compared
// with.
constexpr int ColourLayerMask = 1 << 8;

// A pipeline whose renderer has the two grayscale passes (the second keeping layer 8 in colour).
struct Pipeline {
    std::shared_ptr<Engine::UniversalRenderPipelineAsset> Asset =
        std::make_shared<Engine::UniversalRenderPipelineAsset>();
    // Held here as well as in the renderer's list, so a test switches and reads the same object
    // that a lookup through the asset finds.
    std::shared_ptr<Engine::ScriptableRendererFeature> First =
        std::make_shared<Engine::ScriptableRendererFeature>("Grayscale1");
    std::shared_ptr<Engine::RenderObjects> Second =
        std::make_shared<Engine::RenderObjects>("Grayscale2", ColourLayerMask);

    // With false, Second is still created but stays out of the renderer, so it cannot be reached
    // through the asset.
    explicit Pipeline(bool withSecond = true) {
        auto renderer = std::make_shared<Engine::UniversalRendererData>();
        // An unrelated feature comes first, so a lookup that went by position instead of by name
        // would pick the wrong one.
        renderer->RendererFeatures.push_back(std::make_shared<Engine::ScriptableRendererFeature>("Outline"));
        renderer->RendererFeatures.push_back(First);
        if (withSecond) renderer->RendererFeatures.push_back(Second);
        Asset->RendererDataList.push_back(renderer);
    }
    bool Active() const { return First->IsActive() && Second->IsActive(); }
    // Not the negation of Active(): with one feature on and the other off, both return false.
    // Tests that expect "off" therefore need this one.
    bool Inactive() const { return !First->IsActive() && !Second->IsActive(); }
};

// The application's presentation context, whose managers the behaviours register with.
class PresentationTest : public TestSupport::EngineTest {
protected:
    // The development flag is set before the application exists, so its construction already runs
    // under that setting.
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::SetDevelopmentBuild(true);
        app = std::make_unique<Quarrowe::CorvaleApplication>();
    }
    // Reverse of SetUp: the application is disposed and released while the engine fixture is still
    // up.
    void TearDown() override {
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }
    PresentationContext& Presentation() { return app->GetContext<PresentationContext>(); }

    // Both captures are members, so they are in place before SetUp runs and also receive what is
    // logged while the application starts.
    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
};

class GrayscaleTest : public PresentationTest {
protected:
    // The pipeline asset must already be in its quality slot when this is called, and the fields
    // must be set before the frame in which the behaviour starts. The material is shared with the
    // fixture, which is how Colour() sees what the behaviour writes.
    GrayscaleManagerBehaviour* StartBehaviour() {
        behaviour = Engine::SceneObject::Create("Grayscale")->AddComponent<GrayscaleManagerBehaviour>();
        behaviour->GrayScaleMaterial = material;
        behaviour->TransitionDuration = 1.0F;
        RunFrame();
        return behaviour;
    }
    // The amount of colour left, the inverse of the grayscale value: grayscale 0.25 reads as 0.75
    // here, and full grey as 0.
    float Colour() const { return material->GetFloat("_Value"); }
    GrayscaleManager& Manager() { return *Presentation().GrayscaleManager(); }

    std::shared_ptr<Engine::Material> material = std::make_shared<Engine::Material>(
        Engine::Shader("Custom/Grayscale", {{"_Value", Engine::ShaderPropertyType::Float}}));
    GrayscaleManagerBehaviour* behaviour = nullptr;
};

TEST_F(GrayscaleTest, StartingRegistersAndSetsFullColour) {
    Pipeline pipeline;
    // No quality level is set in this test, so it relies on level 3 being current at the start.
    QualitySettings::SetRenderPipelineAssetAt(3, pipeline.Asset);
    // Switched on beforehand, so that finding it off later shows that starting the behaviour
    // turned it off.
    pipeline.First->SetActive(true);
    StartBehaviour();
    EXPECT_EQ(Manager().ActiveBehaviour(), behaviour);
    EXPECT_TRUE(pipeline.Inactive());
    EXPECT_EQ(Colour(), 1.0F);
    EXPECT_EQ(Manager().NonGrayscaleLayer(), ColourLayerMask);
}

TEST_F(GrayscaleTest, AValueAboveTheThresholdTurnsBothFeaturesOnAndSetsTheColourAmount) {
    Pipeline pipeline;
    QualitySettings::SetRenderPipelineAssetAt(3, pipeline.Asset);
    StartBehaviour();
    // Above zero but still under the threshold: the passes stay off, yet the colour is written.
    // The result, 0.9999995, is about eight float steps below 1, outside the four that
    // EXPECT_FLOAT_EQ tolerates, so an unwritten 1 would fail.
    Manager().SetGrayscale(0.0000005F);
    EXPECT_TRUE(pipeline.Inactive());
    EXPECT_FLOAT_EQ(Colour(), 0.9999995F);
    Manager().SetGrayscale(0.25F);
    EXPECT_TRUE(pipeline.Active());
    EXPECT_FLOAT_EQ(Colour(), 0.75F);
}

// Make is a function so that the asset is built inside the running test, not when the parameters
// are registered. Name becomes part of the test's name, so it must be unique and free of spaces.
struct MissingCase {
    const char* Name;
    std::function<std::shared_ptr<Engine::RenderPipelineAsset>()> Make;
    const char* Error;
};

class GrayscaleMissingPieces : public GrayscaleTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(GrayscaleMissingPieces, AreLoggedAndTheValueIsNotApplied) {
    QualitySettings::SetRenderPipelineAssetAt(3, GetParam().Make());
    StartBehaviour();
    // Drops what was logged during the start, so the exact comparison below covers the single
    // error from SetGrayscale alone.
    log.Clear();
    Manager().SetGrayscale(1.0F);
    EXPECT_EQ(log.Conditions(Engine::LogType::Error), std::vector<std::string>{GetParam().Error}) << "looked up again";
    EXPECT_EQ(Colour(), 0.0F) << "never set";
    // The requested value is remembered even though no pass could be found to show it.
    EXPECT_EQ(behaviour->CurrentGrayscaleValue(), 1.0F);
    EXPECT_EQ(Manager().NonGrayscaleLayer(), 0);
}

// The cases fail one step deeper each time: the asset, its renderer data, then the second feature.
INSTANTIATE_TEST_SUITE_P(
    Pipelines, GrayscaleMissingPieces,
    ::testing::Values(MissingCase{"NoPipeline", [] { return std::shared_ptr<Engine::RenderPipelineAsset>(); },
                                  "Universal render pipeline asset is missing"},
                      MissingCase{"OtherPipeline", [] { return std::make_shared<Engine::RenderPipelineAsset>(); },
                                  "Universal render pipeline asset is missing"},
                      MissingCase{"OtherRenderer",
                                  [] {
                                      auto asset = std::make_shared<Engine::UniversalRenderPipelineAsset>();
                                      asset->RendererDataList.push_back(
                                          std::make_shared<Engine::ScriptableRendererData>());
                                      return asset;
                                  },
                                  "Universal renderer data is missing"},
                      MissingCase{"NoSecondFeature", [] { return Pipeline(false).Asset; },
                                  "GrayscaleRendererFeature is null"},
                      MissingCase{"SecondIsNotRenderObjects",
                                  [] {
                                      // The name matches but the type does not, so there is no
                                      // layer mask to read; this is expected to give the same
                                      // error as an absent feature.
                                      Pipeline pipeline(false);
                                      static_cast<Engine::UniversalRendererData&>(*pipeline.Asset->RendererDataList[0])
                                          .RendererFeatures.push_back(
                                              std::make_shared<Engine::ScriptableRendererFeature>("Grayscale2"));
                                      // The returned pointer shares ownership, so the asset
                                      // outlives the local Pipeline.
                                      return std::shared_ptr<Engine::RenderPipelineAsset>(pipeline.Asset);
                                  },
                                  "GrayscaleRendererFeature is null"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GrayscaleTest, AQualityChangeLooksUpTheNewPipelineWhichShowsGreyFromTheNextValue) {
    Pipeline high;
    Pipeline low;
    QualitySettings::SetRenderPipelineAssetAt(3, high.Asset);
    QualitySettings::SetRenderPipelineAssetAt(1, low.Asset);
    // Both passes start off, so finding them on at the end shows that the manager reached this
    // pipeline.
    low.First->SetActive(false);
    low.Second->SetActive(false);
    StartBehaviour();
    Manager().SetGrayscale(1.0F);
    ASSERT_TRUE(high.Active());
    QualitySettings::SetQualityLevel(1);
    // The level is changed before the event is sent, because the lookup that the event causes has
    // to find the asset of the new level.
    app->GetContext<Game::Model::GameModelContext>().EventAggregator()->Trigger(
        FpsQualityEvents::QualityLevelChanged{.QualityLevel = 1});
    EXPECT_TRUE(low.Inactive()) << "its own state until the next value";
    Manager().SetGrayscale(1.0F);
    EXPECT_TRUE(low.Active());
}

TEST_F(GrayscaleTest, AnAnimatedFadeAppliesEveryStepAndDestroyingTheBehaviourResetsTheColour) {
    Pipeline pipeline;
    QualitySettings::SetRenderPipelineAssetAt(3, pipeline.Asset);
    StartBehaviour();
    Manager().SetGrayscaleAnimated(true);
    // Two frames make 0.5 s of a 1 s transition. Only the range is checked, so the test does not
    // depend on the easing curve.
    RunFrames(2, 0.25);
    const float halfway = behaviour->CurrentGrayscaleValue();
    EXPECT_GT(halfway, 0.0F);
    EXPECT_LT(halfway, 1.0F);
    EXPECT_FLOAT_EQ(Colour(), 1.0F - halfway);
    EXPECT_TRUE(pipeline.Active());
    // Now 1.25 s in total, past the duration, so the value must have landed exactly on 1.
    RunFrames(3, 0.25);
    EXPECT_EQ(behaviour->CurrentGrayscaleValue(), 1.0F);
    EXPECT_EQ(Colour(), 0.0F);

    // The fade back is cut off after one frame. The material outlives the behaviour, so a tween
    // left running would keep writing to it.
    Manager().SetGrayscaleAnimated(false);
    RunFrame(0.25);
    Engine::Object::Destroy(behaviour->SceneObject());
    RunFrame(0.25);
    EXPECT_FALSE(Engine::Tweens::IsTweening(material.get()));
    EXPECT_EQ(Colour(), 1.0F);
    EXPECT_TRUE(pipeline.Inactive());
    Manager().SetGrayscale(1.0F);
    EXPECT_EQ(Colour(), 1.0F) << "nothing without a behaviour";
}

// A popup with its id and a background image below it.
class TestPopup final : public Engine::Cloneable<TestPopup>, public Quarrowe::Common::Popups::IPopup {
public:
    std::string PopupId() const override { return Id; }
    std::string Id = "market";
};

class PopupBlurTest : public PresentationTest {
protected:
    // The camera is tagged and all blur inputs are set before the frame that starts the behaviour.
    void SetUp() override {
        PresentationTest::SetUp();
        auto* cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag(Engine::Camera::MainCameraTag);
        camera = cameraObject->AddComponent<Engine::Camera>();
        // A quarter of 1920x1080 in each direction, which tells the capture's size apart from the
        // screen size expected in _ScreenSize.
        capture = std::make_shared<Engine::RenderTexture>(480, 270, 16, Engine::GraphicsFormat::R8G8B8A8_UNorm);
        fallback = std::make_shared<Engine::Texture2D>(4, 4);
        // Blit records and images report a material by name, so the two need distinct names.
        blurMaterial->SetName("Blur");
        backgroundMaterial->SetName("BlurBackground");
        behaviour = Engine::SceneObject::Create("PostProcessing")->AddComponent<PostProcessingBehaviour>();
        behaviour->SetBlurMaterial(blurMaterial);
        behaviour->SetBlurSpriteBgMaterial(backgroundMaterial);
        behaviour->SetBlurSize(2.5F);
        behaviour->SetRenderTextureSource(capture);
        behaviour->SetTextureBlurFallback(fallback);
        RunFrame();
        // The record of blits is global; clearing it makes the counts in the tests start at zero.
        Engine::Graphics::ClearBlits();
    }
    TestPopup* Popup(const std::string& id, bool withImage = true) {
        auto* popup = Engine::SceneObject::Create(id)->AddComponent<TestPopup>();
        popup->Id = id;
        if (withImage) {
            Engine::SceneObject::Create("Background", popup->Transform())->AddComponent<Engine::RawImage>();
        }
        return popup;
    }
    // Requires a popup made with an image, since front() on an empty list is undefined.
    static Engine::RawImage* Background(TestPopup* popup) {
        return popup->GetComponentsInChildren<Engine::RawImage>().front();
    }
    PostProcessingManager& Manager() { return *Presentation().PostProcessingManager(); }

    Engine::Camera* camera = nullptr;
    std::shared_ptr<Engine::RenderTexture> capture;
    std::shared_ptr<Engine::Texture2D> fallback;
    std::shared_ptr<Engine::Material> blurMaterial = std::make_shared<Engine::Material>(Engine::Shader());
    std::shared_ptr<Engine::Material> backgroundMaterial = std::make_shared<Engine::Material>(Engine::Shader());
    PostProcessingBehaviour* behaviour = nullptr;
};

TEST_F(PopupBlurTest, AtHighQualityTheMainCameraIsCapturedBlurredAndShown) {
    QualitySettings::SetQualityLevel(2);
    TestPopup* popup = Popup("market");
    Manager().RegisterPopupBlur(popup);
    EXPECT_EQ(camera->RenderCount(), 1);
    EXPECT_EQ(camera->TargetTexture(), nullptr) << "the camera's own target is restored";
    const auto& blits = Engine::Graphics::Blits();
    ASSERT_EQ(blits.size(), 2U);
    // The first blit reads the capture and the last writes back to it, so the blurred result ends
    // up in the texture that the image shows.
    EXPECT_EQ(blits[0].Source, capture->InstanceId());
    EXPECT_EQ(blits[1].Destination, capture->InstanceId());
    EXPECT_EQ(blits[0].MaterialName, "Blur");
    EXPECT_EQ(Engine::RenderTexture::TemporaryCount(), 0);
    EXPECT_EQ(blurMaterial->GetVector("_ScreenSize"), Engine::Vector4(1920.0F, 1080.0F, 0.0F, 0.0F));
    EXPECT_EQ(blurMaterial->GetFloat("_BlurSize"), 2.5F);
    Engine::RawImage* image = Background(popup);
    EXPECT_EQ(image->TextureObject(), capture);
    EXPECT_EQ(image->Material(), "BlurBackground");
    EXPECT_EQ(backgroundMaterial->GetFloat("_Alpha"), 0.0F) << "the zero-length tween ends in the next frame";
    RunFrame();
    EXPECT_EQ(backgroundMaterial->GetFloat("_Alpha"), 1.0F);
}

TEST_F(PopupBlurTest, EveryOpenAndEveryCloseButTheLastCapturesAgain) {
    QualitySettings::SetQualityLevel(3);
    behaviour->SetBlurIterations(2);
    TestPopup* first = Popup("market");
    TestPopup* second = Popup("train_list");
    Manager().RegisterPopupBlur(first);
    Manager().RegisterPopupBlur(second);
    EXPECT_EQ(camera->RenderCount(), 2);
    // Two requests, two iterations each, two blits per iteration: 2 * 2 * 2 = 8.
    EXPECT_EQ(Engine::Graphics::Blits().size(), 8U) << "four copies a request";
    // One popup is still open, so its background is captured anew; closing the last one leaves
    // nothing to show it behind, and the count stays at 3.
    Manager().UnregisterPopupBlur(second);
    EXPECT_EQ(camera->RenderCount(), 3);
    Manager().UnregisterPopupBlur(first);
    EXPECT_EQ(camera->RenderCount(), 3);
    EXPECT_EQ(Manager().OpenedPopupCount(), 0U);
}

TEST_F(PopupBlurTest, BelowLevelTwoThePreparedTextureIsShownWithoutAMaterial) {
    QualitySettings::SetQualityLevel(1);
    TestPopup* popup = Popup("market");
    // Set beforehand to show that the fallback path clears a material instead of leaving it on the
    // image.
    Background(popup)->SetMaterial("Leftover");
    Manager().RegisterPopupBlur(popup);
    EXPECT_EQ(camera->RenderCount(), 0);
    EXPECT_TRUE(Engine::Graphics::Blits().empty());
    EXPECT_EQ(Background(popup)->TextureObject(), fallback);
    EXPECT_EQ(Background(popup)->Material(), "");
}

TEST_F(PopupBlurTest, APopupWithoutARawImageOpensWithAWarning) {
    QualitySettings::SetQualityLevel(1);
    Manager().RegisterPopupBlur(Popup("gift", false));
    EXPECT_TRUE(log.Contains("Popup gift does not have RawImage component in children"));
    // It still counts as open, although there was no image to fill.
    EXPECT_EQ(Manager().OpenedPopupCount(), 1U);
}

TEST_F(PopupBlurTest, WithoutABlurMaterialTheCaptureIsShownUnblurred) {
    QualitySettings::SetQualityLevel(3);
    // Removed after the start, so the material has to be checked at the time of the request.
    behaviour->SetBlurMaterial(nullptr);
    TestPopup* popup = Popup("market");
    Manager().RegisterPopupBlur(popup);
    EXPECT_EQ(log.Conditions(Engine::LogType::Error), std::vector<std::string>{"Blur material is not assigned."});
    EXPECT_TRUE(Engine::Graphics::Blits().empty());
    EXPECT_EQ(Background(popup)->TextureObject(), capture);
}

TEST_F(PopupBlurTest, WithoutABehaviourThePopupsAreStillKeptAndDisposeForgetsThem) {
    // A separate manager from the one in the context, so the fixture's behaviour is not registered
    // with it and the camera stays idle.
    PostProcessingManager bare;
    TestPopup* popup = Popup("market");
    bare.RegisterPopupBlur(popup);
    bare.RegisterPopupBlur(Popup("gift"));
    EXPECT_EQ(bare.OpenedPopupCount(), 2U);
    EXPECT_EQ(camera->RenderCount(), 0);
    bare.UnregisterPopupBlur(popup);
    EXPECT_EQ(bare.OpenedPopupCount(), 1U);
    // One popup is still registered at this point, so the zero below comes from Dispose and not
    // from closing.
    bare.Dispose();
    EXPECT_EQ(bare.OpenedPopupCount(), 0U);
}

TEST_F(PresentationTest, TheSharedGrayscaleUIMaterialComesFromTheBehaviour) {
    Managers::SharedMaterialManager* manager = Presentation().SharedMaterials();
    // Null until a behaviour has started; the same manager pointer is read again after the frame.
    EXPECT_EQ(manager->GrayscaleUIMaterial(), nullptr);
    auto material = std::make_shared<Engine::Material>(Engine::Shader());
    Engine::SceneObject::Create("Shared")
        ->AddComponent<Managers::SharedMaterialManagerBehaviour>()
        ->SetGrayscaleUIMaterial(material);
    RunFrame();
    EXPECT_EQ(manager->GrayscaleUIMaterial(), material);
}

} // namespace
} // namespace Game::Presentation
