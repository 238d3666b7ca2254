#include "Quarrowe.Common.Backend/Login/LoginData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

#include "Engine/Application.h"

namespace Quarrowe::Common::Backend {

ClientInformation::ClientInformation(std::optional<std::string> store, std::optional<std::string> version,
                                     std::optional<std::string> identifier)
    : Store(std::move(store)), Version(std::move(version)), Identifier(std::move(identifier)),
      AppId(Engine::Application::Identifier()) {}

QUARROWE_BACKEND_JSON_DEFINE(LoginRequestData, LoginType, Identity, Credentials, Language, Context)
QUARROWE_BACKEND_JSON_DEFINE(ConsentManagementData, Required)
QUARROWE_BACKEND_JSON_DEFINE(Profile, PlayerId, Email, NuvoIdProfile, LoginTypes)
QUARROWE_BACKEND_JSON_DEFINE(LoginResponseData, GameAccessToken, RememberMeToken, Profile, ConsentManagement)
QUARROWE_BACKEND_JSON_DEFINE(RestoreRequestData, CurrentRememberMeToken, RestoreWith)
QUARROWE_BACKEND_JSON_DEFINE(RestoreResponseData, Result, RememberMeToken, Profile)
QUARROWE_BACKEND_JSON_DEFINE(RestoreActionRequestData, CurrentRememberMeToken, RestoredRememberMeToken, Action)
QUARROWE_BACKEND_JSON_DEFINE(RestoreActionResponseData, RememberMeToken, Profile, LoginTypes)
QUARROWE_BACKEND_JSON_DEFINE(UpdateDeviceIdRequestData, RememberMeToken, DeviceId)
QUARROWE_BACKEND_JSON_DEFINE(DisconnectDeviceIdRequestData, RememberMeToken, DeviceId)
QUARROWE_BACKEND_JSON_DEFINE(UpdateProfileResponseData, RememberMeToken, Profile)
QUARROWE_BACKEND_JSON_DEFINE(ClientInformation, Store, Version, Identifier, AppId, Language)

} // namespace Quarrowe::Common::Backend
