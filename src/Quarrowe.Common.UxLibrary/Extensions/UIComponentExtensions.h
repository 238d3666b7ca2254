#pragma once
// The kit's one-line operations on engine UI elements and on its own small records: showing and
// hiding, texts, numbers, colours, sprites and click listeners. None of them tests its arguments.
#include <memory>
#include <string>

#include "Engine/ListenerEvent.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"

namespace Engine {
class BasicText;
class Button;
class Canvas;
class Image;
class Sprite;
class TextComponent;
class UIRect;
} // namespace Engine

namespace Quarrowe::Common::UxLibrary {

struct UXLibSubComponent;
class UXLibHUDComponent;

class UIComponentExtensions {
public:
    using ClickListener = Engine::ListenerEvent<>::Listener;

    UIComponentExtensions() = delete;

    static void ActivateObject(Engine::UIRect& rect);
    static void DeactivateObject(Engine::UIRect& rect);
    static void ActivateObject(Engine::Image& image);
    static void DeactivateObject(Engine::Image& image);
    static void ActivateObject(Engine::TextComponent& text);
    static void DeactivateObject(Engine::TextComponent& text);
    static void ActivateObject(Engine::BasicText& text);
    static void DeactivateObject(Engine::BasicText& text);
    static void ActivateObject(Engine::Button& button);
    static void DeactivateObject(Engine::Button& button);
    static void ActivateObject(Engine::Canvas& canvas);
    static void DeactivateObject(Engine::Canvas& canvas);
    // On the sub-part's MainHolder.
    static void ActivateObject(const UXLibSubComponent& subComponent);
    static void DeactivateObject(const UXLibSubComponent& subComponent);
    static void ActivateObject(UXLibHUDComponent& component);
    static void DeactivateObject(UXLibHUDComponent& component);

    // Shows or hides the rect's object, then aligns the nearest layout on that object or above it
    // (the upward search skips inactive objects), when there is one.
    static void ActivateObjectAndRecalculateGroup(Engine::UIRect& rect);
    static void DeactivateObjectAndRecalculateGroup(Engine::UIRect& rect);

    // Removes call first, so a listener is registered at most once however often it is added.
    static void AddOnClickListener(Engine::Button& button, const ClickListener& call);
    // Every listener added in code (those configured with the object stay).
    static void RemoveAllOnClickListeners(Engine::Button& button);

    static void SetFillAmountToZero(Engine::Image& image);
    static void SetSprite(Engine::Image& image, std::shared_ptr<const Engine::Sprite> sprite);
    static void SetColor(Engine::Image& image, const Engine::Color& color);
    static void SetColor(Engine::TextComponent& text, const Engine::Color& color);
    static void SetText(Engine::TextComponent& text, std::string paramText, const Engine::Color& color);
    // Plain decimal form, no grouping.
    static void SetAmount(Engine::TextComponent& text, int amount);
    static void SetAmount(Engine::TextComponent& text, int amount, const Engine::Color& color);
    static void SetAmountToZero(Engine::TextComponent& text);
    // Current and max in the project number format, joined by "/".
    static void SetProgressText(Engine::TextComponent& text, int currentValue, int maxValue);

    static Engine::Vector2 GetSizeDelta(const Engine::Image& image);
    static float GetAnchoredPositionX(const Engine::Image& image);
    static float GetAnchoredPositionY(const Engine::Image& image);
    static float GetAnchoredPositionX(const Engine::TextComponent& text);
    static float GetAnchoredPositionY(const Engine::TextComponent& text);
};

} // namespace Quarrowe::Common::UxLibrary
