/*
 * Checks the two halves of a screen capture: creating a render texture that fits a camera, and
 * rendering that camera into a texture once. The size comes from the screen resolution, the
 * camera's viewport and a quality factor. Rendering borrows the camera's target for one pass, so
 * whatever target it had before, even none, must be back afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Camera.h"
#include "Engine/RenderTexture.h"
#include "Engine/SceneObject.h"
#include "Engine/Screen.h"
#include "Quarrowe.Common.Utils/ScreenCaptureUtils.h"
#include "TestSupport/EngineTest.h"

namespace UtilsTests {
namespace {

using Engine::Camera;
using Engine::RenderTexture;
using Quarrowe::Common::Utils::ScreenCaptureUtils;

class ScreenCaptureUtilsTest : public TestSupport::EngineTest {
protected:
    Camera* MakeCamera() { return Engine::SceneObject::Create("Camera")->AddComponent<Camera>(); }

    // Makes a square target. The tests that use it look only at which texture was rendered to, so
    // different sizes merely keep the two apart.
    static std::shared_ptr<RenderTexture> Texture(int size) {
        return std::make_shared<RenderTexture>(size, size, 24, Engine::GraphicsFormat::R8G8B8A8_UNorm);
    }
};

TEST_F(ScreenCaptureUtilsTest, TextureIsThePixelRectTimesQualityTruncated) {
    struct Case {
        int screenWidth, screenHeight;
        Engine::Rect viewport;
        float quality;
        int width, height;
    };
    // In the fourth case a viewport of half the width and height gives 960 x 540 at full quality.
    // Quality 0 gives a texture of size 0 x 0, not a null pointer.
    const Case cases[] = {
        {1920, 1080, {0.0F, 0.0F, 1.0F, 1.0F}, 1.0F, 1920, 1080},
        {1920, 1080, {0.0F, 0.0F, 1.0F, 1.0F}, 0.5F, 960, 540},
        // 300.3 and 99.9: truncated, not rounded.
        {1001, 333, {0.0F, 0.0F, 1.0F, 1.0F}, 0.3F, 300, 99},
        {1920, 1080, {0.5F, 0.0F, 0.5F, 0.5F}, 1.0F, 960, 540},
        {1920, 1080, {0.0F, 0.0F, 1.0F, 1.0F}, 0.0F, 0, 0},
    };
    Camera* camera = MakeCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << "x" << c.screenHeight << " q=" << c.quality);
        // The same camera serves all cases, so screen and viewport must both be set before the
        // texture is created from them.
        Engine::Screen::SetResolution(c.screenWidth, c.screenHeight);
        camera->SetViewportRect(c.viewport);
        const auto texture = ScreenCaptureUtils::CreateRenderTexture(*camera, c.quality, 4);
        // Asserted, because the next lines dereference the pointer.
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), c.width);
        EXPECT_EQ(texture->Height(), c.height);
    }
}

TEST_F(ScreenCaptureUtilsTest, TextureHasTheCaptureFormat) {
    const auto texture = ScreenCaptureUtils::CreateRenderTexture(*MakeCamera(), 1.0F, 8);
    EXPECT_EQ(texture->Depth(), 16);
    EXPECT_EQ(texture->GraphicsFormat(), Engine::GraphicsFormat::R8G8B8A8_UNorm);
    EXPECT_EQ(texture->AntiAliasing(), 8);
    EXPECT_EQ(texture->FilterMode(), Engine::FilterMode::Bilinear);
}

TEST_F(ScreenCaptureUtilsTest, RendersOnceIntoTheTextureAndRestoresNoTarget) {
    Camera* camera = MakeCamera();
    const auto capture = Texture(64);
    ScreenCaptureUtils::RenderToRenderTexture(*camera, capture);
    EXPECT_EQ(camera->RenderCount(), 1);
    EXPECT_EQ(camera->LastRenderTarget(), capture.get());
    // A target left behind would send the camera's later frames into the texture.
    EXPECT_EQ(camera->TargetTexture(), nullptr);
}

TEST_F(ScreenCaptureUtilsTest, RestoresTheCamerasOwnTarget) {
    Camera* camera = MakeCamera();
    const auto own = Texture(32);
    const auto capture = Texture(64);
    camera->SetTargetTexture(own);
    ScreenCaptureUtils::RenderToRenderTexture(*camera, capture);
    EXPECT_EQ(camera->LastRenderTarget(), capture.get());
    EXPECT_EQ(camera->TargetTexture(), own);

    // An ordinary render afterwards must go to the camera's own texture. The count is 2 because
    // the capture was the first.
    camera->Render();
    EXPECT_EQ(camera->RenderCount(), 2);
    EXPECT_EQ(camera->LastRenderTarget(), own.get());
}

} // namespace
} // namespace UtilsTests
