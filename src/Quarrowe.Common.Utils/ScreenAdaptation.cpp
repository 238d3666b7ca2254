/*
 * Fits UI to the screen in two ways. CanvasAspectMatcher chooses which axis the canvas scaler
 * follows, and StretchToScreenBehaviour makes a rect cover its canvas while leaving it under its
 * own parent.
 */
#include "Quarrowe.Common.Utils/ScreenAdaptation.h"

#include "Engine/Screen.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UIRect.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

void CanvasAspectMatcher::UpdateCanvasScaler() {
    Engine::CanvasScaler* scaler = GetComponent<Engine::CanvasScaler>();
    if (scaler == nullptr)
        throw System::NullReferenceException("CanvasAspectMatcher needs a canvas scaler on its object.");
    const Engine::Vector2 reference = scaler->ReferenceResolution();
    // Both sizes are cast before dividing, since integer division would cut 1920 / 1080 down to 1.
    const float screenAspect =
        static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
    const float referenceAspect = reference.x / reference.y;
    // A screen wider than the reference matches height (1), otherwise width (0). For a 1920x1080
    // reference (1.78), 2400x1080 (2.22) gives 1 and 1440x1080 (1.33) gives 0; equal aspects give
    // 0.
    scaler->SetMatchWidthOrHeight(screenAspect > referenceAspect ? 1.0F : 0.0F);
}

void StretchToScreenBehaviour::OnEnable() {
    auto* rect = dynamic_cast<Engine::UIRect*>(Transform());
    if (rect == nullptr) return;
    Engine::Transform* parent = rect->Parent();
    Engine::Canvas* canvas = parent != nullptr ? parent->GetComponentInParent<Engine::Canvas>() : nullptr;
    if (canvas == nullptr) return;
    // Read before the moves below, which would lose the rect's place among its siblings; the last
    // step restores it.
    const int sibling = rect->GetSiblingIndex();

    // Under the canvas, full anchors with zero position and size make the rect fill it exactly, so
    // the corners read next are the canvas's own in world space.
    rect->SetParent(Engine::Ref<Engine::Transform>(canvas->Transform()), true);
    rect->SetAnchorMin(Engine::Vector2::zero);
    rect->SetAnchorMax(Engine::Vector2::one);
    rect->SetAnchoredPosition(Engine::Vector2::zero);
    rect->SetSizeDelta(Engine::Vector2::zero);
    const auto corners = rect->GetWorldCorners();

    rect->SetParent(Engine::Ref<Engine::Transform>(parent), true);
    // Keeping the world position alone would let the stretched size follow the old parent: set
    // the offsets so that the corners stay where the canvas put them.
    const Engine::Vector3 bottomLeft = parent->InverseTransformPoint(corners[0]);
    const Engine::Vector3 topRight = parent->InverseTransformPoint(corners[2]);
    const auto* parentRect = dynamic_cast<const Engine::UIRect*>(parent);
    const Engine::Rect area = parentRect != nullptr ? parentRect->Rect() : Engine::Rect();
    // Offsets count from the parent's edges because the anchors still span 0 to 1. If the parent
    // runs from x = -100 to 100 and the canvas corners fall at -400 and 400, the offsets are -300
    // and 300.
    rect->SetOffsetMin(Engine::Vector2(bottomLeft.x - area.XMin(), bottomLeft.y - area.YMin()));
    rect->SetOffsetMax(Engine::Vector2(topRight.x - area.XMax(), topRight.y - area.YMax()));
    rect->SetSiblingIndex(sibling);
}

} // namespace Quarrowe::Common::Utils
