#pragma once
// The per-frame beat of a virtual list: a component on the scroll view's viewport that calls its
// layout's Update once a frame. The layout clears the link when it goes first.
#include <string>

#include "Engine/Component.h"

namespace Quarrowe::Common::UxLibrary {

class DynamicVirtualLayoutBase {
public:
    virtual ~DynamicVirtualLayoutBase() = default;
    virtual void Update() {}
};

class LayoutEventDispatcher final : public Engine::Cloneable<LayoutEventDispatcher, Engine::Behaviour> {
public:
    LayoutEventDispatcher() = default;
    // A copy drives no layout.
    LayoutEventDispatcher(const LayoutEventDispatcher& other) : Cloneable(other) {}

    void Init(DynamicVirtualLayoutBase* layout) noexcept { _layout = layout; }
    DynamicVirtualLayoutBase* Layout() const noexcept { return _layout; }
    std::string TypeName() const override { return "LayoutEventDispatcher"; }

protected:
    void Update() override {
        if (_layout != nullptr) _layout->Update();
    }

private:
    DynamicVirtualLayoutBase* _layout = nullptr;
};

} // namespace Quarrowe::Common::UxLibrary
