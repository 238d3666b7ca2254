#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"

#include "Quarrowe.Common.UxLibrary/Animations/GraphEventNames.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

using ClickListener = Engine::ListenerEvent<>::Listener;

} // namespace

void UXLibTabButton::SetOnClickTabAction(TabAction action) {
    _onClickTabAction = std::move(action);
    RegisterClickListener(ClickListener::Bind<&UXLibTabButton::OnTabClick>(this));
}

void UXLibTabButton::OnTabClick() {
    if (_onClickTabAction) _onClickTabAction(*this);
}

void UXLibTabButton::SetIsSelected(bool selected) {
    if (selected == _isSelected) return;
    _isSelected = selected;
    if (selected) {
        Select();
    } else {
        Deselect();
    }
}

void UXLibTabButton::SetIsSelectedImmediately(bool selected) {
    _isSelected = selected;
    if (selected) {
        SelectImmediately();
    } else {
        DeselectImmediately();
    }
}

void UXLibTabButton::Select() {
    Animations.SetAttribute("isClickSound", ClickSound);
    Animations.Play(GraphEventNames::PLAY_SELECT_ANIM, true);
}

void UXLibTabButton::SelectImmediately() { Animations.Play("OnSelectImmediately", true); }
void UXLibTabButton::Deselect() { Animations.Play(GraphEventNames::PLAY_DESELECT_ANIM, true); }
void UXLibTabButton::DeselectImmediately() { Animations.Play("OnDeselectImmediately", true); }

} // namespace Quarrowe::Common::UxLibrary
