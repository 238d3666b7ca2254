#pragma once
// Restarts its object's animator state at normalised time TimeShift when it starts, so copies of
// one animation do not run in step.
#include <string>

#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"

namespace Quarrowe::Common::Utils {

class DelayedAnimation : public Engine::Cloneable<DelayedAnimation> {
public:
    float TimeShift = 0.5F;

    std::string TypeName() const override { return "DelayedAnimation"; }

protected:
    // Without an animator on the object it fails with a null reference.
    void Start() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_animator); }

private:
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Quarrowe::Common::Utils
