#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Game/Model/Gifts/IGiftsModel.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Presentation/Lights/PROTOTYP_TrafficLightBehaviour.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Rendering/BillboardChildren.h"
#include "Scripts/Game/Presentation/Trainyard/Crosspromo/CV2CrossPromoStatue.h"
#include "Scripts/Game/Model/WarehouseViewDefaults.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace ScriptsTests {
namespace {

using Game::Presentation::Lights::PROTOTYP_TrafficLightBehaviour;
using Game::Presentation::Rendering::BillboardChildren;
using Game::Presentation::Trainyard::Crosspromo::CV2CrossPromoStatue;

class Stock final : public Game::Model::Testing::WarehouseViewDefaults {
public:
    std::int32_t GetAmount(const Game::Model::Identifiers::MaterialId& id) const override {
        // Any other material counts as zero, so a statue that asked for the wrong one would stay
        // hidden and fail the tests.
        return id.Id() == "cv2_crosspromo_decoration" ? decorations : 0;
    }
    bool HasEnough(const Game::Model::ValueObjects::Material&) const override { return false; }
    bool HasEnough(const std::vector<Game::Model::ValueObjects::Item>&) const override { return false; }
    bool CanAdd(const Game::Model::ValueObjects::Material&, bool) const override { return true; }
    std::int32_t ApplyMoneyReduction(std::int32_t amount, bool& isReduced, bool& isMax) const override {
        // Both out parameters are written on every call, so a caller does not read them
        // uninitialized; the amount comes back unreduced.
        isReduced = isMax = false;
        return amount;
    }
    std::int32_t decorations = 0;
};
struct Floating final : Game::Presentation::INotificationManager {
    std::vector<std::pair<std::string, float>> shown;
    void ShowFloatingText(std::string_view text, float duration) override { shown.emplace_back(text, duration); }
    // Records nothing, so text shown through this method instead of the other would leave the list
    // empty and fail the tap test.
    void ShowFloatingTextHere(std::string_view, float) override {}
};
struct Brackets final : Quarrowe::Common::Localization::ILocalizationProvider {
    // The brackets mark text that has passed through translation: the key GUI733 comes out as
    // "[GUI733]", while an untranslated key would lack them.
    std::string Translate(std::string_view key) const override { return "[" + std::string(key) + "]"; }
};

class TrainyardDecorationsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
    }
    void TearDown() override {
        // The services may point at a stock inside the fixture, so the pointer is dropped before
        // the application is disposed. The engine is torn down last, after the application.
        presentation->Services().WarehouseModel = nullptr;
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }
    // The frame comes first and the application's update second, so scheduled steps run after the
    // frame's time has passed.
    void Tick(double seconds) {
        RunFrame(seconds);
        app->TickUpdate();
    }

    Engine::ConsoleCapture quiet;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    Game::Presentation::PresentationContext* presentation = nullptr;
};

// --- Rail signal light -------------------------------------------------------------------------

class TrafficLightTest : public TrainyardDecorationsTest {
protected:
    void SetUp() override {
        TrainyardDecorationsTest::SetUp();
        auto* object = Engine::SceneObject::Create("Signal");
        // The lamps are added while the signal is inactive, so the component has them when it
        // wakes up.
        object->SetActive(false);
        light = object->AddComponent<PROTOTYP_TrafficLightBehaviour>();
        green = Engine::SceneObject::Create("Green");
        light->GreenLights.emplace_back(green);
        for (int i = 0; i < 3; ++i) {
            red.emplace_back(Engine::SceneObject::Create("Red " + std::to_string(i)));
            light->RedLights.push_back(red.back());
        }
        object->SetActive(true);
        point = Engine::SceneObject::Create("Point")->AddComponent<Game::Model::Trainyard::RailPoint>();
        // This link carries the occupation to the light; the tests change the point and then look
        // at the lamps.
        point->TrafficLight = light;
    }
    // The lit red lamp, -1 for none; fails on two.
    int LitRed() const {
        int lit = -1;
        for (std::size_t i = 0; i < red.size(); ++i) {
            if (!red[i]->ActiveSelf()) continue;
            // A non-fatal check, because the fatal ones need a function returning void. With two
            // lamps lit it reports the failure and returns the later index.
            EXPECT_EQ(lit, -1) << "two red lamps lit";
            lit = static_cast<int>(i);
        }
        return lit;
    }

    PROTOTYP_TrafficLightBehaviour* light = nullptr;
    Game::Model::Trainyard::RailPoint* point = nullptr;
    Engine::Ref<Engine::SceneObject> green;
    std::vector<Engine::Ref<Engine::SceneObject>> red;
};

// After the occupation the lamps are read at 0.02, 0.52, 1.02 and 2.02 seconds and show 1, 1, 2
// and 0: a first step at the next tick, then one a second, wrapping after the third lamp.
TEST_F(TrafficLightTest, AnOccupiedPointBlinksItsRedLampsInTurnAndTurnsGreenWhenFreed) {
    EXPECT_TRUE(light->IsGreen());
    EXPECT_TRUE(green->ActiveSelf());
    EXPECT_EQ(LitRed(), -1);

    point->OccupyBy("convoy A");
    EXPECT_FALSE(green->ActiveSelf());
    EXPECT_EQ(LitRed(), 0) << "the first lamp lights at once";
    Tick(0.02);
    EXPECT_EQ(LitRed(), 1) << "the next one a scheduler tick later";
    Tick(0.5);
    EXPECT_EQ(LitRed(), 1);
    Tick(0.5);
    EXPECT_EQ(LitRed(), 2);
    Tick(1.0);
    EXPECT_EQ(LitRed(), 0);

    point->Unoccupy("convoy A");
    EXPECT_TRUE(light->IsGreen());
    EXPECT_TRUE(green->ActiveSelf());
    EXPECT_EQ(LitRed(), -1);
    Tick(1.0);
    Tick(1.0);
    EXPECT_EQ(LitRed(), -1) << "no blink steps while green";

    // Lamp 0 was the last one lit before the point was freed, so the new phase begins with lamp 1
    // rather than at the start.
    point->OccupyBy("convoy B");
    EXPECT_EQ(LitRed(), 1) << "a later red phase starts where the index stopped";
}

TEST_F(TrafficLightTest, ASecondConvoyRestartsTheCycleWithoutDoublingIt) {
    point->OccupyBy("convoy A");
    Tick(0.02);
    Tick(0.5);
    ASSERT_EQ(LitRed(), 1);
    point->OccupyBy("convoy B");
    EXPECT_EQ(LitRed(), 2) << "the immediate step advances the index";
    Tick(0.02);
    EXPECT_EQ(LitRed(), 0);
    // The first cycle stepped at 0.02 and would be due again at 1.02. By now 1.04 seconds have
    // passed since convoy A came, so an unchanged lamp shows that the old cycle is gone.
    Tick(0.5);
    EXPECT_EQ(LitRed(), 0) << "one cycle, not two";
    // Now 1.02 seconds after convoy B, one second after the new cycle's first step, so the lamp
    // moves from 0 to 1.
    Tick(0.5);
    EXPECT_EQ(LitRed(), 1);

    // The point keeps its occupants apart, and the light turns green when the last of them has
    // left.
    point->Unoccupy("convoy A");
    EXPECT_FALSE(light->IsGreen()) << "still occupied by convoy B";
    point->Unoccupy("convoy B");
    EXPECT_TRUE(light->IsGreen());
}

TEST_F(TrafficLightTest, ADestroyedLightStepsNoMore) {
    point->OccupyBy("convoy A");
    // The point lets go of the light before it is destroyed. The lamps are objects of their own,
    // not children of the signal, so they can still be read afterwards.
    point->TrafficLight = nullptr;
    Engine::Object::Destroy(light->SceneObject());
    RunFrame();
    // Remembers whichever lamp is lit at that moment; what matters is that two more seconds do not
    // change it.
    const int lit = LitRed();
    Tick(1.0);
    Tick(1.0);
    EXPECT_EQ(LitRed(), lit);
}

// --- Promotional statue ------------------------------------------------------------------------

class StatueTest : public TrainyardDecorationsTest {
protected:
    void SetUp() override {
        TrainyardDecorationsTest::SetUp();
        // The services must be in place before Make, since the statue decides whether to stand as
        // soon as its component is added.
        presentation->Services().WarehouseModel = &stock;
        presentation->SetNotifications(floating);
        presentation->SetLocalization(std::make_shared<Brackets>());
    }
    CV2CrossPromoStatue* Make() { return Engine::SceneObject::Create("Statue")->AddComponent<CV2CrossPromoStatue>(); }

    Stock stock;
    std::shared_ptr<Floating> floating = std::make_shared<Floating>();
};

TEST_F(StatueTest, StandsOnlyWithTheDecorationAndAGiftEventShowsIt) {
    CV2CrossPromoStatue* statue = Make();
    EXPECT_FALSE(statue->SceneObject()->ActiveSelf()) << "no decoration: hidden";

    stock.decorations = 1;
    // The stock is raised before the event, so the amount is already right when the statue hears
    // of the gift.
    presentation->EventAggregator()->Trigger(Game::Model::Gifts::CV2CrossPromoReceivedEvent{});
    EXPECT_TRUE(statue->SceneObject()->ActiveSelf()) << "the hidden statue still hears the gift";

    EXPECT_TRUE(Make()->SceneObject()->ActiveSelf()) << "with the decoration in stock it stands from the start";
}

TEST_F(StatueTest, ATapShowsTheFloatingTextForTwoSeconds) {
    stock.decorations = 1;
    CV2CrossPromoStatue* statue = Make();
    statue->OnPointerClick(Engine::PointerEventData{});
    ASSERT_EQ(floating->shown.size(), 1u);
    EXPECT_EQ(floating->shown[0].first, "[GUI733]");
    EXPECT_FLOAT_EQ(floating->shown[0].second, 2.0F);
}

// --- Billboard children ------------------------------------------------------------------------

TEST_F(TrainyardDecorationsTest, BillboardChildrenTakeTheCameraHeadingUpright) {
    auto* cameraObject = Engine::SceneObject::Create("Main Camera");
    // The tag marks this camera as the main one, which is how it can be found without being handed
    // to the component.
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    cameraObject->AddComponent<Engine::Camera>();
    // Tilted by 60 degrees and turned by 90. The cards are to take over the turn alone and end at
    // (0, 90, 0), upright in spite of the tilt.
    cameraObject->Transform()->SetRotation(Engine::Quaternion::Euler(60.0F, 90.0F, 0.0F));

    auto* holder = Engine::SceneObject::Create("Cards");
    holder->SetActive(false);
    std::vector<Engine::Ref<Engine::SceneObject>> cards;
    for (int i = 0; i < 2; ++i) {
        cards.emplace_back(Engine::SceneObject::Create("Card " + std::to_string(i)));
        // These cards are attached before the holder is activated, unlike the late one, so they
        // are the children the component finds.
        cards.back()->Transform()->SetParent(Engine::Ref<Engine::Transform>(holder->Transform()));
    }
    holder->AddComponent<BillboardChildren>();
    holder->SetActive(true);
    // Attached after the activation but before the frame, so the result shows that the children
    // are not gathered anew in that frame.
    auto* late = Engine::SceneObject::Create("Late card");
    late->Transform()->SetParent(Engine::Ref<Engine::Transform>(holder->Transform()));
    RunFrame();

    for (const auto& card : cards) {
        const Engine::Vector3 angles = card->Transform()->EulerAngles();
        EXPECT_NEAR(angles.x, 0.0F, 1e-3F);
        EXPECT_NEAR(angles.y, 90.0F, 1e-3F);
        EXPECT_NEAR(angles.z, 0.0F, 1e-3F);
    }
    EXPECT_NEAR(late->Transform()->EulerAngles().y, 0.0F, 1e-3F) << "a child added later is not turned";
}

} // namespace
} // namespace ScriptsTests
