#pragma once
// Holds exactly one current radio button among buttons registered under ids of type T (compared
// with ==; T{} is the id before any choice). A click on another button deselects the current one,
// selects the clicked one with its animation and reports (position in registration order, id,
// button); a click on the current one is ignored. SetRadioButton makes a choice without
// animations or report. Misuse (a duplicate id, a click from an unregistered button) is written to
// the engine console in red and otherwise ignored. The screen that builds the group owns it and
// calls CleanUp when it closes; buttons still registered when it goes away stop reporting.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "Engine/ColorLog.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibRadioButton.h"
#include "System/String.h"

namespace Quarrowe::Common::UxLibrary {

template <class T>
class UXLibRadioButtonsManager {
public:
    using ClickAction = std::function<void(int index, const T& id, UXLibRadioButton& button)>;

    UXLibRadioButtonsManager() { _entries.reserve(3); }
    UXLibRadioButtonsManager(const UXLibRadioButtonsManager&) = delete;
    UXLibRadioButtonsManager& operator=(const UXLibRadioButtonsManager&) = delete;
    // Buttons still registered stop calling into the manager.
    ~UXLibRadioButtonsManager() {
        for (const Entry& entry : _entries) {
            if (UXLibRadioButton* button = entry.button.Get()) button->SetOnClickRadioButtonAction({});
        }
    }

    Engine::Ref<UXLibRadioButton> CurrentUXLibRadioButton;
    T CurrentUXLibRadioButtonId{};
    ClickAction OnClickRadioButtonAction;

    void RegisterRadioButton(const T& id, UXLibRadioButton& button) {
        if (FindId(id) != nullptr) {
            Engine::ColorLog::Error(System::String::Format("UXLibRadioButton with id {0} already exists!", id));
            return;
        }
        _entries.push_back(Entry{Engine::Ref<UXLibRadioButton>(&button), id});
        button.SetOnClickRadioButtonAction([this](UXLibRadioButton& clicked) { OnRadioButtonClick(clicked); });
    }

    void SetRadioButton(UXLibRadioButton& button) {
        const Entry* entry = FindButton(button);
        if (entry == nullptr) return;
        Choose(button, entry->id);
    }

    void SetRadioButton(const T& id) {
        const Entry* entry = FindId(id);
        if (entry == nullptr) return;
        if (UXLibRadioButton* button = entry->button.Get()) Choose(*button, entry->id);
    }

    // The current button and id stay.
    void CleanUp() {
        std::vector<Entry> entries = std::move(_entries);
        _entries.clear();
        for (const Entry& entry : entries) {
            if (UXLibRadioButton* button = entry.button.Get()) button->RemoveAllListeners();
        }
    }

    int Count() const noexcept { return static_cast<int>(_entries.size()); }

private:
    struct Entry {
        Engine::Ref<UXLibRadioButton> button;
        T id;
    };

    const Entry* FindId(const T& id) const {
        for (const Entry& entry : _entries) {
            if (entry.id == id) return &entry;
        }
        return nullptr;
    }

    const Entry* FindButton(const UXLibRadioButton& button) const {
        for (const Entry& entry : _entries) {
            if (entry.button.Get() == &button) return &entry;
        }
        return nullptr;
    }

    void Choose(UXLibRadioButton& button, T id) {
        const std::vector<Entry> entries = _entries;
        for (const Entry& entry : entries) {
            if (UXLibRadioButton* other = entry.button.Get()) other->SetIsSelectedImmediately(false);
        }
        CurrentUXLibRadioButton = &button;
        CurrentUXLibRadioButtonId = std::move(id);
        button.SetIsSelectedImmediately(true);
    }

    void OnRadioButtonClick(UXLibRadioButton& button) {
        std::size_t index = 0;
        while (index < _entries.size() && _entries[index].button.Get() != &button) ++index;
        if (index == _entries.size()) {
            Engine::ColorLog::Error("UXLibRadioButton " + button.SceneObject()->Name() + " is not registered!");
            return;
        }
        const T id = _entries[index].id;
        if (id == CurrentUXLibRadioButtonId) return;
        if (UXLibRadioButton* current = CurrentUXLibRadioButton.Get()) current->SetIsSelected(false);
        CurrentUXLibRadioButton = &button;
        CurrentUXLibRadioButtonId = id;
        button.SetIsSelected(true);
        if (OnClickRadioButtonAction) OnClickRadioButtonAction(static_cast<int>(index), id, button);
    }

    // In registration order.
    std::vector<Entry> _entries;
};

} // namespace Quarrowe::Common::UxLibrary
