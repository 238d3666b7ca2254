#pragma once
// Helpers for tests that read drawn pixels: rects placed by their centre on the screen, and colour
// comparisons to within one byte step.
#include <cmath>

#include <gtest/gtest.h>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/UIRect.h"

namespace TestSupport {

// A rect of size whose centre is at the screen point, anchored at the bottom-left corner of parent
// (an overlay canvas's rect is the screen, so its world positions are screen pixels).
inline Engine::UIRect* PlaceOnScreen(const char* name, Engine::Vector2 centre, Engine::Vector2 size,
                                     Engine::UIRect* parent) {
    Engine::UIRect* rect = Engine::UIRect::Create(name, parent);
    rect->SetAnchorMin(Engine::Vector2(0.0F, 0.0F));
    rect->SetAnchorMax(Engine::Vector2(0.0F, 0.0F));
    rect->SetSizeDelta(size);
    const Engine::Rect within = parent->Rect();
    rect->SetAnchoredPosition(centre - Engine::Vector2(parent->Position().x + within.XMin(),
                                                       parent->Position().y + within.YMin()));
    return rect;
}

// Every channel within one and a half byte steps.
inline ::testing::AssertionResult SameColor(const Engine::Color& actual, const Engine::Color& expected) {
    constexpr float Step = 1.5F / 255.0F;
    if (std::abs(actual.r - expected.r) <= Step && std::abs(actual.g - expected.g) <= Step &&
        std::abs(actual.b - expected.b) <= Step && std::abs(actual.a - expected.a) <= Step)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "RGBA(" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                         << actual.a << ") is not RGBA(" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ", " << expected.a << ")";
}

} // namespace TestSupport
