#pragma once
// The kit's plain button. On every click it first asks the global graph core for a click (or
// disabled-click) reaction, when its graph link is enabled, then calls the click callback with
// its interactable state. Its enabled and disabled looks follow EnableDisableConfig; with
// ButtonInteractable a disabled button gets no click at all.
#include <memory>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/UI/Sprite.h"
#include "Quarrowe.Common.UxLibrary/Components/EnableDisableConfig.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibButton : public Engine::Cloneable<UXLibButton, UXLibBasicComponent> {
public:
    UXLibButton() = default;
    UXLibButton(const UXLibButton&) = default;

    bool EnabledClickSound = true;
    bool DisabledClickSound = true;
    Quarrowe::Common::UxLibrary::EnableDisableConfig EnableDisableConfig =
        Quarrowe::Common::UxLibrary::EnableDisableConfig::None;
    std::shared_ptr<const Engine::Sprite> EnabledSprite;
    std::shared_ptr<const Engine::Sprite> DisabledSprite;
    Engine::Ref<Engine::UIRect> EnabledUIRect;
    Engine::Ref<Engine::UIRect> DisabledUIRect;
    Engine::Color EnabledColor{1.0F, 1.0F, 1.0F, 1.0F};
    Engine::Color DisabledColor{1.0F, 1.0F, 1.0F, 1.0F};

    void OnClick() override;
    void ChangeStateToEnabled() override;
    void ChangeStateToDisabled() override;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "UXLibButton"; }

private:
    void ApplyLook(bool enabled);
};

} // namespace Quarrowe::Common::UxLibrary
