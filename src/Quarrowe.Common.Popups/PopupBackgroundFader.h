#pragma once
// The background dimmer the stack places behind a popup whose fader category names it; its button
// (when the template has one) is wired to closing by the game's popup base.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"

namespace Quarrowe::Common::Popups {

class PopupBackgroundFader : public Engine::Cloneable<PopupBackgroundFader> {
public:
    const std::string& Category() const noexcept { return _category; }
    void SetCategory(std::string category) { _category = std::move(category); }
    const Engine::Ref<Engine::Button>& Button() const noexcept { return _button; }
    void SetButton(Engine::Ref<Engine::Button> button) { _button = std::move(button); }

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_button); }
    std::string TypeName() const override { return "PopupBackgroundFader"; }

private:
    std::string _category;
    Engine::Ref<Engine::Button> _button;
};

} // namespace Quarrowe::Common::Popups
