#include "Engine/UI/TextComponent.h"

#include <algorithm>

#include "Engine/UI/UIRect.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Engine {

namespace {

bool IsTagStart(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/' || c == '#';
}

std::string LinkIdOf(const std::u32string& tag) {
    // tag is the content between '<' and '>', starting with "link=".
    std::u32string value = tag.substr(5);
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
        if (System::String::ToLowerInvariant(text[i]) != prefix[i]) return false;
    }
    return true;
}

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

void TextComponent::SetColor(Color32 color) {
    _color = color;
    _layoutDirty = true;
}

UIRect* TextComponent::Rect() const { return dynamic_cast<UIRect*>(Transform()); }

void TextComponent::EnsureLayout() const {
    if (!_layoutDirty) return;
    _links.clear();
    _characters.clear();

    const Engine::Rect bounds = Rect() != nullptr ? Rect()->Rect() : Engine::Rect();
    const float advance = AdvanceFactor * _fontSize;
    const float lineHeight = LineHeightFactor * _fontSize;
    float x = bounds.XMin();
    float top = bounds.YMax();
    int openLink = -1;
    int lines = 0;
    float lineWidth = 0.0F;
    _preferred = Vector2::zero;

    const std::u32string points = System::String::ToCodePoints(_text);
    auto addCharacter = [&](char32_t c, bool visible) {
        CharacterInfo info;
        info.Character = c;
        info.IsVisible = visible;
        info.VertexIndex = static_cast<int>(_characters.size()) * 4;
        info.Quad = Engine::Rect(x, top - _fontSize, advance, _fontSize);
        _characters.push_back(info);
        x += advance;
        if (lines == 0) lines = 1;
        lineWidth += advance;
        if (lineWidth > _preferred.x) _preferred.x = lineWidth;
    };

    for (std::size_t i = 0; i < points.size(); ++i) {
        const char32_t c = points[i];
        if (c == '<' && i + 1 < points.size() && IsTagStart(points[i + 1])) {
            const auto close = points.find(U'>', i + 1);
            if (close != std::u32string::npos) {
                const std::u32string tag = points.substr(i + 1, close - i - 1);
                if (StartsWithIgnoreCase(tag, U"link=")) {
                    openLink = static_cast<int>(_links.size());
                    _links.push_back(LinkInfo{LinkIdOf(tag), static_cast<int>(_characters.size()), 0});
                } else if (StartsWithIgnoreCase(tag, U"/link")) {
                    openLink = -1;
                } else if (StartsWithIgnoreCase(tag, U"sprite")) {
                    if (openLink >= 0) ++_links[static_cast<std::size_t>(openLink)].Length;
                    addCharacter(U'\uFFFC', true);
                }
                i = close;
                continue;
            }
        }
        if (c == '\n') {
            x = bounds.XMin();
            top -= lineHeight;
            lines = (lines == 0 ? 1 : lines) + 1;
            lineWidth = 0.0F;
            continue;
        }
        if (openLink >= 0) ++_links[static_cast<std::size_t>(openLink)].Length;
        addCharacter(c, !System::String::IsWhiteSpace(c));
    }
    _vertexColors.assign(_characters.size() * 4, _color);
    _preferred.y = static_cast<float>(lines) * lineHeight;
    _textBounds = Engine::Rect();
    bool anyVisible = false;
    for (const CharacterInfo& info : _characters) {
        if (!info.IsVisible) continue;
        if (!anyVisible) {
            _textBounds = info.Quad;
            anyVisible = true;
            continue;
        }
        _textBounds = Engine::Rect::MinMaxRect(std::min(_textBounds.XMin(), info.Quad.XMin()),
                                               std::min(_textBounds.YMin(), info.Quad.YMin()),
                                               std::max(_textBounds.XMax(), info.Quad.XMax()),
                                               std::max(_textBounds.YMax(), info.Quad.YMax()));
    }
    _layoutDirty = false;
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
        for (int c = link.FirstCharacterIndex; c < link.FirstCharacterIndex + link.Length; ++c) {
            if (_characters[static_cast<std::size_t>(c)].Quad.Contains(local)) return static_cast<int>(l);
        }
    }
    return -1;
}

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
        saved.push_back({_vertexColors[first], _vertexColors[first + 1], _vertexColors[first + 2], _vertexColors[first + 3]});
        if (!info.IsVisible) continue;
        for (int v = 0; v < 4; ++v) _vertexColors[first + static_cast<std::size_t>(v)] = colorFor(c, info.VertexIndex + v);
    }
    UpdateVertexData();
    return saved;
}

} // namespace Engine
