/*
 * Writes each setter's stored value to its targets through one shared helper that skips references
 * resolving to nothing. No former value is kept, so a setter cannot undo itself; another setter
 * has to write the next value.
 */
#include "Quarrowe.Common.UxLibrary/UIStates/UIStateSetters.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

// Every live target of a list, in order.
template <class T, class F>
void ForEach(const std::vector<Engine::Ref<T>>& targets, F&& apply) {
    for (const Engine::Ref<T>& ref : targets) {
        if (T* target = ref.Get()) apply(*target);
    }
}

} // namespace

void ButtonInteractableSetter::Set() {
    ForEach(Buttons, [this](UXLibButton& button) { button.SetInteractable(Interactable); });
}

void CanvasGroupSetter::Set() {
    ForEach(CanvasGroups, [this](Engine::CanvasGroup& group) { group.SetAlpha(Alpha); });
}

void ColorSetter::Set() {
    ForEach(Images, [this](Engine::Image& image) {
        Engine::Color color = Color;
        if (UseOnlyAlpha) {
            // Read from each image in turn, so every target keeps its own tint: (0.2, 0.4, 0.6, 1)
            // with a Color.a of 0.5 becomes (0.2, 0.4, 0.6, 0.5).
            color = image.Color();
            color.a = Color.a;
        }
        image.SetColor(color);
    });
    ForEach(Texts, [this](Engine::TextComponent& text) {
        Engine::Color color = Color;
        if (UseOnlyAlpha) {
            // Texts take a Color32, so the present colour is converted to Color for the alpha
            // change and back again when it is written.
            color = Engine::Color(text.Color());
            color.a = Color.a;
        }
        text.SetColor(Engine::Color32(color));
    });
}

// Leaves the stored Color untouched, so a later Set() without arguments applies the configured
// colour again.
void ColorSetter::Set(const Engine::Color& color) {
    ForEach(Images, [&](Engine::Image& image) { image.SetColor(color); });
    ForEach(Texts, [&](Engine::TextComponent& text) { text.SetColor(Engine::Color32(color)); });
}

void GradientSetter::Set() {
    ForEach(HorizontalGradients,
            [this](UXLibHorizontalGradient& gradient) { gradient.SetColors(FirstColor, SecondColor); });
    ForEach(VerticalGradients,
            [this](UXLibVerticalGradient& gradient) { gradient.SetColors(FirstColor, SecondColor); });
}

void MaterialSetter::Set() {
    ForEach(Images, [this](Engine::Image& image) { image.SetMaterial(Material); });
}

void PositionSetter::Set() {
    ForEach(UIRects, [this](Engine::UIRect& rect) { rect.SetAnchoredPosition(Position); });
}

void SizeSetter::Set() {
    ForEach(UIRects, [this](Engine::UIRect& rect) { rect.SetSizeDelta(Size); });
}

void SpriteSetter::Set() {
    // The pointer is passed on as it is, also when no sprite has been configured.
    ForEach(Images, [this](Engine::Image& image) { image.SetSprite(Sprite); });
}

void TextFontStyleSetter::Set() {
    ForEach(Texts, [this](Engine::TextComponent& text) { text.SetFontStyle(FontStyle); });
}

} // namespace Quarrowe::Common::UxLibrary
