#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Screen.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.UxLibrary/Tooltip/UXLibTooltipManager.h"
#include "TestSupport/UIRectTest.h"

namespace {

using namespace Quarrowe::Common::UxLibrary;
using Engine::Vector2;

class InfoTooltip : public Engine::Cloneable<InfoTooltip, UXLibTooltip> {};
class PriceTooltip : public Engine::Cloneable<PriceTooltip, UXLibTooltip> {};

class UXLibTooltipTest : public TestSupport::UIRectTest {
protected:
    void SetUp() override {
        UIRectTest::SetUp();
        // The root is the canvas: 1000 x 1000 centred on the origin, as the safe area.
        Engine::Screen::SetSafeArea(Engine::Rect(0, 0, 1000, 1000));
        Engine::UIGraph::GraphSystem::SetDefaultAnswers({{"OnHideTooltip", "OnCompleteHideTooltip"}});
    }
    void TearDown() override {
        Engine::Screen::ClearSafeArea();
        UIRectTest::TearDown();
    }

    // A tooltip whose bubble is bubbleSize, with four arrows unless told otherwise.
    template <class T = InfoTooltip>
    T* MakeTooltip(Vector2 bubbleSize, bool arrows = true, bool graph = false, Engine::UIRect* parent = nullptr) {
        Engine::UIRect* rect = AddChild(parent != nullptr ? parent : root, "Tooltip", Vector2(10, 10));
        auto* tooltip = rect->SceneObject()->AddComponent<T>();
        tooltip->MainHolder = AddChild(rect, "Bubble", bubbleSize);
        if (arrows) {
            tooltip->ArrowTop = AddChild(tooltip->MainHolder.Get(), "ArrowTop", Vector2(10, 10));
            tooltip->ArrowBottom = AddChild(tooltip->MainHolder.Get(), "ArrowBottom", Vector2(10, 10));
            tooltip->ArrowLeft = AddChild(tooltip->MainHolder.Get(), "ArrowLeft", Vector2(10, 10));
            tooltip->ArrowRight = AddChild(tooltip->MainHolder.Get(), "ArrowRight", Vector2(10, 10));
        }
        tooltip->SetOffset(8.0F);
        if (graph) {
            auto* controller = rect->SceneObject()->AddComponent<Engine::UIGraph::GraphController>();
            controller->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
            tooltip->Animations.GraphController = controller;
        } else {
            tooltip->Animations.Enabled = false;
        }
        return tooltip;
    }
    Engine::UIRect* Target(Vector2 at, Vector2 size = Vector2(100, 40)) {
        Engine::UIRect* target = AddChild(root, "Target", size);
        target->SetAnchoredPosition(at);
        return target;
    }
    static std::string ShownArrow(const UXLibTooltip& tooltip) {
        std::string shown;
        for (const auto* arrow : {&tooltip.ArrowTop, &tooltip.ArrowBottom, &tooltip.ArrowLeft, &tooltip.ArrowRight}) {
            if (*arrow && (*arrow)->SceneObject()->ActiveSelf()) shown += (*arrow)->SceneObject()->Name();
        }
        return shown;
    }
};

struct SideCase {
    TooltipLocation location;
    TooltipLocation defaultLocation;
    Vector2 pivot;
    Vector2 anchor;
    Vector2 position;
    const char* arrow;
};

TEST_F(UXLibTooltipTest, DirectSidesPlaceTheBubbleAndShowTheArrowTowardsTheTarget) {
    const SideCase cases[] = {
        {TooltipLocation::Top, TooltipLocation::Left, Vector2(0.5F, 0), Vector2(0.5F, 1), Vector2(0, 8), "ArrowBottom"},
        {TooltipLocation::Bottom, TooltipLocation::Auto, Vector2(0.5F, 1), Vector2(0.5F, 0), Vector2(0, -8),
         "ArrowTop"},
        {TooltipLocation::Left, TooltipLocation::Auto, Vector2(1, 0.5F), Vector2(0, 0.5F), Vector2(-8, 0),
         "ArrowRight"},
        {TooltipLocation::Right, TooltipLocation::Auto, Vector2(0, 0.5F), Vector2(1, 0.5F), Vector2(8, 0), "ArrowLeft"},
        {TooltipLocation::Auto, TooltipLocation::Left, Vector2(1, 0.5F), Vector2(0, 0.5F), Vector2(-8, 0),
         "ArrowRight"},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.location));
        auto* tooltip = MakeTooltip(Vector2(200, 100));
        tooltip->SetDefaultLocation(c.defaultLocation);
        Engine::UIRect* target = Target(Vector2(30, 40));
        tooltip->SetLocation(*target, root, c.location);
        // Laid over the target, then moved under the canvas where it was.
        Engine::UIRect* own = tooltip->TooltipUIRect.Get();
        EXPECT_EQ(own->Parent(), root);
        EXPECT_EQ(own->AnchoredPosition(), Vector2(30, 40));
        EXPECT_EQ(own->SizeDelta(), Vector2(100, 40));
        Engine::UIRect* bubble = tooltip->MainHolder.Get();
        EXPECT_EQ(bubble->Pivot(), c.pivot);
        EXPECT_EQ(bubble->AnchorMin(), c.anchor);
        EXPECT_EQ(bubble->AnchorMax(), c.anchor);
        EXPECT_EQ(bubble->SizeDelta(), Vector2(200, 100));
        EXPECT_EQ(bubble->AnchoredPosition(), c.position);
        EXPECT_EQ(ShownArrow(*tooltip), c.arrow);
    }
}

struct AutoCase {
    const char* name;
    Vector2 target;
    Vector2 bubble;
    Vector2 pivot;
    float bubbleX;
    const char* arrow;
    float arrowX;
};

TEST_F(UXLibTooltipTest, AutomaticPlacementStaysInsideTheSafeArea) {
    const AutoCase cases[] = {
        {"room above", Vector2(0, 0), Vector2(200, 100), Vector2(0.5F, 0), 0, "ArrowBottom", 0},
        {"near the top edge", Vector2(0, 450), Vector2(200, 100), Vector2(0.5F, 1), 0, "ArrowTop", 0},
        {"crossing the left edge", Vector2(-440, 0), Vector2(300, 100), Vector2(0.5F, 0), 100, "ArrowBottom", -100},
        {"crossing the right edge", Vector2(440, 0), Vector2(300, 100), Vector2(0.5F, 0), -100, "ArrowBottom", 100},
        {"below at the right edge", Vector2(440, 450), Vector2(300, 100), Vector2(0.5F, 1), -100, "ArrowTop", 100},
        {"neither above nor below", Vector2(0, -560), Vector2(200, 1200), Vector2(1, 0.5F), -8, "ArrowRight", 0},
    };
    for (const AutoCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* tooltip = MakeTooltip(c.bubble);
        tooltip->SetLocation(*Target(c.target), root, TooltipLocation::Auto);
        EXPECT_EQ(tooltip->MainHolder->Pivot(), c.pivot);
        EXPECT_FLOAT_EQ(tooltip->MainHolder->AnchoredPosition().x, c.bubbleX);
        EXPECT_EQ(ShownArrow(*tooltip), c.arrow);
        const auto* arrow = std::string(c.arrow) == "ArrowTop"      ? &tooltip->ArrowTop
                            : std::string(c.arrow) == "ArrowBottom" ? &tooltip->ArrowBottom
                                                                    : &tooltip->ArrowRight;
        EXPECT_FLOAT_EQ((*arrow)->AnchoredPosition().x, c.arrowX);
        EXPECT_FLOAT_EQ(tooltip->SafeArea().width, 1000.0F);
    }
}

TEST_F(UXLibTooltipTest, WithoutAllFourArrowsNoArrowIsTouchedAndAutoTrblPlacesNothing) {
    auto* tooltip = MakeTooltip(Vector2(200, 100), false);
    tooltip->ArrowTop = AddChild(tooltip->MainHolder.Get(), "ArrowTop", Vector2(10, 10));
    tooltip->ArrowTop->SceneObject()->SetActive(false);
    tooltip->SetLocation(*Target(Vector2(0, 450)), root, TooltipLocation::Bottom);
    EXPECT_FALSE(tooltip->ArrowTop->SceneObject()->ActiveSelf());
    const Vector2 before = tooltip->MainHolder->Pivot();
    tooltip->SetLocation(*Target(Vector2(0, 0)), root, TooltipLocation::AutoTRBL);
    EXPECT_EQ(tooltip->MainHolder->Pivot(), before);
}

TEST_F(UXLibTooltipTest, ATooltipIsReusedOnlyOnceItsHidingHasFinished) {
    Engine::SceneObject* templates = Engine::SceneObject::Create("Templates");
    templates->SetActive(false);
    Engine::UIRect* holder = Engine::UIRect::Create("Holder", templates->Transform());
    auto* info = MakeTooltip(Vector2(200, 100), true, true, holder);
    info->SetTypeId(TooltipTypeId::TypeId03);
    auto* price = MakeTooltip<PriceTooltip>(Vector2(200, 100), true, true, holder);
    price->SetTypeId(TooltipTypeId::TypeId03);
    auto* events = Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    UXLibTooltipManager manager({Engine::Ref<UXLibTooltip>(info), Engine::Ref<UXLibTooltip>(price)}, root);
    Engine::UIRect* target = Target(Vector2(0, 0));

    auto* first = manager.ShowTooltip<InfoTooltip>(target, TooltipTypeId::TypeId03, TooltipLocation::Top);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsExecution);
    EXPECT_EQ(events->CurrentSelectedGameObject(), first->SceneObject());
    EXPECT_EQ(manager.ActiveTooltip(), first);
    auto* second = manager.ShowTooltip<InfoTooltip>(target, TooltipTypeId::TypeId03, TooltipLocation::Top);
    EXPECT_NE(second, first);
    EXPECT_EQ(manager.ShowTooltip<InfoTooltip>(target, TooltipTypeId::TypeId04, TooltipLocation::Top), nullptr);
    EXPECT_EQ(manager.ShowTooltip<PriceTooltip>(target, TooltipTypeId::TypeId03, TooltipLocation::Top)->TypeId(),
              TooltipTypeId::TypeId03);

    // A release starts the hide; the graph's completion ends it.
    RunFrame();
    Engine::Input::ReleaseMouseButton(0);
    RunFrame();
    EXPECT_FALSE(first->IsExecution);
    EXPECT_FALSE(first->SceneObject()->ActiveSelf());
    EXPECT_EQ(manager.ShowTooltip<InfoTooltip>(target, TooltipTypeId::TypeId03, TooltipLocation::Top), first);
    EXPECT_EQ(manager.PoolTooltips().size(), 3U);
}

TEST_F(UXLibTooltipTest, EscapeHidesAndHidingWithoutTheGraphIsImmediate) {
    auto* tooltip = MakeTooltip(Vector2(200, 100));
    tooltip->SetIsVisible(true);
    EXPECT_TRUE(tooltip->IsExecution);
    Engine::Input::PressKey(Engine::KeyCode::Escape);
    RunFrame();
    EXPECT_FALSE(tooltip->IsExecution);
    EXPECT_FALSE(tooltip->IsVisible());

    auto* withGraph = MakeTooltip(Vector2(200, 100), true, true);
    withGraph->SetHideImmediatelyOnHide(true);
    withGraph->SetIsVisible(true);
    withGraph->SetIsVisible(false);
    EXPECT_FALSE(withGraph->IsExecution);
    EXPECT_FALSE(withGraph->IsVisible());
}

} // namespace
