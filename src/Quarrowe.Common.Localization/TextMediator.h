#pragma once
// One face over the two text kinds a scene object may carry, the basic text and the rich text:
// reads come from the basic text when there is one, writes go to each text present. The facade
// holds weak handles, so a destroyed text reads as missing.
#include <string>

#include "Engine/Component.h"
#include "Engine/Font.h"
#include "Engine/Ref.h"
#include "Engine/UI/BasicText.h"
#include "Engine/UI/TextComponent.h"

namespace Engine {
class SceneObject;
}

namespace Quarrowe::Common::Localization {

class TextMediator {
public:
    // Wraps nothing: every read gives none (0, false), every write goes nowhere.
    TextMediator() = default;
    // The object's basic and rich text, either of which may be missing.
    explicit TextMediator(const Engine::SceneObject& sceneObject);
    TextMediator(Engine::BasicText* basicTextComponent, Engine::TextComponent* richTextComponent);
    TextMediator(Engine::BasicText* basicTextComponent) : TextMediator(basicTextComponent, nullptr) {}
    TextMediator(Engine::TextComponent* richTextComponent) : TextMediator(nullptr, richTextComponent) {}
    // The typed texts of one text graphic (set when it is of that kind).
    static TextMediator FromGraphic(Engine::Behaviour* textComponent);

    virtual ~TextMediator() = default;
    TextMediator(const TextMediator&) = default;
    TextMediator& operator=(const TextMediator&) = default;

    // The wrapped text graphic: the basic text when present, else the rich text; null when
    // neither is there (or alive).
    Engine::Behaviour* TextComponent() const;
    // No wrapped text graphic (also when it was destroyed).
    bool IsMissing() const { return TextComponent() == nullptr; }
    // The same wrapped text graphic; two missing ones are equal.
    friend bool operator==(const TextMediator& a, const TextMediator& b) {
        return a.TextComponent() == b.TextComponent();
    }

    Engine::BasicText* BasicTextComponent() const noexcept { return _basicTextComponent.Get(); }
    Engine::TextComponent* RichTextComponent() const noexcept { return _richTextComponent.Get(); }
    // The scene object of the wrapped text; null when it is missing.
    Engine::SceneObject* SceneObject() const;

    // Empty when neither text is present.
    virtual std::string Text() const;
    virtual void SetText(const std::string& value);
    Engine::Font* Font() const;
    void SetFont(Engine::Font* value);
    bool ResizeTextForBestFit() const;
    void SetResizeTextForBestFit(bool value);
    // The basic text keeps whole sizes: a write gives it the value truncated toward zero.
    float ResizeTextMinSize() const;
    void SetResizeTextMinSize(float value);
    float ResizeTextMaxSize() const;
    void SetResizeTextMaxSize(float value);
    float FontSize() const;
    void SetFontSize(float value);

    // Rewrites the handles into a copied tree (see Engine::ReferenceMap).
    void RemapReferences(const Engine::ReferenceMap& map);

private:
    Engine::Ref<Engine::BasicText> _basicTextComponent;
    Engine::Ref<Engine::TextComponent> _richTextComponent;
};

} // namespace Quarrowe::Common::Localization
