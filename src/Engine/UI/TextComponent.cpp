/*
 * Lays out tagged text as one box per character and answers questions about sizes, links and
 * vertex colours from that layout. Setters only mark the layout stale; the readers call
 * EnsureLayout, which runs LayOutAt again when something changed, several times if a fitting size
 * has to be searched for. LayOutAt first turns the text into characters and links, then places
 * them line by line, and Align shifts the result. The working lists are shared by the texts of a
 * thread, while the results stay in the component.
 */
#include "Engine/UI/TextComponent.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/UIRect.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Engine {

namespace {

// Keeps a plain '<' as text when a space or digit follows, as in "1 < 2".
bool IsTagStart(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/' || c == '#'; }

std::string LinkIdOf(const std::u32string& tag) {
    // tag is the content between '<' and '>', starting with "link=".
    std::u32string value = tag.substr(5);
    // Strips one matching pair of quotes. The length check keeps a lone quote from being taken as
    // both ends of a pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    std::string id;
    for (const char32_t c : value) System::String::AppendUtf8(id, c);
    return id;
}

bool StartsWithIgnoreCase(const std::u32string& text, std::u32string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only the text is lowered, so the prefix must be passed in lower case.
        if (System::String::ToLowerInvariant(text[i]) != prefix[i]) return false;
    }
    return true;
}

// A character's size and the explicit line breaks before it.
struct Glyph {
    float size = 0.0F;
    int breaksBefore = 0;
};

// The working lists of a layout, kept so that laying out a changed text allocates nothing once
// they have grown. A layout calls out to nothing, so one set a thread serves every text.
struct LayoutScratch {
    // Runs parallel to the component's characters: the same index means the same character.
    std::vector<Glyph> glyphs;
    // A stack of the open size tags, with the layout's base size at the bottom.
    std::vector<float> sizes;
    std::u32string points;
    // The line each character stands on, and each line's width.
    std::vector<int> lineOf;
    std::vector<float> lineWidths;
};

// Of the free space along an axis, the share that goes before the text: 0, a half or all of it.
float LeadingShare(int third) { return static_cast<float>(third) / 2.0F; }
thread_local LayoutScratch t_layout;

} // namespace

void TextComponent::SetText(std::string text) {
    _text = std::move(text);
    _layoutDirty = true;
    if (UIRect* rect = Rect()) rect->MarkDirty();
}

void TextComponent::SetFontSize(float size) {
    _fontSize = size;
    _layoutDirty = true;
    if (UIRect* rect = Rect()) rect->MarkDirty();
}

void TextComponent::SetWordWrapping(bool value) {
    if (_wordWrapping == value) return;
    _wordWrapping = value;
    MarkLayoutDirty();
}

void TextComponent::SetAlignment(TextAnchor alignment) {
    if (_alignment == alignment) return;
    _alignment = alignment;
    // Sizes do not change with it: only the places of the characters.
    _layoutDirty = true;
}

void TextComponent::SetFontSizeMin(float size) {
    _fontSizeMin = size;
    // Without auto sizing the limits have no effect on the layout, so it stays valid.
    if (_enableAutoSizing) MarkLayoutDirty();
}

void TextComponent::SetFontSizeMax(float size) {
    _fontSizeMax = size;
    if (_enableAutoSizing) MarkLayoutDirty();
}

void TextComponent::SetEnableAutoSizing(bool value) {
    if (_enableAutoSizing == value) return;
    _enableAutoSizing = value;
    MarkLayoutDirty();
}

void TextComponent::MarkLayoutDirty() {
    _layoutDirty = true;
    if (UIRect* rect = Rect()) rect->MarkDirty();
}

float TextComponent::LaidOutFontSize() const {
    EnsureLayout();
    return _laidOutSize;
}

void TextComponent::SetColor(Color32 color) {
    _color = color;
    // The vertex colours are filled by the layout, so the new colour shows after the next one,
    // which also replaces colours set on single vertices.
    _layoutDirty = true;
}

UIRect* TextComponent::Rect() const { return dynamic_cast<UIRect*>(Transform()); }

// Percentages refer to the base size and not to the enclosing tag: with a base of 40, "50%" gives
// 20, and "24" or "24px" gives 24. Anything unreadable keeps the current size, so the caller can
// still push an entry for the closing tag to remove.
float TextComponent::SizeFromTag(const std::u32string& value, float current, float base) const {
    std::string text;
    for (const char32_t c : value) {
        if (c > 0x7F) return current;
        text += static_cast<char>(c);
    }
    const bool percent = !text.empty() && text.back() == '%';
    if (percent) text.pop_back();
    if (text.size() > 2 && text.compare(text.size() - 2, 2, "px") == 0) text.resize(text.size() - 2);
    float number = 0.0F;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be consumed, so "12abc" is refused instead of being read as 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(number) ||
        number < 0.0F) {
        return current;
    }
    return percent ? base * number / 100.0F : number;
}

void TextComponent::EnsureLayout() const {
    const Engine::Rect bounds = Rect() != nullptr ? Rect()->Rect() : Engine::Rect();
    // The rect is compared as well as the flag, so a resize leads to a new layout without anyone
    // marking it.
    if (!_layoutDirty && bounds == _laidOutIn) return;
    _laidOutIn = bounds;
    // A rect without area gives nothing to fit into, so the plain font size is used.
    if (!_enableAutoSizing || !(bounds.width > 0.0F) || !(bounds.height > 0.0F)) {
        LayOutAt(_fontSize, bounds);
    } else {
        // The largest whole size that fits, by halving the range between the smallest and the
        // largest: a text that fits at a size fits at every smaller one.
        const float smallest = std::max(1.0F, std::floor(_fontSizeMin));
        const float largest = std::max(smallest, std::floor(_fontSizeMax));
        if (!LayOutAt(largest, bounds)) {
            // What the text would take stays what it takes at the largest size, so that a rect
            // sized to the text does not shrink it step by step.
            const Vector2 preferred = _preferred;
            // The smallest size is taken as fitting without a trial; a text too big even for that
            // is laid out at it and overflows.
            float fits = smallest;
            float fails = largest;
            // Between 10 and 40 with 18 as the answer, 25 fails, 17 fits, 21 and 19 fail, 18 fits,
            // and the search stops because the two ends are one apart.
            while (fails - fits > 1.0F) {
                const float middle = std::floor((fits + fails) / 2.0F);
                (LayOutAt(middle, bounds) ? fits : fails) = middle;
            }
            // The last trial may have been a size that failed, so the results must be rebuilt at
            // the size found.
            LayOutAt(fits, bounds);
            _preferred = preferred;
        }
    }
    _layoutDirty = false;
}

// Rebuilds the results at one base size and returns whether the text fits the bounds, which is
// what the size search asks.
bool TextComponent::LayOutAt(float fontSize, const Engine::Rect& bounds) const {
    _laidOutSize = fontSize;
    _links.clear();
    _characters.clear();

    // First the characters with their sizes and the explicit line breaks, then their places.
    std::vector<Glyph>& glyphs = t_layout.glyphs;
    glyphs.clear();
    std::vector<float>& sizes = t_layout.sizes;
    sizes.assign(1, fontSize);
    int openLink = -1;
    int pendingBreaks = 0;
    std::u32string& points = t_layout.points;
    System::String::ToCodePoints(_text, points);
    // Gives the character the innermost size and the line breaks collected since the previous one,
    // and lengthens the open link, so that link ranges are indices into the character list.
    auto addCharacter = [&](char32_t c, bool visible) {
        if (openLink >= 0) ++_links[static_cast<std::size_t>(openLink)].Length;
        CharacterInfo info;
        info.Character = c;
        info.IsVisible = visible;
        // Invisible characters take four vertices too, so character 3 starts at vertex 12 whatever
        // comes before it.
        info.VertexIndex = static_cast<int>(_characters.size()) * 4;
        _characters.push_back(info);
        glyphs.push_back(Glyph{sizes.back(), pendingBreaks});
        pendingBreaks = 0;
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const char32_t c = points[i];
        if (c == '<' && i + 1 < points.size() && IsTagStart(points[i + 1])) {
            const auto close = points.find(U'>', i + 1);
            // Without a closing '>' the '<' falls through and is added as an ordinary character.
            if (close != std::u32string::npos) {
                const std::u32string tag = points.substr(i + 1, close - i - 1);
                if (StartsWithIgnoreCase(tag, U"link=")) {
                    // Held as an index because the list may move its items as it grows. A new link
                    // tag also ends the one before it.
                    openLink = static_cast<int>(_links.size());
                    _links.push_back(LinkInfo{LinkIdOf(tag), static_cast<int>(_characters.size()), 0});
                } else if (StartsWithIgnoreCase(tag, U"/link")) {
                    openLink = -1;
                } else if (StartsWithIgnoreCase(tag, U"sprite")) {
                    // A sprite stands in the text as one visible character, so links, wrapping and
                    // vertices treat it like a letter.
                    addCharacter(U'\uFFFC', true);
                } else if (StartsWithIgnoreCase(tag, U"size=")) {
                    sizes.push_back(SizeFromTag(tag.substr(5), sizes.back(), fontSize));
                } else if (StartsWithIgnoreCase(tag, U"/size")) {
                    // The base entry is never popped, so a stray closing tag leaves a size to
                    // read.
                    if (sizes.size() > 1) sizes.pop_back();
                }
                // Skips the whole tag, including tags that matched no branch, which are dropped
                // without effect.
                i = close;
                continue;
            }
        }
        if (c == '\n') {
            // A line break makes no character of its own and adds nothing to a link's length; the
            // next character carries the count.
            ++pendingBreaks;
            continue;
        }
        addCharacter(c, !System::String::IsWhiteSpace(c));
    }

    const bool wraps = _wordWrapping && bounds.width > 0.0F;
    const float lineHeight = LineHeightFactor * fontSize;
    _preferred = Vector2::zero;
    int line = 0;
    float x = 0.0F;
    float unwrapped = 0.0F;
    // The first character of the line, and of the word that would move to the next line.
    std::size_t lineStart = 0;
    std::size_t wordStart = 0;
    // How far the widest line reaches after wrapping (its trailing spaces left out).
    float widest = 0.0F;
    std::vector<int>& lineOf = t_layout.lineOf;
    lineOf.assign(glyphs.size(), 0);
    auto place = [&](std::size_t index) {
        const float advance = AdvanceFactor * glyphs[index].size;
        const float top = bounds.YMax() - static_cast<float>(line) * lineHeight;
        // The vertical axis points up. The box starts one base font size below the line's top, so
        // characters of different sizes on a line share their bottom edge.
        _characters[index].Quad = Engine::Rect(bounds.XMin() + x, top - fontSize, advance, glyphs[index].size);
        lineOf[index] = line;
        x += advance;
        // Letters of a word that later moves down were placed within the width, so their first
        // placing cannot make a text seem too wide.
        if (_characters[index].IsVisible) widest = std::max(widest, x);
    };
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].breaksBefore > 0) {
            line += glyphs[i].breaksBefore;
            x = 0.0F;
            unwrapped = 0.0F;
            lineStart = wordStart = i;
        }
        const float advance = AdvanceFactor * glyphs[i].size;
        // Runs on across automatic wraps and restarts only at explicit breaks, so the preferred
        // width is that of the unwrapped text, spaces included.
        unwrapped += advance;
        _preferred.x = std::max(_preferred.x, unwrapped);
        if (System::String::IsWhiteSpace(_characters[i].Character)) {
            // White space never causes a wrap; it may hang past the right edge.
            place(i);
            wordStart = i + 1;
            continue;
        }
        // A word that already starts its line is not moved, since a new line would give it no more
        // room; it runs past the edge instead.
        if (wraps && wordStart > lineStart && x + advance > bounds.width) {
            // The overflowing word starts the next line; the space before it stays behind.
            ++line;
            x = 0.0F;
            lineStart = wordStart;
            // Places the word's earlier letters again. With a width of 100 and steps of 10, a
            // second word starting at 70 fits three letters; the fourth would reach 110, so the
            // three go to 0, 10 and 20 of the next line and the fourth follows at 30.
            for (std::size_t w = wordStart; w < i; ++w) place(w);
        }
        place(i);
    }
    // Breaks after the last character still count: "a" followed by one break takes two lines,
    // while an empty text takes none.
    const int lines = glyphs.empty() && pendingBreaks == 0 ? 0 : line + pendingBreaks + 1;
    _vertexColors.assign(_characters.size() * 4, _color);
    _preferred.y = static_cast<float>(lines) * lineHeight;
    // Must come before the text bounds are gathered, because it moves the boxes they are made
    // from.
    Align(bounds, _preferred.y);
    _textBounds = Engine::Rect();
    bool anyVisible = false;
    for (const CharacterInfo& info : _characters) {
        if (!info.IsVisible) continue;
        // The first visible box starts the union; starting from the empty rect would stretch it to
        // the origin.
        if (!anyVisible) {
            _textBounds = info.Quad;
            anyVisible = true;
            continue;
        }
        _textBounds = Engine::Rect::MinMaxRect(
            std::min(_textBounds.XMin(), info.Quad.XMin()), std::min(_textBounds.YMin(), info.Quad.YMin()),
            std::max(_textBounds.XMax(), info.Quad.XMax()), std::max(_textBounds.YMax(), info.Quad.YMax()));
    }
    // Keeps rounding error from rejecting a text that exactly fills its rect.
    constexpr float Slack = 0.001F;
    return widest <= bounds.width + Slack && _preferred.y <= bounds.height + Slack;
}

void TextComponent::Align(const Engine::Rect& bounds, float blockHeight) const {
    // Placing already starts at the upper left, so there is nothing to shift.
    if (_alignment == TextAnchor::UpperLeft) return;
    const int anchor = static_cast<int>(_alignment);
    // The anchor's value is read as row times three plus column: 5 gives column 2, all the free
    // width before the text, and row 1, half the free height above it.
    const float horizontal = LeadingShare(anchor % 3);
    // A block of 40 in a height of 100 moves down 30 when centred. A block taller than the rect
    // gives a negative amount and moves up.
    const float down = LeadingShare(anchor / 3) * (bounds.height - blockHeight);
    // Filled by the placing pass of the same LayOutAt call, so Align is only valid right after it.
    const std::vector<int>& lineOf = t_layout.lineOf;
    // A line reaches as far as its last visible character (a word that moved on left no width
    // behind).
    std::vector<float>& lineWidths = t_layout.lineWidths;
    lineWidths.clear();
    for (std::size_t i = 0; i < _characters.size(); ++i) {
        if (!_characters[i].IsVisible) continue;
        const auto line = static_cast<std::size_t>(lineOf[i]);
        if (lineWidths.size() <= line) lineWidths.resize(line + 1, 0.0F);
        lineWidths[line] = std::max(lineWidths[line], _characters[i].Quad.XMax() - bounds.XMin());
    }
    for (std::size_t i = 0; i < _characters.size(); ++i) {
        const auto line = static_cast<std::size_t>(lineOf[i]);
        // Lines after the last one with a visible character have no entry, and count as having no
        // width.
        const float width = line < lineWidths.size() ? lineWidths[line] : 0.0F;
        Engine::Rect& quad = _characters[i].Quad;
        quad.x += horizontal * (bounds.width - width);
        quad.y -= down;
    }
}

void TextComponent::ForceMeshUpdate() {
    _layoutDirty = true;
    EnsureLayout();
}

Vector2 TextComponent::GetPreferredValues() const {
    EnsureLayout();
    return _preferred;
}

float TextComponent::PreferredWidth() const { return GetPreferredValues().x; }
float TextComponent::PreferredHeight() const { return GetPreferredValues().y; }

Engine::Rect TextComponent::TextBounds() const {
    EnsureLayout();
    return _textBounds;
}

// The reference points at the component's own list, which the next layout refills.
const std::vector<TextComponent::LinkInfo>& TextComponent::Links() const {
    EnsureLayout();
    return _links;
}

const std::vector<TextComponent::CharacterInfo>& TextComponent::Characters() const {
    EnsureLayout();
    return _characters;
}

const std::vector<Color32>& TextComponent::VertexColors() const {
    EnsureLayout();
    return _vertexColors;
}

// Changes made through this reference last until the next layout, which fills the list with the
// text's colour again.
std::vector<Color32>& TextComponent::MutableVertexColors() {
    EnsureLayout();
    return _vertexColors;
}

int TextComponent::FindIntersectingLink(const Vector2& screenPoint, const Camera* camera) const {
    const UIRect* rect = Rect();
    if (rect == nullptr) return -1;
    EnsureLayout();
    Vector2 local;
    if (!UIRectUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera, local)) return -1;
    for (std::size_t l = 0; l < _links.size(); ++l) {
        const auto& link = _links[l];
        // Spaces inside a link have boxes too, so a point on one of them hits the link.
        for (int c = link.FirstCharacterIndex; c < link.FirstCharacterIndex + link.Length; ++c) {
            if (_characters[static_cast<std::size_t>(c)].Quad.Contains(local)) return static_cast<int>(l);
        }
    }
    return -1;
}

// Returns the former colours with one entry per character, so entry i belongs to the link's first
// character plus i. The callback must not cause a new layout, since the link and character
// references used here point into lists that a layout rebuilds.
std::vector<std::array<Color32, 4>> TextComponent::SetLinkToColor(int linkIndex,
                                                                  const std::function<Color32(int, int)>& colorFor) {
    EnsureLayout();
    if (linkIndex < 0 || static_cast<std::size_t>(linkIndex) >= _links.size()) {
        throw System::ArgumentOutOfRangeException("linkIndex");
    }
    const auto& link = _links[static_cast<std::size_t>(linkIndex)];
    std::vector<std::array<Color32, 4>> saved;
    saved.reserve(static_cast<std::size_t>(link.Length));
    for (int c = link.FirstCharacterIndex; c < link.FirstCharacterIndex + link.Length; ++c) {
        const auto& info = _characters[static_cast<std::size_t>(c)];
        const auto first = static_cast<std::size_t>(info.VertexIndex);
        saved.push_back(
            {_vertexColors[first], _vertexColors[first + 1], _vertexColors[first + 2], _vertexColors[first + 3]});
        // Invisible characters keep their colours but are saved first, so that the entries stay in
        // step with the link's characters.
        if (!info.IsVisible) continue;
        for (int v = 0; v < 4; ++v)
            _vertexColors[first + static_cast<std::size_t>(v)] = colorFor(c, info.VertexIndex + v);
    }
    UpdateVertexData();
    return saved;
}

} // namespace Engine
