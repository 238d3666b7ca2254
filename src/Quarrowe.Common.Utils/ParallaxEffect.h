#pragma once
// Moves layered UI rects against a horizontal scroll: each change of the scroll view's
// horizontal position x shifts the levels left by (x - previous x) * _widthLimit divided by 1.5
// for level 0 and by k + 1 for level k >= 1, so deeper levels move less. Every level keeps the y
// it had when the component started.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::Utils {

class ParallaxEffect : public Engine::Cloneable<ParallaxEffect> {
public:
    // The settings a scene builder gives it; read when it starts.
    void SetWidthLimit(int widthLimit) noexcept { _widthLimit = widthLimit; }
    void SetScrollRect(Engine::Ref<Engine::ScrollRect> scrollRect) { _scrollRect = std::move(scrollRect); }
    void SetLevels(std::vector<Engine::Ref<Engine::UIRect>> levels) { _levels = std::move(levels); }
    int WidthLimit() const noexcept { return _widthLimit; }

    std::string TypeName() const override { return "ParallaxEffect"; }

    // The scroll view's value-changed listener.
    void OnScrollValueChanged(Engine::Vector2 position);

protected:
    // A missing scroll view or level fails with a null reference.
    void Start() override;
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_scrollRect);
        map(_levels);
    }

private:
    int _widthLimit = 2000;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    std::vector<Engine::Ref<Engine::UIRect>> _levels;
    int _countLevels = 0;
    float _previousScrollValue = 0.0F;
    float _currentScrollValue = 0.0F;
    float _diffScrollValue = 0.0F;
    float _shift = 0.0F;
    std::vector<float> _levelYPositions;
    std::vector<Engine::Vector2> _levelTargetPositions;
};

} // namespace Quarrowe::Common::Utils
