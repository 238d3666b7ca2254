#include "Quarrowe.Common.Backend/NuvoId/NuvoIdData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Quarrowe::Common::Backend {

namespace {
LoginRequestData WithContext(std::string loginType, std::string identity, std::optional<bool> hasAllowedMarketing,
                             std::optional<std::string> credentials, std::optional<std::string> language,
                             const char* emailType) {
    LoginRequestData data{std::move(loginType), std::move(identity), std::move(credentials), std::move(language),
                          Json()};
    if (hasAllowedMarketing) {
        NuvoIdLoginRequestContext context;
        context.HasAllowedMarketing = *hasAllowedMarketing;
        context.EmailType = emailType;
        to_json(data.Context, context);
    }
    return data;
}
} // namespace

LoginRequestData NuvoIdLoginRequestData::Create(std::string loginType, std::string identity, bool hasAllowedMarketing,
                                                std::optional<std::string> credentials,
                                                std::optional<std::string> language) {
    return WithContext(std::move(loginType), std::move(identity), hasAllowedMarketing, std::move(credentials),
                       std::move(language), EmailType);
}

LoginRequestData NuvoIdLoginRequestData::Create(std::string loginType, std::string identity,
                                                std::optional<std::string> credentials,
                                                std::optional<std::string> language) {
    return WithContext(std::move(loginType), std::move(identity), std::nullopt, std::move(credentials),
                       std::move(language), EmailType);
}

LoginRequestData WebNuvoIdLoginRequestData::Create(std::string loginType, std::string identity,
                                                   bool hasAllowedMarketing, std::optional<std::string> credentials,
                                                   std::optional<std::string> language) {
    return WithContext(std::move(loginType), std::move(identity), hasAllowedMarketing, std::move(credentials),
                       std::move(language), EmailType);
}

LoginRequestData WebNuvoIdLoginRequestData::Create(std::string loginType, std::string identity,
                                                   std::optional<std::string> credentials,
                                                   std::optional<std::string> language) {
    return WithContext(std::move(loginType), std::move(identity), std::nullopt, std::move(credentials),
                       std::move(language), EmailType);
}

std::optional<NuvoIdProfile> NuvoIdProfile::From(const Profile& profile) {
    if (!profile.NuvoIdProfile.is_object()) return std::nullopt;
    try {
        NuvoIdProfile result;
        from_json(profile.NuvoIdProfile, result);
        return result;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QUARROWE_BACKEND_JSON_DEFINE(NuvoIdLoginRequestContext, HasAllowedMarketing, Country, AuthCode, EmailType)
QUARROWE_BACKEND_JSON_DEFINE(AvatarData, Id, Color)
QUARROWE_BACKEND_JSON_DEFINE(MarketingCategoryData, Name, Allowed)
QUARROWE_BACKEND_JSON_DEFINE(NuvoIdProfile, Username, Avatar, AvatarData, AvatarUrl, HasAllowedMarketing, Version,
                             MarketingCategories)
QUARROWE_BACKEND_JSON_DEFINE(UpdateNuvoIdRequestData, RememberMeToken, NuvoIdProfile)
QUARROWE_BACKEND_JSON_DEFINE(AvatarImageData, name, url)
QUARROWE_BACKEND_JSON_DEFINE(AvatarColorData, name, value)
QUARROWE_BACKEND_JSON_DEFINE(AvatarConfigData, images, colors)
QUARROWE_BACKEND_JSON_DEFINE(MarketingCategoryConfigData, name, loca)
QUARROWE_BACKEND_JSON_DEFINE(MarketingConfigData, categories)
QUARROWE_BACKEND_JSON_DEFINE(NuvoIdConfig, avatar, marketing)
QUARROWE_BACKEND_JSON_DEFINE(NuvoHubRewardData, name, allow, priority)
QUARROWE_BACKEND_JSON_DEFINE(NuvoHubProjectRewardsData, project, allows)
QUARROWE_BACKEND_JSON_DEFINE(NuvoHubConfig, hub)

} // namespace Quarrowe::Common::Backend
