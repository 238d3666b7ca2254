#pragma once
// The animation flags of one virtual-list element, whose target is the element's pivot.
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::UxLibrary {

class ElementAnimationData {
public:
    explicit ElementAnimationData(Engine::Ref<Engine::UIRect> target) : Target(std::move(target)) {}

    // An appear or disappear animation runs.
    bool IsAnimating = false;
    // A move animation runs; the list leaves the visual where the animation puts it.
    bool IsAnimatingPosition = false;
    Engine::Ref<Engine::UIRect> Target;

    void Reset() {
        IsAnimating = false;
        IsAnimatingPosition = false;
    }
};

class IAnimationsHandler {
public:
    virtual ~IAnimationsHandler() = default;
    virtual void OnRemoveAnimationFinished(ElementAnimationData* data) = 0;
};

} // namespace Quarrowe::Common::UxLibrary
