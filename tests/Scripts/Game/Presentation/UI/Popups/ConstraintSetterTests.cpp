// The card widget that combines an era condition and an availability condition.
#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Scripts/Game/Presentation/UI/Popups/BuildingsInventoryPopup/ConstraintSetter.h"
#include "TestSupport/EngineTest.h"

namespace {

using Game::Presentation::UI::Popups::ConstraintSetter;

// No template is loaded here: SetUp gives the setter an availability component with a text of its
// own, which is where the count is written and read back.
class ConstraintSetterTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* object = Engine::SceneObject::Create("Card");
        setter = object->AddComponent<ConstraintSetter>();
        auto* availability = Engine::SceneObject::Create("Availability", Engine::Ref<Engine::Transform>(object->Transform()));
        auto* component = availability->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
        component->Text = Engine::SceneObject::Create("Text", Engine::Ref<Engine::Transform>(availability->Transform()))
                              ->AddComponent<Engine::TextComponent>();
        // Assigned after the component has its text, so that no count can be written while the
        // text is still unset.
        setter->_availabilityComponent = component;
    }
    ConstraintSetter* setter = nullptr;
};

TEST_F(ConstraintSetterTest, UnsetConditionsHoldAndTheEraConditionComesFirst) {
    EXPECT_TRUE(setter->AllConstraintMet());
    int asked = 0;
    // The lambda counts its calls, so the test sees whether the condition was evaluated at all,
    // not just what it returned.
    setter->SetAvailabilityCount(3, [&asked] {
        ++asked;
        return false;
    });
    EXPECT_EQ(setter->_availabilityComponent->Text->Text(), "3x GUI108");
    EXPECT_FALSE(setter->AllConstraintMet());
    EXPECT_EQ(asked, 1);
    // With the era failing, the second check must stop before the availability lambda, so the
    // counter stays at 1 from the first check.
    setter->SetEraBadge(Game::Model::Identifiers::EraYearId("1930"), [] { return false; });
    EXPECT_FALSE(setter->AllConstraintMet());
    EXPECT_EQ(asked, 1) << "the availability is not asked while the era is not reached";
    setter->SetEraBadge(Game::Model::Identifiers::EraYearId("1930"), [] { return true; });
    // Replaces the failing lambda rather than adding to it, otherwise the result could not turn
    // true.
    setter->SetAvailabilityCount(1, [] { return true; });
    EXPECT_TRUE(setter->AllConstraintMet());
}

} // namespace
