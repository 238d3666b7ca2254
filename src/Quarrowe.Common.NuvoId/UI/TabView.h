#pragma once
// One page of a tabs view: shown exactly while its tabs view has selected its id, with an optional
// tab button (its selected marker) and back button (which runs the back action the tabs view gave
// it). TabViewOf<T> also receives the tabs view's context.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"

namespace Quarrowe::Common::NuvoId::UI {

class TabsView;

class TabButton : public Engine::Cloneable<TabButton> {
public:
    Engine::Ref<Engine::SceneObject> _selected;

    void SetSelected(bool selected) {
        if (_selected) _selected->SetActive(selected);
    }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_selected); }
    std::string TypeName() const override { return "TabButton"; }
};

class TabView : public Engine::Cloneable<TabView> {
public:
    std::string TabId;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<TabButton> _tabButton;
    std::function<void()> _backButtonAction;
    Engine::Ref<TabsView> Parent;

    virtual void Init() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnClose() {}

    void Show();
    void Hide();
    void Close() { OnClose(); }
    void SetParent(const Engine::Ref<TabsView>& parent) { Parent = parent; }
    void SetBackButtonAction(std::function<void()> action) { _backButtonAction = std::move(action); }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "TabView"; }

private:
    void InvokeBackAction();
};

template <class T>
class TabViewOf : public TabView {
public:
    std::shared_ptr<T> Context;
    void Inject(std::shared_ptr<T> context) { Context = std::move(context); }
};

} // namespace Quarrowe::Common::NuvoId::UI
