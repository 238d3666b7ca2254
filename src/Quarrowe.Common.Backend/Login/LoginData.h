#pragma once
// The records of the login, restore and device-id calls, the login-type vocabulary and the
// client description sent in "QRWE-Client-Information".
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Quarrowe.Common.Backend/Responses/ResponseData.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Backend {

struct LoginType {
    static constexpr const char* Guest = "guest";
    static constexpr const char* RememberMeToken = "remember_me_token";
    static constexpr const char* Email = "email";
    static constexpr const char* Registration = "registration";
    static constexpr const char* GoogleIdToken = "google_id_token";
    static constexpr const char* GoogleAuthCode = "google_auth_code";
    static constexpr const char* AppleGameCenterIdentity = "ios";
    static constexpr const char* AppleGameCenterSignature = "ios_signature";
    static constexpr const char* AppleGameCenterSignatureLogin = "ios_signature_login";
    static constexpr const char* GoogleAuthCodeLogin = "google_auth_code_login";
    static constexpr const char* Facebook = "facebook";
    static constexpr const char* DeviceId = "device_id";
    static constexpr const char* DeviceIdWithMigration = "device_id_with_migration";
    static constexpr const char* Impersonate = "impersonate";
    static constexpr const char* NuvoIdLogin = "nuvo_id-login";
    static constexpr const char* NuvoIdRegistration = "nuvo_id-registration";
};

struct LoginTypeEnum {
    static constexpr const char* GooglePlay = "google";
    static constexpr const char* GoogleGames = "googleGames";
    static constexpr const char* GameCenter = "iOs";
    static constexpr const char* GameCenterTeam = "ios_team";
    static constexpr const char* NuvoId = "nuvo_id";
};

struct RestoreResult {
    static constexpr const char* AutoRestored = "auto_restored";
    static constexpr const char* Ok = "ok";
    static constexpr const char* Conflict = "conflict";
};

struct RestoreAction {
    static constexpr const char* Restore = "restore";
    static constexpr const char* Replace = "replace";
};

struct LoginRequestData {
    std::optional<std::string> LoginType;
    std::optional<std::string> Identity;
    std::optional<std::string> Credentials;
    std::optional<std::string> Language;
    // The account service's login adds its context here (absent otherwise).
    Json Context;
};
QUARROWE_BACKEND_JSON_DECLARE(LoginRequestData);

struct ConsentManagementData {
    bool Required = false;
};
QUARROWE_BACKEND_JSON_DECLARE(ConsentManagementData);

struct Profile {
    std::optional<std::string> PlayerId;
    std::optional<std::string> Email;
    // The account-service profile as the backend sent it; null while the player has no account.
    Json NuvoIdProfile;
    std::optional<std::vector<std::string>> LoginTypes;
};
QUARROWE_BACKEND_JSON_DECLARE(Profile);

// What every answer that changes the login identity carries.
struct UpdateProfileData {
    std::optional<std::string> RememberMeToken;
    std::optional<Backend::Profile> Profile;
};

struct LoginResponseData {
    std::optional<std::string> GameAccessToken;
    std::optional<std::string> RememberMeToken;
    std::optional<Backend::Profile> Profile;
    std::optional<ConsentManagementData> ConsentManagement;
    UpdateProfileData ProfileData() const { return {RememberMeToken, Profile}; }
};
QUARROWE_BACKEND_JSON_DECLARE(LoginResponseData);

struct RestoreRequestData {
    std::optional<std::string> CurrentRememberMeToken;
    std::optional<LoginRequestData> RestoreWith;
};
QUARROWE_BACKEND_JSON_DECLARE(RestoreRequestData);

template <class T>
struct RestorePlayerData {
    std::optional<std::string> RememberMeToken;
    std::optional<Backend::Profile> Profile;
    std::optional<T> GameData;
    std::optional<std::string> PlayerId;
    UpdateProfileData ProfileData() const { return {RememberMeToken, Profile}; }
};
template <class T>
void to_json(Json& j, const RestorePlayerData<T>& value) {
    j = Json::object();
    BackendJson::Write(j, "RememberMeToken", value.RememberMeToken);
    BackendJson::Write(j, "Profile", value.Profile);
    BackendJson::Write(j, "GameData", value.GameData);
    BackendJson::Write(j, "PlayerId", value.PlayerId);
}
template <class T>
void from_json(const Json& j, RestorePlayerData<T>& value) {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for RestorePlayerData.");
    BackendJson::Read(j, "RememberMeToken", value.RememberMeToken);
    BackendJson::Read(j, "Profile", value.Profile);
    BackendJson::Read(j, "GameData", value.GameData);
    BackendJson::Read(j, "PlayerId", value.PlayerId);
}

struct RestoreResponseData {
    std::optional<std::string> Result;
    std::optional<std::string> RememberMeToken;
    std::optional<Backend::Profile> Profile;
    UpdateProfileData ProfileData() const { return {RememberMeToken, Profile}; }
};
QUARROWE_BACKEND_JSON_DECLARE(RestoreResponseData);

// With the two players the player chooses between on "conflict".
template <class T>
struct RestoreResponseDataOf : RestoreResponseData {
    std::optional<RestorePlayerData<T>> CurrentPlayer;
    std::optional<RestorePlayerData<T>> RestoredPlayer;
};
template <class T>
void to_json(Json& j, const RestoreResponseDataOf<T>& value) {
    to_json(j, static_cast<const RestoreResponseData&>(value));
    BackendJson::Write(j, "CurrentPlayer", value.CurrentPlayer);
    BackendJson::Write(j, "RestoredPlayer", value.RestoredPlayer);
}
template <class T>
void from_json(const Json& j, RestoreResponseDataOf<T>& value) {
    from_json(j, static_cast<RestoreResponseData&>(value));
    BackendJson::Read(j, "CurrentPlayer", value.CurrentPlayer);
    BackendJson::Read(j, "RestoredPlayer", value.RestoredPlayer);
}
// Read by the from_json above from its own text, not as its base record.
template <class T>
void read_json(OnDemandJson& j, RestoreResponseDataOf<T>& value) {
    from_json(j.ReadFragment(), value);
}

struct RestoreActionRequestData {
    std::optional<std::string> CurrentRememberMeToken;
    std::optional<std::string> RestoredRememberMeToken;
    std::optional<std::string> Action;
};
QUARROWE_BACKEND_JSON_DECLARE(RestoreActionRequestData);

struct RestoreActionResponseData {
    std::optional<std::string> RememberMeToken;
    std::optional<Backend::Profile> Profile;
    std::optional<std::vector<std::string>> LoginTypes;
    UpdateProfileData ProfileData() const { return {RememberMeToken, Profile}; }
};
QUARROWE_BACKEND_JSON_DECLARE(RestoreActionResponseData);

struct UpdateDeviceIdRequestData {
    std::optional<std::string> RememberMeToken;
    std::optional<std::string> DeviceId;
};
QUARROWE_BACKEND_JSON_DECLARE(UpdateDeviceIdRequestData);

struct DisconnectDeviceIdRequestData {
    std::optional<std::string> RememberMeToken;
    std::optional<std::string> DeviceId;
};
QUARROWE_BACKEND_JSON_DECLARE(DisconnectDeviceIdRequestData);

struct UpdateProfileResponseData {
    std::optional<std::string> RememberMeToken;
    std::optional<Backend::Profile> Profile;
    UpdateProfileData ProfileData() const { return {RememberMeToken, Profile}; }
};
QUARROWE_BACKEND_JSON_DECLARE(UpdateProfileResponseData);

struct DisconnectIdResponseData {};
inline void to_json(Json& j, const DisconnectIdResponseData&) { j = Json::object(); }
// Nothing is read, but the data is an object as every record is.
inline void from_json(const Json& j, DisconnectIdResponseData&) {
    if (!j.is_object()) throw System::FormatException("Expected a JSON object for DisconnectIdResponseData.");
}

class LoginResponse : public ResponseDataOf<LoginResponseData> {};
class RestoreResponse : public ResponseDataOf<RestoreResponseData> {};
template <class T>
class RestoreResponseOf : public ResponseDataOf<RestoreResponseDataOf<T>> {};
class RestoreActionResponse : public ResponseDataOf<RestoreActionResponseData> {};
class UpdateProfileResponse : public ResponseDataOf<UpdateProfileResponseData> {};
class DisconnectIdResponse : public ResponseDataOf<DisconnectIdResponseData> {};

class ClientInformation {
public:
    // AppId is the application's package identifier at construction.
    ClientInformation(std::optional<std::string> store, std::optional<std::string> version,
                      std::optional<std::string> identifier);
    ClientInformation() : ClientInformation(std::nullopt, std::nullopt, std::nullopt) {}

    std::optional<std::string> Store;
    std::optional<std::string> Version;
    std::optional<std::string> Identifier;
    std::optional<std::string> AppId;
    std::optional<std::string> Language = std::string("en");
};
QUARROWE_BACKEND_JSON_DECLARE(ClientInformation);

} // namespace Quarrowe::Common::Backend
