#pragma once
// The base of a virtual-list visual's animation controller: it is initialised each time the list
// gives the visual to an element, so Data always belongs to the element shown. The base plays
// nothing.
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Virtual/ElementAnimationData.h"

namespace Quarrowe::Common::UxLibrary {

class AnimationController : public Engine::Cloneable<AnimationController> {
public:
    // The handler that owns the list outlives the visuals it initialises.
    IAnimationsHandler* Handler = nullptr;
    std::shared_ptr<ElementAnimationData> Data;

    virtual void Init(IAnimationsHandler* handler, std::shared_ptr<ElementAnimationData> data) {
        Handler = handler;
        Data = std::move(data);
    }
    virtual void OnAdded() {}
    virtual void OnReordered() {}
    virtual void OnRemoved() {}
    virtual void Stop() {}
    void Clear() {
        Handler = nullptr;
        Data.reset();
    }

    std::string TypeName() const override { return "AnimationController"; }
};

} // namespace Quarrowe::Common::UxLibrary
