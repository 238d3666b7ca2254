#pragma once
// The graph of the company value popup: five company bars scaled between the lowest and the
// highest value shown (the animation graph grows each bar to its "itemN" attribute), and the
// competition tab, a placeholder whose button only explains.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.Utils/UIStates/BaseUIStateManager.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyValue/CompanyValueGraphItems.h"

namespace Game::Presentation::UI::Popups {

class CompanyValueGraphBehaviour final : public Engine::Cloneable<CompanyValueGraphBehaviour, Engine::Behaviour> {
public:
    static constexpr const char* ShowCompanyValueGraphEvent = "OnShowCompanyValueGraph";
    static constexpr const char* ShowCompetitionGraphEvent = "OnShowCompetitionGraph";

    CompanyValueGraphBehaviour() = default;
    CompanyValueGraphBehaviour(const CompanyValueGraphBehaviour&) = default;

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _switchButtons;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _companyTempFakeButton;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;
    std::vector<Engine::Ref<CompetitionGraphItemBehaviour>> _competitionGraphItems;
    std::vector<Engine::Ref<CompanyLevelGraphItemBehaviour>> _companyLevelGraphItems;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _competitionGraphItemsHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _companyLevelGraphItemsHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUIStateManager> _graphStateManager;
    std::string _companyGraphState;
    std::string _competitionGraphState;

    // The context translates, loads the logos and shows the floating text (each skipped without it).
    void Init(const std::vector<CompanyValueEntry>& entries, PresentationContext* context);
    void SetupCompanyGraphItems(const std::vector<CompanyValueEntry>& entries);
    void OnClickToggle(bool isOn);
    void SetCompanyValueGraph();
    void SetCompetitionGraph();
    void CompanyTempFakeButton(bool interactable);
    // (max - min) / 100 * percentage + min in single precision, halves to the even number.
    static std::int32_t CalculateSize(std::int32_t minHeight, std::int32_t maxHeight, float percentage);
    void OnClose();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_switchButtons);
        map(_companyTempFakeButton);
        _animations.RemapReferences(map);
        map(_competitionGraphItems);
        map(_companyLevelGraphItems);
        map(_competitionGraphItemsHolder);
        map(_companyLevelGraphItemsHolder);
        map(_graphStateManager);
    }
    std::string TypeName() const override { return "CompanyValueGraphBehaviour"; }

private:
    PresentationContext* _context = nullptr;
};

} // namespace Game::Presentation::UI::Popups
