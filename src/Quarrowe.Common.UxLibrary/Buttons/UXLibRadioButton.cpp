#include "Quarrowe.Common.UxLibrary/Buttons/UXLibRadioButton.h"

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.UxLibrary/Animations/GraphEventNames.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

using ClickListener = Engine::ListenerEvent<>::Listener;

Engine::UIRect* HolderOf(const std::vector<UXLibSubComponent>& subComponents, std::size_t index) {
    if (index >= subComponents.size()) throw System::ArgumentOutOfRangeException("SubComponents");
    return subComponents[index].MainHolder.Get();
}

void SetActive(Engine::UIRect* holder, bool active) {
    if (holder != nullptr) holder->SceneObject()->SetActive(active);
}

} // namespace

Engine::UIRect* UXLibRadioButton::SelectedHolder() const { return HolderOf(SubComponents, 0); }
Engine::UIRect* UXLibRadioButton::DeselectedHolder() const { return HolderOf(SubComponents, 1); }

void UXLibRadioButton::SetOnClickRadioButtonAction(RadioButtonAction action) {
    _onClickRadioButtonAction = std::move(action);
    RegisterClickListener(ClickListener::Bind<&UXLibRadioButton::OnRadioButtonClick>(this));
}

void UXLibRadioButton::OnRadioButtonClick() {
    if (_onClickRadioButtonAction) _onClickRadioButtonAction(*this);
}

void UXLibRadioButton::SetIsSelected(bool selected) {
    if (selected == _isSelected) return;
    _isSelected = selected;
    if (selected) {
        Select();
    } else {
        Deselect();
    }
}

void UXLibRadioButton::SetIsSelectedImmediately(bool selected) {
    _isSelected = selected;
    if (selected) {
        SelectImmediately();
    } else {
        DeselectImmediately();
    }
}

void UXLibRadioButton::ShowSelected(bool selected) {
    Engine::UIRect* selectedHolder = SelectedHolder();
    Engine::UIRect* deselectedHolder = DeselectedHolder();
    if (selected) {
        SetActive(selectedHolder, true);
        SetActive(deselectedHolder, false);
    } else {
        SetActive(selectedHolder, false);
        SetActive(deselectedHolder, true);
    }
}

void UXLibRadioButton::Select() {
    ShowSelected(true);
    if (!Animations.Enabled) return;
    Animations.SetAttribute("isClickSound", ClickSound);
    Animations.PlayGlobal(GraphEventNames::SELECT_RADIO_BUTTON_GLOBAL_ANIM);
}

void UXLibRadioButton::SelectImmediately() { ShowSelected(true); }
void UXLibRadioButton::Deselect() { ShowSelected(false); }
void UXLibRadioButton::DeselectImmediately() { ShowSelected(false); }

} // namespace Quarrowe::Common::UxLibrary
