/*
 * Checks that the lookup returns the selected object's world position while an enabled event
 * system has a selection, and the screen centre otherwise. Each test walks one scene through
 * several states, so later checks depend on the setup before them.
 */
#include <gtest/gtest.h>

#include "Engine/Screen.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/EventSystem.h"
#include "Scripts/CV2Application/Utils/MathUtils.h"
#include "TestSupport/EngineTest.h"

namespace {

using Engine::Vector3;
using Quarrowe::MathUtils;

class SelectedObjectPositionTest : public TestSupport::EngineTest {};

TEST_F(SelectedObjectPositionTest, ScreenCentreWithoutEventSystemOrSelection) {
    // The odd height shows that the centre is not rounded: 601 / 2 is 300.5.
    Engine::Screen::SetResolution(800, 601);
    EXPECT_EQ(MathUtils::TryGetSelectedObjectPosition(), Vector3(400, 300.5F, 0));

    auto* system = Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    EXPECT_EQ(MathUtils::TryGetSelectedObjectPosition(), Vector3(400, 300.5F, 0));

    Engine::SceneObject* selected = Engine::SceneObject::Create("Button");
    system->SetSelectedGameObject(selected);
    // A selection exists by now, so only the disabled event system can cause the fallback.
    system->SetEnabled(false);
    EXPECT_EQ(MathUtils::TryGetSelectedObjectPosition(), Vector3(400, 300.5F, 0));
}

TEST_F(SelectedObjectPositionTest, WorldPositionOfTheSelectedObject) {
    auto* system = Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::SceneObject* parent = Engine::SceneObject::Create("Panel");
    parent->Transform()->SetPosition(Vector3(10, 20, 5));
    Engine::SceneObject* button = Engine::SceneObject::Create("Button", parent->Transform());
    button->Transform()->SetLocalPosition(Vector3(1, 2, 3));
    system->SetSelectedGameObject(button);
    // The parent at (10, 20, 5) plus the local offset (1, 2, 3).
    EXPECT_EQ(MathUtils::TryGetSelectedObjectPosition(), Vector3(11, 22, 8));

    Engine::Object::Destroy(button);
    RunFrame();
    // A destroyed selection counts as no selection.
    EXPECT_EQ(MathUtils::TryGetSelectedObjectPosition(), Vector3(960, 540, 0));
}

} // namespace
