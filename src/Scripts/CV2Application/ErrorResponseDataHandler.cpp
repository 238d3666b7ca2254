/*
 * Turns backend answers and exceptions into popups and log lines. HandleResponseData checks the
 * session, sends failures to ProcessError and passes successes to the successor, whose standard
 * exceptions go to ProcessException. Both error paths take their texts from Translate and open
 * popups through the presentation context, which is fetched from the application on each use. The
 * session check has to come before any of this, because the application reference may already
 * dangle.
 */
#include "Scripts/CV2Application/ErrorResponseDataHandler.h"

#include <functional>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Backend/Storage/TokenStorage.h"
#include "Quarrowe.Common.Localization/Localization.h"
#include "Quarrowe.Common.Localization/LocalizationConfig.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/Popups/AccountDeletionPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/ServerErrorPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/UpdatePopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/String.h"

namespace CV2Application {

using Game::Presentation::AccountDeletionPopupParameters;
using Game::Presentation::PresentationContext;
using Game::Presentation::ServerErrorPopupParameters;
using Game::Presentation::UpdatePopupParameters;
using Quarrowe::Common::Backend::ResponseData;

namespace {

Quarrowe::Common::Popups::IPopupManager& NewPopups(Quarrowe::CorvaleApplication& app) {
    return app.GetContext<PresentationContext>().NewPopups();
}

// "{0}", "{1}", ... of `text` replaced by the arguments; other text is kept as it stands.
std::string FormatArgs(std::string text, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string marker = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted argument, so an argument that holds its own
        // marker is not expanded again and the loop ends: "{0}" with the argument "{0}!" gives
        // "{0}!". A marker that occurs several times is replaced each time.
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + args[i].size())) {
            text.replace(at, marker.size(), args[i]);
        }
    }
    return text;
}

} // namespace

ErrorResponseDataHandler::ErrorResponseDataHandler(Quarrowe::CorvaleApplication& commonApplication,
                                                   std::weak_ptr<bool> session)
    : _commonApplication(commonApplication), _session(std::move(session)) {}

ErrorResponseDataHandler::~ErrorResponseDataHandler() = default;

bool ErrorResponseDataHandler::SessionAlive() const {
    // An expired token and a living one set to false both count as an ended session.
    const std::shared_ptr<bool> session = _session.lock();
    return session && *session;
}

void ErrorResponseDataHandler::HandleResponseData(const ResponseData& responseData) {
    if (!SessionAlive()) {
        // Only the answer's own data goes into this line; the popups and the translation both need
        // the application.
        Log::Debug("An answer for an ended session is dropped: requestId=" + responseData.RequestId.value_or("") +
                       " code=" + std::to_string(responseData.Error.Code),
                   "ServerError");
        return;
    }
    if (!responseData.Success) {
        ProcessError(responseData);
        return;
    }
    // Without a successor a successful answer ends here and nothing is shown.
    if (!Successor()) return;
    try {
        Successor()->HandleResponseData(responseData);
    } catch (const std::exception& ex) {
        // Only exceptions derived from std::exception become a popup; others pass through to the
        // caller, as does whatever ProcessException itself throws.
        ProcessException(ex, &responseData);
    }
}

// For example, "0123456789ab" gives "01234567".
std::string ErrorResponseDataHandler::GetShortRequestId(const std::optional<std::string>& requestId) {
    if (!requestId) return {};
    // Eight UTF-16 units, as the text's length is counted; a cut never splits a UTF-8 sequence.
    return System::String::Utf16Truncate(*requestId, 8);
}

std::function<void()> ErrorResponseDataHandler::RestartAction() const {
    // Bound to the application, not to this handler: a popup may outlive the session context.
    return [app = &_commonApplication] { app->Restart(); };
}

// The one-key form uses SYS016 as the title, the same title ProcessException uses when it has no
// answer to name.
void ErrorResponseDataHandler::ShowInfo(std::string_view locaKey) { ShowInfo("SYS016", locaKey); }

void ErrorResponseDataHandler::ShowInfo(std::string_view titleLocaKey, std::string_view messageLocaKey) {
    NewPopups(_commonApplication)
        .Open(ServerErrorPopupParameters::Info(Translate(titleLocaKey), Translate(messageLocaKey), Translate("SYS002"),
                                               RestartAction(), true));
}

std::string ErrorResponseDataHandler::Translate(std::string_view key, const std::vector<std::string>& args) const {
    auto& presentation = _commonApplication.GetContext<PresentationContext>();
    if (presentation.HasLocalization()) {
        // A bare translator (no start-up of its own) counts as ready.
        const auto* service = presentation.LocalizationService();
        // A service that exists but has not finished its start-up is passed over, so an error
        // during the boot takes its text from the stand-by localization below.
        if (service == nullptr || service->IsInitialized())
            return FormatArgs(presentation.Localization().Translate(key), args);
    }
    if (const auto* standBy = StandByLocalization()) return FormatArgs(standBy->Translate(key), args);
    // The last resort needs no language data: key "GUI501" with the argument "7" becomes "GUI501
    // 7".
    std::string text(key);
    for (const auto& arg : args) text += " " + arg;
    return text;
}

const Quarrowe::Common::Localization::ILocalization* ErrorResponseDataHandler::StandByLocalization() const {
    if (!_standByTried) {
        // Set before the attempt, so there is one try per handler: a missing definition or a
        // failed construction is remembered, and later calls return the null pointer at once. The
        // handler owns the object, and callers only borrow it.
        _standByTried = true;
        if (Quarrowe::Common::Localization::LocalizationConfig::LoadConfigDefinition() != nullptr) {
            try {
                _standByLocalization = std::make_unique<Quarrowe::Common::Localization::Localization>(nullptr, false);
            } catch (const std::exception& ex) {
                Log::Warning(std::string("The stand-by localization could not be made: ") + ex.what(), "ServerError");
            }
        }
    }
    return _standByLocalization.get();
}

void ErrorResponseDataHandler::ProcessError(const ResponseData& responseData) {
    const std::string hash = GetShortRequestId(responseData.RequestId);
    const auto& error = responseData.Error;
    switch (error.Code) {
    // Codes 2 and 3 show the same text, but code 2 also deletes the stored remember-me token. The
    // deletion comes first, so it has happened even if the popup cannot be opened.
    case 2:
        Quarrowe::Common::Backend::RememberMeTokenPreferencesStorage().DeleteToken();
        ShowInfo("SYS006");
        return;
    case 3: ShowInfo("SYS006"); return;
    case 4:
        // Unlike the info popups, this one is given three texts and no restart action.
        NewPopups(_commonApplication)
            .Open(UpdatePopupParameters{Translate("SYS031"), Translate("SYS007"), Translate("SYS001")});
        return;
    case 5: ShowInfo("SYS008"); return;
    case 10:
    case 11:
    case 12: ShowInfo("SYS032", "SYS033"); return;
    case 13: {
        // The deletion time starts out unset and is filled in only when the context can be read;
        // the popup opens either way.
        AccountDeletionPopupParameters parameters{&_commonApplication, std::nullopt};
        // A context of another shape (no deletion time, or not a date) leaves the date empty rather
        // than failing the popup.
        if (error.Context.is_object() && error.Context.contains("DeletionTime")) {
            try {
                parameters.ValidUntil = error.Context.get<AccountDeletionErrorContext>().DeletionTime;
            } catch (const std::exception& ex) {
                Log::Warning(std::string("Unreadable deletion context: ") + ex.what(), "ServerError");
            }
        }
        NewPopups(_commonApplication).Open(std::move(parameters));
        return;
    }
    case 3001:
        // Logged ahead of the popup, so the line is written even when translating or opening
        // throws. The same order holds for code 3002.
        Log::Error("Request timeouted! requestId=" + responseData.RequestId.value_or("") +
                       " statusCode=" + std::to_string(error.StatusCode),
                   "ServerTimeout");
        ShowInfo("SYS009");
        return;
    case 3002:
        Log::Error("Server sent wrong data! error=" + error.ErrorMessage.value_or(""), "ServerParseError");
        ShowInfo("SYS010");
        return;
    default: break;
    }
    // Codes without a case of their own arrive here. Code 7 with Message "Bad" and ErrorMessage
    // "x" gives a title from GUI501 with the argument "7" and the text "Bad: x"; an absent part
    // counts as empty, so the separator stays.
    const std::string code = std::to_string(error.Code);
    const std::string message = error.Message.value_or("") + ": " + error.ErrorMessage.value_or("");
    NewPopups(_commonApplication)
        .Open(ServerErrorPopupParameters::Error(Translate("GUI501", {code}), message, hash, Translate("SYS002"),
                                                RestartAction(), code, true));
    Log::Error("Hash:" + hash + "  Error:" + error.ErrorMessage.value_or(""), "ServerError");
}

void ErrorResponseDataHandler::ProcessException(const std::exception& ex, const ResponseData* responseData) {
    // Checked again because this method can also be called directly, and because the successor may
    // have ended the session before it threw.
    if (!SessionAlive()) {
        Log::Debug(std::string("A failure of an ended session is dropped: ") + ex.what(), "ClientError");
        return;
    }
    const std::string what = ex.what();
    std::optional<std::string> hash;
    std::string code;
    // With an answer, the popup shows its shortened request id and its error code. Without one,
    // the exception text takes the place of the id and the code stays empty, which selects the
    // plain SYS016 title below.
    if (responseData != nullptr) {
        hash = GetShortRequestId(responseData->RequestId);
        code = std::to_string(responseData->Error.Code);
    } else {
        hash = what;
    }
    const std::string title = code.empty() ? Translate("SYS016") : Translate("GUI501", {code});
    // A popup or translation that fails goes on to the caller, as every popup of this handler does.
    NewPopups(_commonApplication)
        .Open(ServerErrorPopupParameters::Error(title, Translate("SYS010"), hash.value_or(""), Translate("SYS002"),
                                                RestartAction(), code, true));
    if (hash) {
        Log::Error("Hash:" + *hash + "  Error:" + what, "ClientError");
    } else {
        Log::Error("Fatal exception! " + what, "ClientError");
    }
}

// Supplies the JSON conversion that ProcessError uses when it reads the context of code 13.
QUARROWE_BACKEND_JSON_DEFINE(AccountDeletionErrorContext, DeletionTime)

} // namespace CV2Application
