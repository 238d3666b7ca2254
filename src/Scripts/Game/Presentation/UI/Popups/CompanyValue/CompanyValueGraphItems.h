#pragma once
// The bars of the company value popup: a company bar (value, name, logo, the player's colour) and a
// competition bar, whose place colours the first three.
#include <cstdint>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Utils/UIStates/BaseUIStateManager.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyValue/CompanyValueEntry.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::UI::Popups {

class CompanyLevelGraphItemBehaviour final : public Engine::Cloneable<CompanyLevelGraphItemBehaviour, Engine::Behaviour> {
public:
    CompanyLevelGraphItemBehaviour() = default;
    CompanyLevelGraphItemBehaviour(const CompanyLevelGraphItemBehaviour&) = default;

    // Set on the template.
    Engine::Ref<Engine::TextComponent> _companyValueText;
    Engine::Ref<Engine::TextComponent> _companyNameText;
    Engine::Ref<Engine::Image> _companyLogoImage;
    Engine::Ref<Engine::UIRect> _uiRect;
    std::int32_t _maxHeight = 0;
    std::int32_t _minHeight = 0;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUIStateManager> _stateManager;
    std::string _anotherCompanyState;
    std::string _yourCompanyState;

    // The context loads the logo sprite (none without it).
    void Init(const CompanyValueEntry& entry, PresentationContext* context);

    std::int32_t CompanyValue() const noexcept { return _companyValue; }
    std::int32_t MaxHeight() const noexcept { return _maxHeight; }
    std::int32_t MinHeight() const noexcept { return _minHeight; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_companyValueText);
        map(_companyNameText);
        map(_companyLogoImage);
        map(_uiRect);
        map(_stateManager);
    }
    std::string TypeName() const override { return "CompanyLevelGraphItemBehaviour"; }

private:
    std::int32_t _companyValue = 0;
};

class CompetitionGraphItemBehaviour final : public Engine::Cloneable<CompetitionGraphItemBehaviour, Engine::Behaviour> {
public:
    CompetitionGraphItemBehaviour() = default;
    CompetitionGraphItemBehaviour(const CompetitionGraphItemBehaviour&) = default;

    // Set on the template.
    Engine::Ref<Engine::TextComponent> _placeText;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUIStateManager> _stateManager;
    std::string _firstState;
    std::string _secondState;
    std::string _thirdState;
    std::string _defaultState;

    // Places 1 to 3 get their state and the texts of "GUI198" to "GUI200"; any other the default
    // state and no text.
    void Init(int position, PresentationContext* context);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_placeText);
        map(_stateManager);
    }
    std::string TypeName() const override { return "CompetitionGraphItemBehaviour"; }
};

} // namespace Game::Presentation::UI::Popups
