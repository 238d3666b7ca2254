/*
 * Checks that MaterialUtils reads and writes shader properties only on materials that exist and
 * whose shader declares the property, and that other handles are skipped quietly. The fixture
 * prepares a mixed set of handles, which the tests pass singly or as one collection. They then
 * read the materials directly to see which were written.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Material.h"
#include "Engine/RenderTexture.h"
#include "Quarrowe.Common.Utils/MaterialUtils.h"
#include "TestSupport/EngineTest.h"

namespace UtilsTests {
namespace {

using Engine::Material;
using Engine::Ref;
using Quarrowe::Common::Utils::MaterialUtils;

// Materials of every kind a caller may hand over: two that take the write, one whose shader lacks
// every property, one that no longer exists and an empty handle.
class MaterialUtilsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, before any engine object is created.
        TestSupport::EngineTest::SetUp();
        // Declares one property of each type the tests write, so both usable materials can take
        // every kind of value.
        const Engine::Shader full("Custom/Full", {{"_Alpha", Engine::ShaderPropertyType::Float},
                                                  {"_Tint", Engine::ShaderPropertyType::Color},
                                                  {"_MainTex", Engine::ShaderPropertyType::Texture},
                                                  {"_Offset", Engine::ShaderPropertyType::Vector}});
        _first = std::make_shared<Material>(full);
        _second = std::make_shared<Material>(full);
        _lacking = std::make_shared<Material>(Engine::Shader("Custom/Bare", {}));
        auto gone = std::make_shared<Material>(full);
        // The handle is taken while the material is alive. The reset below then drops its sole
        // owner, leaving a handle to a destroyed material, which is a different case from an empty
        // one.
        _gone = Ref<Material>(gone.get());
        gone.reset();
        // The unusable handles sit between the two good ones. A loop that stopped at the first bad
        // entry would miss _second.
        _all = {Ref<Material>(_first.get()), Ref<Material>(_lacking.get()), _gone, Ref<Material>(),
                Ref<Material>(_second.get())};
    }

    std::shared_ptr<Material> _first;
    std::shared_ptr<Material> _second;
    std::shared_ptr<Material> _lacking;
    Ref<Material> _gone;
    std::vector<Ref<Material>> _all;
};

TEST_F(MaterialUtilsTest, ReadGivesTheFloatOnlyWhenTheMaterialExistsAndHasIt) {
    _first->SetFloat("_Alpha", 0.25F);
    // Kept by name, but the shader does not declare it: the guard answers from the shader.
    _lacking->SetFloat("_Alpha", 0.25F);
    // The fallback 9 differs both from the stored 0.25 and from the 0 an unset property reads as,
    // so the source of each result is clear.
    EXPECT_EQ(MaterialUtils::GetMaterialValue(Ref<Material>(_first.get()), "_Alpha", 9.0F), 0.25F);
    EXPECT_EQ(MaterialUtils::GetMaterialValue(Ref<Material>(_lacking.get()), "_Alpha", 9.0F), 9.0F);
    EXPECT_EQ(MaterialUtils::GetMaterialValue(_gone, "_Alpha", 9.0F), 9.0F);
    EXPECT_EQ(MaterialUtils::GetMaterialValue(Ref<Material>(), "_Alpha", 9.0F), 9.0F);
}

TEST_F(MaterialUtilsTest, SingleWriteSkipsAMaterialWithoutTheProperty) {
    MaterialUtils::SetMaterialValue(Ref<Material>(_first.get()), "_Alpha", 0.5F);
    MaterialUtils::SetMaterialValue(Ref<Material>(_lacking.get()), "_Alpha", 0.5F);
    MaterialUtils::SetMaterialValue(_gone, "_Alpha", 0.5F);
    MaterialUtils::SetMaterialValue(Ref<Material>(), "_Alpha", 0.5F);
    EXPECT_EQ(_first->GetFloat("_Alpha"), 0.5F);
    // Zero is what an unwritten float reads as, which shows the write was skipped.
    EXPECT_EQ(_lacking->GetFloat("_Alpha"), 0.0F);
}

TEST_F(MaterialUtilsTest, CollectionWritesReachExactlyTheMaterialsThatExistAndHaveTheProperty) {
    auto texture = std::make_shared<Engine::RenderTexture>(4, 4, 0, Engine::GraphicsFormat::R8G8B8A8_UNorm);
    // Gives w a value of 5 beforehand, so that overwriting it with 0 becomes visible. A
    // three-component write replaces the whole vector.
    _first->SetVector("_Offset", Engine::Vector4(9.0F, 9.0F, 9.0F, 5.0F));

    MaterialUtils::SetMaterialValue(_all, "_Alpha", 0.75F);
    MaterialUtils::SetMaterialValue(_all, "_Tint", Engine::Color(1.0F, 0.5F, 0.25F, 1.0F));
    MaterialUtils::SetMaterialValue(_all, "_MainTex", std::static_pointer_cast<Engine::Texture>(texture));
    MaterialUtils::SetMaterialValue(_all, "_Offset", Engine::Vector3(1.0F, 2.0F, 3.0F));

    for (const auto& material : {_first, _second}) {
        SCOPED_TRACE(material->InstanceId());
        EXPECT_EQ(material->GetFloat("_Alpha"), 0.75F);
        EXPECT_EQ(material->GetColor("_Tint"), Engine::Color(1.0F, 0.5F, 0.25F, 1.0F));
        EXPECT_EQ(material->GetTexture("_MainTex"), texture);
        // w is set to 0, not kept.
        EXPECT_EQ(material->GetVector("_Offset"), Engine::Vector4(1.0F, 2.0F, 3.0F, 0.0F));
    }
    EXPECT_EQ(_lacking->GetFloat("_Alpha"), 0.0F);
    EXPECT_EQ(_lacking->GetColor("_Tint"), Engine::Color(0.0F, 0.0F, 0.0F, 0.0F));
    EXPECT_EQ(_lacking->GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(_lacking->GetVector("_Offset"), Engine::Vector4());
}

TEST_F(MaterialUtilsTest, APropertyOfAnotherNameIsNotWritten) {
    // Property names are case-sensitive: no shader here declares "_alpha", so every entry is
    // skipped.
    MaterialUtils::SetMaterialValue(_all, "_alpha", 0.75F);
    EXPECT_EQ(_first->GetFloat("_alpha"), 0.0F);
}

TEST_F(MaterialUtilsTest, NoCollectionDoesNothing) {
    EXPECT_NO_THROW(MaterialUtils::SetMaterialValue(MaterialUtils::Materials{}, "_Alpha", 1.0F));
    // The Vector3 form is called separately since it extends the value to four components.
    EXPECT_NO_THROW(MaterialUtils::SetMaterialValue(MaterialUtils::Materials{}, "_Offset", Engine::Vector3()));
}

} // namespace
} // namespace UtilsTests
