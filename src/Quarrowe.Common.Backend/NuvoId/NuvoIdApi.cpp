// GCC 12 at -O3 reports the task's result slot as maybe uninitialized once the coroutines here are
// inlined into their frames; the slot is always set before it is read.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include "Quarrowe.Common.Backend/NuvoId/NuvoIdApi.h"

#include "Quarrowe.Common.Backend/BackendLog.h"

namespace Quarrowe::Common::Backend {

NuvoIdApi::NuvoIdApi(Backend::Login& login, BackendFacade& backend)
    : NuvoIdApi(login, backend, std::make_shared<HttpClientSendBehaviour>()) {}

NuvoIdApi::NuvoIdApi(Backend::Login& login, BackendFacade& backend, std::shared_ptr<ISendBehaviour> sendBehaviour)
    : _login(login), _backend(backend), _jsonParser(std::make_shared<JsonParserPolymorph>()),
      _sendBehaviour(std::move(sendBehaviour)) {
    if (!_sendBehaviour) throw System::ArgumentNullException::ForParameter("sendBehaviour");
}

System::Task<RestoreResponse> NuvoIdApi::RegisterAsync(std::string email, bool hasAllowedMarketing) {
    return RestoreWithEmail(LoginType::NuvoIdRegistration, std::move(email), hasAllowedMarketing);
}

System::Task<RestoreResponse> NuvoIdApi::LoginAsync(std::string email) {
    return RestoreWithEmail(LoginType::NuvoIdLogin, std::move(email), false);
}

System::Task<RestoreResponse> NuvoIdApi::RestoreWithEmail(std::string loginType, std::string email,
                                                          bool hasAllowedMarketing) {
    // The e-mail is kept before the request, whatever the answer.
    _login.SetProfileEmail(email);
    RestoreResponse response = co_await _login.RestoreAsync(_login.RememberMeToken(), std::move(loginType),
                                                            std::move(email), hasAllowedMarketing, std::nullopt);
    if (response.IsFatalError()) _backend.HandleResponseData(response);
    if (response.Success && response.Data && response.Data->Result.value_or("") == RestoreResult::Ok) {
        _login.UpdateProfileData(response.Data->ProfileData());
    }
    co_return response;
}

System::Task<UpdateProfileResponse> NuvoIdApi::UpdateProfileAsync(NuvoIdProfile profile) {
    UpdateNuvoIdRequestData body{_login.RememberMeToken(), std::move(profile)};
    UpdateProfileResponse response = co_await _backend.RequestSender().SendDataAsync<UpdateProfileResponse>(
        _backend.GetUrl(NuvoEndpoints::UpdateNuvoId), body, UpdateProfileRetryCount);
    if (response.IsFatalError()) _backend.HandleResponseData(response);
    const bool outdated = !response.Success && response.Error.Code == BackendErrorCodes::NuvoIdProfileIsOutdated;
    if ((response.Success || outdated) && response.Data) _login.UpdateProfileData(response.Data->ProfileData());
    co_return response;
}

System::Task<bool> NuvoIdApi::EnableMarketing() {
    std::optional<NuvoIdProfile> profile = _login.Profile() ? NuvoIdProfile::From(*_login.Profile()) : std::nullopt;
    if (!profile) throw System::InvalidOperationException("No account profile is known.");
    profile->HasAllowedMarketing = true;
    if (profile->MarketingCategories) {
        for (auto& category : *profile->MarketingCategories) category.Allowed = true;
    }
    UpdateProfileResponse response = co_await UpdateProfileAsync(std::move(*profile));
    co_return response.Success;
}

System::Task<std::optional<std::string>> NuvoIdApi::LoadText(std::string url) {
    RequestResult result =
        co_await _sendBehaviour->SendAsync(RequestData::Get(std::move(url)), System::CancellationToken::None());
    if (!result.Success) co_return std::nullopt;
    co_return std::move(result.Data);
}

template <class T>
System::Task<std::optional<T>> NuvoIdApi::LoadRecord(const char* key, const char* what) {
    std::optional<std::string> body = co_await LoadText(_backend.GetUrl(key));
    if (!body) co_return std::nullopt;
    std::string reason;
    try {
        // A body of "null" reads as no record, without an error.
        co_return DeserializeObject<T>(*_jsonParser, *body);
    } catch (const System::Exception& e) {
        reason = e.Message();
    } catch (const std::exception& e) {
        reason = e.what();
    }
    BackendLog::Error(std::string("Failed to deserialize ") + what + " config. Reason: " + reason + ".", Login::LogTag);
    co_return std::nullopt;
}

System::Task<std::optional<NuvoIdConfig>> NuvoIdApi::LoadConfigAsync() {
    return LoadRecord<NuvoIdConfig>(NuvoEndpoints::NuvoIdConfig, "NuvoId");
}

System::Task<std::optional<NuvoHubConfig>> NuvoIdApi::LoadNuvoIdHubConfigAsync() {
    return LoadRecord<NuvoHubConfig>(NuvoEndpoints::NuvoIdHubConfig, "NuvoIdHubConfig");
}

System::Task<std::shared_ptr<const std::vector<std::uint8_t>>> NuvoIdApi::LoadBinary(std::string url) {
    RequestResult result =
        co_await _sendBehaviour->SendAsync(RequestData::GetBinary(std::move(url)), System::CancellationToken::None());
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    if (result.Success && result.Bytes)
        bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(*result.Bytes));
    co_return bytes;
}

} // namespace Quarrowe::Common::Backend
