/*
 * Converts the screen's safe area into panel anchors. OnEnable and the throttled Update both lead
 * to Refresh, which compares the current area with the one this instance applied last and chooses
 * between it and the shared last valid area. ApplySafeArea records the choice in both places, then
 * loosens the insets by their tolerances and sets the anchors as fractions of the screen size.
 */
#include "Scripts/Utils/UISafeAreaAwareBehaviour.h"

#include "Engine/EngineReset.h"
#include "Engine/Screen.h"
#include "Quarrowe.Common.Utils/UpdateState.h"

namespace Utils {

Engine::Rect& UISafeAreaAwareBehaviour::LastValid() noexcept {
    // The initialiser runs once, so the reset hook is registered a single time, on first use.
    static Engine::Rect& area = []() -> Engine::Rect& {
        static Engine::Rect value;
        Engine::RegisterResetHook("Utils.UISafeAreaAwareBehaviour", [] { value = Engine::Rect(); });
        return value;
    }();
    return area;
}

Engine::Rect UISafeAreaAwareBehaviour::GetSafeArea() { return Engine::Screen::SafeArea(); }

Engine::Vector2 UISafeAreaAwareBehaviour::GetScreenSize() {
    return Engine::Vector2(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
}

void UISafeAreaAwareBehaviour::OnEnable() {
    // Null when the transform is not a UIRect; ApplySafeArea then records the area but moves no
    // anchors.
    _panel = Engine::Ref<Engine::UIRect>(dynamic_cast<Engine::UIRect*>(Transform()));
    Refresh();
}

void UISafeAreaAwareBehaviour::Update() {
    if (Quarrowe::Common::Utils::UpdateState::LowPriorityPrimeUpdate()) Refresh();
}

void UISafeAreaAwareBehaviour::Refresh() {
    const Engine::Rect area = GetSafeArea();
    if (area == _lastSafeArea) return;
    const Engine::Rect& lastValid = LastValid();
    // The shared area starts all zero, so the first reading always passes. With a last valid x of
    // 44, a reading of x 0 applies 44 again, and the next refresh repeats this while the reading
    // stays 0.
    if ((area.x == 0.0F && lastValid.x > 0.0F) || (area.y == 0.0F && lastValid.y > 0.0F)) {
        ApplySafeArea(lastValid);
    } else {
        ApplySafeArea(area);
    }
}

void UISafeAreaAwareBehaviour::ApplySafeArea(const Engine::Rect& area) {
    // A copy: area may be the shared last valid one, which is overwritten next.
    const Engine::Rect applied = area;
    _lastSafeArea = applied;
    LastValid() = applied;
    Engine::UIRect* panel = _panel.Get();
    if (panel == nullptr) return;

    const Engine::Vector2 screen = GetScreenSize();
    float x = applied.x;
    float y = applied.y;
    float xMax = applied.x + applied.width;
    float yMax = applied.y + applied.height;
    // With tolerance 10, an inset of 40 becomes 30, while an inset of 10 or less stays whole.
    if (_leftEdge && x > static_cast<float>(_leftEdgeTolerance)) x -= static_cast<float>(_leftEdgeTolerance);
    if (_bottomEdge && y > static_cast<float>(_bottomEdgeTolerance)) y -= static_cast<float>(_bottomEdgeTolerance);
    // The right inset is the distance to the screen's far edge: width 1000, xMax 950 and tolerance
    // 20 give 50 > 20, so xMax becomes 970 and the anchor 0.97.
    if (_rightEdge && screen.x - xMax > static_cast<float>(_rightEdgeTolerance))
        xMax += static_cast<float>(_rightEdgeTolerance);
    if (_topEdge && screen.y - yMax > static_cast<float>(_topEdgeTolerance))
        yMax += static_cast<float>(_topEdgeTolerance);

    // An edge that is switched off is anchored to the parent's full extent, 0 or 1.
    panel->SetAnchorMin(Engine::Vector2(_leftEdge ? x / screen.x : 0.0F, _bottomEdge ? y / screen.y : 0.0F));
    panel->SetAnchorMax(Engine::Vector2(_rightEdge ? xMax / screen.x : 1.0F, _topEdge ? yMax / screen.y : 1.0F));
}

} // namespace Utils
