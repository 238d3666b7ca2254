#pragma once
// The visual templates of a virtual list: the template that handles an item (the first in
// template order), pooled visuals for the items that are visible, and item sizes measured on one
// hidden copy per template. Failures are logged, tagged "VisualsHandler", and supply nothing.
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UxLibrary/Layouts/Virtual/IVirtualLayoutElement.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"

namespace Quarrowe::Common::UxLibrary {

namespace VirtualLayoutDetail {
template <class T>
concept Streamable = requires(std::ostream& out, const T& value) {
    out << value;
};

template <class T>
std::string DataText(const T& data) {
    if constexpr (std::is_convertible_v<const T&, std::string>) {
        return std::string(data);
    } else if constexpr (Streamable<T>) {
        std::ostringstream out;
        out << data;
        return out.str();
    } else {
        return typeid(T).name();
    }
}
} // namespace VirtualLayoutDetail

template <class TData>
class VisualsHandler {
public:
    static constexpr const char* Tag = "VisualsHandler";
    static constexpr const char* DummyVisualsName = "[DynamicVirtualLayout] DummyVisuals";

    Engine::Ref<Engine::UIRect> _visualsParent;
    std::vector<Engine::Ref<Engine::Component>> _templates;

    // Collects the templates' element components (once), then makes the measuring copies under
    // parent (once). The pool must outlive the handler.
    void Init(Engine::SceneObject* parent, Utils::SceneObjectPool* pool) {
        _pool = pool;
        if (_elements.empty()) {
            for (const auto& templ : _templates) {
                if (auto* element = FindVirtualLayoutElement<TData>(templ.Get()))
                    _elements.push_back(VirtualElementRef<TData>(element));
            }
        }
        if (!_dummyVisualsParent || !_dummyVisualsCreated) CreateDummyVisuals(parent);
    }

    // A pooled instance of the item's template under the visuals parent, shown with the item.
    IVirtualLayoutElement<TData>* GetVisual(const TData& data) {
        const VirtualElementRef<TData>* templ = TemplateFor(data);
        if (templ == nullptr) {
            Log::Error("No element that handles passed data available. Data: " + VirtualLayoutDetail::DataText(data),
                       Tag);
            return nullptr;
        }
        if (templ->Get() == nullptr) {
            Log::Error(
                "Element that handles passed data returns null component. Data: " + VirtualLayoutDetail::DataText(data),
                Tag);
            return nullptr;
        }
        IVirtualLayoutElement<TData>* visual = Retrieve(*templ, _visualsParent.Get());
        if (visual != nullptr) visual->Init(data);
        return visual;
    }

    // Back to the pool under the item's template; a visual that no template handles any more
    // stays where it is.
    void ReturnVisual(const VirtualElementRef<TData>& visual, const TData& data) {
        if (visual.Get() == nullptr || _pool == nullptr) return;
        const VirtualElementRef<TData>* templ = TemplateFor(data);
        if (templ == nullptr) return;
        _pool->Return(visual.ComponentRef(), templ->ComponentRef());
    }

    Engine::Vector2 GetSize(const TData& data) {
        if (!_dummyVisualsCreated) {
            Log::Error("Dummy visuals for getting element sizes weren't initialized. Did you forget to call Init?",
                       Tag);
            return Engine::Vector2::zero;
        }
        for (const auto& dummy : _dummyVisuals) {
            IVirtualLayoutElement<TData>* element = dummy.Get();
            if (element == nullptr || !element->IsHandled(data)) continue;
            if (auto* dynamic = dynamic_cast<IVirtualLayoutDynamicElement<TData>*>(element))
                return dynamic->GetSize(data);
            auto* rect = dynamic_cast<Engine::UIRect*>(element->Component()->Transform());
            return rect != nullptr ? rect->Rect().Size() : Engine::Vector2::zero;
        }
        Log::Error("No template that handles passed data available. Data: " + VirtualLayoutDetail::DataText(data), Tag);
        return Engine::Vector2::zero;
    }

    const std::vector<VirtualElementRef<TData>>& Elements() const noexcept { return _elements; }
    const std::vector<VirtualElementRef<TData>>& DummyVisuals() const noexcept { return _dummyVisuals; }
    Engine::UIRect* DummyVisualsParent() const { return _dummyVisualsParent.Get(); }

private:
    const VirtualElementRef<TData>* TemplateFor(const TData& data) const {
        for (const auto& element : _elements) {
            IVirtualLayoutElement<TData>* e = element.Get();
            // A destroyed template cannot answer; it is reported by the caller.
            if (e == nullptr) return &element;
            if (e->IsHandled(data)) return &element;
        }
        return nullptr;
    }

    IVirtualLayoutElement<TData>* Retrieve(const VirtualElementRef<TData>& templ, Engine::Transform* parent) {
        if (_pool == nullptr) return nullptr;
        Engine::Component* instance = _pool->Retrieve(templ.ComponentRef(), Engine::Ref<Engine::Transform>(parent));
        return FindVirtualLayoutElement<TData>(instance);
    }

    void CreateDummyVisuals(Engine::SceneObject* parent) {
        Engine::UIRect* holder =
            parent != nullptr
                ? Engine::UIRect::Create(DummyVisualsName, Engine::Ref<Engine::Transform>(parent->Transform()))
                : Engine::UIRect::Create(DummyVisualsName);
        holder->SceneObject()->SetActive(false);
        _dummyVisualsParent = Engine::Ref<Engine::UIRect>(holder);
        _dummyVisuals.clear();
        _dummyVisuals.reserve(_templates.size());
        for (const auto& element : _elements) {
            if (element.Get() == nullptr) continue;
            if (IVirtualLayoutElement<TData>* copy = Retrieve(element, holder))
                _dummyVisuals.push_back(VirtualElementRef<TData>(copy));
        }
        _dummyVisualsCreated = true;
    }

    std::vector<VirtualElementRef<TData>> _elements;
    std::vector<VirtualElementRef<TData>> _dummyVisuals;
    Engine::Ref<Engine::UIRect> _dummyVisualsParent;
    bool _dummyVisualsCreated = false;
    Utils::SceneObjectPool* _pool = nullptr;
};

} // namespace Quarrowe::Common::UxLibrary
