/*
 * Reports whether a Google Play account is connected and answers Game Center logins with a
 * failure. LoginIOSGameCenter creates a completion source, and GameCenterAuthCallback faults it
 * within the same call, so the returned task has already failed.
 */
#include "Scripts/CV2Application/Networking/LoginHandler.h"

#include <algorithm>
#include <utility>

#include "Quarrowe.Common.Logger/Log.h"
#include "System/Exception.h"
#include "System/String.h"

namespace CV2Application::Networking {

using Quarrowe::Common::Backend::LoginRequestData;

bool LoginHandler::IsAccountConnected(const std::optional<std::vector<std::string>>& loginTypes) {
    if (!loginTypes) return false;
    if (std::find(loginTypes->begin(), loginTypes->end(), Quarrowe::Common::Backend::LoginTypeEnum::GooglePlay) !=
        loginTypes->end()) {
        return true;
    }
    // Game Center knows no account on this platform.
    return false;
}

System::Task<LoginRequestData> LoginHandler::LoginIOSGameCenter() {
    Log::Debug("LoginIOSGameCenter started", LOG_TAG);
    // A set _tcs marks a login as pending.
    if (_tcs) {
        return System::Task<>::FromException<LoginRequestData>(
            std::make_exception_ptr(System::Exception("Login already running!")));
    }
    _tcs = std::make_shared<System::TaskCompletionSource<LoginRequestData>>();
    // The task is taken before the callback runs, because the callback empties _tcs.
    auto task = _tcs->Task();
    // The bridge answers at once: Game Center is not available here.
    GameCenterAuthCallback(false, "Game Center is not available", NotAvailableCode);
    return task;
}

void LoginHandler::GameCenterAuthCallback(bool success, const std::string& data, int errorCode) {
    Log::Debug(System::String::Format("GameCenterAuthCallback {0} data={1} errorCode={2}", success, data, errorCode),
               LOG_TAG);
    if (success) return;
    const std::string message = System::String::Format("GameCenter Login failed! error={0} code={1}", data, errorCode);
    // The flag kept by LoginAsync only chooses the log level; the task fails either way.
    if (_silent) {
        Log::Warning(message, LOG_TAG);
    } else {
        Log::Error(message, LOG_TAG);
    }
    // The field is cleared before the source completes, so the next call is not refused as already
    // running.
    auto tcs = std::exchange(_tcs, nullptr);
    tcs->SetException(std::make_exception_ptr(System::Exception(message)));
}

} // namespace CV2Application::Networking
