#pragma once
// The settings' list of languages: one radio item per offered locale, the selected one marked,
// reporting (index, locale code) when the player picks another.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibRadioButton.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibRadioButtonsManager.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Definitions/LanguageDefinition.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

struct LocalizationOptionData {
    LocalizationOptionData(std::string langCode, std::shared_ptr<const ::Definitions::LanguageDefinition> languageDefinition)
        : LangCode(std::move(langCode)), LanguageDefinition(std::move(languageDefinition)) {}

    // The localization service's locale code.
    std::string LangCode;
    std::shared_ptr<const ::Definitions::LanguageDefinition> LanguageDefinition;
};

class LanguageSelectorBehaviour final
    : public Engine::Cloneable<LanguageSelectorBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using SelectedAction = std::function<void(int index, const std::string& langCode)>;

    LanguageSelectorBehaviour() = default;
    // The radio group is the component's own and starts empty in a copy.
    LanguageSelectorBehaviour(const LanguageSelectorBehaviour& other)
        : Cloneable(other), _languageItemsParent(other._languageItemsParent),
          _languageSelectorItemTemplate(other._languageSelectorItemTemplate) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _languageItemsParent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibRadioButton> _languageSelectorItemTemplate;

    // Rebuilds the items; the selected code when offered, else the first option, starts marked.
    void Init(const std::vector<LocalizationOptionData>& options, const std::string& selectedLangCode,
              SelectedAction onSelectedAction);
    void OnLanguageSelected(int index, const std::string& langCode, Quarrowe::Common::UxLibrary::UXLibRadioButton& button);

    // The items of the last Init, in order; and the marked code.
    const std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibRadioButton>>& Items() const noexcept { return _items; }
    const std::string& SelectedCode() const noexcept { return _radioButtonsManager.CurrentUXLibRadioButtonId; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_languageItemsParent);
        map(_languageSelectorItemTemplate);
    }
    std::string TypeName() const override { return "LanguageSelectorBehaviour"; }

private:
    Quarrowe::Common::UxLibrary::UXLibRadioButtonsManager<std::string> _radioButtonsManager;
    SelectedAction _onSelectedAction;
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibRadioButton>> _items;
};

} // namespace Game::Presentation::UI::Popups
