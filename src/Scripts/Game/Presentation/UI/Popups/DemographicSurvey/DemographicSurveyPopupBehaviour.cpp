/*
 * Runs the survey from opening to reward. Init wires the buttons, rebuilds the label lists and
 * hands them to the two selectors; a choice made there is stored both as the shown label and as
 * its English value, and ControlInputValuesOfSurvey then refreshes the texts and the send button.
 * The state manager opens and closes the lists by state name. The send button submits the English
 * values, plays the gem reward and closes the popup.
 */
#include "Scripts/Game/Presentation/UI/Popups/DemographicSurvey/DemographicSurveyPopupBehaviour.h"

#include <utility>

#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Game/Model/Player/PlayerLevelCommands.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "System/Delegate.h"

namespace Game::Presentation::UI::Popups {

namespace PopupActions = UI::Popup::PopupActions;

namespace {

using Quarrowe::Common::Utils::SceneObjectUtils;

// Shown label (a key to translate, or the text itself) and the English value sent.
struct AnswerRow {
    const char* label;
    bool translated;
    const char* english;
};

constexpr AnswerRow GenderRows[] = {
    {"GUI589", true, "Male"},
    {"GUI590", true, "Female"},
    {"GUI591", true, "Other"},
};
// A row with false shows its label as it stands, so "18 - 24" is both shown and sent; the first
// and last rows are translated for display and sent in English.
constexpr AnswerRow AgeRows[] = {
    {"GUI601", true, "Less than 18"}, {"18 - 24", false, "18 - 24"}, {"25 - 34", false, "25 - 34"},
    {"35 - 44", false, "35 - 44"},    {"45 - 54", false, "45 - 54"}, {"55 - 64", false, "55 - 64"},
    {"GUI602", true, "65 or older"},
};

// The English value paired with the label; empty for a label of no row.
std::string EnglishOf(const std::vector<std::string>& labels, const std::vector<std::string>& english,
                      const std::string& label) {
    // The first matching label wins, so labels within one list have to differ. The second bound
    // keeps the index valid if the lists are of unequal length.
    for (std::size_t i = 0; i < labels.size() && i < english.size(); ++i) {
        if (labels[i] == label) return english[i];
    }
    return {};
}

} // namespace

void DemographicSurveyPopupBehaviour::ChangeState(const std::string& state) {
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(state);
}

bool DemographicSurveyPopupBehaviour::IsStateCurrent(const std::string& state) const {
    const auto* states = _stateManager.Get();
    return states != nullptr && states->IsStateCurrent(state);
}

void DemographicSurveyPopupBehaviour::Init() {
    // Allows one submission in this showing; the chosen labels are deliberately not reset here.
    _rewardClaimed = false;
    if (_selectionDarkBackground) {
        SceneObjectUtils::SetOnClickListener(
            _selectionDarkBackground,
            System::Delegate<void()>::Bind<&DemographicSurveyPopupBehaviour::CloseSelection>(this));
    }
    if (auto* modular = _modularComponent.Get()) {
        const Engine::Ref<DemographicSurveyPopupBehaviour> self(this);
        // The position of each handler has to match GenderButton (0), AgeButton (1) and SendButton
        // (2).
        modular->SetButtons({
            [self](bool interactable) {
                if (auto* popup = self.Get()) popup->OnGenderButtonClicked(interactable);
            },
            [self](bool interactable) {
                if (auto* popup = self.Get()) popup->OnAgeButtonClicked(interactable);
            },
            [self](bool interactable) {
                if (auto* popup = self.Get()) popup->OnActionButtonClicked(interactable);
            },
        });
    }
    ChangeState(_initializeState);

    // Init runs again on the same object at the next showing. Without clearing, the three gender
    // rows would become six. Label and English value are appended in the same pass, so one index
    // means one answer in both lists.
    _genderLabels.clear();
    _engGenderList.clear();
    for (const AnswerRow& row : GenderRows) {
        _genderLabels.push_back(row.translated ? PopupActions::Translate(Base::Context(), row.label) : row.label);
        _engGenderList.emplace_back(row.english);
    }
    _ageLabels.clear();
    _engAgeList.clear();
    for (const AnswerRow& row : AgeRows) {
        _ageLabels.push_back(row.translated ? PopupActions::Translate(Base::Context(), row.label) : row.label);
        _engAgeList.emplace_back(row.english);
    }
    // A label kept from an earlier showing is handed to its selector; the last argument is true
    // only while nothing has been chosen.
    const Engine::Ref<DemographicSurveyPopupBehaviour> self(this);
    if (auto* selector = _genderSelectorBehaviour.Get()) {
        selector->Init(
            _genderLabels, _selectedGender,
            [self](int index, const std::string& label) {
                if (auto* popup = self.Get()) popup->OnSelectGender(index, label);
            },
            _selectedGender.empty());
    }
    if (auto* selector = _ageSelectorBehaviour.Get()) {
        selector->Init(
            _ageLabels, _selectedAge,
            [self](int index, const std::string& label) {
                if (auto* popup = self.Get()) popup->OnSelectAge(index, label);
            },
            _selectedAge.empty());
    }
    // Brings the texts and the send button in line with the kept choices; on a first showing this
    // leaves the send button disabled.
    ControlInputValuesOfSurvey();
}

// Without a choice only the colour changes and the text already in the widget stays. An index past
// the end of the panel's texts is ignored.
void DemographicSurveyPopupBehaviour::SetValueText(std::size_t index, const std::string& text, bool chosen) {
    auto* modular = _modularComponent.Get();
    if (modular == nullptr || index >= modular->Texts.size()) return;
    if (Engine::TextComponent* value = modular->Texts[index].Get()) {
        if (chosen) value->SetText(text);
        value->SetColor(chosen ? _filledTextColor : _blackTextColor);
    }
}

// An empty label stands for "not chosen". With a gender but no age, for example, the gender text
// is filled while the send button stays disabled.
void DemographicSurveyPopupBehaviour::ControlInputValuesOfSurvey() {
    const bool genderChosen = !_selectedGender.empty();
    const bool ageChosen = !_selectedAge.empty();
    SetValueText(GenderText, _selectedGender, genderChosen);
    SetValueText(AgeText, _selectedAge, ageChosen);
    auto* modular = _modularComponent.Get();
    if (modular != nullptr && SendButton < modular->Buttons.size()) {
        if (auto* send = modular->Buttons[SendButton].Get()) send->SetInteractable(genderChosen && ageChosen);
    }
}

// Works as a toggle: the active scene object of the selector is taken as the sign that the list is
// open, and a second click closes it.
void DemographicSurveyPopupBehaviour::OnGenderButtonClicked(bool) {
    const auto* selector = _genderSelectorBehaviour.Get();
    if (selector != nullptr && selector->SceneObject()->ActiveSelf()) {
        ChangeState(_genderSelectorCloseState);
        return;
    }
    // The list opened last is drawn on top.
    if (auto* age = _ageSelectionTransform.Get()) age->SetAsFirstSibling();
    if (auto* gender = _genderSelectionTransform.Get()) gender->SetAsLastSibling();
    ChangeState(_genderSelectorOpenState);
}

// The mirror image of the gender button, with the sibling order reversed so that the age list ends
// up on top.
void DemographicSurveyPopupBehaviour::OnAgeButtonClicked(bool) {
    const auto* selector = _ageSelectorBehaviour.Get();
    if (selector != nullptr && selector->SceneObject()->ActiveSelf()) {
        ChangeState(_ageSelectorCloseState);
        return;
    }
    if (auto* gender = _genderSelectionTransform.Get()) gender->SetAsFirstSibling();
    if (auto* age = _ageSelectionTransform.Get()) age->SetAsLastSibling();
    ChangeState(_ageSelectorOpenState);
}

// Reached from the dark background and after each choice. The current state tells which list to
// close; in a state other than the two open ones nothing changes.
void DemographicSurveyPopupBehaviour::CloseSelection() {
    if (IsStateCurrent(_genderSelectorOpenState)) {
        ChangeState(_genderSelectorCloseState);
    } else if (IsStateCurrent(_ageSelectorOpenState)) {
        ChangeState(_ageSelectorCloseState);
    }
}

// An empty label leaves the earlier choice untouched. Picking the translation of "GUI589" stores
// that translation for display and "Male" for sending.
void DemographicSurveyPopupBehaviour::OnSelectGender(int, const std::string& label) {
    if (label.empty()) return;
    _selectedGenderEng = EnglishOf(_genderLabels, _engGenderList, label);
    _selectedGender = label;
    ControlInputValuesOfSurvey();
    CloseSelection();
}

// Refreshing comes before closing the list, as for the gender; the choice that completes the pair
// enables the send button.
void DemographicSurveyPopupBehaviour::OnSelectAge(int, const std::string& label) {
    if (label.empty()) return;
    _selectedAgeEng = EnglishOf(_ageLabels, _engAgeList, label);
    _selectedAge = label;
    ControlInputValuesOfSurvey();
    CloseSelection();
}

void DemographicSurveyPopupBehaviour::OnActionButtonClicked(bool interactable) {
    if (!interactable || _rewardClaimed) return;
    // Set before the command is processed, so a further click is ignored until Init clears the
    // flag.
    _rewardClaimed = true;
    PresentationContext* context = Base::Context();
    if (context == nullptr) return;
    PresentationServices& services = context->Services();
    // The age goes first and the gender second. The answers are processed before the reward is
    // played and the popup closes.
    Require(services.CommandProcessor)
        .Process(Game::Model::Player::PlayerAnswerDemographicSurveyInput{
            Game::Model::Player::DemoSurveyAnswers{_selectedAgeEng, _selectedGenderEng}});
    // Without a collect manager or definitions only the reward playback is left out; the answers
    // have already been processed and the popup still closes.
    if (services.CollectManager != nullptr && services.Definitions != nullptr) {
        const std::int32_t gems =
            ::Definitions::DefinitionExtensions::GetSetting(*services.Definitions, "player",
                                                            Game::Model::Player::PlayerAnswerDemographicSurveyCommand::GemRewardSetting)
                ->Get(0);
        auto* modular = _modularComponent.Get();
        // Stays null when the panel has no send button, and Play is then called without a starting
        // transform.
        Engine::Transform* from = nullptr;
        if (modular != nullptr && SendButton < modular->Buttons.size() && modular->Buttons[SendButton]) {
            from = modular->Buttons[SendButton]->Transform();
        }
        services.CollectManager->Play(Game::Model::Warehouse::MaterialIds::Gems, from, nullptr, gems, 0.0F);
    }
    CloseSelf();
}

void DemographicSurveyPopupBehaviour::OnClosed() {
    Base::OnClosed();
    // The background is a button outside the panel, so its listener needs its own removal beside
    // that of the panel's.
    if (_selectionDarkBackground) SceneObjectUtils::RemoveOnClickListener(_selectionDarkBackground);
    if (auto* modular = _modularComponent.Get()) modular->RemoveAllListeners();
}

} // namespace Game::Presentation::UI::Popups
