#include "Quarrowe.Common.Utils/TextFitterBehaviour.h"

#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

void TextFitterBehaviour::SetAxis(int axis) {
    if (axis != 0 && axis != 1) throw System::ArgumentOutOfRangeException("The axis is 0 (width) or 1 (height).");
    _axis = axis;
}

void TextFitterBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_text);
    map(_container);
    map(_textRect);
}

Engine::TextComponent& TextFitterBehaviour::Text() const {
    Engine::TextComponent* text = _text.Get();
    if (text == nullptr) throw System::NullReferenceException("TextFitterBehaviour has no text.");
    return *text;
}

Engine::UIRect& TextFitterBehaviour::ResolveTextRect() {
    if (!_textRect) {
        auto* own = dynamic_cast<Engine::UIRect*>(Text().Transform());
        if (own == nullptr) throw System::NullReferenceException("The text is not on a UI object.");
        _textRect = Engine::Ref<Engine::UIRect>(own);
    }
    return *_textRect.Get();
}

void TextFitterBehaviour::Recalculate() {
    Engine::UIRect& rect = ResolveTextRect();
    Engine::TextComponent& text = Text();
    text.ForceMeshUpdate();
    const Engine::Vector2 preferred = text.GetPreferredValues();
    float size = _axis == 0 ? preferred.x : preferred.y;
    if (size < static_cast<float>(_minSize)) size = static_cast<float>(_minSize);
    rect.SetSizeWithCurrentAnchors(AxisEnum(), size);
    if (Engine::UIRect* container = _container.Get()) {
        container->SetSizeWithCurrentAnchors(AxisEnum(), _padding.Start + size + _padding.End);
    }
}

void TextFitterBehaviour::ResizeToText() {
    Engine::UIRect& rect = ResolveTextRect();
    Engine::TextComponent& text = Text();
    text.ForceMeshUpdate();
    const Engine::Rect bounds = text.TextBounds();
    rect.SetSizeWithCurrentAnchors(AxisEnum(), _axis == 0 ? bounds.width : bounds.height);
}

void WidthByTextBehaviour::Start() {
    _text = Engine::Ref<Engine::TextComponent>(GetComponent<Engine::TextComponent>());
}

void WidthByTextBehaviour::Update() {
    auto* rect = dynamic_cast<Engine::UIRect*>(Transform());
    Engine::TextComponent* text = _text.Get();
    if (rect == nullptr || text == nullptr) return;
    const float width = text->TextBounds().width + 1.0F;
    // Setting the same width again would only mark the rect dirty for the layout every frame.
    if (rect->Rect().width != width) rect->SetSizeWithCurrentAnchors(Engine::UIRect::Axis::Horizontal, width);
}

} // namespace Quarrowe::Common::Utils
