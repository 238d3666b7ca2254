#pragma once
// One compact stat row of the detail view: icon, label, value, maximum, and a state telling
// whether an upgrade is possible, the stat is ready for its advanced range, or it is at its maximum.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

class LocomotiveDetailSimpleStatBehaviour final
    : public Engine::Cloneable<LocomotiveDetailSimpleStatBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    LocomotiveDetailSimpleStatBehaviour() = default;
    LocomotiveDetailSimpleStatBehaviour(const LocomotiveDetailSimpleStatBehaviour&) = default;

    Engine::Ref<Engine::Image> _statImage;
    // Its text is the label.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _statComponent;
    Engine::Ref<Engine::TextComponent> _valueText;
    Engine::Ref<Engine::TextComponent> _maxText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _colorStateManager;

    // maxAdvanced 0: the stat has no advanced range.
    void Init(const std::string& spriteDefinition, const std::string& valueInfo, float value, float maxBasic,
              float maxAdvanced, bool canUpgrade, bool isSpeedStat);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_statImage);
        map(_statComponent);
        map(_valueText);
        map(_maxText);
        map(_stateManager);
        map(_colorStateManager);
    }
    std::string TypeName() const override { return "LocomotiveDetailSimpleStatBehaviour"; }
};

} // namespace Game::Presentation::UI::Popups
