/*
 * Drives a text component's content and look, keeping one saved look in _style while a temporary
 * one shows. Whether _style is valid decides where a colour goes and whether a reset does
 * anything. SaveStyle has to run before SetStyle, or the temporary look would be saved as the
 * original.
 */
#include "Scripts/Game/Presentation/UI/Common/StylizedText.h"

#include "System/Exception.h"

namespace Game::Presentation {

const std::string& StylizedText::Content() const { return CheckedText().Text(); }

void StylizedText::Set(std::string text) { CheckedText().SetText(std::move(text)); }

// Reads the colour on show, so while styled it does not reflect a colour that went into the saved
// look.
Engine::Color StylizedText::Color() const { return Engine::Color(CheckedText().Color()); }

void StylizedText::Set(const Engine::Color& color) {
    if (_style.IsValid) {
        _style.Color = color;
        return;
    }
    CheckedText().SetColor(Engine::Color32(color));
}

void StylizedText::Set(const TextStyle& style) {
    SaveStyle();
    SetStyle(style);
}

void StylizedText::Boostify(const std::function<bool()>& predicate) {
    // Saving changes nothing visible, but from then on a plain colour goes to the saved look until
    // a reset.
    if (!predicate || predicate()) {
        SaveStyle();
    } else {
        ResetStyle();
    }
}

void StylizedText::ResetStyle() {
    if (!_style.IsValid) return;
    // Copied first because _style is cleared before the look is applied.
    const TextStyle saved = _style;
    _style = TextStyle::Empty;
    SetStyle(saved);
}

void StylizedText::OnDisable() {
    // A text that went away with its look saved has nothing left to restore.
    if (_text.Get() == nullptr) {
        _style = TextStyle::Empty;
        return;
    }
    ResetStyle();
}

void StylizedText::SaveStyle() {
    // The first save wins: after look A, applying B and then C still leaves A saved.
    if (_style.IsValid) return;
    Engine::TextComponent& text = CheckedText();
    _style = TextStyle(Engine::Color(text.Color()), text.SharedMaterial(), text.EnableVertexGradient(),
                       text.ColorGradientPreset());
}

void StylizedText::SetStyle(const TextStyle& style) {
    Engine::TextComponent& text = CheckedText();
    text.SetEnableVertexGradient(style.UseGradient);
    text.SetColorGradientPreset(style.ColorGradient);
    text.SetColor(Engine::Color32(style.Color));
    // Without a material the current one stays, even if an earlier temporary look set it.
    if (Engine::Material* material = style.Material.Get()) text.SetSharedMaterial(material);
}

Engine::TextComponent& StylizedText::CheckedText() const {
    Engine::TextComponent* text = _text.Get();
    if (text == nullptr) throw System::NullReferenceException();
    return *text;
}

} // namespace Game::Presentation
