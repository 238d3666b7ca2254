/*
 * Checks how a material treats properties, copies and object lifetime. The tests build materials
 * from one small two-property shader supplied by the fixture, then read values back through the
 * getters or watch the objects through non-owning handles. Shared pointers decide when an object
 * dies, and the handles must notice it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Material.h"
#include "Engine/Ref.h"
#include "Engine/RenderTexture.h"
#include "TestSupport/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::Material;
using Engine::RenderTexture;
using Engine::Shader;
using Engine::ShaderPropertyType;

class MaterialTest : public TestSupport::EngineTest {
protected:
    static Shader Lit() {
        return Shader("Custom/Lit", {{"_Glow", ShaderPropertyType::Float}, {"_MainTex", ShaderPropertyType::Texture}});
    }
};

TEST_F(MaterialTest, HasPropertyAnswersFromTheShaderWhateverWasSet) {
    Material material(Lit());
    // The shader does not declare this name, yet the value is stored and reads back as 2 below.
    // HasProperty must still say no, because it asks the shader and not the stored values.
    material.SetFloat("_Other", 2.0F);
    EXPECT_TRUE(material.HasProperty("_Glow"));
    EXPECT_TRUE(material.HasProperty("_MainTex"));
    EXPECT_FALSE(material.HasProperty("_Other"));
    EXPECT_FALSE(material.HasProperty("_glow"));
    EXPECT_EQ(material.GetFloat("_Other"), 2.0F);
    // Declared but not yet set, so it reads as zero.
    EXPECT_EQ(material.GetFloat("_Glow"), 0.0F);
}

TEST_F(MaterialTest, ACopyIsAnotherObjectWithTheSameValues) {
    Material original(Lit());
    original.SetName("Glow");
    original.SetFloat("_Glow", 0.5F);
    Material copy(original);
    // Changing the copy must leave the original at 0.5, which shows the values are not shared.
    copy.SetFloat("_Glow", 1.0F);
    EXPECT_NE(copy.InstanceId(), original.InstanceId());
    EXPECT_EQ(copy.Name(), "Glow");
    EXPECT_EQ(copy.Shader().Name(), "Custom/Lit");
    EXPECT_EQ(original.GetFloat("_Glow"), 0.5F);
}

TEST_F(MaterialTest, HandlesTestFalseOnceTheLastOwnerLetsGo) {
    auto material = std::make_shared<Material>(Lit());
    auto texture = std::make_shared<RenderTexture>(8, 8, 0, Engine::GraphicsFormat::R8G8B8A8_UNorm);
    const Engine::Ref<Material> materialRef(material.get());
    const Engine::Ref<RenderTexture> textureRef(texture.get());
    material->SetTexture("_MainTex", texture);
    texture.reset();
    // The material keeps its texture.
    EXPECT_TRUE(textureRef);
    // The material holds the last shared pointer to the texture, so this one reset ends both
    // objects and both handles turn false.
    material.reset();
    EXPECT_FALSE(materialRef);
    EXPECT_FALSE(textureRef);
    EXPECT_THROW((void)materialRef->GetFloat("_Glow"), System::MissingReferenceException);
}

} // namespace
} // namespace EngineTests
