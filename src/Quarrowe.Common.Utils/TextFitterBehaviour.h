#pragma once
// Sizes a text's rect (and optionally a container around it) to the text along one axis.
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::Utils {

class TextFitterBehaviour : public Engine::Cloneable<TextFitterBehaviour> {
public:
    struct Padding {
        float Start = 0.0F;
        float End = 0.0F;
    };

    TextFitterBehaviour() = default;

    void SetText(const Engine::Ref<Engine::TextComponent>& text) { _text = text; }
    void SetContainer(const Engine::Ref<Engine::UIRect>& container) { _container = container; }
    // 0 the width, 1 the height; ArgumentOutOfRangeException otherwise.
    void SetAxis(int axis);
    int GetAxis() const noexcept { return _axis; }
    void SetMinSize(int minSize) noexcept { _minSize = minSize; }
    void SetPadding(const Padding& padding) noexcept { _padding = padding; }
    // Empty: the text's own rect.
    void SetTextRect(const Engine::Ref<Engine::UIRect>& rect) { _textRect = rect; }

    // The text's preferred size along the axis, at least the minimum, on the text rect; the
    // container gets Start + size + End. NullReferenceException without a text (or a rect).
    void Recalculate();
    // The width or height of the text's rendered bounds on the text rect; no minimum, no container.
    void ResizeToText();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "TextFitterBehaviour"; }

private:
    Engine::TextComponent& Text() const;
    Engine::UIRect& ResolveTextRect();
    Engine::UIRect::Axis AxisEnum() const {
        return _axis == 0 ? Engine::UIRect::Axis::Horizontal : Engine::UIRect::Axis::Vertical;
    }

    Engine::Ref<Engine::TextComponent> _text;
    Engine::Ref<Engine::UIRect> _container;
    int _axis = 1;
    int _minSize = 0;
    Padding _padding;
    Engine::Ref<Engine::UIRect> _textRect;
};

// Each frame, sets its rect's width (keeping anchors) to the text's rendered width + 1.
class WidthByTextBehaviour : public Engine::Cloneable<WidthByTextBehaviour> {
public:
    WidthByTextBehaviour() = default;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_text); }
    std::string TypeName() const override { return "WidthByTextBehaviour"; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::TextComponent> _text;
};

} // namespace Quarrowe::Common::Utils
