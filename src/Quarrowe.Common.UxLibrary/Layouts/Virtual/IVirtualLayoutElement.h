#pragma once
// What a virtual-list visual template's component offers: it shows one data item, says which items
// it handles, and optionally gives the size its visual takes for an item.
#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"

namespace Quarrowe::Common::UxLibrary {

template <class T>
class IVirtualLayoutElement {
public:
    virtual ~IVirtualLayoutElement() = default;
    virtual void Init(const T& data) = 0;
    virtual bool IsHandled(const T& data) const = 0;
    virtual Engine::Component* Component() = 0;
};

template <class T>
class IVirtualLayoutDynamicElement {
public:
    virtual ~IVirtualLayoutDynamicElement() = default;
    virtual Engine::Vector2 GetSize(const T& data) = 0;
};

// A handle to an element component that reads as absent once the component is destroyed.
template <class T>
class VirtualElementRef {
public:
    VirtualElementRef() = default;
    explicit VirtualElementRef(IVirtualLayoutElement<T>* element)
        : _component(element != nullptr ? element->Component() : nullptr) {}

    // The element while its component lives, else null.
    IVirtualLayoutElement<T>* Get() const {
        Engine::Component* component = _component.Get();
        return component != nullptr ? dynamic_cast<IVirtualLayoutElement<T>*>(component) : nullptr;
    }
    Engine::Component* Component() const { return _component.Get(); }
    const Engine::Ref<Engine::Component>& ComponentRef() const noexcept { return _component; }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { _component = Engine::Ref<Engine::Component>(); }

private:
    Engine::Ref<Engine::Component> _component;
};

// The first component on the object that implements the element interface, or null.
template <class T>
IVirtualLayoutElement<T>* FindVirtualLayoutElement(const Engine::Component* onObject) {
    if (onObject == nullptr) return nullptr;
    return onObject->GetComponent<IVirtualLayoutElement<T>>();
}

} // namespace Quarrowe::Common::UxLibrary
