/*
 * Declares the questionnaire and its four pages, which share one DemographicQnParameters object
 * through the questionnaire that is passed to Init. Pages don't refer to each other: each has a
 * string id and, where it leads on or back, a page-name field that the template fills, so the
 * order can change without touching code. Answers go straight into the parameters, and the pages
 * keep only what their display or input needs. Button handlers are attached and released through
 * WireButtons on the pages, and through OnEnable and OnDisable on the questionnaire.
 */
#pragma once
// The demographic questionnaire: the conditions of processing the answers, then gender, where the
// player heard of the game and age, in the order the template's page-name fields give. Sending
// the answers is the host's business.
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.UxLibrary/Controllers/ToggleGroupUIManager.h"
#include "Quarrowe.Common.UxQuestionnaires/Base/BaseQnBehaviour.h"
#include "Quarrowe.Common.UxQuestionnaires/Base/BaseQnListOptionsStyleStrategy.h"
#include "Quarrowe.Common.UxQuestionnaires/Demographic/DemographicQnParameters.h"

namespace Quarrowe::Common::UxQuestionnaires::Demographic {

using DemographicQnPart = BaseQnPartBehaviour<DemographicQnParameters>;

// Its conditions button lays the conditions page over the current one.
class DemographicQnBehaviour final
    : public Engine::Cloneable<DemographicQnBehaviour, BaseQnBehaviour<DemographicQnParameters>> {
public:
    Engine::Ref<Engine::Button> _processingConditionsButton;
    Engine::Ref<Engine::Image> _rewardIcon;

    // Null when the template has no icon, so callers have to check. The pointer is borrowed, not
    // handed over.
    Engine::Image* RewardIcon() const { return _rewardIcon.Get(); }
    void OnProcessingConditions();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "DemographicQnBehaviour"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Serves both as the consent step and, once confirmed, as an overlay for rereading the conditions.
class ProcessingConditionsBehaviour final
    : public Engine::Cloneable<ProcessingConditionsBehaviour, DemographicQnPart> {
public:
    Engine::Ref<Engine::Button> _confirmButton;
    Engine::Ref<Engine::Button> _termsOfServiceButton;
    Engine::Ref<Engine::Button> _privacyPolicyButton;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _backgroundButton;
    // The default matches none of the page ids declared here, so the template has to set the page
    // that follows consent.
    DemographicQnPartName _goToAfterConfirm = DemographicQnPartName::Undefined;
    // True once the player has confirmed in this run. It hides the confirm button and changes what
    // OnClose does.
    bool _isConfirmationConditions = false;

    // Must match the text that System::ToString gives for the page's DemographicQnPartName,
    // because moves between pages are made with that text. The same holds for the other ids below.
    std::string Id() const override { return "ProcessingConditions"; }
    void Init(BaseQnBehaviour<DemographicQnParameters>* parent) override;
    void ActivateObject() override;
    void OnConfirm();
    void OnTermsOfService();
    void OnPrivacyPolicy();
    // Close button and background: before confirmation the player declines; afterwards they only
    // hide the overlay.
    void OnClose();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "ProcessingConditionsBehaviour"; }

protected:
    void WireButtons(bool add) override;
};

// Has no continue button: tapping an option stores it, highlights it and moves on.
class GenderSelectionBehaviour final : public Engine::Cloneable<GenderSelectionBehaviour, DemographicQnPart> {
public:
    Engine::Ref<Engine::TextComponent> _titleRewardAmountText;
    Engine::Ref<Engine::Button> _femaleOptionButton;
    Engine::Ref<Engine::Button> _maleOptionButton;
    Engine::Ref<Engine::Button> _notListedOptionButton;
    DemographicQnPartName _goToNext = DemographicQnPartName::Undefined;
    // Optional, and any strategy will do. Its options must be laid out as female, male, not
    // listed, since Select marks them by position.
    Engine::Ref<BaseQnListOptionsStyleStrategy> _styleStrategy;

    std::string Id() const override { return "GenderSelection"; }
    void Init(BaseQnBehaviour<DemographicQnParameters>* parent) override;
    void SetDefaultState() override;
    void OnFemale() { Select(GenderType::female); }
    void OnMale() { Select(GenderType::male); }
    void OnNotListed() { Select(GenderType::not_listed); }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "GenderSelectionBehaviour"; }

protected:
    void WireButtons(bool add) override;

private:
    void Select(GenderType gender);
};

// A ten-key pad for an age of one or two digits.
class AgeSelectionBehaviour final : public Engine::Cloneable<AgeSelectionBehaviour, DemographicQnPart> {
public:
    // Sent to the graph when confirm is pressed with no age entered. The graph has to handle this
    // exact name.
    static constexpr const char* DisabledConfirmEvent = "OnPlayDisabledConfirmButton";

    Engine::Ref<Engine::TextComponent> _selectedAgeText;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Button> _termsOfServiceButton;
    Engine::Ref<Engine::Button> _privacyPolicyButton;
    Engine::Ref<Engine::Button> _confirmButton;
    // Digits 0 to 9, in order.
    Engine::Ref<Engine::Button> _keyNumButtons[10];
    Engine::Ref<Engine::Button> _keyClearButton;
    // There is no matching field for a next page: this page finishes through a callback.
    DemographicQnPartName _goToPrevious = DemographicQnPartName::Undefined;
    Engine::Ref<Engine::UIGraph::GraphController> _graphController;

    std::string Id() const override { return "AgeSelection"; }
    void Init(BaseQnBehaviour<DemographicQnParameters>* parent) override;
    void SetDefaultState() override;
    // Expects a value from 0 to 9; the range isn't checked, and a larger one would break the
    // two-digit limit.
    void OnDigit(int digit);
    void OnClear();
    void OnConfirm();
    void OnBack();
    void OnTermsOfService();
    void OnPrivacyPolicy();
    // The age entered so far (the parameters' output); 0 before Init.
    std::int32_t Age() const noexcept { return Parameters() != nullptr ? Parameters()->OutputSelectedAge() : 0; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "AgeSelectionBehaviour"; }

protected:
    void WireButtons(bool add) override;

private:
    void Refresh();
    // Click listeners take no arguments, so the digit is built into the function: each key gets
    // its own instance to bind.
    template <int D>
    void OnKey() {
        OnDigit(D);
    }

    // Set when the second digit arrives and cleared by OnClear. While it is set, OnDigit ignores
    // input.
    bool _isAgeDoubleDigits = false;
    // The label's text, rebuilt from the age on each Refresh, so it is never a source for the age
    // itself.
    std::string _stringBuilder;
};

class GameSourceSelectionBehaviour final
    : public Engine::Cloneable<GameSourceSelectionBehaviour, DemographicQnPart> {
public:
    // Held by value, so this page passes the manager's buttons to the map and removes its
    // listeners on destruction.
    Quarrowe::Common::UxLibrary::ToggleGroupUIManager _toggleGroupUIManager;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Button> _continueButton;
    DemographicQnPartName _goToNext = DemographicQnPartName::Undefined;
    DemographicQnPartName _goToPrevious = DemographicQnPartName::Undefined;

    std::string Id() const override { return "GameSourceSelection"; }
    void Init(BaseQnBehaviour<DemographicQnParameters>* parent) override;
    void OnBack();
    void OnContinue();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "GameSourceSelectionBehaviour"; }

protected:
    void WireButtons(bool add) override;
    void OnDestroy() override;

private:
    // Takes the toggle's 0-based index. Picking again overwrites the earlier answer, so the last
    // choice counts.
    void OnOptionSelected(int index);
};

} // namespace Quarrowe::Common::UxQuestionnaires::Demographic
