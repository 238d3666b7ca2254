/*
 * Checks which of several event systems counts as the current one, and that the objects an event
 * system refers to are forgotten once destroyed. Enabled systems form a line whose first member is
 * current; disabling or deactivating one takes it out.
 */
#include <gtest/gtest.h>

#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/EventSystem.h"
#include "TestSupport/EngineTest.h"

namespace {

using Engine::EventSystem;
using Engine::SceneObject;

class EventSystemTest : public TestSupport::EngineTest {};

TEST_F(EventSystemTest, CurrentIsTheFirstEnabledOne) {
    EXPECT_EQ(EventSystem::Current(), nullptr);
    auto* first = SceneObject::Create("First")->AddComponent<EventSystem>();
    // The second one waits behind the first and takes over when the first is disabled.
    auto* second = SceneObject::Create("Second")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), first);

    first->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), second);
    first->SetEnabled(true); // back at the end of the line
    EXPECT_EQ(EventSystem::Current(), second);

    // Deactivating the object has the same effect as disabling the component.
    second->SceneObject()->SetActive(false);
    EXPECT_EQ(EventSystem::Current(), first);
    Engine::Object::Destroy(first->SceneObject());
    RunFrame();
    EXPECT_EQ(EventSystem::Current(), nullptr);
}

TEST_F(EventSystemTest, SelectionFollowsTheObjectsLife) {
    auto* system = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    SceneObject* button = SceneObject::Create("Button");
    EXPECT_EQ(system->CurrentSelectedGameObject(), nullptr);
    system->SetSelectedGameObject(button);
    EXPECT_EQ(system->CurrentSelectedGameObject(), button);
    system->SetSelectedGameObject(nullptr);
    EXPECT_EQ(system->CurrentSelectedGameObject(), nullptr);

    system->SetSelectedGameObject(button);
    system->SetFirstSelectedGameObject(button);
    Engine::Object::Destroy(button);
    // Destroying takes effect when the frame runs. Afterwards both references read as null, so
    // callers get no pointer to a dead object.
    RunFrame();
    EXPECT_EQ(system->CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(system->FirstSelectedGameObject(), nullptr);
}

} // namespace
