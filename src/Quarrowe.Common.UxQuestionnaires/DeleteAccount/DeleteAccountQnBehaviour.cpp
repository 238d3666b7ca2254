/*
 * Moves the player between the deletion pages by page id and reports decisions through callbacks
 * in the shared parameters. The information page leads to the reasons and these to the
 * confirmation, with back buttons running the other way. The reasons page writes the choice into
 * the parameters before it shows its continue button, so the choice is stored by the time the
 * confirmation callback runs. The countdown page stands apart: it recomputes the time left on each
 * update and swaps its two buttons when that runs out.
 */
#include "Quarrowe.Common.UxQuestionnaires/DeleteAccount/DeleteAccountQnBehaviour.h"

#include <cmath>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.UxQuestionnaires/Base/QnButtons.h"
#include "System/String.h"

namespace Quarrowe::Common::UxQuestionnaires::DeleteAccount {

using QnButtons::Listen;
using QnButtons::SetVisible;

void DeleteAccountQnBehaviour::ActivateInitialQnPart() {
    // Any date other than the minimum counts, even one already past: the countdown then opens
    // showing zero days and the restart button. Without parameters the base class picks the page.
    if (Parameters() && Parameters()->ValidUntil != System::DateTime::MinValue) {
        ChangeState(CountdownId, true);
        return;
    }
    BaseQnBehaviour::ActivateInitialQnPart();
}

// The information page.

void DeleteInfoBehaviour::WireButtons(bool add) {
    // The same list serves adding and removing, so a button put here is also released. Listeners
    // are matched by method and page.
    Listen<&DeleteInfoBehaviour::OnBack>(_backButton, this, add);
    Listen<&DeleteInfoBehaviour::OnPrivacyPolicy>(_privacyPolicyLinkButton, this, add);
    Listen<&DeleteInfoBehaviour::OnContinue>(_continueButton, this, add);
}

void DeleteInfoBehaviour::OnBack() {
    InvokeCallback(&DeleteAccountQnParameters::BackToGameCallback);
}

void DeleteInfoBehaviour::OnPrivacyPolicy() {
    InvokeCallback(&DeleteAccountQnParameters::OpenPrivacyPolicyCallback);
}

void DeleteInfoBehaviour::OnContinue() { ChangeState(WhyDeleteOptionsBehaviour::PageId); }

void DeleteInfoBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    // The base class maps its own references first. A reference field added to the page needs a
    // line here too, or it never reaches the map.
    Cloneable::RemapReferences(map);
    map(_backButton);
    map(_privacyPolicyLinkButton);
    map(_continueButton);
}

// The reasons page.

void WhyDeleteOptionsBehaviour::Init(BaseQnBehaviour<DeleteAccountQnParameters>* parent) {
    Cloneable::Init(parent);
    // The callback captures this page by raw pointer, which is why OnDestroy removes the
    // listeners.
    _toggleGroupUIManager.Initialize([this](int index) { OnOptionSelected(index); });
    // Hidden until OnOptionSelected runs, so the player can't continue without a choice.
    SetVisible(_continueButton, false);
}

void WhyDeleteOptionsBehaviour::OnOptionSelected(int index) {
    // Toggle indexes start at 0 while the output keeps 0 for "none chosen": the first option is
    // stored as 1, the third as 3.
    if (Parameters() != nullptr) Parameters()->OutputWhyDeleteOption = index + 1;
    SetVisible(_continueButton, true);
}

void WhyDeleteOptionsBehaviour::WireButtons(bool add) {
    Listen<&WhyDeleteOptionsBehaviour::OnBack>(_backButton, this, add);
    Listen<&WhyDeleteOptionsBehaviour::OnContinue>(_continueButton, this, add);
}

void WhyDeleteOptionsBehaviour::OnDestroy() { _toggleGroupUIManager.RemoveListeners(); }

void WhyDeleteOptionsBehaviour::OnBack() { ChangeState(DeleteInfoBehaviour::PageId); }

void WhyDeleteOptionsBehaviour::OnContinue() { ChangeState(DeleteConfirmationBehaviour::PageId); }

void WhyDeleteOptionsBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Cloneable::RemapReferences(map);
    // The toggle manager is a plain member, so the page maps the manager's buttons on its behalf.
    map(_toggleGroupUIManager._toggleButtons);
    map(_backButton);
    map(_continueButton);
}

// The confirmation page.

void DeleteConfirmationBehaviour::WireButtons(bool add) {
    Listen<&DeleteConfirmationBehaviour::OnBack>(_backButton, this, add);
    Listen<&DeleteConfirmationBehaviour::OnContinue>(_continueButton, this, add);
    Listen<&DeleteConfirmationBehaviour::OnSupport>(_supportLinkButton, this, add);
}

void DeleteConfirmationBehaviour::OnBack() { ChangeState(WhyDeleteOptionsBehaviour::PageId); }

void DeleteConfirmationBehaviour::OnContinue() {
    InvokeCallback(&DeleteAccountQnParameters::DeleteConfirmationCallback);
}

void DeleteConfirmationBehaviour::OnSupport() {
    InvokeCallback(&DeleteAccountQnParameters::OpenSupportCallback);
}

void DeleteConfirmationBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Cloneable::RemapReferences(map);
    map(_backButton);
    map(_continueButton);
    map(_supportLinkButton);
}

// The countdown page.

void CountdownDeleteBehaviour::Init(BaseQnBehaviour<DeleteAccountQnParameters>* parent) {
    Cloneable::Init(parent);
    // Cleared first so that Update stays idle if Init returns early for lack of parameters.
    _isInitComplete = false;
    if (Parameters() == nullptr) return;
    _localizationTextDay = Parameters()->LocalizationTextDay;
    _localizationTextDays = Parameters()->LocalizationTextDays;
    const double totalDays = TotalDays();
    // Part of a day counts as a whole one: 2.3 days left gives 3, and 0.2 gives 1. Must be set
    // before UpdateDisplay, which prints this field and not its argument.
    _currentRoundedTotalDays = std::ceil(totalDays);
    UpdateDisplay(totalDays);
    _isInitComplete = true;
}

// Negative once the deletion time has passed. Reads the parameters unchecked, so callers test them
// for null first.
double CountdownDeleteBehaviour::TotalDays() const {
    return (Parameters()->ValidUntil - System::DateTime::UtcNow()).TotalDays();
}

void CountdownDeleteBehaviour::UpdateDisplay(double totalDays) {
    std::string text;
    if (totalDays > 0.0) {
        const auto days = static_cast<std::int64_t>(_currentRoundedTotalDays);
        // The singular text is used for exactly 1, since any positive time left rounds up to at
        // least 1.
        text = days > 1 ? System::String::Format(_localizationTextDays, days)
                        : System::String::Format(_localizationTextDay, days);
        SetVisible(_keepAccountButton, true);
        SetVisible(_restartGameButton, false);
    } else {
        SetVisible(_keepAccountButton, false);
        SetVisible(_restartGameButton, true);
        // Zero takes the plural text. The literal 0 also keeps negative day counts off the label
        // after the deadline.
        text = System::String::Format(_localizationTextDays, 0);
    }
    if (Engine::TextComponent* label = _remainingDaysText.Get()) label->SetText(std::move(text));
}

void CountdownDeleteBehaviour::Update() {
    if (!_isInitComplete || Parameters() == nullptr) return;
    const double totalDays = TotalDays();
    const double rounded = std::ceil(totalDays);
    // Redraws only when the rounded count drops. Going from 2.01 to 1.99 days turns 3 into 2;
    // going from 0.01 to -0.01 turns 1 into 0 and brings up the restart button. If the clock is
    // set back the count rises, and the lower number stays on display.
    if (rounded < _currentRoundedTotalDays) {
        _currentRoundedTotalDays = rounded;
        UpdateDisplay(totalDays);
    }
}

void CountdownDeleteBehaviour::WireButtons(bool add) {
    Listen<&CountdownDeleteBehaviour::OnKeepAccount>(_keepAccountButton, this, add);
    Listen<&CountdownDeleteBehaviour::OnRestartGame>(_restartGameButton, this, add);
}

void CountdownDeleteBehaviour::OnKeepAccount() {
    InvokeCallback(&DeleteAccountQnParameters::KeepAccountCallback);
}

void CountdownDeleteBehaviour::OnRestartGame() {
    InvokeCallback(&DeleteAccountQnParameters::RestartGameCallback);
}

void CountdownDeleteBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Cloneable::RemapReferences(map);
    map(_remainingDaysText);
    map(_keepAccountButton);
    map(_restartGameButton);
}

} // namespace Quarrowe::Common::UxQuestionnaires::DeleteAccount
