/*
 * Turns scroll view changes into sideways shifts of the layers. Start subscribes the handler and
 * records the y of each level; every later event moves the levels by the difference from the
 * previous scroll x, so the shifts add up on the positions the levels have at that moment.
 */
#include "Quarrowe.Common.Utils/ParallaxEffect.h"

#include <cstddef>

#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

void ParallaxEffect::Start() {
    _scrollRect->OnValueChanged().AddListener(
        Engine::ScrollRect::ScrollRectEvent::Listener::Bind<&ParallaxEffect::OnScrollValueChanged>(this));
    _countLevels = static_cast<int>(_levels.size());
    _previousScrollValue = 0.0F;
    _currentScrollValue = 0.0F;
    _diffScrollValue = 0.0F;
    _shift = 0.0F;
    _levelYPositions.assign(_levels.size(), 0.0F);
    _levelTargetPositions.assign(_levels.size(), Engine::Vector2());
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        const Engine::Vector2 position = _levels[i]->AnchoredPosition();
        _levelYPositions[i] = position.y;
        _levelTargetPositions[i] = position;
    }
}

void ParallaxEffect::OnScrollValueChanged(Engine::Vector2 position) {
    _currentScrollValue = position.x;
    _diffScrollValue = _currentScrollValue - _previousScrollValue;
    _shift = _diffScrollValue * static_cast<float>(_widthLimit);
    // The levels counted when it started; a list shortened since is out of range.
    for (std::size_t i = 0; i < static_cast<std::size_t>(_countLevels); ++i) {
        if (i >= _levels.size()) throw System::IndexOutOfRangeException();
        Engine::UIRect& level = *_levels[i];
        // Level 0 has its own divisor because i + 1 would be 1 and give it the full shift. With a
        // width limit of 2000 and x going from 0.1 to 0.2 the shift is 200: level 0 moves left by
        // about 133, level 1 by 100 and level 2 by about 67.
        const float divisor = i == 0 ? 1.5F : static_cast<float>(i + 1);
        const Engine::Vector2 current = level.AnchoredPosition();
        level.SetAnchoredPosition(Engine::Vector2(current.x - _shift / divisor, _levelYPositions[i]));
    }
    _previousScrollValue = _currentScrollValue;
}

} // namespace Quarrowe::Common::Utils
