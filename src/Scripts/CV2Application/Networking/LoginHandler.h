#pragma once
// The platform login of account restore, through the Game Center bridge. Where the bridge has no
// Game Center (every platform here, unless a test installs a fake plug-in), each request fails at
// once with -1000, "Not supported on this platform!".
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

    LoginHandler();
    ~LoginHandler();
    LoginHandler(const LoginHandler&) = delete;
    LoginHandler& operator=(const LoginHandler&) = delete;

    // False for none; true when it holds "google"; otherwise what Game Center says (no here).
    static bool IsAccountConnected(const std::optional<std::vector<std::string>>& loginTypes);

    // Keeps `silent`. The Game Center login where the plug-in has Game Center; none otherwise
    // (there is no platform login to run).
    std::optional<System::Task<Quarrowe::Common::Backend::LoginRequestData>> LoginAsync(bool silent);
    // Fails with "GameCenter Login failed! error={0} code={1}" or "GameCenter identity failed:
    // {0} code={1}"; a second call while one is pending fails with "Login already running!".
    System::Task<Quarrowe::Common::Backend::LoginRequestData> LoginIOSGameCenter();
    void Dispose();

private:
    void GameCenterAuthCallback(bool success, const std::string& data, int errorCode);
    void GameCenterIdentityCallback(bool success, const std::string& data, int errorCode);
    void Fail(const std::string& message);

    std::shared_ptr<System::TaskCompletionSource<Quarrowe::Common::Backend::LoginRequestData>> _tcs;
    bool _silent = false;
    // Cleared when the handler goes: a late bridge answer finds nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace CV2Application::Networking
