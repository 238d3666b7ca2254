#pragma once
// The endpoints of the game's request services and of the store payments service:
// - "/notifications" (GET, the player's game access token in "QRWE-Game-Access-Token"): an
//   envelope whose Data is {"Notifications": [...]}, the list set by SetNotifications (empty by
//   default); without the player's token the token error (code 2).
// - "/payment" (POST): the payments service's reports; recorded and answered with a plain
//   success envelope.
// The restore answer's remember-me token is scripted with SetRestoreRememberMeToken.
//
// Safe from any thread.
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace TestBackend {

class Server;
struct RecordedRequest;
struct Reply;

class GameServiceEndpoints {
public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* NotificationsKey = "notifications";
    static constexpr const char* PaymentKey = "payment";

    // Each entry {"Id", "Name", "NotifyFrom", "NotifyTo"}.
    void SetNotifications(Json notifications);
    // The "RememberMeToken" of every restore answer; none = the player's own token.
    void SetRestoreRememberMeToken(std::optional<std::string> token);
    std::optional<std::string> RestoreRememberMeToken() const;

    Reply HandleNotifications(Server& server, const RecordedRequest& request);
    Reply HandlePayment(Server& server, const RecordedRequest& request);

private:
    mutable std::mutex _mutex;
    Json _notifications = Json::array();
    std::optional<std::string> _restoreToken;
};

} // namespace TestBackend
