#pragma once
// What a radio button and a tab share: the click sound, the selected state and the click action
// that receives the button. IsSelected applies a look only on a change, IsSelectedImmediately
// every time; the looks are each button's own.
#include <functional>
#include <utility>
#include <vector>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UxLibrary {

template <class Self>
class UXLibSelectableButton : public UXLibBasicComponent {
public:
    using Action = std::function<void(Self& button)>;

    bool ClickSound = true;

    bool IsSelected() const noexcept { return _isSelected; }
    void SetIsSelected(bool selected) {
        if (selected == _isSelected) return;
        _isSelected = selected;
        if (selected) {
            Select();
        } else {
            Deselect();
        }
    }
    bool IsSelectedImmediately() const noexcept { return _isSelected; }
    void SetIsSelectedImmediately(bool selected) {
        _isSelected = selected;
        if (selected) {
            SelectImmediately();
        } else {
            DeselectImmediately();
        }
    }

    virtual void Select() = 0;
    virtual void SelectImmediately() = 0;
    virtual void Deselect() = 0;
    virtual void DeselectImmediately() = 0;

protected:
    UXLibSelectableButton() = default;
    // A copy keeps the configuration; its action is empty.
    UXLibSelectableButton(const UXLibSelectableButton& other)
        : UXLibBasicComponent(other), ClickSound(other.ClickSound), _isSelected(other._isSelected) {}

    const Action& ClickActionOf() const noexcept { return _action; }
    // Also registers the button's own click handler on its button (once).
    void SetClickActionOf(Action action) {
        _action = std::move(action);
        RegisterClickListener(Engine::ListenerEvent<>::Listener::Bind<&UXLibSelectableButton::OnSelectableClick>(this));
    }

private:
    void OnSelectableClick() {
        if (_action) _action(static_cast<Self&>(*this));
    }

    bool _isSelected = false;
    Action _action;
};

// The holder of a sub-component; ArgumentOutOfRangeException when it is missing.
inline Engine::UIRect* SubComponentHolder(const std::vector<UXLibSubComponent>& subComponents, std::size_t index) {
    if (index >= subComponents.size()) throw System::ArgumentOutOfRangeException("SubComponents");
    return subComponents[index].MainHolder.Get();
}

inline void SetHolderActive(Engine::UIRect* holder, bool active) {
    if (holder != nullptr) holder->SceneObject()->SetActive(active);
}

} // namespace Quarrowe::Common::UxLibrary
