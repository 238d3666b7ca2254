#pragma once
// The platform login of account restore. This platform has no Game Center: a Game Center login
// fails at once, as the bridge answers every request with code -1000.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Backend/Login/LoginData.h"
#include "System/Task.h"
#include "System/TaskCompletionSource.h"

namespace CV2Application::Networking {

class LoginHandler {
public:
    static constexpr const char* LOG_TAG = "LoginHandler";
    // The bridge's answer to every request on a platform without Game Center.
    static constexpr int NotAvailableCode = -1000;

    // False for none; true when it holds "google"; otherwise what Game Center says (no here).
    static bool IsAccountConnected(const std::optional<std::vector<std::string>>& loginTypes);

    // Keeps `silent`; there is no platform login to run here, so no task.
    void LoginAsync(bool silent) { _silent = silent; }
    // Fails with "GameCenter Login failed! error={0} code={1}"; a second call while one is pending
    // fails with "Login already running!".
    System::Task<Quarrowe::Common::Backend::LoginRequestData> LoginIOSGameCenter();
    void Dispose() {}

private:
    void GameCenterAuthCallback(bool success, const std::string& data, int errorCode);

    std::shared_ptr<System::TaskCompletionSource<Quarrowe::Common::Backend::LoginRequestData>> _tcs;
    bool _silent = false;
};

} // namespace CV2Application::Networking
