#pragma once
// A rich text with a temporary look (colour, colour gradient, font material) that can be restored.
// Two states: plain, and styled while a saved look waits. Applying looks one after another keeps
// the look from before the first, so one reset returns to it; a colour set while styled goes into
// the saved look and shows after the reset. Disabling the component resets it, so a pooled or
// hidden text never keeps a temporary look.
#include <functional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Common/TextStyle.h"

namespace Game::Presentation {

class StylizedText : public Engine::Cloneable<StylizedText, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    StylizedText() = default;
    StylizedText(const StylizedText&) = default;

    // The text component it drives, set on the scene object.
    Engine::TextComponent* Text() const noexcept { return _text.Get(); }
    void SetText(const Engine::Ref<Engine::TextComponent>& text) { _text = text; }

    // All fail with NullReferenceException while no text component is set (or it is gone).
    const std::string& Content() const;
    Engine::Color Color() const;
    void Set(std::string text);
    void Set(const char* text) { Set(std::string(text)); }
    // Plain: the text's colour at once. Styled: the saved look's colour only.
    void Set(const Engine::Color& color);
    // Saves the current look (unless one is saved), then applies style.
    void Set(const TextStyle& style);
    // No predicate or a true one saves the current look; a false one restores it.
    void Boostify(const std::function<bool()>& predicate);
    // Applies the saved look and forgets it; nothing while plain.
    void ResetStyle();
    bool IsStyled() const noexcept { return _style.IsValid; }

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_text); }

    std::string TypeName() const override { return "StylizedText"; }

protected:
    void OnDisable() override;

private:
    Engine::TextComponent& CheckedText() const;
    void SaveStyle();
    void SetStyle(const TextStyle& style);

    Engine::Ref<Engine::TextComponent> _text;
    TextStyle _style;
};

} // namespace Game::Presentation
