#pragma once
// Holds exactly one current tab among tabs registered under ids of type T (compared with ==; T{}
// is the id before any choice), as UXLibRadioButtonsManager does for radio buttons, with the
// tabs' animated Deselect and Select on their own graphs and a report of (id, tab). CleanUp
// unbinds every registered tab's graph controller from the global graph core; the click
// listeners stay on the tabs.
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "Engine/ColorLog.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Quarrowe::Common::UxLibrary {

template <class T>
class UXLibTabButtonsManager {
public:
    using ClickAction = std::function<void(const T& id, UXLibTabButton& tab)>;

    UXLibTabButtonsManager() { _entries.reserve(3); }
    UXLibTabButtonsManager(const UXLibTabButtonsManager&) = delete;
    UXLibTabButtonsManager& operator=(const UXLibTabButtonsManager&) = delete;
    // Tabs still registered stop calling into the manager.
    ~UXLibTabButtonsManager() {
        for (const Entry& entry : _entries) {
            if (UXLibTabButton* tab = entry.tab.Get()) tab->SetOnClickTabAction({});
        }
    }

    Engine::Ref<UXLibTabButton> CurrentUXLibTabButton;
    T CurrentUXLibTabButtonId{};
    ClickAction OnClickTabAction;

    // The i-th id with the i-th active tab under parent, in hierarchy order.
    // ArgumentOutOfRangeException when there are fewer active tabs than ids.
    void Initialize(const Engine::Transform& parent, std::span<const T> ids) {
        const std::vector<UXLibTabButton*> tabs = parent.GetComponentsInChildren<UXLibTabButton>(false);
        if (tabs.size() < ids.size()) throw System::ArgumentOutOfRangeException("ids");
        for (std::size_t i = 0; i < ids.size(); ++i) RegisterTabButton(ids[i], *tabs[i]);
    }
    void Initialize(const Engine::Transform& parent, const std::vector<T>& ids) {
        Initialize(parent, std::span<const T>(ids.data(), ids.size()));
    }

    void RegisterTabButton(const T& id, UXLibTabButton& tab) {
        if (FindId(id) != nullptr) {
            Engine::ColorLog::Error(System::String::Format("UXLibTabButton with id {0} already exists!", id));
            return;
        }
        _entries.push_back(Entry{Engine::Ref<UXLibTabButton>(&tab), id});
        tab.SetOnClickTabAction([this](UXLibTabButton& clicked) { OnTabClick(clicked); });
    }

    void SetTab(UXLibTabButton& tab) {
        for (const Entry& entry : _entries) {
            if (entry.tab.Get() == &tab) {
                Choose(tab, entry.id);
                return;
            }
        }
    }

    void SetTab(const T& id) {
        const Entry* entry = FindId(id);
        if (entry == nullptr) return;
        if (UXLibTabButton* tab = entry->tab.Get()) Choose(*tab, entry->id);
    }

    void CleanUp() {
        for (const Entry& entry : _entries) {
            UXLibTabButton* tab = entry.tab.Get();
            if (tab == nullptr) continue;
            if (Engine::UIGraph::GraphController* controller = tab->Animations.GraphController.Get())
                Engine::UIGraph::GraphSystem::UnbindGlobal(*controller);
        }
        _entries.clear();
    }

    int Count() const noexcept { return static_cast<int>(_entries.size()); }

private:
    struct Entry {
        Engine::Ref<UXLibTabButton> tab;
        T id;
    };

    const Entry* FindId(const T& id) const {
        for (const Entry& entry : _entries) {
            if (entry.id == id) return &entry;
        }
        return nullptr;
    }

    void Choose(UXLibTabButton& tab, T id) {
        const std::vector<Entry> entries = _entries;
        for (const Entry& entry : entries) {
            if (UXLibTabButton* other = entry.tab.Get()) other->SetIsSelectedImmediately(false);
        }
        CurrentUXLibTabButton = &tab;
        CurrentUXLibTabButtonId = std::move(id);
        tab.SetIsSelectedImmediately(true);
    }

    void OnTabClick(UXLibTabButton& tab) {
        const Entry* entry = nullptr;
        for (const Entry& candidate : _entries) {
            if (candidate.tab.Get() == &tab) entry = &candidate;
        }
        if (entry == nullptr) {
            Engine::ColorLog::Error("UXLibTabButton " + tab.SceneObject()->Name() + " is not registered!");
            return;
        }
        const T id = entry->id;
        if (id == CurrentUXLibTabButtonId) return;
        if (UXLibTabButton* current = CurrentUXLibTabButton.Get()) current->SetIsSelected(false);
        CurrentUXLibTabButton = &tab;
        CurrentUXLibTabButtonId = id;
        tab.SetIsSelected(true);
        if (OnClickTabAction) OnClickTabAction(id, tab);
    }

    std::vector<Entry> _entries;
};

} // namespace Quarrowe::Common::UxLibrary
