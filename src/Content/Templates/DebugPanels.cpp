/*
 * Lays out panel rects and text lines through the popup builders, either by plain numbers from the
 * bottom-left corner or stretched over the parent.
 */
#include "Content/Templates/DebugPanels.h"

#include "Content/Templates/Popups/PopupBuilders.h"

namespace Content::Templates {

Engine::UIRect& AtCorner(Engine::UIRect& rect, float x, float y, float w, float h) {
    return Popups::At(rect, Popups::Spot::BottomLeft, {x, y}, {w, h});
}

Engine::UIRect* CornerRect(Engine::SceneObject& parent, const std::string& name, float x, float y, float w, float h) {
    return &AtCorner(*Popups::Rect(parent, name), x, y, w, h);
}

// The parent is dereferenced at once, so it must not be null.
Engine::UIRect* FullRect(Engine::UIRect* parent, const std::string& name) {
    return &Popups::Stretch(*Popups::Rect(*parent->SceneObject(), name));
}

// Every line is PanelLineHeight tall, so stacked lines need y values at least that far apart; the
// caller sets the wording through the returned reference.
Engine::Ref<Engine::TextComponent> PanelText(Engine::UIRect* panel, const std::string& name, float x, float y,
                                             float w) {
    Engine::UIRect* rect = CornerRect(panel, name, x, y, w, PanelLineHeight);
    return Engine::Ref<Engine::TextComponent>(rect->SceneObject()->AddComponent<Engine::TextComponent>());
}

} // namespace Content::Templates
