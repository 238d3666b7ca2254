/*
 * Declares the survey popup together with the indices that tie it to its panel. The members fall
 * into two groups: references, colours and state names that come from the template and are copied
 * with it, and the answers and label lists that belong to one popup object. Init prepares a
 * showing, the public handlers change the answers, and the private helpers carry each change to
 * the widgets.
 */
#pragma once
// The demographic survey ("demographic_survey"): the player's gender and age range from two
// drop-down lists, sent once per showing with "Player:AnswerDemographicSurvey" (in English values,
// whatever the shown labels) and rewarded with the gems of the player settings. The send button
// works once both are chosen. The chosen labels stay with the popup object for its next showing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Color32.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ModularComponent.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/SelectorBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

// Carries no data for the showing, just the id that PopupId returns.
struct DemographicSurveyPopupParameters {
    static constexpr std::string_view PopupId = "demographic_survey";
};

class DemographicSurveyPopupBehaviour final
    : public Engine::Cloneable<DemographicSurveyPopupBehaviour, UI::Popup::CVPopup<DemographicSurveyPopupParameters>> {
    using Base = UI::Popup::CVPopup<DemographicSurveyPopupParameters>;

public:
    // Positions in the panel's Buttons list; Init passes its handlers in this same order.
    static constexpr std::size_t GenderButton = 0;
    static constexpr std::size_t AgeButton = 1;
    static constexpr std::size_t SendButton = 2;
    // Positions in the panel's Texts list, which is separate from Buttons: AgeText and AgeButton
    // are both 1 but name different widgets.
    static constexpr std::size_t GenderText = 0;
    static constexpr std::size_t AgeText = 1;

    DemographicSurveyPopupBehaviour() = default;
    // Copies the template's settings and leaves the answers, label lists and reward flag at their
    // defaults, so a copy starts with nothing chosen. A new template member has to be added to
    // this list by hand, or copies get its default value.
    DemographicSurveyPopupBehaviour(const DemographicSurveyPopupBehaviour& other)
        : Cloneable(other), _filledTextColor(other._filledTextColor), _blackTextColor(other._blackTextColor),
          _modularComponent(other._modularComponent), _selectionDarkBackground(other._selectionDarkBackground),
          _genderSelectorBehaviour(other._genderSelectorBehaviour), _ageSelectorBehaviour(other._ageSelectorBehaviour),
          _genderSelectionTransform(other._genderSelectionTransform), _ageSelectionTransform(other._ageSelectionTransform),
          _stateManager(other._stateManager), _initializeState(other._initializeState),
          _genderSelectorOpenState(other._genderSelectorOpenState), _genderSelectorCloseState(other._genderSelectorCloseState),
          _ageSelectorOpenState(other._ageSelectorOpenState), _ageSelectorCloseState(other._ageSelectorCloseState) {}

    // Set on the template.
    Engine::Color32 _filledTextColor;
    // Colours a value not yet chosen; _filledTextColor takes over once there is a choice.
    Engine::Color32 _blackTextColor;
    Engine::Ref<SharedWidgets::ModularComponent> _modularComponent;
    // A click on it closes the list that is open.
    Engine::Ref<Engine::Button> _selectionDarkBackground;
    Engine::Ref<SharedWidgets::SelectorBehaviour> _genderSelectorBehaviour;
    Engine::Ref<SharedWidgets::SelectorBehaviour> _ageSelectorBehaviour;
    Engine::Ref<Engine::Transform> _genderSelectionTransform;
    Engine::Ref<Engine::Transform> _ageSelectionTransform;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    // These names have to match the states known to the state manager. CloseSelection also
    // compares the two open names with the current state, so they must differ from each other.
    std::string _initializeState = "Initialize";
    std::string _genderSelectorOpenState = "GenderSelectorOpen";
    std::string _genderSelectorCloseState = "GenderSelectorClose";
    std::string _ageSelectorOpenState = "AgeSelectorOpen";
    std::string _ageSelectorCloseState = "AgeSelectorClose";

    // Below the 300 of the connection-lost popup.
    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(DemographicSurveyPopupParameters::PopupId); }

    // The two list buttons ignore the interactable argument; OnActionButtonClicked returns when it
    // is false.
    void OnGenderButtonClicked(bool interactable);
    void OnAgeButtonClicked(bool interactable);
    void OnActionButtonClicked(bool interactable);
    void CloseSelection();
    // The index is not used: the English value is found through the label.
    void OnSelectGender(int index, const std::string& label);
    void OnSelectAge(int index, const std::string& label);

    // The label as shown to the player, not the English value; empty until a choice is made.
    const std::string& SelectedGender() const noexcept { return _selectedGender; }
    const std::string& SelectedAge() const noexcept { return _selectedAge; }

    // Covers the Ref members of this class after those of the base; a new one needs its own map
    // call here.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_modularComponent);
        map(_selectionDarkBackground);
        map(_genderSelectorBehaviour);
        map(_ageSelectorBehaviour);
        map(_genderSelectionTransform);
        map(_ageSelectionTransform);
        map(_stateManager);
    }
    std::string TypeName() const override { return "DemographicSurveyPopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    void ControlInputValuesOfSurvey();
    // Does nothing without a state manager, and IsStateCurrent then answers false.
    void ChangeState(const std::string& state);
    bool IsStateCurrent(const std::string& state) const;
    void SetValueText(std::size_t index, const std::string& text, bool chosen);

    // Assigned only from non-empty labels, so empty reliably means that nothing has been chosen.
    std::string _selectedGender;
    std::string _selectedAge;
    // True from the first accepted click on the send button until the next Init.
    bool _rewardClaimed = false;
    // Aligned with the rows of the selectors.
    std::vector<std::string> _genderLabels;
    std::vector<std::string> _ageLabels;
    std::vector<std::string> _engGenderList;
    std::vector<std::string> _engAgeList;
    // Written together with the shown labels and not touched by Init, so a kept choice can be sent
    // at the next showing without being picked again.
    std::string _selectedGenderEng;
    std::string _selectedAgeEng;
};

} // namespace Game::Presentation::UI::Popups
