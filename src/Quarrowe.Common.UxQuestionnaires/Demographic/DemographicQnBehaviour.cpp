/*
 * Collects the answers page by page, writing each into the shared parameters as soon as it is
 * given, and moves on by turning a configured page name into a page id. The conditions page comes
 * in two forms, with a confirm button before consent and without one afterwards, and a flag that
 * Init resets decides which. Choosing a gender moves on at once, the source page waits for its
 * continue button, and the age page ends the questionnaire through the finish callback. The age
 * lives in the parameters, while the page itself only remembers whether two digits have been
 * entered.
 */
#include "Quarrowe.Common.UxQuestionnaires/Demographic/DemographicQnBehaviour.h"

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.UxQuestionnaires/Base/QnButtons.h"

namespace Quarrowe::Common::UxQuestionnaires::Demographic {

using QnButtons::Invoke;
using QnButtons::Listen;
using QnButtons::SetVisible;

namespace {
// Pages are addressed by text, so the result has to equal the string that the target page's Id()
// returns.
std::string PageId(DemographicQnPartName name) { return System::ToString(name); }
} // namespace

// The questionnaire.

void DemographicQnBehaviour::OnEnable() {
    // The questionnaire wires this button itself, as it belongs to no single page. OnDisable must
    // mirror the call, or enabling again would add a second listener.
    Listen<&DemographicQnBehaviour::OnProcessingConditions>(_processingConditionsButton, this, true);
}

void DemographicQnBehaviour::OnDisable() {
    Listen<&DemographicQnBehaviour::OnProcessingConditions>(_processingConditionsButton, this, false);
}

void DemographicQnBehaviour::OnProcessingConditions() {
    // Passing false is what sets this apart from the page-to-page moves below, which leave the
    // second argument at its default.
    ChangeState(PageId(DemographicQnPartName::ProcessingConditions), false);
}

void DemographicQnBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Cloneable::RemapReferences(map);
    map(_processingConditionsButton);
    map(_rewardIcon);
}

// The conditions page.

void ProcessingConditionsBehaviour::Init(BaseQnBehaviour<DemographicQnParameters>* parent) {
    Cloneable::Init(parent);
    // A new run of the questionnaire asks for consent again, even if an earlier one was confirmed.
    _isConfirmationConditions = false;
}

void ProcessingConditionsBehaviour::ActivateObject() {
    // Decided on every activation, because the same page returns later as a read-only overlay. Set
    // before the base call, so the button is already right when the page is activated.
    SetVisible(_confirmButton, !_isConfirmationConditions);
    Cloneable::ActivateObject();
}

void ProcessingConditionsBehaviour::OnConfirm() {
    // Set before leaving, so that a later visit hides the confirm button and OnClose merely hides
    // the page.
    _isConfirmationConditions = true;
    ChangeState(PageId(_goToAfterConfirm));
    DeactivateObject();
}

void ProcessingConditionsBehaviour::OnTermsOfService() {
    InvokeCallback(&DemographicQnParameters::OpenTermsOfServiceCallback);
}

void ProcessingConditionsBehaviour::OnPrivacyPolicy() {
    InvokeCallback(&DemographicQnParameters::OpenPrivacyPolicyCallback);
}

void ProcessingConditionsBehaviour::OnClose() {
    // No ChangeState here: after consent the page only takes itself away, and the questionnaire is
    // not closed.
    if (_isConfirmationConditions) {
        DeactivateObject();
        return;
    }
    InvokeCallback(&DemographicQnParameters::ClosePopupCallback);
}

void ProcessingConditionsBehaviour::WireButtons(bool add) {
    Listen<&ProcessingConditionsBehaviour::OnConfirm>(_confirmButton, this, add);
    Listen<&ProcessingConditionsBehaviour::OnTermsOfService>(_termsOfServiceButton, this, add);
    Listen<&ProcessingConditionsBehaviour::OnPrivacyPolicy>(_privacyPolicyButton, this, add);
    Listen<&ProcessingConditionsBehaviour::OnClose>(_closeButton, this, add);
    // A tap on the background counts as the close button, so before consent it also ends in the
    // close callback.
    Listen<&ProcessingConditionsBehaviour::OnClose>(_backgroundButton, this, add);
}

void ProcessingConditionsBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Cloneable::RemapReferences(map);
    map(_confirmButton);
    map(_termsOfServiceButton);
    map(_privacyPolicyButton);
    map(_closeButton);
    map(_backgroundButton);
}

// The gender page.

void GenderSelectionBehaviour::Init(BaseQnBehaviour<DemographicQnParameters>* parent) {
    Cloneable::Init(parent);
    if (Engine::TextComponent* text = _titleRewardAmountText.Get(); text != nullptr && Parameters() != nullptr) {
        // Written once per Init; a reward amount changed afterwards doesn't reach the title.
        text->SetText(std::to_string(Parameters()->RewardAmount));
    }
}

void GenderSelectionBehaviour::SetDefaultState() {
    // Drops any earlier answer together with its highlight, so the stored value and the display
    // agree.
    if (Parameters() != nullptr) Parameters()->SetOutputSelectedGender(static_cast<std::int32_t>(GenderType::undefined));
    if (BaseQnListOptionsStyleStrategy* style = _styleStrategy.Get()) style->SetDefaultStyles();
}

void GenderSelectionBehaviour::Select(GenderType gender) {
    // The answer is stored even when the template has no style strategy; only the highlight
    // depends on one.
    if (Parameters() != nullptr) Parameters()->SetOutputSelectedGender(static_cast<std::int32_t>(gender));
    if (BaseQnListOptionsStyleStrategy* style = _styleStrategy.Get()) {
        // Clears the previous choice first, since marking one option doesn't unmark the others.
        style->SetDefaultStyles();
        switch (gender) {
        case GenderType::female:
            style->SetStyleOptionOne();
            break;
        case GenderType::male:
            style->SetStyleOptionTwo();
            break;
        // Takes not_listed, and any other value that might be passed, as the third option.
        default:
            style->SetStyleOptionThree();
            break;
        }
    }
    ChangeState(PageId(_goToNext));
}

void GenderSelectionBehaviour::WireButtons(bool add) {
    Listen<&GenderSelectionBehaviour::OnFemale>(_femaleOptionButton, this, add);
    Listen<&GenderSelectionBehaviour::OnMale>(_maleOptionButton, this, add);
    Listen<&GenderSelectionBehaviour::OnNotListed>(_notListedOptionButton, this, add);
}

void GenderSelectionBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Cloneable::RemapReferences(map);
    map(_titleRewardAmountText);
    map(_femaleOptionButton);
    map(_maleOptionButton);
    map(_notListedOptionButton);
    map(_styleStrategy);
}

// The age page.

void AgeSelectionBehaviour::Init(BaseQnBehaviour<DemographicQnParameters>* parent) {
    Cloneable::Init(parent);
    _stringBuilder.clear();
}

void AgeSelectionBehaviour::SetDefaultState() { OnClear(); }

void AgeSelectionBehaviour::OnDigit(int digit) {
    // A third digit is ignored until the player clears the entry, which keeps the age at 99 or
    // below.
    if (_isAgeDoubleDigits || Parameters() == nullptr) return;
    const std::int32_t current = Parameters()->OutputSelectedAge();
    std::int32_t age = digit;
    // From 0, pressing 2 stores 2; pressing 5 then gives 2 * 10 + 5 = 25 and closes the entry. A
    // leading 0 leaves the age at 0 and doesn't count as a digit, so 0 followed by 7 gives 7.
    if (current != 0) {
        age = current * 10 + digit;
        _isAgeDoubleDigits = true;
    }
    Parameters()->SetOutputSelectedAge(age);
    Refresh();
}

// Pads the entry to two places with underscores: "__" for nothing entered, "_2" after one digit,
// "25" after two.
void AgeSelectionBehaviour::Refresh() {
    const std::int32_t age = Age();
    _stringBuilder.clear();
    if (age == 0) {
        _stringBuilder = "__";
    } else if (!_isAgeDoubleDigits) {
        _stringBuilder = "_" + std::to_string(age);
    } else {
        _stringBuilder = std::to_string(age);
    }
    if (Engine::TextComponent* text = _selectedAgeText.Get()) text->SetText(_stringBuilder);
}

void AgeSelectionBehaviour::OnClear() {
    if (Parameters() != nullptr) Parameters()->SetOutputSelectedAge(0);
    // Reset along with the age and before Refresh; if it stayed set, OnDigit would refuse all
    // further input.
    _isAgeDoubleDigits = false;
    Refresh();
}

void AgeSelectionBehaviour::OnConfirm() {
    // Age() is 0 when there are no parameters, so a nonzero age also guarantees that the pointer
    // used below is valid. A single digit is accepted as a complete age.
    if (Age() != 0) {
        Invoke(Parameters()->ConfirmFinishCallback);
        return;
    }
    // With no age entered the questionnaire stays open, and the graph, if there is one, gets an
    // event instead.
    if (Engine::UIGraph::GraphController* graph = _graphController.Get()) graph->SendEvent(DisabledConfirmEvent);
}

void AgeSelectionBehaviour::OnBack() { ChangeState(PageId(_goToPrevious)); }

void AgeSelectionBehaviour::OnTermsOfService() {
    InvokeCallback(&DemographicQnParameters::OpenTermsOfServiceCallback);
}

void AgeSelectionBehaviour::OnPrivacyPolicy() {
    InvokeCallback(&DemographicQnParameters::OpenPrivacyPolicyCallback);
}

void AgeSelectionBehaviour::WireButtons(bool add) {
    Listen<&AgeSelectionBehaviour::OnBack>(_backButton, this, add);
    Listen<&AgeSelectionBehaviour::OnTermsOfService>(_termsOfServiceButton, this, add);
    Listen<&AgeSelectionBehaviour::OnPrivacyPolicy>(_privacyPolicyButton, this, add);
    Listen<&AgeSelectionBehaviour::OnConfirm>(_confirmButton, this, add);
    Listen<&AgeSelectionBehaviour::OnClear>(_keyClearButton, this, add);
    // The template argument and the array index must agree, as the digit comes from the argument
    // and the button from the index.
    Listen<&AgeSelectionBehaviour::OnKey<0>>(_keyNumButtons[0], this, add);
    Listen<&AgeSelectionBehaviour::OnKey<1>>(_keyNumButtons[1], this, add);
    Listen<&AgeSelectionBehaviour::OnKey<2>>(_keyNumButtons[2], this, add);
    Listen<&AgeSelectionBehaviour::OnKey<3>>(_keyNumButtons[3], this, add);
    Listen<&AgeSelectionBehaviour::OnKey<4>>(_keyNumButtons[4], this, add);
    Listen<&AgeSelectionBehaviour::OnKey<5>>(_keyNumButtons[5], this, add);
    Listen<&AgeSelectionBehaviour::OnKey<6>>(_keyNumButtons[6], this, add);
    Listen<&AgeSelectionBehaviour::OnKey<7>>(_keyNumButtons[7], this, add);
    Listen<&AgeSelectionBehaviour::OnKey<8>>(_keyNumButtons[8], this, add);
    Listen<&AgeSelectionBehaviour::OnKey<9>>(_keyNumButtons[9], this, add);
}

void AgeSelectionBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Cloneable::RemapReferences(map);
    map(_selectedAgeText);
    map(_backButton);
    map(_termsOfServiceButton);
    map(_privacyPolicyButton);
    map(_confirmButton);
    for (auto& key : _keyNumButtons) map(key);
    map(_keyClearButton);
    map(_graphController);
}

// The source page.

void GameSourceSelectionBehaviour::Init(BaseQnBehaviour<DemographicQnParameters>* parent) {
    Cloneable::Init(parent);
    _toggleGroupUIManager.Initialize([this](int index) { OnOptionSelected(index); });
    // Stays hidden until an option is picked, so the page can't be left forwards without an
    // answer.
    SetVisible(_continueButton, false);
}

void GameSourceSelectionBehaviour::OnOptionSelected(int index) {
    // Shifts the 0-based toggle index to a 1-based answer: the first option is stored as 1.
    if (Parameters() != nullptr) Parameters()->SetOutputFrom(index + 1);
    SetVisible(_continueButton, true);
}

void GameSourceSelectionBehaviour::OnBack() { ChangeState(PageId(_goToPrevious)); }
void GameSourceSelectionBehaviour::OnContinue() { ChangeState(PageId(_goToNext)); }

void GameSourceSelectionBehaviour::WireButtons(bool add) {
    Listen<&GameSourceSelectionBehaviour::OnBack>(_backButton, this, add);
    Listen<&GameSourceSelectionBehaviour::OnContinue>(_continueButton, this, add);
}

// The callback given to the toggle manager in Init holds a raw pointer to this page, so it must
// not outlive it.
void GameSourceSelectionBehaviour::OnDestroy() { _toggleGroupUIManager.RemoveListeners(); }

void GameSourceSelectionBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Cloneable::RemapReferences(map);
    map(_toggleGroupUIManager._toggleButtons);
    map(_backButton);
    map(_continueButton);
}

} // namespace Quarrowe::Common::UxQuestionnaires::Demographic
