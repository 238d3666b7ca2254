#pragma once
// A list of tab views of which exactly the selected one is active. Selecting a tab gives it a back
// action to the tab shown before it (one level deep). TabsViewOf<T> hands its context to every
// TabViewOf<T> before their Init.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.NuvoId/UI/TabView.h"

namespace Quarrowe::Common::NuvoId::UI {

class TabsView : public Engine::Cloneable<TabsView> {
public:
    std::vector<Engine::Ref<TabView>> _tabs;
    std::optional<std::string> CurrentTabId;
    Engine::Ref<TabView> CurrentTab;

    // Parents and initialises every tab in list order, then selects defaultTab (the first tab's
    // id when none is given).
    void Init(std::optional<std::string> defaultTab);
    // Nothing when tabId is the current id. An id no tab has hides every tab.
    virtual void SelectTab(const std::optional<std::string>& tabId);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_tabs);
        map(CurrentTab);
    }
    std::string TypeName() const override { return "TabsView"; }
};

// Its own clone, so that a copied tree keeps the typed view (and the handles to it).
template <class T>
class TabsViewOf : public Engine::Cloneable<TabsViewOf<T>, TabsView> {
public:
    using Engine::Cloneable<TabsViewOf<T>, TabsView>::_tabs;

    void Init(std::shared_ptr<T> context, std::optional<std::string> defaultTab) {
        for (const auto& tab : _tabs) {
            if (auto* typed = dynamic_cast<TabViewOf<T>*>(tab.Get())) typed->Inject(context);
        }
        TabsView::Init(std::move(defaultTab));
    }
};

} // namespace Quarrowe::Common::NuvoId::UI
