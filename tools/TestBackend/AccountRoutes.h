#pragma once
// The account service's own endpoints on the test backend (its registration, login and code
// confirmation ride on the restore call):
// - "/update_nuvo_id" (POST {"RememberMeToken", "NuvoIdProfile"}): with the player's token, an
//   envelope whose Data is {"RememberMeToken", "Profile"} carrying the sent profile with its
//   "Version" raised by one; a wrong token answers the token error. SetOutdated makes it answer
//   error code 14 with the service's newer profile in Data, as the service does.
// - "/nuvo_id_config" and "/nuvo_hub_config" (GET): the bare JSON object set for them (or a raw
//   body, for bad input), not an envelope.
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

    Reply HandleUpdate(Server& server, const RecordedRequest& request);
    Reply HandleConfig(Server& server, const RecordedRequest& request);
    Reply HandleHubConfig(Server& server, const RecordedRequest& request);

private:
    mutable std::mutex _mutex;
    std::optional<Json> _outdated;
    std::string _config = R"({"avatar":{"images":[{"name":"fox","url":"https://cdn.example.invalid/fox.png"}],)"
                          R"("colors":[{"name":"red","value":"#FF0000"}]},)"
                          R"("marketing":{"categories":[{"name":"news","loca":"marketing_news"}]}})";
    std::string _hubConfig = R"({"hub":[{"project":"trains","allows":[{"name":"coins","allow":true,"priority":2}]}]})";
};

} // namespace TestBackend
