/*
 * Covers showing or hiding a label by its content, appending debug ids to it, and the
 * screen-centre helpers of two separate MathUtils classes. The label checks share one component,
 * so each builds on the text left by the one before.
 */
#include <gtest/gtest.h>

#include "Engine/Screen.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/CV2Application/Utils/DebugUtils.h"
#include "Scripts/CV2Application/Utils/MathUtils.h"
#include "Scripts/Utils/MathUtils.h"
#include "Scripts/Utils/TextExtensions.h"
#include "TestSupport/EngineTest.h"

namespace {

class TextHelpers : public TestSupport::EngineTest {};

TEST_F(TextHelpers, ShowIfNotEmptyHidesForNullOrEmptyContent) {
    auto* text = Engine::UIRect::Create("Label")->SceneObject()->AddComponent<Engine::TextComponent>();
    Utils::TextExtensions::ShowIfNotEmpty(*text, "");
    EXPECT_FALSE(text->SceneObject()->ActiveSelf());
    Utils::TextExtensions::ShowIfNotEmpty(*text, "hello");
    EXPECT_TRUE(text->SceneObject()->ActiveSelf());
    EXPECT_EQ(text->Text(), "hello");
    Utils::TextExtensions::ShowIfNotEmpty(*text, std::nullopt);
    EXPECT_FALSE(text->SceneObject()->ActiveSelf());
    // Hiding does not clear the text, which is why the ids below are appended to "hello".
    EXPECT_EQ(text->Text(), "hello");

    Quarrowe::CV2::Utils::DebugUtils::AppendDebugId(*text, 12);
    Quarrowe::CV2::Utils::DebugUtils::AppendDebugId(*text, "job_3");
    // Numbers and strings take the same bracketed form, and repeated calls accumulate.
    EXPECT_EQ(text->Text(), "hello [12] [job_3]");
}

TEST_F(TextHelpers, ScreenCentreFollowsTheScreen) {
    Engine::Screen::SetResolution(800, 600);
    EXPECT_EQ(Utils::MathUtils::ScreenCenter2D(), Engine::Vector2(400, 300));
    EXPECT_EQ(Quarrowe::MathUtils::ScreenCenter2D(), Engine::Vector2(400, 300));
    // The three-dimensional centre puts half the height in z and leaves y at 0.
    EXPECT_EQ(Quarrowe::MathUtils::ScreenCenter(), Engine::Vector3(400, 0, 300));
}

} // namespace
