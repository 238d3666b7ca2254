#pragma once
// A small value label with an icon for an offer's condition; the caption is the template's.
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Cards {

class OfferConstraintBehaviour final
    : public Engine::Cloneable<OfferConstraintBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    OfferConstraintBehaviour() = default;
    OfferConstraintBehaviour(const OfferConstraintBehaviour&) = default;

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _label;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _value;

    // The value text, the sprite of that id in the value's image, then the value's layout aligned.
    void SetConstraintValue(const std::string& value, const std::string& spriteId);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_label);
        map(_value);
    }
    std::string TypeName() const override { return "OfferConstraintBehaviour"; }
};

} // namespace Game::Presentation::UI::Cards
