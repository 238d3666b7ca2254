/*
 * Turns three typed style lists into lookup maps keyed by style type and then by name. Enabling
 * the asset triggers the indexing, which copies each style into a shared, constant object; lookups
 * then read only the maps. The lists therefore have to be filled before indexing runs, and the
 * pointers handed out refer to the copies, not to the list entries.
 */
#pragma once
// The game's named button, text and colour styles. Code asks for a style by type and name and
// falls back to the type's default (the first style marked default, else the first of its list).
// The lists are indexed once per asset, when the store first hands it out; later changes of the
// lists are not picked up.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Font.h"
#include "Engine/Math/Color.h"
#include "Engine/Ref.h"
#include "Engine/Resources.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/TextColorGradient.h"
#include "Quarrowe.Common.Logger/Log.h"

namespace Game::Presentation::Styles {

// Common base that lets one map hold all the style types. Name is the lookup key within a type, so
// two types may use the same name without clashing.
class Style {
public:
    virtual ~Style() = default;
    std::string Name;
    bool IsDefault = false;
};

// The constants are names to pass to GetStyle; one without a matching entry in the button list
// yields the default button style.
class ButtonStyle : public Style {
public:
    static constexpr std::string_view NeutralLarge = "NeutralLarge";
    static constexpr std::string_view PositiveLarge = "PositiveLarge";
    static constexpr std::string_view NegativeLarge = "NegativeLarge";
    static constexpr std::string_view ImportantLarge = "ImportantLarge";
    static constexpr std::string_view NeutralSmall = "NeutralSmall";
    static constexpr std::string_view PositiveSmall = "PositiveSmall";
    static constexpr std::string_view NegativeSmall = "NegativeSmall";
    static constexpr std::string_view ImportantSmall = "ImportantSmall";
    // The lookup key differs from the constant's name here: the style in the list has to be called
    // "Material".
    static constexpr std::string_view Article = "Material";
    static constexpr std::string_view Empty = "Empty";
    static constexpr std::string_view PositiveNoDisabled = "PositiveNoDisabled";
    static constexpr std::string_view Primary = "Primary";
    static constexpr std::string_view Secondary = "Secondary";
    static constexpr std::string_view Purchase = "Purchase";
    static constexpr std::string_view Destructive = "Destructive";

    // Copying a style copies only these pointers, so a list entry and its indexed copy share the
    // same sprites.
    std::shared_ptr<const Engine::Sprite> EnabledSprite;
    std::shared_ptr<const Engine::Sprite> DisabledSprite;
};

class TextStyle : public Style {
public:
    int Size = 0;
    Engine::Ref<Engine::Font> Font;
    Engine::Color Color{1.0F, 1.0F, 1.0F, 1.0F};
    bool UseGradient = false;
    Engine::TextColorGradient Gradient;
};

class ColorStyle : public Style {
public:
    Engine::Color Color{1.0F, 1.0F, 1.0F, 1.0F};
    // Implicit, so a style can stand where a plain colour is expected. GetStyle returns a pointer,
    // which has to be tested for null and dereferenced first.
    operator Engine::Color() const noexcept { return Color; }
};

// Names of the colour styles.
struct TextColor {
    static constexpr std::string_view Light = "TextLight";
    static constexpr std::string_view Dark = "TextDark";
    static constexpr std::string_view Warning = "TextWarning";
    static constexpr std::string_view Error = "TextError";
    static constexpr std::string_view Positive = "TextPositive";
    static constexpr std::string_view Negative = "TextNegative";
};

class Stylesheet : public Engine::DataObject {
public:
    // Filled where the asset is made.
    std::vector<ButtonStyle>& ButtonStyles() noexcept { return _buttonStyles; }
    std::vector<TextStyle>& TextStyles() noexcept { return _textStyles; }
    std::vector<ColorStyle>& ColorStyles() noexcept { return _colorStyles; }

    // The named style, else the type's default; null (with an error) when the type has no style.
    template <class T>
    const T* GetStyle(std::string_view styleName) const {
        // The key is the exact type asked for, so T has to be one of the three indexed types; the
        // base Style has no entry and ends in the error below.
        const std::type_index type(typeid(T));
        // An empty name goes straight to the default, even if a style without a name was indexed.
        if (!styleName.empty()) {
            if (const auto names = _styles.find(type); names != _styles.end()) {
                if (const auto found = names->second.find(std::string(styleName)); found != names->second.end()) {
                    // The cast holds because InitStyles files under a type's key only objects of
                    // that type. The asset keeps ownership of the result.
                    return static_cast<const T*>(found->second.get());
                }
            }
        }
        // An unknown name also ends here, without a log entry, so a misspelt name shows only as
        // the default look.
        if (const auto fallback = _defaultStyles.find(type); fallback != _defaultStyles.end()) {
            return static_cast<const T*>(fallback->second.get());
        }
        Log::Error("No style is available for type '" + TypeNameOf<T>() + "' with name '" + std::string(styleName) +
                   "'.");
        return nullptr;
    }

    // Once per asset: the button, text and colour lists, in that order.
    void IndexStyles() {
        // A second call must not rebuild the maps: that would free the styles whose pointers
        // GetStyle has already handed out.
        if (_indexed) return;
        _indexed = true;
        _styles.clear();
        _defaultStyles.clear();
        InitStyles(_buttonStyles);
        InitStyles(_textStyles);
        InitStyles(_colorStyles);
    }

    std::string TypeName() const override { return "Stylesheet"; }

protected:
    void OnEnable() override { IndexStyles(); }

private:
    template <class TStyle>
    void InitStyles(const std::vector<TStyle>& source) {
        const std::type_index type(typeid(TStyle));
        // Creates the entry even for an empty list; such a type has a name map but no default, so
        // GetStyle returns null for it.
        auto& names = _styles[type];
        names = {};
        names.reserve(source.size());
        std::shared_ptr<const Style> fallback;
        for (const TStyle& style : source) {
            auto copy = std::make_shared<const TStyle>(style);
            // When a name occurs twice, the later style in the list wins the lookup. The earlier
            // one can still be the default, as the fallback holds its own pointer.
            names.insert_or_assign(style.Name, copy);
            // The first style serves as a provisional fallback until a marked one turns up. With A
            // unmarked and B and C marked, A is taken first, B replaces it, and C is refused
            // because B is already marked.
            if (style.IsDefault && (fallback == nullptr || !fallback->IsDefault)) fallback = copy;
            if (fallback == nullptr) fallback = copy;
        }
        if (fallback != nullptr) _defaultStyles.insert_or_assign(type, std::move(fallback));
    }
    template <class T>
    static std::string TypeNameOf() {
        if constexpr (std::is_same_v<T, ButtonStyle>)
            return "ButtonStyle";
        else if constexpr (std::is_same_v<T, TextStyle>)
            return "TextStyle";
        else if constexpr (std::is_same_v<T, ColorStyle>)
            return "ColorStyle";
        else
            return "Style";
    }

    std::vector<ButtonStyle> _buttonStyles;
    std::vector<TextStyle> _textStyles;
    std::vector<ColorStyle> _colorStyles;
    bool _indexed = false;
    // Shares its objects with _defaultStyles, so a default found by name and one reached as the
    // fallback are the same object, unless a later style took over its name.
    std::unordered_map<std::type_index, std::unordered_map<std::string, std::shared_ptr<const Style>>> _styles;
    std::unordered_map<std::type_index, std::shared_ptr<const Style>> _defaultStyles;
};

} // namespace Game::Presentation::Styles
