/*
 * Checks, frame by frame, which entry and exit calls effects receive as they stand in or move
 * between areas. Tests put areas straight into the manager's list, while effects reach it through
 * register and unregister events on the presentation context's aggregator. A frame is run after
 * each move before the outcome is read. The fake effect records its calls, and the tests compare
 * that record.
 */
#include "Scripts/Game/Presentation/World/EffectsSwitcher/EffectsSwitcherManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/World/EffectsSwitcher/EffectSwitcherArea.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

using Engine::Vector3;
using Game::Presentation::Train::Effects::EffectTypeEnum;
using Game::Presentation::Train::Effects::ITrainEffect;
using Game::Presentation::World::EffectsSwitcherEvents;
using Game::Presentation::World::EffectsSwitcherManager;
using Game::Presentation::World::EffectSwitcherArea;

class FakeEffect final : public Engine::Cloneable<FakeEffect>, public ITrainEffect {
public:
    EffectTypeEnum Type = EffectTypeEnum::SMOKE;
    // Kept in order of arrival, so comparing the whole list checks the number and order of calls.
    std::vector<std::string> Calls;

    EffectTypeEnum GetEffectType() const override { return Type; }
    void OnAreaEntered() override { Calls.push_back("entered"); }
    void OnAreaExited() override { Calls.push_back("exited"); }
    void ToggleEffect() override {}
    Vector3 GetFlatPosition() const override {
        const Vector3 p = Transform()->Position();
        return {p.x, 0.0F, p.z};
    }
    float GetYPosition() const override { return Transform()->Position().y; }
    std::string TypeName() const override { return "FakeEffect"; }
};

class EffectsSwitcherTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        manager = Engine::SceneObject::Create("Switcher")->AddComponent<EffectsSwitcherManager>();
        RunFrame();
    }
    // The application goes before the engine base is torn down. The presentation pointer refers
    // into the application and must not be used after the reset.
    void TearDown() override {
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }
    EffectSwitcherArea* Area(Vector3 at, EffectTypeEnum type) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Area");
        object->Transform()->SetPosition(at);
        auto* area = object->AddComponent<EffectSwitcherArea>();
        area->EffectType = type;
        manager->Areas.emplace_back(area);
        return area;
    }
    FakeEffect* Effect(Vector3 at, EffectTypeEnum type = EffectTypeEnum::SMOKE) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Effect");
        object->Transform()->SetPosition(at);
        auto* effect = object->AddComponent<FakeEffect>();
        // Set before Announce, so the effect is registered with its final type rather than the
        // default one.
        effect->Type = type;
        Announce(effect);
        return effect;
    }
    void Announce(FakeEffect* effect) {
        presentation->EventAggregator()->Trigger(
            EffectsSwitcherEvents::RegisterEffect{Engine::Ref<ITrainEffect>(static_cast<ITrainEffect*>(effect))});
    }
    void Withdraw(FakeEffect* effect) {
        presentation->EventAggregator()->Trigger(
            EffectsSwitcherEvents::UnregisterEffect{Engine::Ref<ITrainEffect>(static_cast<ITrainEffect*>(effect))});
    }
    static void MoveTo(FakeEffect* effect, Vector3 at) { effect->Transform()->SetPosition(at); }

    Engine::ConsoleCapture quiet;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    Game::Presentation::PresentationContext* presentation = nullptr;
    EffectsSwitcherManager* manager = nullptr;
};

TEST_F(EffectsSwitcherTest, TheAreasEdgesCountAsInside) {
    Area({10, 2, 10}, EffectTypeEnum::SMOKE);
    struct Case {
        Vector3 at;
        bool inside;
    };
    // With the area at (10, 2, 10), the cases put the horizontal limit at 5 and the height range
    // at 2 to 12, both ends included. So x = 15 is inside and 15.01 outside, while y = 1.99 is
    // already too low.
    const Case cases[] = {{{15, 12, 10}, true},
                          {{10, 2, 5}, true},
                          {{15.01F, 5, 10}, false},
                          {{10, 12.01F, 10}, false},
                          {{10, 1.99F, 10}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.ToString());
        FakeEffect* effect = Effect(c.at);
        RunFrame();
        EXPECT_EQ(effect->Calls, c.inside ? std::vector<std::string>{"entered"} : std::vector<std::string>{});
        // Without this, effects of earlier cases would stay registered while later ones run.
        Withdraw(effect);
    }
}

TEST_F(EffectsSwitcherTest, AnEffectMeetsOnlyAreasOfItsKindAndHearsEntryAndExit) {
    Area({0, 0, 0}, EffectTypeEnum::LIGHTS);
    Area({20, 0, 0}, EffectTypeEnum::SMOKE);
    // It stands within the LIGHTS area's range but is SMOKE, so no call is expected. At x = 20 the
    // SMOKE area takes it in, and at x = 40 it is 20 away and has left.
    FakeEffect* smoke = Effect({0, 1, 0});
    RunFrame();
    EXPECT_TRUE(smoke->Calls.empty());
    MoveTo(smoke, {20, 1, 0});
    RunFrame();
    MoveTo(smoke, {40, 1, 0});
    RunFrame();
    EXPECT_EQ(smoke->Calls, (std::vector<std::string>{"entered", "exited"}));
}

TEST_F(EffectsSwitcherTest, AWithdrawnEffectGetsNoExitAndAFreshEntryWhenItComesBack) {
    Area({0, 0, 0}, EffectTypeEnum::SMOKE);
    FakeEffect* smoke = Effect({0, 1, 0});
    Announce(smoke);
    RunFrame();
    // Registered twice: examined twice, entered once.
    EXPECT_EQ(smoke->Calls, (std::vector<std::string>{"entered"}));
    Withdraw(smoke);
    Withdraw(smoke);
    EXPECT_EQ(manager->RegisteredEffectCount(), 0U);
    RunFrame();
    EXPECT_EQ(smoke->Calls, (std::vector<std::string>{"entered"}));
    // The effect has not moved since its first entry, so a second "entered" shows that withdrawal
    // also forgot that it was inside.
    Announce(smoke);
    RunFrame();
    EXPECT_EQ(smoke->Calls, (std::vector<std::string>{"entered", "entered"}));
}

TEST_F(EffectsSwitcherTest, AnAreaKeepsItsCentreButFollowsItsHeight) {
    EffectSwitcherArea* area = Area({0, 0, 0}, EffectTypeEnum::SMOKE);
    RunFrame();
    // Moved only after a frame has run. The centre stays at x = 0, z = 0, but the height range
    // becomes 50 to 60. That is why y = 55 at the old centre enters, while y = 5 there does not.
    area->Transform()->SetPosition({100, 50, 100});
    FakeEffect* atOldCentre = Effect({0, 55, 0});
    FakeEffect* atNewCentre = Effect({100, 55, 100});
    FakeEffect* belowRange = Effect({0, 5, 0});
    RunFrame();
    EXPECT_EQ(atOldCentre->Calls, (std::vector<std::string>{"entered"}));
    EXPECT_TRUE(atNewCentre->Calls.empty());
    EXPECT_TRUE(belowRange->Calls.empty());
}

TEST_F(EffectsSwitcherTest, ADestroyedEffectIsDroppedWithoutACall) {
    Area({0, 0, 0}, EffectTypeEnum::SMOKE);
    FakeEffect* smoke = Effect({0, 1, 0});
    RunFrame();
    // From here on only the manager is queried, because the effect component goes with its object
    // and smoke must not be read again.
    Engine::Object::Destroy(smoke->SceneObject());
    RunFrame();
    EXPECT_NO_THROW(RunFrame());
    EXPECT_EQ(manager->RegisteredEffectCount(), 0U);
}

} // namespace
} // namespace ScriptsTests
