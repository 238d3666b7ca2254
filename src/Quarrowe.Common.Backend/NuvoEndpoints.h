#pragma once
// Endpoint keys of the discovery answer, the texts of authorised web pages, and their request records.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"

namespace Quarrowe::Common::Backend {

struct NuvoEndpoints {
    static constexpr const char* Login = "login";
    static constexpr const char* CommandProcessing = "command_processing";
    static constexpr const char* CommandProcessingCollection = "command_processing_collection";
    static constexpr const char* Api = "api";
    static constexpr const char* Eula = "eula";
    static constexpr const char* Privacy = "privacy";
    static constexpr const char* SupportUrl = "support_url";
    static constexpr const char* AppLogs = "applogs";
    static constexpr const char* DwhEvents = "dwh_events";
    static constexpr const char* Definitions = "definitions";
    static constexpr const char* StartGame = "start_game";
    static constexpr const char* RestoreUrl = "login_restore_url";
    static constexpr const char* LoadProgressUrl = "load_progress";
    static constexpr const char* RestoreActionUrl = "restore_decision_url";
    static constexpr const char* UpdateNuvoId = "update_nuvo_id";
    static constexpr const char* NuvoIdConfig = "nuvo_id_config";
    static constexpr const char* NuvoIdHubConfig = "nuvo_hub_config";
    static constexpr const char* StoreNotificationToken = "store_notification_token";
    static constexpr const char* FirebaseAuthToken = "firebase_auth_token";
    static constexpr const char* FirebaseDbUrl = "firebase_db";
    static constexpr const char* UpdateDeviceId = "update_device_id";
    static constexpr const char* DisconnectDeviceId = "disconnect_device_id";
    static constexpr const char* CdnEndpoint = "cdn_enpoint";
    static constexpr const char* CdnUrl = "cdn_url";
    static constexpr const char* ImpersonateLink = "impersonate_link";
    static constexpr const char* WebAuthorizedUrl = "web_authorized_url";
};

struct WebAuthorizedUrlConstants {
    static constexpr const char* ProfileTarget = "profile";
    static constexpr const char* RedeemCodeTarget = "redeem_code";
    static constexpr const char* DailyGiftTarget = "daily_gift";
    static constexpr const char* WheelOfFortuneTarget = "wheel_of_fortune";
    static constexpr const char* NuvoBoostTarget = "nuvo_boost";
    static constexpr const char* WebPleyTargetSuffix = "_web_play";
    static constexpr const char* RedeemCodeParamName = "gift_code";
    static constexpr const char* GameShopTargetParamName = "game_shop_target";
    static constexpr const char* GameShopTargetParamValue = "#current_project_code#";
};

using NameValuePairs = std::vector<std::pair<std::string, std::string>>;

struct AuthorizedUrlRequestParamData {
    std::optional<std::string> Name;
    std::optional<std::string> Value;
};
QUARROWE_BACKEND_JSON_DECLARE(AuthorizedUrlRequestParamData);

struct AuthorizedUrlRequestData {
    AuthorizedUrlRequestData() = default;
    AuthorizedUrlRequestData(std::optional<std::string> rememberMeToken, std::optional<std::string> target,
                             const std::optional<NameValuePairs>& data)
        : RememberMeToken(std::move(rememberMeToken)), Target(std::move(target)), Params(ParseParamDataFromList(data)) {
    }

    std::optional<std::string> RememberMeToken;
    std::optional<std::string> Target;
    std::optional<std::vector<AuthorizedUrlRequestParamData>> Params;

    static std::optional<std::vector<AuthorizedUrlRequestParamData>> ParseParamDataFromList(
        const std::optional<NameValuePairs>& data) {
        if (!data) return std::nullopt;
        std::vector<AuthorizedUrlRequestParamData> params;
        for (const auto& [name, value] : *data) params.push_back({name, value});
        return params;
    }
};
QUARROWE_BACKEND_JSON_DECLARE(AuthorizedUrlRequestData);

struct StoreNotificationTokenRequestData {
    std::optional<std::string> Token;
};
QUARROWE_BACKEND_JSON_DECLARE(StoreNotificationTokenRequestData);

class UriUtils {
public:
    UriUtils() = delete;
    // url + ("&" when it has a "?", else "?") + name + "=" + value, name and value percent-encoded
    // so that a value cannot add parameters or cut the URL.
    static std::string AppendQueryParam(const std::string& url, const std::string& name, const std::string& value);
    static std::string EscapeDataString(const std::string& text);
};

} // namespace Quarrowe::Common::Backend
