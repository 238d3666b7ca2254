/*
 * Lets the player pick one of two progress rows, confirm it in a second popup, and then carries
 * the decision out. A row click reaches Select, which unlocks the action button; that button opens
 * RestoreConfirmationPopup, whose confirm click calls back into OnConfirmed. The decision goes
 * either to the caller's callback or to the backend, followed by a token save and a restart.
 * OnConfirmed and OnClosed share the callback member, and whichever takes it first empties it for
 * the other.
 */
#include "Scripts/Game/Presentation/UI/Popups/PlayerRestore/PlayerRestorePopup.h"

#include <utility>

#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Login/Login.h"
#include "Quarrowe.Common.Backend/Storage/TokenStorage.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"

namespace Game::Presentation::UI::Popups {

using Game::Presentation::Popups::RestorePlayer;
using Quarrowe::Common::Backend::RestoreAction;
using Quarrowe::Common::Utils::SceneObjectUtils;

namespace {

// A missing profile, a missing e-mail and an empty e-mail all count as none.
bool HasEmail(const RestorePlayer& player) { return player.Profile && player.Profile->Email && !player.Profile->Email->empty(); }

} // namespace

// Clears the former selection and locks the action button until a row is picked. The callbacks
// hold a Ref and test it when they run, so a late click on a popup that is gone does nothing.
void PlayerRestorePopup::Init() {
    const auto& parameters = Parameters();
    _selectedAction.clear();
    if (auto* button = _actionButton.Get()) {
        button->SetInteractable(false);
        button->SetOnClickAction([self = Engine::Ref<PlayerRestorePopup>(this)](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OpenConfirmation(isEnabled);
        });
    }
    const auto select = [self = Engine::Ref<PlayerRestorePopup>(this)](const std::string& action) {
        if (auto* popup = self.Get()) popup->Select(action);
    };
    if (auto* row = CurrentPlayer.Get()) row->Init(parameters.CurrentPlayer, RestoreAction::Replace, select);
    if (auto* row = RestoredPlayer.Get()) row->Init(parameters.RestoredPlayer, RestoreAction::Restore, select);
    _resolveConflictCallback = parameters.ConflictResolvedCallback;
    // Two accounts with an e-mail each: the choice is not made here.
    if (HasEmail(parameters.CurrentPlayer) && HasEmail(parameters.RestoredPlayer)) {
        // Comes after both rows are initialised, because their Init shows the select buttons that
        // this hides. With no row to click, the action button stays locked.
        if (auto* row = CurrentPlayer.Get()) row->SetUnresolvable();
        if (auto* row = RestoredPlayer.Get()) row->SetUnresolvable();
    }
}

// Each row compares its own action with the chosen one. For "replace" the current row is
// highlighted and the restored row gets the discard overlay; a later click on the other row swaps
// them.
void PlayerRestorePopup::Select(const std::string& action) {
    _selectedAction = action;
    if (auto* row = CurrentPlayer.Get()) row->Select(row->Action == action);
    if (auto* row = RestoredPlayer.Get()) row->Select(row->Action == action);
    if (auto* button = _actionButton.Get()) button->SetInteractable(true);
}

void PlayerRestorePopup::OpenConfirmation(bool isEnabled) {
    if (!isEnabled || _selectedAction.empty()) return;
    PresentationContext* context = Base::Context();
    if (context == nullptr || context->Services().NewPopups == nullptr) return;
    // The current row is taken only if its action matches; otherwise the restored row is used. The
    // confirmation shows the data that row was filled with.
    const PlayerRestoreDataBehaviour* row =
        CurrentPlayer && CurrentPlayer->Action == _selectedAction ? CurrentPlayer.Get() : RestoredPlayer.Get();
    if (row == nullptr) return;
    context->Services().NewPopups->Open(Game::Presentation::Popups::RestoreConfirmationPopupParameters(
        row->Data, _selectedAction, [self = Engine::Ref<PlayerRestorePopup>(this)] {
            if (auto* popup = self.Get()) System::Forget(popup->OnConfirmed());
        }));
}

System::Task<> PlayerRestorePopup::OnConfirmed() {
    // A copy, so the decision stays the same while the request is running.
    const std::string decision = _selectedAction;
    // The member is emptied before the call, so the close that follows finds no callback in
    // OnClosed and cannot report "cancel" after a decision.
    if (const auto callback = std::exchange(_resolveConflictCallback, nullptr)) {
        callback(decision);
        CloseSelf();
        co_return;
    }
    PresentationContext* context = Base::Context();
    Quarrowe::Common::Backend::BackendFacade* backend = context != nullptr ? context->Services().Backend : nullptr;
    if (backend == nullptr) co_return;
    // Copied by value along with the self reference, because both are needed after the await, when
    // the popup may have closed.
    const auto parameters = Parameters();
    const Engine::Ref<PlayerRestorePopup> self(this);
    const Quarrowe::Common::Backend::RestoreActionResponse response = co_await backend->Login().RestoreActionAsync(
        decision, parameters.RestoredPlayer.RememberMeToken.value_or(std::string()));
    // The answer may come after the popup went; the decision still holds.
    if (!response.Success) {
        // On failure no token is saved and nothing restarts; the popup is left open with its
        // selection, so the player can confirm again.
        backend->HandleResponseData(response);
        co_return;
    }
    if (auto* popup = self.Get()) popup->CloseSelf();
    PresentationContext* current = Base::Context();
    if (current != nullptr) {
        if (auto* input = current->Input()) input->ClearInteractionFilter();
    }
    // A non-empty token from the answer wins. Otherwise the chosen side's own token is used:
    // "replace" with an empty answer token saves the current player's, "restore" the restored
    // player's.
    std::optional<std::string> token = response.Data ? response.Data->RememberMeToken : std::nullopt;
    if (!token || token->empty()) {
        token = decision == RestoreAction::Replace ? parameters.CurrentPlayer.RememberMeToken
                                                   : parameters.RestoredPlayer.RememberMeToken;
    }
    // Saved before the restart is requested, so the new token is already stored by then.
    Quarrowe::Common::Backend::RememberMeTokenPreferencesStorage().SaveToken(token);
    if (current != nullptr && current->Services().RestartApplication) current->Services().RestartApplication();
}

// The callback is still set here only if no decision was confirmed.
void PlayerRestorePopup::OnClosed() {
    Base::OnClosed();
    if (const auto callback = std::exchange(_resolveConflictCallback, nullptr)) callback(CancelAction);
}

void RestoreConfirmationPopup::Init() {
    const auto& parameters = Parameters();
    if (auto* row = _player.Get()) {
        // The null callback hides the row's select button, so the row is display only.
        row->Init(parameters.Data, parameters.Action, nullptr);
        row->Select(true);
    }
    if (_confirmButton) {
        SceneObjectUtils::SetOnClickListener(
            _confirmButton, System::Delegate<void()>::Bind<&RestoreConfirmationPopup::OnConfirmClicked>(this));
    }
}

// The action is copied out of the parameters and run before the close, so it does not depend on
// them surviving either step.
void RestoreConfirmationPopup::OnConfirmClicked() {
    const auto onConfirmed = Parameters().OnConfirmed;
    if (onConfirmed) onConfirmed();
    CloseSelf();
}

void RestoreConfirmationPopup::OnClosed() {
    Base::OnClosed();
    // The listener is bound to this instance, so it is taken off when the popup closes.
    if (_confirmButton) SceneObjectUtils::RemoveOnClickListener(_confirmButton);
}

} // namespace Game::Presentation::UI::Popups
