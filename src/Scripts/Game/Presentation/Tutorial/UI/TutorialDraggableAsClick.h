#pragma once
// A drag that begins on its object counts as a click for the tutorial: it runs the callback a
// tutorial button handed it.
#include <functional>

#include "Engine/Component.h"
#include "Engine/UI/PointerEvents.h"

namespace Game::Presentation::Tutorial {

class TutorialDraggableAsClick final : public Engine::Cloneable<TutorialDraggableAsClick>,
                                       public Engine::IBeginDragHandler {
public:
    void Init(std::function<void()> callback) { _dragCallback = std::move(callback); }
    void OnBeginDrag(const Engine::PointerEventData&) override {
        if (_dragCallback) _dragCallback();
    }

    std::string TypeName() const override { return "TutorialDraggableAsClick"; }

private:
    std::function<void()> _dragCallback;
};

} // namespace Game::Presentation::Tutorial
