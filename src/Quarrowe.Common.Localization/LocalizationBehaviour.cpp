/*
 * Writes a translated key into a text and repeats this when the language changes. Every route ends
 * in GetTranslation, which needs the facade that UpdateTextComponent builds. The language callback
 * is registered from Start to OnDestroy, through disabled periods too; GetTranslation then does
 * nothing, and OnEnable catches up.
 */
#include "Quarrowe.Common.Localization/LocalizationBehaviour.h"

#include <utility>

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Localization {

namespace {

// Built anew for registering and for unregistering, so removal relies on delegates with the same
// method and object comparing equal.
ILocalization::LanguageChanged Callback(LocalizationBehaviour* behaviour) {
    return ILocalization::LanguageChanged::Bind<&LocalizationBehaviour::GetTranslation>(behaviour);
}

} // namespace

void LocalizationBehaviour::OnEnable() {
    // Only what can be translated yet: a text not there yet or a service not made yet is Start's
    // to report, once, as it always has.
    UpdateTextComponent();
    if (_textComponent.IsMissing() || LocalizationProvider::GetActiveInstance() == nullptr) return;
    GetTranslation();
}

void LocalizationBehaviour::Start() {
    UpdateTextComponent();
    // Not done in OnEnable, which runs at each enable and would register the callback again.
    LocalizationProvider::RegisterLanguageChangedEvent(Callback(this));
    GetTranslation();
}

void LocalizationBehaviour::OnDestroy() {
    // Without a service there is nothing left to unregister from; a behaviour that never
    // registered removes nothing.
    if (LocalizationProvider::GetActiveInstance() == nullptr) return;
    LocalizationProvider::UnregisterLanguageChangedEvent(Callback(this));
}

void LocalizationBehaviour::UpdateTextComponent() {
    // Keeping a live facade also protects _initialFont: read again later, it could be a language
    // font set by OverrideFont.
    if (!_textComponent.IsMissing()) return;
    _textComponent = TextMediator(*SceneObject());
    _initialFont = _textComponent.Font();
}

void LocalizationBehaviour::GetTranslation() {
    // Comes before the next test, so a missing text throws even when the behaviour is disabled or
    // has no key.
    if (_textComponent.IsMissing()) throw System::NullReferenceException(std::string(MissingTextMessage));
    if (TranslationId.empty() || !Enabled()) return;
    const System::FormatValues* args = _variables ? &*_variables : nullptr;
    const std::string text = UseSmart ? LocalizationProvider::SmartTranslate(TranslationId, args)
                                      : LocalizationProvider::Translate(TranslationId, args);
    _textComponent.SetText(_prefix + text + _suffix);
    if (OverrideFont) {
        Engine::Font* font = LocalizationProvider::GetCurrentLanguageDefaultFont();
        // Falling back to the first font keeps the previous language's font from staying on the
        // text.
        _textComponent.SetFont(font != nullptr ? font : _initialFont.Get());
    }
}

// Replaces the earlier prefix instead of extending it: "a" followed by "b" leaves "b". While
// disabled or without a key, the value is only stored until the next translation.
LocalizationBehaviour& LocalizationBehaviour::AddPrefix(std::string value) {
    _prefix = std::move(value);
    GetTranslation();
    return *this;
}

LocalizationBehaviour& LocalizationBehaviour::AddSuffix(std::string value) {
    _suffix = std::move(value);
    GetTranslation();
    return *this;
}

LocalizationBehaviour& LocalizationBehaviour::SetTextVariables(std::optional<System::FormatValues> value) {
    _variables = std::move(value);
    GetTranslation();
    return *this;
}

LocalizationBehaviour* LocalizationBehaviour::Handle(const TextMediator& textComponent,
                                                     const std::string& translationId,
                                                     std::optional<System::FormatValues> args) {
    if (textComponent.IsMissing()) {
        Engine::Debug::DefaultLogger().Log(Engine::LogType::Error, NullTextMessage);
        return nullptr;
    }
    LocalizationBehaviour& behaviour = GetLocalisationBehaviour(textComponent);
    // GetTranslation below throws without a facade, and a behaviour just added may not have one
    // yet.
    behaviour.UpdateTextComponent();
    if (translationId.empty()) {
        // With the key cleared, a later language change does not fill the text again. Prefix and
        // suffix are not written either.
        behaviour.TranslationId.clear();
        behaviour._textComponent.SetText("");
    } else {
        behaviour.TranslationId = translationId;
        // A call without args drops the variables of an earlier call.
        behaviour._variables = std::move(args);
        behaviour.GetTranslation();
    }
    return &behaviour;
}

LocalizationBehaviour& LocalizationBehaviour::GetLocalisationBehaviour(const TextMediator& textComponent) {
    Engine::SceneObject& owner = *textComponent.SceneObject();
    // Reusing the behaviour keeps two of them from writing to the same text. The caller has
    // already ruled out a missing text.
    if (auto* existing = owner.GetComponent<LocalizationBehaviour>()) return *existing;
    return *owner.AddComponent<LocalizationBehaviour>();
}

} // namespace Quarrowe::Common::Localization
