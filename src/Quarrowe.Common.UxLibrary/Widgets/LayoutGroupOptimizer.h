#pragma once
// Holds a layout group and its UI rect for the screens that look them up; it does nothing itself.
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::UxLibrary {

class LayoutGroupOptimizer : public Engine::Cloneable<LayoutGroupOptimizer> {
public:
    Engine::Ref<Engine::LayoutGroup> MainLayoutGroup;
    Engine::Ref<Engine::UIRect> MainUIRect;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(MainLayoutGroup);
        map(MainUIRect);
    }
    std::string TypeName() const override { return "LayoutGroupOptimizer"; }
};

} // namespace Quarrowe::Common::UxLibrary
