/*
 * Enters a state either with the colours stored in its setters or with colours from the caller.
 * The manager's overload uses the inherited Find, then makes the change itself so that it can pass
 * the colours on.
 */
#include "Quarrowe.Common.UxLibrary/UIStates/ColorsUIStateManager.h"

namespace Quarrowe::Common::UxLibrary {

void ColorsUIState::Enter() {
    SetObjectsActive(_uiRectObjects, true);
    for (ColorSetter& setter : _colorSetters) setter.Set();
}

void ColorsUIState::Enter(const Engine::Color& color, const std::vector<Engine::Color>& addtionalColors) {
    SetObjectsActive(_uiRectObjects, true);
    if (_colorSetters.empty()) return;
    _colorSetters.front().Set(color);
    for (std::size_t k = 1; k < _colorSetters.size(); ++k) {
        // With three setters and one additional colour, setter 1 takes addtionalColors[0] and
        // setter 2 is skipped.
        if (k - 1 < addtionalColors.size()) _colorSetters[k].Set(addtionalColors[k - 1]);
    }
}

void ColorsUIState::RemapReferences(const Engine::ReferenceMap& map) {
    map(_uiRectObjects);
    for (ColorSetter& setter : _colorSetters) setter.RemapReferences(map);
}

void ColorsUIStateManager::ChangeStateTo(const std::string& newStateName, const Engine::Color& color,
                                         const std::vector<Engine::Color>& addtionalColors) {
    std::shared_ptr<ColorsUIState> state = Find(newStateName);
    if (!state) return;
    // Read only after Find, which on the first change sets currentState itself.
    if (currentState) currentState->Exit();
    currentState = state;
    state->Enter(color, addtionalColors);
}

} // namespace Quarrowe::Common::UxLibrary
