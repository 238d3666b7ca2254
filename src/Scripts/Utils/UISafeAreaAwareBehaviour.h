#pragma once
// Keeps its panel's anchors on the screen's safe area, edge by edge. Refreshes when enabled and
// then on the low-priority frame slot (every 29th frame), doing nothing while the area is the one
// it applied last. A safe area that suddenly loses its left or bottom inset is taken as a passing
// glitch: the last valid area, shared by every instance, stays applied.
#include "Engine/Component.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"

namespace Utils {

class UISafeAreaAwareBehaviour : public Engine::Cloneable<UISafeAreaAwareBehaviour> {
public:
    struct Edges {
        bool left = true;
        bool right = true;
        bool top = true;
        bool bottom = true;
    };
    // In screen units: an inset larger than its tolerance is reduced by it.
    struct Tolerances {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };

    UISafeAreaAwareBehaviour() = default;

    void SetEdges(const Edges& edges) noexcept {
        _leftEdge = edges.left;
        _rightEdge = edges.right;
        _topEdge = edges.top;
        _bottomEdge = edges.bottom;
    }
    void SetTolerances(const Tolerances& tolerances) noexcept {
        _leftEdgeTolerance = tolerances.left;
        _rightEdgeTolerance = tolerances.right;
        _topEdgeTolerance = tolerances.top;
        _bottomEdgeTolerance = tolerances.bottom;
    }

    void Refresh();
    static Engine::Rect GetSafeArea();
    static Engine::Vector2 GetScreenSize();

    Engine::Rect LastSafeArea() const noexcept { return _lastSafeArea; }
    static Engine::Rect LastValidSafeArea() noexcept { return LastValid(); }
    // Back to the all-zero area; the engine's reset for tests does it too.
    static void ResetLastValidSafeArea() noexcept { LastValid() = Engine::Rect(); }

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_panel); }
    std::string TypeName() const override { return "UISafeAreaAwareBehaviour"; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ApplySafeArea(const Engine::Rect& area);
    static Engine::Rect& LastValid() noexcept;

    bool _leftEdge = true;
    bool _rightEdge = true;
    bool _topEdge = true;
    bool _bottomEdge = true;
    int _leftEdgeTolerance = 0;
    int _rightEdgeTolerance = 0;
    int _topEdgeTolerance = 0;
    int _bottomEdgeTolerance = 0;
    Engine::Ref<Engine::UIRect> _panel;
    Engine::Rect _lastSafeArea;
};

} // namespace Utils
