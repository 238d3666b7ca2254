/*
 * Answers the notification and payment requests, and keeps the scripted notifications and restore
 * token behind one mutex, so they can be changed while a request is being answered. Setters
 * replace the whole value; reads copy it under the lock.
 */
#include "TestBackend/GameServiceRoutes.h"

#include "TestBackend/TestBackend.h"

namespace TestBackend {

void GameServiceEndpoints::SetNotifications(Json notifications) {
    std::lock_guard lock(_mutex);
    _notifications = std::move(notifications);
}

void GameServiceEndpoints::SetRestoreRememberMeToken(std::optional<std::string> token) {
    std::lock_guard lock(_mutex);
    _restoreToken = std::move(token);
}

std::optional<std::string> GameServiceEndpoints::RestoreRememberMeToken() const {
    std::lock_guard lock(_mutex);
    return _restoreToken;
}

Reply GameServiceEndpoints::HandleNotifications(Server& server, const RecordedRequest& request) {
    // A missing header reads as an empty token and is compared like any other.
    if (request.Header("QRWE-Game-Access-Token").value_or("") != server.CurrentPlayer().GameAccessToken) {
        return Reply::Of(server.ErrorEnvelope(2, "Invalid or expired login token"));
    }
    // Copied out so the lock is released before the envelope is built.
    Json notifications;
    {
        std::lock_guard lock(_mutex);
        notifications = _notifications;
    }
    return Reply::Of(server.Envelope({{"Notifications", notifications}}));
}

Reply GameServiceEndpoints::HandlePayment(Server& server, const RecordedRequest&) {
    return Reply::Of(server.Envelope());
}

} // namespace TestBackend
