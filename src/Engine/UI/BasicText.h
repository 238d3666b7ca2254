#pragma once
// The basic UI text component: a text with a font, a whole-number size and best fit between a
// smallest and a largest size. Headless, nothing is laid out or drawn: every field is recorded.
// The rich text component (TextComponent) is the one with a metric, markup and links.
#include <string>

#include "Engine/Component.h"
#include "Engine/Font.h"
#include "Engine/Math/Color32.h"
#include "Engine/Ref.h"

namespace Engine {

class BasicText : public Cloneable<BasicText, Behaviour> {
public:
    BasicText() = default;

    const std::string& Text() const noexcept { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // None by default; the handle reads as none once the font is gone.
    Engine::Font* Font() const noexcept { return _font.Get(); }
    void SetFont(Engine::Font* font) { _font = font; }
    // 14 by default.
    int FontSize() const noexcept { return _fontSize; }
    void SetFontSize(int size) noexcept { _fontSize = size; }
    // Off by default, between 10 and 40.
    bool ResizeTextForBestFit() const noexcept { return _resizeTextForBestFit; }
    void SetResizeTextForBestFit(bool value) noexcept { _resizeTextForBestFit = value; }
    int ResizeTextMinSize() const noexcept { return _resizeTextMinSize; }
    void SetResizeTextMinSize(int size) noexcept { _resizeTextMinSize = size; }
    int ResizeTextMaxSize() const noexcept { return _resizeTextMaxSize; }
    void SetResizeTextMaxSize(int size) noexcept { _resizeTextMaxSize = size; }
    Color32 Color() const noexcept { return _color; }
    void SetColor(Color32 color) noexcept { _color = color; }

    std::string TypeName() const override { return "BasicText"; }

private:
    std::string _text;
    Ref<Engine::Font> _font;
    int _fontSize = 14;
    bool _resizeTextForBestFit = false;
    int _resizeTextMinSize = 10;
    int _resizeTextMaxSize = 40;
    Color32 _color{50, 50, 50, 255};
};

} // namespace Engine
