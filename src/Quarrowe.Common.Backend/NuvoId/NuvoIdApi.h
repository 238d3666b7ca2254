#pragma once
// The client of the maker's account service: registration and login by e-mail and confirmation by
// code (all three ride on the login's restore call), profile updates, the marketing opt-in, and
// the downloads of the service's configuration, hub configuration and binary files. The downloads
// go through a send behaviour of its own: no common headers, no retries, 30 s time-out.
//
// Main thread; the exchanges run in the transport. Nothing here logs an e-mail, a link or a code.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "Quarrowe.Common.Backend/Login/Login.h"
#include "Quarrowe.Common.Backend/NuvoId/NuvoIdData.h"
#include "System/Exception.h"
#include "System/Task.h"

namespace Quarrowe::Common::Backend {

class NuvoIdApi {
public:
    static constexpr int UpdateProfileRetryCount = 1;

    NuvoIdApi(Backend::Login& login, BackendFacade& backend);
    // Over a given send behaviour for the downloads (tests).
    NuvoIdApi(Backend::Login& login, BackendFacade& backend, std::shared_ptr<ISendBehaviour> sendBehaviour);

    // Need a known profile (InvalidOperationException through the task otherwise). A fatal answer
    // goes to the facade's handler chain; "ok" applies the answer's token and profile.
    System::Task<RestoreResponse> RegisterAsync(std::string email, bool hasAllowedMarketing);
    System::Task<RestoreResponse> LoginAsync(std::string email);

    // The code as the credentials of a registration for the profile's e-mail. "ok" applies the
    // answer and forces a heartbeat; "auto_restored" applies it without one; "conflict" changes
    // nothing.
    template <class T>
    System::Task<RestoreResponseOf<T>> SendAuthCodeAsync(std::string authCode, bool hasAllowedMarketing) {
        const std::optional<Profile>& profile = _login.Profile();
        if (!profile) throw System::InvalidOperationException("No profile is known: the player is not logged in.");
        RestoreResponseOf<T> response =
            co_await _login.RestoreAsync<T>(_login.RememberMeToken(), LoginType::NuvoIdRegistration,
                                            profile->Email.value_or(""), hasAllowedMarketing, std::move(authCode));
        if (response.IsFatalError()) _backend.HandleResponseData(response);
        if (response.Success && response.Data) {
            const std::string result = response.Data->Result.value_or("");
            if (result == RestoreResult::Ok) {
                _login.UpdateProfileData(response.Data->ProfileData());
                _backend.ForceHeartbeat();
            } else if (result == RestoreResult::AutoRestored) {
                _login.UpdateProfileData(response.Data->ProfileData());
            }
        }
        co_return response;
    }

    // Success, or a refusal with code 14 (the service's newer profile), applies the answer's token
    // and profile; a fatal answer goes to the handler chain.
    System::Task<UpdateProfileResponse> UpdateProfileAsync(NuvoIdProfile profile);
    // Sends the account profile with marketing and every category allowed; the answer's Success.
    // Needs a known account profile (InvalidOperationException through the task otherwise).
    System::Task<bool> EnableMarketing();

    // None for a failed exchange or a body that does not read as the record (the latter logged).
    System::Task<std::optional<NuvoIdConfig>> LoadConfigAsync();
    System::Task<std::optional<NuvoHubConfig>> LoadNuvoIdHubConfigAsync();
    // The body's bytes; null on any failure.
    System::Task<std::shared_ptr<const std::vector<std::uint8_t>>> LoadBinary(std::string url);

private:
    System::Task<RestoreResponse> RestoreWithEmail(std::string loginType, std::string email, bool hasAllowedMarketing);
    System::Task<std::optional<std::string>> LoadText(std::string url);
    template <class T>
    System::Task<std::optional<T>> LoadRecord(const char* key, const char* what);

    Backend::Login& _login;
    BackendFacade& _backend;
    std::shared_ptr<const IJsonParser> _jsonParser;
    std::shared_ptr<ISendBehaviour> _sendBehaviour;
};

} // namespace Quarrowe::Common::Backend
