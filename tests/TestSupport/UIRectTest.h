#pragma once
// An engine test with a 1000 x 1000 root rect and helpers for laying out rects under it.
#include "Engine/Math/Vector2.h"
#include "Engine/UI/UIRect.h"
#include "TestSupport/EngineTest.h"

namespace TestSupport {

class UIRectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = Engine::UIRect::Create("Root");
        root->SetSizeDelta(Engine::Vector2(1000.0F, 1000.0F));
    }

    // Pivot and anchors at the parent's top-left corner (the root's by default), so its local rect
    // runs down from y = 0.
    Engine::UIRect* MakePanel(const char* name, Engine::Vector2 size, Engine::UIRect* parent = nullptr) {
        Engine::UIRect* panel = Engine::UIRect::Create(name, parent != nullptr ? parent : root);
        panel->SetAnchorMin(Engine::Vector2(0.0F, 1.0F));
        panel->SetAnchorMax(Engine::Vector2(0.0F, 1.0F));
        panel->SetPivot(Engine::Vector2(0.0F, 1.0F));
        panel->SetSizeDelta(size);
        panel->SetAnchoredPosition(Engine::Vector2::zero);
        return panel;
    }
    static Engine::UIRect* AddChild(Engine::UIRect* parent, const char* name, Engine::Vector2 size) {
        Engine::UIRect* child = Engine::UIRect::Create(name, parent);
        child->SetSizeDelta(size);
        return child;
    }

    Engine::UIRect* root = nullptr;
};

} // namespace TestSupport
