/*
 * Answers the account service's requests from values that a test sets beforehand. The setters
 * replace a value under the mutex and the handlers read it under the same mutex, so a test may
 * change an answer while requests are running. CheckRestore also changes state: an accepted code
 * turns on the link, and LinkedProfile returns the linked profile from then on. HandleUpdate
 * stores nothing; it sends back either the profile it was sent or the newer one set for it.
 */
#include "TestBackend/AccountRoutes.h"

#include "TestBackend/TestBackend.h"

#include <algorithm>

namespace TestBackend {

namespace {
// Gives an empty string for a missing key, for a value that is no string and for a body that is no
// object, where the library's value() would throw on a wrong type.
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

void AccountEndpoints::SetKnownEmails(std::optional<std::vector<std::string>> emails) {
    std::lock_guard lock(_mutex);
    _knownEmails = std::move(emails);
}
// Leaves a link made by an earlier code in place; the new code matters for later requests.
void AccountEndpoints::SetAuthCode(std::optional<std::string> code, bool expired) {
    std::lock_guard lock(_mutex);
    _authCode = std::move(code);
    _authCodeExpired = expired;
}
void AccountEndpoints::SetLinkedProfile(Json profile) {
    std::lock_guard lock(_mutex);
    _linkedProfile = std::move(profile);
}
Json AccountEndpoints::LinkedProfile() const {
    std::lock_guard lock(_mutex);
    return _linked ? _linkedProfile : Json();
}

std::optional<Json> AccountEndpoints::CheckRestore(Server& server, const Json& body) {
    const auto with = body.find("RestoreWith");
    if (with == body.end() || !with->is_object()) return std::nullopt;
    const std::string type = TextOf(*with, "LoginType");
    const std::string identity = TextOf(*with, "Identity");
    const std::string credentials = TextOf(*with, "Credentials");
    std::lock_guard lock(_mutex);
    // A list that is set but empty refuses every e-mail login of this type, while no list lets
    // them all pass.
    if (type == "nuvo_id-login" && _knownEmails &&
        std::find(_knownEmails->begin(), _knownEmails->end(), identity) == _knownEmails->end()) {
        return server.ErrorEnvelope(15, "NuvoId email not found");
    }
    // The code is compared before its expiry, so a wrong code answers 400 even while the right one
    // is marked expired. A request without credentials passes and links nothing.
    if (!credentials.empty() && _authCode) {
        if (credentials != *_authCode) return server.ErrorEnvelope(400, "Invalid auth code");
        if (_authCodeExpired) return server.ErrorEnvelope(16, "Auth code expired");
        _linked = true;
    }
    return std::nullopt;
}

Reply AccountEndpoints::HandleUpdate(Server& server, const RecordedRequest& request) {
    const Json body = request.BodyJson();
    const Player player = server.CurrentPlayer();
    if (!body.is_object() || TextOf(body, "RememberMeToken") != player.RememberMeToken) {
        return Reply::Of(server.ErrorEnvelope(2, "Invalid remember-me token"));
    }
    // One copy decides the whole answer, so a SetOutdated call in between cannot pair the newer
    // profile with a success envelope.
    std::optional<Json> outdated;
    {
        std::lock_guard lock(_mutex);
        outdated = _outdated;
    }
    Json nuvoIdProfile = outdated ? *outdated : body.value("NuvoIdProfile", Json::object());
    // A sent version 4 comes back as 5 and a profile without one as 1; the newer profile keeps its
    // own version.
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
