#include "TestBackend/AccountRoutes.h"

#include "TestBackend/TestBackend.h"

namespace TestBackend {

namespace {
std::string TextOf(const nlohmann::ordered_json& body, const char* key) {
    const auto found = body.find(key);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}
} // namespace

void AccountEndpoints::SetOutdated(std::optional<Json> newerProfile) {
    std::lock_guard lock(_mutex);
    _outdated = std::move(newerProfile);
}
void AccountEndpoints::SetConfig(Json config) { SetRawConfig(config.dump()); }
void AccountEndpoints::SetHubConfig(Json config) { SetRawHubConfig(config.dump()); }
void AccountEndpoints::SetRawConfig(std::string body) {
    std::lock_guard lock(_mutex);
    _config = std::move(body);
}
void AccountEndpoints::SetRawHubConfig(std::string body) {
    std::lock_guard lock(_mutex);
    _hubConfig = std::move(body);
}

Reply AccountEndpoints::HandleUpdate(Server& server, const RecordedRequest& request) {
    const Json body = request.BodyJson();
    const Player player = server.CurrentPlayer();
    if (!body.is_object() || TextOf(body, "RememberMeToken") != player.RememberMeToken) {
        return Reply::Of(server.ErrorEnvelope(2, "Invalid remember-me token"));
    }
    std::optional<Json> outdated;
    {
        std::lock_guard lock(_mutex);
        outdated = _outdated;
    }
    Json nuvoIdProfile = outdated ? *outdated : body.value("NuvoIdProfile", Json::object());
    if (!outdated) nuvoIdProfile["Version"] = nuvoIdProfile.value("Version", 0) + 1;
    Json data = {{"RememberMeToken", player.RememberMeToken},
                 {"Profile",
                  {{"PlayerId", player.PlayerId},
                   {"Email", player.Email},
                   {"NuvoIdProfile", nuvoIdProfile},
                   {"LoginTypes", player.LoginTypes}}}};
    if (!outdated) return Reply::Of(server.Envelope(data));
    Json envelope = server.ErrorEnvelope(14, "NuvoId profile is outdated");
    envelope["Data"] = data;
    return Reply::Of(envelope);
}

Reply AccountEndpoints::HandleConfig(Server&, const RecordedRequest&) {
    std::lock_guard lock(_mutex);
    return Reply{200, _config};
}

Reply AccountEndpoints::HandleHubConfig(Server&, const RecordedRequest&) {
    std::lock_guard lock(_mutex);
    return Reply{200, _hubConfig};
}

} // namespace TestBackend
