/*
 * Restores an account through two chained coroutines: RunAttempt gets the platform login data and
 * reports thrown failures, while Restore sends the request and acts on the answer's result string.
 * Both may outlive the controller, so RunAttempt copies what it needs before its first wait and
 * Restore is static, taking everything as arguments. After a wait, the session's alive token
 * decides whether the answer may still be applied. The button behaviour creates a controller per
 * accepted click and recomputes its state from the login profile when the attempt finishes.
 */
#include "Scripts/CV2Application/Networking/RestoreAccountController.h"

#include <utility>

#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Backend/Login/Login.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/CV2Application/Networking/LoginHandler.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Game/Presentation/Popups/ServerErrorPopupParameters.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Exception.h"
#include "System/String.h"

namespace CV2Application::Networking {

using namespace Quarrowe::Common::Backend;

namespace {

// Null stands for no application, no registered MainContext, or a context that holds no client
// (before Init, after Dispose). The shared pointer lets a caller keep the client across a wait.
std::shared_ptr<BackendFacade> SharedBackendOf(Quarrowe::CorvaleApplication* application) {
    if (application == nullptr) return nullptr;
    try {
        return application->GetContext<MainContext>().SharedBackend();
    } catch (const System::KeyNotFoundException&) {
        return nullptr;
    }
}

Game::Presentation::PresentationContext* PresentationOf(Quarrowe::CorvaleApplication* application) {
    if (application == nullptr) return nullptr;
    try {
        return &application->GetContext<Game::Presentation::PresentationContext>();
    } catch (const System::KeyNotFoundException&) {
        return nullptr;
    }
}

// An empty token reads as "not alive" in IsAlive, so an attempt started without a MainContext
// stops after its first wait just like one whose session ended.
std::weak_ptr<bool> AliveOf(Quarrowe::CorvaleApplication* application) {
    if (application == nullptr) return {};
    try {
        return application->GetContext<MainContext>().AliveToken();
    } catch (const System::KeyNotFoundException&) {
        return {};
    }
}

// Both checks matter: the token may be gone altogether, or still be held by someone while its
// value is already false.
bool IsAlive(const std::weak_ptr<bool>& alive) {
    const auto living = alive.lock();
    return living && *living;
}

// Falls back to the key itself, so without localization the button shows "SYS004" rather than an
// empty text.
std::string Translate(Game::Presentation::PresentationContext* context, const char* key) {
    if (context == nullptr || !context->HasLocalization()) return key;
    return context->Localization().Translate(key);
}

} // namespace

RestoreAccountController::RestoreAccountController(Quarrowe::CorvaleApplication& commonApplication)
    : _commonApplication(&commonApplication) {}

bool RestoreAccountController::HasNuvoId() const {
    const auto backend = SharedBackendOf(_commonApplication);
    return backend != nullptr && backend->Login().HasNuvoId();
}

void RestoreAccountController::Init(bool silent, std::function<void()> finishAction) {
    _attempt = RunAttempt(silent, std::move(finishAction));
}

System::Task<> RestoreAccountController::RunAttempt(bool silent, std::function<void()> finishAction) {
    // Nothing of this controller is touched after a wait: it may be gone by then, and so may the
    // session (the alive token says so).
    Quarrowe::CorvaleApplication* application = _commonApplication;
    // Once copied, a later change to RestartAction no longer affects this attempt.
    std::function<void()> restart = RestartAction;
    const std::weak_ptr<bool> alive = AliveOf(application);
    LoginHandler loginHandler;
    std::string failure;
    try {
        auto login = loginHandler.LoginAsync(silent);
        // Thrown inside the try so that a missing platform login takes the same log and popup path
        // as a failed one.
        if (!login) throw System::Exception("This platform has no login of its own to restore with.");
        LoginRequestData loginData = co_await std::move(*login);
        if (!IsAlive(alive)) co_return;
        // The response is dropped on purpose: a refused answer is not an exception and Restore has
        // already dealt with it. Only a throw, from the login or from Restore, fills failure.
        co_await Restore(application, std::move(restart), silent, std::move(loginData));
    } catch (const std::exception& ex) {
        failure = ex.what();
    }
    loginHandler.Dispose();
    // A session that ended during Restore, for instance through its own restart, gets no log line,
    // no popup and no finishAction.
    if (!IsAlive(alive)) co_return;
    if (!failure.empty()) {
        const std::string line = System::String::Format("Login failed! exception={0}", failure);
        if (silent) {
            Log::Warning(line, LogTag);
        } else {
            Log::Error(line, LogTag);
            if (auto* context = PresentationOf(application)) {
                context->NewPopups().Open(Game::Presentation::ServerErrorPopupParameters::Info(
                    Translate(context, "SYS016"), failure, Translate(context, "GUI149"), [] {}, false));
            }
        }
    }
    // Runs after success, refusal and failure alike, so the callback must read the outcome from
    // the session's state.
    if (finishAction) finishAction();
}

// Bypasses RunAttempt: exceptions reach the caller through the task, with no log line or popup
// from here.
System::Task<RestoreResponse> RestoreAccountController::RestoreAccount(bool silent, LoginRequestData loginData) {
    return Restore(_commonApplication, RestartAction, silent, std::move(loginData));
}

System::Task<RestoreResponse> RestoreAccountController::Restore(Quarrowe::CorvaleApplication* application,
                                                                std::function<void()> restart, bool silent,
                                                                LoginRequestData loginData) {
    // Held until the answer is in: a restart may end the session meanwhile.
    const std::shared_ptr<BackendFacade> backend = SharedBackendOf(application);
    if (!backend) throw System::NullReferenceException();
    const std::weak_ptr<bool> alive = AliveOf(application);
    RestoreResponse response =
        co_await backend->Login().RestoreAccountAsync<CV3RestoreGameData>(std::move(loginData), silent);
    // The caller still receives the answer, but nothing of it is stored or shown.
    if (!IsAlive(alive)) co_return response;
    if (!response.Success) {
        if (!silent) backend->HandleResponseData(response);
        co_return response;
    }
    const auto& data = response.Data;
    // Missing data or a missing result becomes an empty string, which matches no branch. A matched
    // branch therefore implies that data is present, and the branches dereference it unchecked.
    const std::string result = data && data->Result ? *data->Result : std::string();
    if (result == RestoreResult::AutoRestored) {
        // Must precede the restart, so the new token is already stored when the application logs
        // in again.
        backend->Login().TokenStorage().SaveToken(data->RememberMeToken);
        if (restart) {
            restart();
        } else if (application != nullptr) {
            application->Restart();
        }
    } else if (result == RestoreResult::Conflict) {
        if (!silent) {
            if (auto* context = PresentationOf(application)) {
                // A player missing from the answer is replaced by a default one, so the popup
                // opens anyway.
                context->NewPopups().Open(PlayerRestorePopupParameters{data->CurrentPlayer.value_or(RestorePlayer{}),
                                                                       data->RestoredPlayer.value_or(RestorePlayer{}),
                                                                       nullptr});
            }
        }
    } else if (result == RestoreResult::Ok) {
        Login& login = backend->Login();
        std::optional<std::string> token = login.RememberMeToken();
        // With current token "A", an absent or empty answer token keeps "A", while "B" replaces
        // it.
        if (data->RememberMeToken && !data->RememberMeToken->empty()) token = data->RememberMeToken;
        std::optional<Profile> profile = login.Profile();
        // Only the login types are taken over; the other fields keep their current values. Without
        // a current profile, the answer's profile is not adopted.
        if (profile && data->Profile) profile->LoginTypes = data->Profile->LoginTypes;
        login.UpdateProfileData({token, profile});
        backend->ForceHeartbeat();
    }
    co_return response;
}

void RestoreAccountBehaviour::Start() {
    if (auto* button = RestoreButton.Get()) {
        // The click may arrive after this behaviour is destroyed, so the handler holds a reference
        // it can test instead of a raw pointer.
        Engine::Ref<RestoreAccountBehaviour> self(this);
        button->Init(
            [self] {
                if (RestoreAccountBehaviour* behaviour = self.Get()) behaviour->OnRestoreClick();
            },
            nullptr);
    }
    UpdateButtonState();
}

// A missing context, application, client or profile counts as not connected, which leaves the
// button enabled.
bool RestoreAccountBehaviour::IsAccountConnected() const {
    Game::Presentation::PresentationContext* context = Context();
    Quarrowe::CorvaleApplication* application = context != nullptr ? context->CommonApplication() : nullptr;
    const auto backend = SharedBackendOf(application);
    if (!backend || !backend->Login().Profile()) return false;
    return LoginHandler::IsAccountConnected(backend->Login().Profile()->LoginTypes);
}

void RestoreAccountBehaviour::UpdateButtonState() {
    const bool connected = IsAccountConnected();
    // Kept in the fields first, so ButtonText and ButtonEnabled are right even when no button is
    // set.
    _buttonEnabled = !connected;
    _buttonText = Translate(Context(), connected ? "SYS005" : "SYS004");
    if (auto* button = RestoreButton.Get()) {
        button->SetEnabled(_buttonEnabled);
        button->SetContent(_buttonText);
    }
}

void RestoreAccountBehaviour::OnRestoreClick() {
    // Asks the profile again instead of trusting _buttonEnabled, which may be out of date since
    // the last update.
    if (IsAccountConnected()) return;
    Game::Presentation::PresentationContext* context = Context();
    Quarrowe::CorvaleApplication* application = context != nullptr ? context->CommonApplication() : nullptr;
    if (application == nullptr) return;
    // Replaces the previous click's controller, possibly while its attempt still waits; this is
    // why RunAttempt must not use members after a wait.
    _controller = std::make_shared<RestoreAccountController>(*application);
    Engine::Ref<RestoreAccountBehaviour> self(this);
    _controller->Init(false, [self] {
        if (RestoreAccountBehaviour* behaviour = self.Get()) behaviour->UpdateButtonState();
    });
}

} // namespace CV2Application::Networking
