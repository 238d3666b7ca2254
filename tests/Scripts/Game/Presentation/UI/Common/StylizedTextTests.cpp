/*
 * Puts styles on a label through StylizedText and checks that the earlier look can be brought
 * back. A style changes colour, gradient or material on the TextComponent, and the look from
 * before the first style is what a reset, a false boost condition or disabling returns to. The
 * fixture gives the text the plain colour 10, 20, 30 and plainMaterial, so a restored look is easy
 * to tell from a styled one.
 */
#include "Scripts/Game/Presentation/UI/Common/StylizedText.h"

#include <memory>

#include <gtest/gtest.h>

#include "Engine/Material.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "TestSupport/EngineTest.h"

namespace Game::Presentation {
namespace {

using Engine::Color;
using Engine::Color32;

class StylizedTextTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::SceneObject* label = Engine::UIRect::Create("Label")->SceneObject();
        text = label->AddComponent<Engine::TextComponent>();
        stylized = label->AddComponent<StylizedText>();
        stylized->SetText(text);
        // The plain look is set after SetText, so a restore to these values shows that the look is
        // saved when styling begins, not when the text is attached.
        text->SetColor(Color32(10, 20, 30, 255));
        text->SetSharedMaterial(&plainMaterial);
    }

    Engine::Material plainMaterial{Engine::Shader()};
    Engine::Material glowMaterial{Engine::Shader()};
    std::shared_ptr<const Engine::TextColorGradient> gold = std::make_shared<Engine::TextColorGradient>();
    Engine::TextComponent* text = nullptr;
    StylizedText* stylized = nullptr;
};

TEST_F(StylizedTextTest, TextStyleConstructorsFillTheirFields) {
    EXPECT_FALSE(TextStyle::Empty.IsValid);
    EXPECT_EQ(TextStyle::Empty.Color, Color(0, 0, 0, 0));
    const TextStyle byGradient(gold);
    EXPECT_TRUE(byGradient.IsValid);
    EXPECT_EQ(byGradient.Color, Color(1, 1, 1, 1));
    EXPECT_TRUE(byGradient.UseGradient);
    const TextStyle byColorAndMaterial(Color(1, 0, 0, 1), &glowMaterial);
    EXPECT_FALSE(byColorAndMaterial.UseGradient);
    EXPECT_EQ(byColorAndMaterial.Material.Get(), &glowMaterial);
    const TextStyle all(Color(1, 0, 0, 1), &glowMaterial, gold);
    EXPECT_TRUE(all.UseGradient);
    EXPECT_EQ(all.ColorGradient, gold);
}

TEST_F(StylizedTextTest, TwoStylesThenResetRestoreTheLookFromBeforeTheFirst) {
    stylized->Set(TextStyle(Color(1, 0, 0, 1), &glowMaterial));
    // This style follows without a reset, so it must not save the look again. Saving here would
    // make the reset below return red and glowMaterial.
    stylized->Set(TextStyle(Color(0, 1, 0, 1), gold));
    EXPECT_EQ(text->Color(), Color32(0, 255, 0, 255));
    EXPECT_TRUE(text->EnableVertexGradient());
    EXPECT_EQ(text->SharedMaterial(), &glowMaterial) << "a style without material keeps the current one";

    stylized->ResetStyle();
    EXPECT_EQ(text->Color(), Color32(10, 20, 30, 255));
    EXPECT_FALSE(text->EnableVertexGradient());
    EXPECT_EQ(text->ColorGradientPreset(), nullptr);
    EXPECT_EQ(text->SharedMaterial(), &plainMaterial);
    EXPECT_FALSE(stylized->IsStyled());
    stylized->ResetStyle();
    EXPECT_EQ(text->Color(), Color32(10, 20, 30, 255));
}

TEST_F(StylizedTextTest, AColourSetWhileStyledShowsAfterTheReset) {
    stylized->Set(TextStyle(Color(1, 0, 0, 1)));
    // While red is on, a plain colour goes only into the saved look: the text stays 255, 0, 0 and
    // turns blue at the reset.
    stylized->Set(Color32(0, 0, 255, 255));
    EXPECT_EQ(text->Color(), Color32(255, 0, 0, 255));
    stylized->ResetStyle();
    EXPECT_EQ(text->Color(), Color32(0, 0, 255, 255));

    stylized->Set(Color32(7, 7, 7, 255));
    EXPECT_EQ(stylized->Color(), Color(Color32(7, 7, 7, 255))) << "plain: at once";
}

TEST_F(StylizedTextTest, BoostifySavesOnTrueAndRestoresOnFalse) {
    stylized->Boostify(nullptr);
    EXPECT_TRUE(stylized->IsStyled());
    // A null condition counted as true and saved 10, 20, 30; this direct change plays the boosted
    // look that the false condition then undoes.
    text->SetColor(Color32(200, 0, 0, 255));
    stylized->Boostify([] { return false; });
    EXPECT_EQ(text->Color(), Color32(10, 20, 30, 255));
    stylized->Boostify([] { return true; });
    EXPECT_TRUE(stylized->IsStyled());
}

TEST_F(StylizedTextTest, DisablingWhileStyledRestoresAndEnablingDoesNotReapply) {
    stylized->Set(TextStyle(Color(1, 0, 0, 1)));
    // Disabling ends the style rather than pausing it, so enabling finds nothing to put back on.
    stylized->SetEnabled(false);
    EXPECT_EQ(text->Color(), Color32(10, 20, 30, 255));
    stylized->SetEnabled(true);
    EXPECT_EQ(text->Color(), Color32(10, 20, 30, 255));
    EXPECT_FALSE(stylized->IsStyled());
}

} // namespace
} // namespace Game::Presentation
