#pragma once
// Turns one UXLibButton into a cycling filter: each enabled click shows the next registered
// item's label on the button (wrapping to the first) and reports its id. Items keep their
// registration order; an id registered twice keeps its first label.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"

namespace Quarrowe::Common::UxLibrary {

template <class T>
class UXLibClickFilterManager {
public:
    using FilterAction = std::function<void(const T& id)>;

    UXLibClickFilterManager() = default;
    UXLibClickFilterManager(const UXLibClickFilterManager&) = delete;
    UXLibClickFilterManager& operator=(const UXLibClickFilterManager&) = delete;
    // The button stops calling into the manager.
    ~UXLibClickFilterManager() {
        if (UXLibButton* button = FilterButton.Get()) button->SetOnClickAction({});
    }

    Engine::Ref<UXLibButton> FilterButton;
    FilterAction OnClickFilterAction;

    void RegisterFilterButton(UXLibButton& button) {
        FilterButton = &button;
        button.SetOnClickAction([this](bool interactable) { OnFilterClick(interactable); });
    }

    void RegisterFilterItem(const T& id, std::string label) {
        if (Find(id) >= 0) return;
        _filterItems.emplace_back(id, std::move(label));
    }

    void SetFirstDisplayedFilterItem(const T& id) {
        const int index = Find(id);
        if (index < 0) return;
        _index = index;
        ShowLabel();
    }

    // The position of the shown item stays.
    void CleanUp() {
        if (UXLibButton* button = FilterButton.Get()) button->RemoveAllListeners();
        _filterItems.clear();
    }

    int Index() const noexcept { return _index; }
    const std::vector<std::pair<T, std::string>>& FilterItems() const noexcept { return _filterItems; }

private:
    int Find(const T& id) const {
        for (std::size_t i = 0; i < _filterItems.size(); ++i) {
            if (_filterItems[i].first == id) return static_cast<int>(i);
        }
        return -1;
    }

    void ShowLabel() {
        UXLibButton* button = FilterButton.Get();
        Engine::TextComponent* text = button != nullptr ? button->Text.Get() : nullptr;
        if (text != nullptr) text->SetText(_filterItems[static_cast<std::size_t>(_index)].second);
    }

    void OnFilterClick(bool interactable) {
        if (!interactable || _filterItems.empty()) return;
        ++_index;
        if (_index >= static_cast<int>(_filterItems.size())) _index = 0;
        ShowLabel();
        if (OnClickFilterAction) OnClickFilterAction(_filterItems[static_cast<std::size_t>(_index)].first);
    }

    std::vector<std::pair<T, std::string>> _filterItems;
    int _index = 0;
};

} // namespace Quarrowe::Common::UxLibrary
