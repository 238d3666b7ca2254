/*
 * Builds the radio items for the offered languages and passes the player's pick to the callback
 * given to Init. Each Init discards the former items, registrations and callback before building
 * new ones, and the click handler is attached last.
 */
#include "Scripts/Game/Presentation/UI/Popups/SettingsPopup/LanguageSelectorBehaviour.h"

#include "Engine/Instantiate.h"
#include "Quarrowe.Common.UxLibrary/Extensions/TransformExtensions.h"

namespace Game::Presentation::UI::Popups {

void LanguageSelectorBehaviour::Init(const std::vector<LocalizationOptionData>& options,
                                     const std::string& selectedLangCode, SelectedAction onSelectedAction) {
    auto* parent = _languageItemsParent.Get();
    if (parent != nullptr) Quarrowe::Common::UxLibrary::TransformExtensions::DestroyChildObjects(*parent->Transform());
    _items.clear();
    _radioButtonsManager.CleanUp();
    // Detached while the list is rebuilt, so marking the initial language below cannot reach the
    // new callback through this handler.
    _radioButtonsManager.OnClickRadioButtonAction = nullptr;
    _onSelectedAction = std::move(onSelectedAction);
    PresentationContext* context = Context();
    std::string codeToSelect;
    for (const LocalizationOptionData& option : options) {
        // The first option is the fallback and a match replaces it. For en, de, fr with "de"
        // selected the code goes from en to de; with an unoffered code it stays en.
        if (codeToSelect.empty() || option.LangCode == selectedLangCode) codeToSelect = option.LangCode;
        // Checked after the code is chosen, so the selection is still worked out when no items can
        // be created.
        if (parent == nullptr || !_languageSelectorItemTemplate) continue;
        auto* item = Engine::Instantiate(_languageSelectorItemTemplate, Engine::Ref<Engine::Transform>(parent->Transform()));
        // Makes the item visible even if the template itself is kept inactive.
        item->SceneObject()->SetActive(true);
        if (item->Text && option.LanguageDefinition != nullptr) {
            const std::string& key = option.LanguageDefinition->NameLocaKey;
            // Without localization the raw key is shown as the label.
            item->Text->SetText(context != nullptr && context->HasLocalization() ? context->Localization().Translate(key)
                                                                                 : key);
        }
        _radioButtonsManager.RegisterRadioButton(option.LangCode, *item);
        _items.emplace_back(item);
    }
    _radioButtonsManager.SetRadioButton(codeToSelect);
    _radioButtonsManager.OnClickRadioButtonAction =
        [self = Engine::Ref<LanguageSelectorBehaviour>(this)](int index, const std::string& id,
                                                              Quarrowe::Common::UxLibrary::UXLibRadioButton& button) {
            if (auto* selector = self.Get()) selector->OnLanguageSelected(index, id, button);
        };
    if (parent != nullptr) parent->LateAlign();
}

void LanguageSelectorBehaviour::OnLanguageSelected(int index, const std::string& langCode,
                                                   Quarrowe::Common::UxLibrary::UXLibRadioButton&) {
    // Calls a local copy because the callback may run Init again, which replaces
    // _onSelectedAction; the function being executed must outlive that.
    const SelectedAction action = _onSelectedAction;
    if (action) action(index, langCode);
}

} // namespace Game::Presentation::UI::Popups
