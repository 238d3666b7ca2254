#pragma once
// The client of the player-tool API, which answers an impersonation link for a player id. It talks
// only to the backend the client is configured for: both environments' hosts are the host (and
// port) of the configured endpoint-discovery URL, always over https with the transport's usual
// certificate checks. The Basic credential is read from the environment variables
// CORVALE_PLAYER_TOOL_USER and CORVALE_PLAYER_TOOL_PASSWORD and never logged; without them
// nothing is sent. Development builds only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "System/Task.h"

namespace Game::Debug {

class PlayerToolClient {
public:
    static constexpr const char* LogTag = "PlayerToolClient";
    static constexpr const char* ApiRoot = "/player-tool";
    static constexpr const char* AcceptMediaType = "application/vnd.player-tool.basic.v1+json";

    enum class Env : int { DEV = 0, PROD = 1 };

    struct InternalPlayerToolResponse {
        std::optional<std::string> errorMessage;
        std::optional<std::string> statusMessage;
    };
    struct PlayerToolResponse {
        std::optional<std::string> Data;
        std::optional<std::string> Error;
    };
    using Callback = std::function<void(const PlayerToolResponse&)>;

    // The configured backend's host (with its port when it names one); empty when none is configured.
    static std::string GetDomain(Env env);
    static std::string GetApiUrl(Env env, const std::string& path);
    // POSTs to url (an empty form without a body, JSON with one) and reads the answer; a transport
    // failure, a refused credential or an answer that is no JSON object comes back as errorMessage.
    static System::Task<InternalPlayerToolResponse> SendPostRequest(std::string url,
                                                                    std::optional<std::string> body);
    // Asks for the impersonation link of playerId and reports it through callback (which may be
    // empty). Refused, with nothing sent, outside development builds.
    static System::Task<void> Impersonate(std::int64_t playerId, Env env, Callback callback);
    // The response for the API's answer: an empty or absent errorMessage gives the status message
    // without every "link: ", anything else the error.
    static PlayerToolResponse ToResponse(const InternalPlayerToolResponse& answer);
};

} // namespace Game::Debug
