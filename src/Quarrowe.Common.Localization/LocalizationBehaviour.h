#pragma once
// Keeps one text of its scene object translated from a key: each time it is enabled (so a text
// shown mid-frame, before the next Start step, already reads in words), at its Start, and again at
// every change of language while it is enabled. A change while it is disabled leaves the text as it
// was until the behaviour is enabled again.
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Font.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Localization/TextMediator.h"
#include "System/FormatValue.h"

namespace Quarrowe::Common::Localization {

class LocalizationBehaviour : public Engine::Cloneable<LocalizationBehaviour> {
public:
    static constexpr std::string_view MissingTextMessage = "Text component is missing from LocalisationBehaviour";
    static constexpr std::string_view NullTextMessage = "Text component you are trying to handle is null.";

    LocalizationBehaviour() = default;

    std::string TranslationId;
    // SmartTranslate instead of Translate.
    bool UseSmart = false;
    // Apply the language's default font (the text's own font when the language has none).
    bool OverrideFont = false;

    // Builds the facade over the object's own texts when it has none (or its text is gone), and
    // remembers the text's font of that moment.
    void UpdateTextComponent();
    // Writes prefix + translation + suffix into the text. Nothing for an empty key or while
    // disabled; NullReferenceException without a facade, and the provider's without a service.
    void GetTranslation();

    LocalizationBehaviour& AddPrefix(std::string value);
    LocalizationBehaviour& AddSuffix(std::string value);
    // None: the translation has no arguments.
    LocalizationBehaviour& SetTextVariables(std::optional<System::FormatValues> value);

    // Translates the text from the key through the behaviour on its object, adding one when
    // there is none; an empty key empties the text. Null, with an engine error logged, when the
    // text is missing.
    static LocalizationBehaviour* Handle(const TextMediator& textComponent, const std::string& translationId,
                                         std::optional<System::FormatValues> args = std::nullopt);

    const TextMediator& TextComponent() const noexcept { return _textComponent; }
    const std::string& Prefix() const noexcept { return _prefix; }
    const std::string& Suffix() const noexcept { return _suffix; }

    void RemapReferences(const Engine::ReferenceMap& map) override { _textComponent.RemapReferences(map); }
    std::string TypeName() const override { return "LocalizationBehaviour"; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    static LocalizationBehaviour& GetLocalisationBehaviour(const TextMediator& textComponent);

    TextMediator _textComponent;
    std::optional<System::FormatValues> _variables;
    Engine::Ref<Engine::Font> _initialFont;
    std::string _prefix;
    std::string _suffix;
};

// The same behaviour under the name scene objects carry.
class AutoLocalizatorBehaviour : public Engine::Cloneable<AutoLocalizatorBehaviour, LocalizationBehaviour> {
public:
    AutoLocalizatorBehaviour() = default;
    std::string TypeName() const override { return "AutoLocalizatorBehaviour"; }
};

} // namespace Quarrowe::Common::Localization
