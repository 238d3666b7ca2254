#pragma once
// Aligns its layout in a late update once the layout asked for it (LateAlign): in the
// CountDelayedFrames-th late update after the request (0 and 1: the request's own frame). Requests
// made before the alignment runs are one alignment.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibLateAlignComponent : public Engine::Cloneable<UXLibLateAlignComponent> {
public:
    UXLibLateAlignComponent() = default;
    UXLibLateAlignComponent(const UXLibLateAlignComponent&) = default;

    Engine::Ref<BaseUXLibLayout> Layout;
    int CountDelayedFrames = 1;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(Layout); }
    std::string TypeName() const override { return "UXLibLateAlignComponent"; }

protected:
    void Start() override { _internalCounter = CountDelayedFrames; }
    void LateUpdate() override;

private:
    int _internalCounter = 0;
};

} // namespace Quarrowe::Common::UxLibrary
