#pragma once
// The records of the maker's account service: the login context of its restore calls, the account
// profile, the profile update body, and the service's configuration and hub configuration (bare
// JSON objects, not envelopes; their members are lower-case on the wire, as declared).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Quarrowe.Common.Backend/Login/LoginData.h"

namespace Quarrowe::Common::Backend {

struct NuvoIdLoginRequestContext {
    bool HasAllowedMarketing = false;
    std::string Country;
    bool AuthCode = true;
    std::string EmailType = "direct_link_with_auth_code";
};
QUARROWE_BACKEND_JSON_DECLARE(NuvoIdLoginRequestContext);

// A LoginRequestData whose Context is the account service's; made by the two forms below.
struct NuvoIdLoginRequestData {
    static constexpr const char* EmailType = "direct_link_with_auth_code";
    static LoginRequestData Create(std::string loginType, std::string identity, bool hasAllowedMarketing,
                                   std::optional<std::string> credentials, std::optional<std::string> language);
    // Without a context (not written).
    static LoginRequestData Create(std::string loginType, std::string identity, std::optional<std::string> credentials,
                                   std::optional<std::string> language);
};

// The same with the web form's e-mail type; the game does not send it.
struct WebNuvoIdLoginRequestData {
    static constexpr const char* EmailType = "auth_code";
    static LoginRequestData Create(std::string loginType, std::string identity, bool hasAllowedMarketing,
                                   std::optional<std::string> credentials, std::optional<std::string> language);
    static LoginRequestData Create(std::string loginType, std::string identity, std::optional<std::string> credentials,
                                   std::optional<std::string> language);
};

struct AvatarData {
    AvatarData() = default;
    AvatarData(std::string id, std::string color) : Id(std::move(id)), Color(std::move(color)) {}
    std::optional<std::string> Id;
    std::optional<std::string> Color;
};
QUARROWE_BACKEND_JSON_DECLARE(AvatarData);

struct MarketingCategoryData {
    MarketingCategoryData() = default;
    explicit MarketingCategoryData(std::string name) : Name(std::move(name)) {}
    std::optional<std::string> Name;
    bool Allowed = false;
};
QUARROWE_BACKEND_JSON_DECLARE(MarketingCategoryData);

struct NuvoIdProfile {
    std::optional<std::string> Username;
    std::optional<std::string> Avatar;
    std::optional<Backend::AvatarData> AvatarData;
    std::optional<std::string> AvatarUrl;
    bool HasAllowedMarketing = false;
    std::int32_t Version = 0;
    std::optional<std::vector<MarketingCategoryData>> MarketingCategories;

    // The account profile inside a login profile; none when the player has no account (or the
    // member does not read as a profile).
    static std::optional<NuvoIdProfile> From(const Profile& profile);
};
QUARROWE_BACKEND_JSON_DECLARE(NuvoIdProfile);

struct UpdateNuvoIdRequestData {
    std::optional<std::string> RememberMeToken;
    std::optional<Backend::NuvoIdProfile> NuvoIdProfile;
};
QUARROWE_BACKEND_JSON_DECLARE(UpdateNuvoIdRequestData);

struct AvatarImageData {
    std::optional<std::string> name;
    std::optional<std::string> url;
};
QUARROWE_BACKEND_JSON_DECLARE(AvatarImageData);

struct AvatarColorData {
    std::optional<std::string> name;
    std::optional<std::string> value;
};
QUARROWE_BACKEND_JSON_DECLARE(AvatarColorData);

struct AvatarConfigData {
    std::optional<std::vector<AvatarImageData>> images;
    std::optional<std::vector<AvatarColorData>> colors;
};
QUARROWE_BACKEND_JSON_DECLARE(AvatarConfigData);

struct MarketingCategoryConfigData {
    std::optional<std::string> name;
    std::optional<std::string> loca;
};
QUARROWE_BACKEND_JSON_DECLARE(MarketingCategoryConfigData);

struct MarketingConfigData {
    std::optional<std::vector<MarketingCategoryConfigData>> categories;
};
QUARROWE_BACKEND_JSON_DECLARE(MarketingConfigData);

struct NuvoIdConfig {
    std::optional<AvatarConfigData> avatar;
    std::optional<MarketingConfigData> marketing;
};
QUARROWE_BACKEND_JSON_DECLARE(NuvoIdConfig);

struct NuvoHubRewardData {
    std::optional<std::string> name;
    bool allow = false;
    std::int32_t priority = 0;
};
QUARROWE_BACKEND_JSON_DECLARE(NuvoHubRewardData);

struct NuvoHubProjectRewardsData {
    std::optional<std::string> project;
    std::optional<std::vector<NuvoHubRewardData>> allows;
};
QUARROWE_BACKEND_JSON_DECLARE(NuvoHubProjectRewardsData);

struct NuvoHubConfig {
    std::optional<std::vector<NuvoHubProjectRewardsData>> hub;
};
QUARROWE_BACKEND_JSON_DECLARE(NuvoHubConfig);

} // namespace Quarrowe::Common::Backend
