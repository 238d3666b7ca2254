#pragma once
// The account service's own endpoints on the test backend (its registration, login and code
// confirmation ride on the restore call):
// - "/update_nuvo_id" (POST {"RememberMeToken", "NuvoIdProfile"}): with the player's token, an
//   envelope whose Data is {"RememberMeToken", "Profile"} carrying the sent profile with its
//   "Version" raised by one; a wrong token answers the token error. SetOutdated makes it answer
//   error code 14 with the service's newer profile in Data, as the service does.
// - "/nuvo_id_config" and "/nuvo_hub_config" (GET): the bare JSON object set for them (or a raw
//   body, for bad input), not an envelope.
// - The account requests that ride on the restore call ("login_restore_url", CheckRestore): with
//   SetKnownEmails, a "nuvo_id-login" for another e-mail answers error 15; with SetAuthCode, a
//   request carrying credentials (the one-time code) answers error 400 for another code and error
//   16 while the code is marked expired, and an accepted code links the account: from then on
//   the player's profile carries the linked account profile ("NuvoIdProfile").
//
// Safe from any thread.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace TestBackend {

class Server;
struct RecordedRequest;
struct Reply;

class AccountEndpoints {
public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* UpdateKey = "update_nuvo_id";
    static constexpr const char* ConfigKey = "nuvo_id_config";
    static constexpr const char* HubConfigKey = "nuvo_hub_config";

    // The profile the next updates answer with code 14; none = accept updates again.
    void SetOutdated(std::optional<Json> newerProfile);
    void SetConfig(Json config);
    void SetHubConfig(Json config);
    void SetRawConfig(std::string body);
    void SetRawHubConfig(std::string body);

    // None = every e-mail has an account.
    void SetKnownEmails(std::optional<std::vector<std::string>> emails);
    // None = every code is accepted and nothing is linked.
    void SetAuthCode(std::optional<std::string> code, bool expired = false);
    void SetLinkedProfile(Json profile);
    // The account profile of the linked account; null until a code was accepted.
    Json LinkedProfile() const;
    // An error envelope for a restore request the account service refuses; none to answer it.
    std::optional<Json> CheckRestore(Server& server, const Json& body);

    Reply HandleUpdate(Server& server, const RecordedRequest& request);
    Reply HandleConfig(Server& server, const RecordedRequest& request);
    Reply HandleHubConfig(Server& server, const RecordedRequest& request);

private:
    mutable std::mutex _mutex;
    std::optional<Json> _outdated;
    std::optional<std::vector<std::string>> _knownEmails;
    std::optional<std::string> _authCode;
    bool _authCodeExpired = false;
    bool _linked = false;
    Json _linkedProfile = {{"Username", "driver"}, {"AvatarUrl", nullptr}, {"HasAllowedMarketing", false}, {"Version", 1}};
    std::string _config = R"({"avatar":{"images":[{"name":"fox","url":"https://cdn.example.invalid/fox.png"}],)"
                          R"("colors":[{"name":"red","value":"#FF0000"}]},)"
                          R"("marketing":{"categories":[{"name":"news","loca":"marketing_news"}]}})";
    std::string _hubConfig = R"({"hub":[{"project":"trains","allows":[{"name":"coins","allow":true,"priority":2}]}]})";
};

} // namespace TestBackend
