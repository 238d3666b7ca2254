/*
 * Checks the parts of the rendering and input interface whose effects can be read back without
 * drawing anything: shader property ids, quality levels, render textures, recorded blits, fonts,
 * raw images and the gyroscope switch. Much of this state is static and outlives a single object.
 * Two tests therefore call ResetForTests themselves, to show that it returns to its starting
 * values.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/EngineReset.h"
#include "Engine/Font.h"
#include "Engine/Graphics.h"
#include "Engine/Input/Input.h"
#include "Engine/Material.h"
#include "Engine/QualitySettings.h"
#include "Engine/RenderPipeline.h"
#include "Engine/RenderTexture.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace EngineTests {
namespace {

class RenderRecordersTest : public TestSupport::EngineTest {};

TEST_F(RenderRecordersTest, AShaderPropertyNameKeepsOneIdThatMaterialsReadBothWays) {
    // An id is bound to its name once, so asking again gives the same number. Id 0 belongs to no
    // property, and looking it up throws.
    const int id = Engine::Shader::PropertyToID("_RecorderTestValue");
    EXPECT_EQ(Engine::Shader::PropertyToID("_RecorderTestValue"), id);
    EXPECT_NE(Engine::Shader::PropertyToID("_RecorderTestOther"), id);
    EXPECT_EQ(Engine::Shader::PropertyName(id), "_RecorderTestValue");
    EXPECT_THROW(Engine::Shader::PropertyName(0), System::ArgumentOutOfRangeException);
    Engine::Material material{Engine::Shader()};
    // The float is written by id and read by name, and the colour the other way round, so both
    // forms must reach the same slot.
    material.SetFloat(id, 0.25F);
    EXPECT_EQ(material.GetFloat("_RecorderTestValue"), 0.25F);
    material.SetColor("_RecorderTestOther", Engine::Color(1.0F, 0.5F, 0.0F, 1.0F));
    EXPECT_EQ(material.GetColor(Engine::Shader::PropertyToID("_RecorderTestOther")),
              Engine::Color(1.0F, 0.5F, 0.0F, 1.0F));
}

TEST_F(RenderRecordersTest, EachQualityLevelHasItsOwnPipelineUntilTheEngineIsReset) {
    auto high = std::make_shared<Engine::UniversalRenderPipelineAsset>();
    Engine::QualitySettings::SetRenderPipelineAssetAt(3, high);
    // No level has been chosen yet, so this also shows that the engine starts at level 3.
    EXPECT_EQ(Engine::QualitySettings::RenderPipeline(), high);
    Engine::QualitySettings::SetQualityLevel(1);
    // A level without its own pipeline gives null and does not borrow the one from level 3.
    EXPECT_EQ(Engine::QualitySettings::RenderPipeline(), nullptr);
    // Reading beyond the last level gives null, while writing there throws. Index 3 is accepted
    // and 4 is not.
    EXPECT_EQ(Engine::QualitySettings::GetRenderPipelineAssetAt(7), nullptr);
    EXPECT_THROW(Engine::QualitySettings::SetRenderPipelineAssetAt(4, high), System::ArgumentOutOfRangeException);
    Engine::ResetForTests();
    // The test still holds the asset itself, so null means the reset cleared the entry for that
    // level.
    EXPECT_EQ(Engine::QualitySettings::GetRenderPipelineAssetAt(3), nullptr);
}

TEST_F(RenderRecordersTest, TemporaryTexturesAreCountedUntilReleasedAndBlitsRecordedInOrder) {
    // A texture made directly is not counted as temporary, which is why the count below is 1 and
    // not 2.
    Engine::RenderTexture capture(64, 32, 16, Engine::GraphicsFormat::R8G8B8A8_UNorm);
    auto temporary = Engine::RenderTexture::GetTemporary(64, 32, 16, Engine::GraphicsFormat::R8G8B8A8_UNorm);
    EXPECT_TRUE(temporary->IsCreated());
    EXPECT_EQ(Engine::RenderTexture::TemporaryCount(), 1);
    Engine::Material blur{Engine::Shader()};
    blur.SetName("Blur");
    Engine::Graphics::Blit(capture, *temporary, &blur);
    Engine::Graphics::Blit(*temporary, capture);
    Engine::RenderTexture::ReleaseTemporary(temporary);
    // A second release of the same texture must have no effect, or the count would drop to -1.
    Engine::RenderTexture::ReleaseTemporary(temporary);
    EXPECT_EQ(Engine::RenderTexture::TemporaryCount(), 0);
    EXPECT_FALSE(temporary->IsCreated());
    const auto& blits = Engine::Graphics::Blits();
    ASSERT_EQ(blits.size(), 2U);
    EXPECT_EQ(blits[0].Source, capture.InstanceId());
    // The local handle keeps the object alive after its release, so its id can still be compared
    // with the recorded one.
    EXPECT_EQ(blits[0].Destination, temporary->InstanceId());
    EXPECT_EQ(blits[0].MaterialName, "Blur");
    // A blit without a material is recorded with the id 0.
    EXPECT_EQ(blits[1].Material, 0);
}

TEST_F(RenderRecordersTest, AFallbackListIsSharedByTheFontsThatHoldIt) {
    Engine::Font main("Main");
    Engine::Font title("Title");
    Engine::Font extra("Extra");
    auto list = std::make_shared<Engine::Font::FontList>();
    main.SetFallbackFontTable(list);
    title.SetFallbackFontTable(list);
    // The font is added after both others received the list. It shows up through each of them
    // because they hold the same list and not a copy.
    list->emplace_back(&extra);
    ASSERT_EQ(title.FallbackFontTable()->size(), 1U);
    EXPECT_EQ(main.FallbackFontTable()->front().Get(), &extra);
}

TEST_F(RenderRecordersTest, ARawImageShowsATextureObjectOrAName) {
    auto* image = Engine::SceneObject::Create("Image")->AddComponent<Engine::RawImage>();
    auto texture = std::make_shared<Engine::RenderTexture>(8, 8, 0, Engine::GraphicsFormat::R8G8B8A8_UNorm);
    texture->SetName("Preview");
    image->SetTexture(std::shared_ptr<Engine::Texture>(texture));
    // Texture() gives a name, here that of the object, and TextureObject() gives the object
    // itself.
    EXPECT_EQ(image->Texture(), "Preview");
    EXPECT_EQ(image->TextureObject(), texture);
    // Setting a plain name drops the earlier object, so the two cannot disagree.
    image->SetTexture(std::string("Named"));
    EXPECT_EQ(image->TextureObject(), nullptr);
    // An empty pointer clears the name too, although "Named" was set without an object.
    image->SetTexture(std::shared_ptr<Engine::Texture>());
    EXPECT_EQ(image->Texture(), "");
}

TEST_F(RenderRecordersTest, TheGyroscopeStartsOffAndAResetSwitchesItOff) {
    EXPECT_FALSE(Engine::Input::GyroEnabled());
    // It is switched on first, so the reset has something to undo.
    Engine::Input::SetGyroEnabled(true);
    EXPECT_TRUE(Engine::Input::GyroEnabled());
    Engine::ResetForTests();
    EXPECT_FALSE(Engine::Input::GyroEnabled());
}

} // namespace
} // namespace EngineTests
