/*
 * Connects the deletion questionnaire to the game through callbacks. Init fills one parameter
 * object and gives it to the questionnaire, which then calls back to open a page, close the popup,
 * restart or send a request. Confirming and keeping both start SendAsync and then close the popup
 * without waiting for the answer, so the request runs on without it: SendAsync and ShowError are
 * static and reach the services through the context alone. The toggle at the end only switches the
 * look of one reason.
 */
#include "Scripts/Game/Presentation/UI/Popups/AccountDeletion/AccountDeletionPopupBehaviour.h"

#include <exception>
#include <memory>
#include <utility>

#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Backend/Commands/CommandResponseData.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/PresentationExtensions.h"
#include "Scripts/Game/Presentation/UI/Popups/AccountDeletion/AccountDeletionCommands.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPopups/SmallPopupParameters.h"

namespace Game::Presentation::UI::Popups {

namespace PopupActions = UI::Popup::PopupActions;

using Quarrowe::Common::UxQuestionnaires::DeleteAccount::DeleteAccountQnParameters;

void AccountDeletionPopupBehaviour::Init() {
    const AccountDeletionPopupParameters& parameters = Parameters();
    _commonApplication = parameters.App;
    PresentationContext* context = Base::Context();
    const PresentationServices* services = context != nullptr ? &context->Services() : nullptr;

    // Before the player's data is loaded there is no client storage model, and nothing behind.
    const bool dataLoaded =
        services != nullptr && services->GameModel != nullptr &&
        services->GameModel->GetReadOnly<Game::Model::ClientStorageData::IClientStorageDataModel>() != nullptr;
    if (Engine::SceneObject* background = _blackBackground.Get()) background->SetActive(!dataLoaded);

    // New on each Init, so no callback or chosen reason carries over from an earlier opening.
    auto qnParameters = std::make_shared<DeleteAccountQnParameters>();
    // A missing date is passed on as MinValue, so the questionnaire gets a date value either way.
    qnParameters->ValidUntil = parameters.ValidUntil.value_or(System::DateTime::MinValue);
    qnParameters->LocalizationTextDay = PopupActions::Translate(Base::Context(), DayKey);
    qnParameters->LocalizationTextDays = PopupActions::Translate(Base::Context(), DaysKey);
    const Engine::Ref<AccountDeletionPopupBehaviour> self(this);
    qnParameters->BackToGameCallback = [self] {
        if (auto* popup = self.Get()) popup->CloseSelf();
    };
    qnParameters->OpenPrivacyPolicyCallback = [self] {
        auto* popup = self.Get();
        PresentationContext* current = Base::Context();
        if (popup == nullptr || current == nullptr || current->Services().Backend == nullptr) return;
        PresentationExtensions::OpenUrl(current->Services(), popup->_privacyPolicyUrlKey);
    };
    qnParameters->OpenSupportCallback = [] {
        if (PresentationContext* current = Base::Context()) PresentationExtensions::OpenSupport(current->Services(), {});
    };
    // The questionnaire's parameters live as long as it does; the reason is read when confirmed.
    std::weak_ptr<DeleteAccountQnParameters> chosen = qnParameters;
    // Holds the parameters weakly because this callback is stored inside them: a shared pointer
    // would make the object own itself and never be freed. If they are gone, the reason sent is 0.
    qnParameters->DeleteConfirmationCallback = [self, chosen] {
        const auto qn = chosen.lock();
        // The request starts before the popup closes and takes its input by value, so the closing
        // cannot take the reason away.
        System::Forget(SendAsync(DeleteAccountInput{qn != nullptr ? qn->OutputWhyDeleteOption : 0}));
        if (auto* popup = self.Get()) popup->CloseSelf();
    };
    qnParameters->KeepAccountCallback = [self] {
        System::Forget(SendAsync(KeepAccountInput{}));
        if (auto* popup = self.Get()) popup->CloseSelf();
    };
    qnParameters->RestartGameCallback = [] {
        PresentationContext* current = Base::Context();
        if (current != nullptr && current->Services().RestartApplication) current->Services().RestartApplication();
    };
    qnParameters->OutputWhyDeleteOption = 0;
    // Hands over the strong pointer; without a questionnaire the parameters are freed when Init
    // returns.
    if (Questionnaire* questionnaire = _questionnaire.Get()) questionnaire->Init(std::move(qnParameters));
}

// Defined in this source file, so it is instantiated only here, for the two callbacks above.
// TInput needs a static AsyncCommand with a name, and the input comes by value so that the
// coroutine keeps its own copy across the wait.
template <class TInput>
System::Task<> AccountDeletionPopupBehaviour::SendAsync(TInput input) {
    PresentationContext* context = Base::Context();
    if (context == nullptr || context->Services().Backend == nullptr) {
        Log::Warning(std::string("No backend for '") + std::string(TInput::AsyncCommand.CommandName()) + "'",
                     "AccountDeletionPopup");
        co_return;
    }
    // The session's facade lives as long as the application; the context is looked up again after
    // the wait, since the popup and its scene may be gone by then.
    const auto answer = co_await context->Services().Backend->SendApiCommandAsync<
        Quarrowe::Common::Backend::CommandResponseData>(input);
    context = Base::Context();
    if (context == nullptr) co_return;
    if (answer.Success) {
        // The answer's data is handled before the restart is asked for. The backend is checked
        // again, as the context found after the wait need not be the one from before.
        if (context->Services().Backend != nullptr) context->Services().Backend->HandleResponseData(answer);
        if (context->Services().RestartApplication) context->Services().RestartApplication();
        co_return;
    }
    // ErrorMessage is preferred, then Message; with neither, the error popup is opened with an
    // empty text.
    ShowError(answer.Error.ErrorMessage.value_or(answer.Error.Message.value_or(std::string())));
}

// Without NewPopups the message is dropped.
void AccountDeletionPopupBehaviour::ShowError(const std::string& message) {
    PresentationContext* context = Base::Context();
    if (context == nullptr || context->Services().NewPopups == nullptr) return;
    context->Services().NewPopups->Open(GenericInfoParameters(ErrorTitleKey, message, true));
}

// Both backgrounds are set on each change, so the result does not depend on the state before.
// SetUnselectedState is the exact reverse.
void DeleteOptionToggle::SetSelectedState() {
    if (auto* background = _deselectBackgroundRT.Get()) background->SceneObject()->SetActive(false);
    if (auto* background = _selectBackgroundRT.Get()) background->SceneObject()->SetActive(true);
    if (auto* text = _text.Get()) text->SetColor(_selectTextColor);
}

void DeleteOptionToggle::SetUnselectedState() {
    if (auto* background = _selectBackgroundRT.Get()) background->SceneObject()->SetActive(false);
    if (auto* background = _deselectBackgroundRT.Get()) background->SceneObject()->SetActive(true);
    if (auto* text = _text.Get()) text->SetColor(_deselectTextColor);
}

QUARROWE_COMMAND_INPUT_DEFINE(DeleteAccountInput, Reason);
QUARROWE_COMMAND_INPUT_DEFINE(KeepAccountInput);

} // namespace Game::Presentation::UI::Popups
