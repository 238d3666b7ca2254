#pragma once
// A text component with a temporary look that can be restored. So far only its content is here;
// the looks (colour, gradient, font material, saving and restoring them) are the presentation
// core's to add.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation {

class StylizedText : public Engine::Cloneable<StylizedText, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    StylizedText() = default;
    StylizedText(const StylizedText&) = default;

    // The text component it drives, set on the scene object.
    Engine::TextComponent* Text() const noexcept { return _text.Get(); }
    void SetText(const Engine::Ref<Engine::TextComponent>& text) { _text = text; }

    // Both fail with NullReferenceException while no text component is set (or it is gone).
    const std::string& Content() const;
    void Set(std::string text);

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_text); }

    std::string TypeName() const override { return "StylizedText"; }

private:
    Engine::TextComponent& CheckedText() const;

    Engine::Ref<Engine::TextComponent> _text;
};

} // namespace Game::Presentation
