#pragma once
// The rich-text text component: its text, the links inside it, one quad per character by a fixed
// metric, per-vertex colours, and the link under a screen point.
//
// Metric (deterministic, the same for every use): tags are stripped; every other code point is
// one character that advances AdvanceFactor x its size to the right, its size being the font size
// or the one a "<size=N>" (N or Npx units) or "<size=N%>" (of the font size) tag sets until its
// "</size>"; a sprite tag is one character of the current size; "\n" starts a new line
// LineHeightFactor x font size lower (size tags leave the line height alone). With word wrapping
// on and a rect of known (positive) width, a word that would end past the rect's width moves to
// the next line, at spaces only: a word without a space before it on its line stays and
// overflows. Each quad is its advance wide and its size high, its bottom at the line's baseline,
// one font size below the line's top.
//
// Alignment (nine-way, upper left by default) places the laid-out lines in the object's UI rect,
// line by line: a line's width is the reach of its last visible character (trailing spaces left
// out); left, centre or right puts it at the rect's left edge, centred in it, or against its right
// edge; upper, middle or lower puts the block of all lines (their number x the line height) at the
// rect's top, centred in it, or on its bottom. A line wider than the rect (or a block taller)
// overflows on both sides when centred, past the left (the bottom) edge when right (lower)
// aligned. Sizes do not depend on it: the preferred size and the size auto-sizing fits are the
// same for every alignment; the character quads, the text bounds and the link under a point
// follow it.
//
// Tags are "<...>" whose content starts with a letter, "/" or "#" (colour, size, b, i, u, s,
// lowercase, nobr, alpha, sprite, link and the like). "<link=id>" or "<link=\"id\">" opens a
// link, "</link>" closes it; an unclosed link runs to the end of the text.
//
// Sizes from the same metric: the preferred width is the widest line before wrapping (the sum of
// its characters' advances), the preferred height is the number of lines after wrapping x the
// line height (an empty text has no line: 0); the text bounds are the box around the visible
// characters' quads (zero for none). A change of the text, the font size or the wrapping marks
// the UI rect dirty for the layout pass; the layout is redone on the next read after one of
// them or after the rect itself changed.
//
// Auto-sizing (best fit): with it on and a rect of known size, the text is laid out at the
// largest whole size from FontSizeMax down to FontSizeMin at which it fits the rect (every line
// within its width, all lines within its height, wrapped first when word wrapping is on), at
// FontSizeMin when none fits; LaidOutFontSize tells the size taken, and the preferred size stays
// the one at FontSizeMax. The font and the
// container-sizing switch are recorded only: the metric does not depend on them.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Font.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Rect.h"
#include "Engine/Material.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/TextColorGradient.h"
#include "Engine/UI/LayoutInterfaces.h"

namespace Engine {

class Camera;
class UIRect;

// A text's style flags; recorded only, the metric does not change with them.
enum class FontStyles : int {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    LowerCase = 8,
    UpperCase = 16,
    SmallCaps = 32,
    Strikethrough = 64,
    Superscript = 128,
    Subscript = 256,
    Highlight = 512,
};

class TextComponent : public Cloneable<TextComponent, Behaviour>, public ILayoutElement {
public:
    static constexpr float AdvanceFactor = 0.5F;
    static constexpr float LineHeightFactor = 1.2F;

    struct LinkInfo {
        std::string Id;
        int FirstCharacterIndex = 0;
        int Length = 0;
        const std::string& GetLinkID() const noexcept { return Id; }
    };

    struct CharacterInfo {
        char32_t Character = 0;
        bool IsVisible = false;
        int VertexIndex = 0;
        // Local to the UI rect (the pivot is the origin).
        Engine::Rect Quad;
    };

    TextComponent() = default;

    const std::string& Text() const noexcept { return _text; }
    void SetText(std::string text);
    float FontSize() const noexcept { return _fontSize; }
    void SetFontSize(float size);
    // None by default; the handle reads as none once the font is gone.
    Engine::Font* Font() const noexcept { return _font.Get(); }
    void SetFont(Engine::Font* font) { _font = font; }
    // Off by default.
    bool AutoSizeTextContainer() const noexcept { return _autoSizeTextContainer; }
    void SetAutoSizeTextContainer(bool value) noexcept { _autoSizeTextContainer = value; }
    // 18 and 72 by default.
    float FontSizeMin() const noexcept { return _fontSizeMin; }
    void SetFontSizeMin(float size);
    float FontSizeMax() const noexcept { return _fontSizeMax; }
    void SetFontSizeMax(float size);
    // Off by default.
    bool EnableAutoSizing() const noexcept { return _enableAutoSizing; }
    void SetEnableAutoSizing(bool value);
    // The size the text is laid out at: the font size, or the size auto-sizing fitted.
    float LaidOutFontSize() const;
    // Upper left by default.
    TextAnchor Alignment() const noexcept { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    // Off by default: templates that wrap turn it on.
    bool WordWrapping() const noexcept { return _wordWrapping; }
    void SetWordWrapping(bool value);
    Color32 Color() const noexcept { return _color; }
    // Resets every vertex colour to the new colour.
    void SetColor(Color32 color);
    // How many characters are shown from the start (the typewriter effect); recorded only, the
    // character quads are not affected. Everything by default; negative values are kept as given.
    int MaxVisibleCharacters() const noexcept { return _maxVisibleCharacters; }
    // The font material shared with other texts; none by default. Recorded only.
    Engine::Material* SharedMaterial() const noexcept { return _sharedMaterial.Get(); }
    void SetSharedMaterial(Engine::Material* material) { _sharedMaterial = material; }
    // The vertex colour gradient switch and its preset; off and none by default. Recorded only.
    bool EnableVertexGradient() const noexcept { return _enableVertexGradient; }
    void SetEnableVertexGradient(bool value) noexcept { _enableVertexGradient = value; }
    const std::shared_ptr<const TextColorGradient>& ColorGradientPreset() const noexcept {
        return _colorGradientPreset;
    }
    void SetColorGradientPreset(std::shared_ptr<const TextColorGradient> preset) {
        _colorGradientPreset = std::move(preset);
    }
    void SetMaxVisibleCharacters(int count) noexcept { _maxVisibleCharacters = count; }
    // Normal by default.
    FontStyles FontStyle() const noexcept { return _fontStyle; }
    void SetFontStyle(FontStyles style) noexcept { _fontStyle = style; }

    const std::vector<LinkInfo>& Links() const;
    const std::vector<CharacterInfo>& Characters() const;
    // Four per character, in character order.
    const std::vector<Color32>& VertexColors() const;
    std::vector<Color32>& MutableVertexColors();
    // Pushes the vertex colours to the mesh; counted for tests.
    void UpdateVertexData() { ++_vertexPushes; }
    int VertexPushCount() const noexcept { return _vertexPushes; }

    // The index of the link whose characters' quads hold the screen point, -1 when none (also
    // when the object has no UI rect). The camera is the canvas's: nullptr for an overlay canvas.
    int FindIntersectingLink(const Vector2& screenPoint, const Camera* camera) const;

    // For each character of the link, in order: saves a copy of its four vertex colours, and when
    // the character is visible sets them from colorFor(characterIndex, vertexIndex + i). Pushes
    // the vertex data once and returns the saved copies. ArgumentOutOfRangeException for a bad
    // link index.
    std::vector<std::array<Color32, 4>> SetLinkToColor(int linkIndex, const std::function<Color32(int, int)>& colorFor);

    // Lays the text out again now (a text's mesh rebuild).
    void ForceMeshUpdate();
    Vector2 GetPreferredValues() const;
    // Local to the UI rect.
    Engine::Rect TextBounds() const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0.0F; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0F; }
    float MinHeight() const override { return 0.0F; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0F; }
    int LayoutPriority() const override { return 0; }

    std::string TypeName() const override { return "TextComponent"; }

private:
    void EnsureLayout() const;
    // Lays the text out at the size into the bounds; true when it fits them.
    bool LayOutAt(float size, const Engine::Rect& bounds) const;
    // Moves the laid-out lines to their places in the bounds by the alignment; blockHeight is the
    // height of all lines.
    void Align(const Engine::Rect& bounds, float blockHeight) const;
    void MarkLayoutDirty();
    // The size a "<size=...>" tag's value sets (a percentage of base); the current size for a
    // value it cannot read.
    float SizeFromTag(const std::u32string& value, float current, float base) const;
    UIRect* Rect() const;

    std::string _text;
    float _fontSize = 36.0F;
    Ref<Engine::Font> _font;
    bool _autoSizeTextContainer = false;
    float _fontSizeMin = 18.0F;
    float _fontSizeMax = 72.0F;
    bool _wordWrapping = false;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _enableAutoSizing = false;
    Color32 _color{255, 255, 255, 255};
    int _maxVisibleCharacters = 99999;
    FontStyles _fontStyle = FontStyles::Normal;
    Ref<Engine::Material> _sharedMaterial;
    bool _enableVertexGradient = false;
    std::shared_ptr<const TextColorGradient> _colorGradientPreset;
    int _vertexPushes = 0;

    mutable bool _layoutDirty = true;
    mutable std::vector<LinkInfo> _links;
    mutable std::vector<CharacterInfo> _characters;
    mutable std::vector<Color32> _vertexColors;
    mutable Vector2 _preferred;
    mutable float _laidOutSize = 0.0F;
    mutable Engine::Rect _textBounds;
    mutable Engine::Rect _laidOutIn;
};

} // namespace Engine
