#include "Scripts/Game/Debug/PlayerToolClient.h"

#include <cstdlib>
#include <exception>

#include <nlohmann/json.hpp>

#include "Quarrowe.Common.Backend/Http/HttpClientSendBehaviour.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/CV2Application/Networking/LoginContext.h"
#include "Scripts/Game/Debug/DeveloperTools.h"
#include "System/Convert.h"
#include "System/Net/Http/HttpClient.h"
#include "System/FormatValue.h"

namespace Game::Debug {

namespace {

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

std::optional<std::string> StringMember(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

} // namespace

std::string PlayerToolClient::GetDomain(Env) {
    const auto link = CV2Application::Networking::ApplicationLink::Parse(CV2Application::AppConfig(false).ApiUrl());
    if (!link || link->Host.empty()) return {};
    return link->Port.empty() ? link->Host : link->Host + ":" + link->Port;
}

std::string PlayerToolClient::GetApiUrl(Env env, const std::string& path) { return "https://" + GetDomain(env) + path; }

PlayerToolClient::PlayerToolResponse PlayerToolClient::ToResponse(const InternalPlayerToolResponse& answer) {
    PlayerToolResponse response;
    if (answer.errorMessage && !answer.errorMessage->empty()) {
        response.Error = answer.errorMessage;
        return response;
    }
    if (answer.statusMessage) {
        std::string link = *answer.statusMessage;
        for (std::size_t at; (at = link.find("link: ")) != std::string::npos;) link.erase(at, 6);
        response.Data = std::move(link);
    }
    return response;
}

System::Task<PlayerToolClient::InternalPlayerToolResponse> PlayerToolClient::SendPostRequest(
    std::string url, std::optional<std::string> body) {
    InternalPlayerToolResponse result;
    const auto user = Environment("CORVALE_PLAYER_TOOL_USER");
    const auto password = Environment("CORVALE_PLAYER_TOOL_PASSWORD");
    if (!user || !password) {
        result.errorMessage = "No player-tool credential is configured";
        co_return result;
    }
    System::Net::Http::HttpRequestMessage request;
    request.Method = System::Net::Http::HttpMethod::Post;
    request.RequestUri = std::move(url);
    request.Headers.Set("Accept", AcceptMediaType);
    request.Headers.Set("Authorization", "Basic " + System::Convert::ToBase64String(*user + ":" + *password));
    if (body) {
        request.Headers.Set("Content-Type", "application/json");
        request.Content = std::move(*body);
    } else {
        request.Headers.Set("Content-Type", "application/x-www-form-urlencoded");
        request.Content = std::string();
    }
    System::Net::Http::HttpClient client(Quarrowe::Common::Backend::HttpClientSendBehaviour::CreateDefaultHandler());
    System::Net::Http::HttpResponseMessage response;
    try {
        response = co_await client.SendAsync(std::move(request));
    } catch (const std::exception& e) {
        result.errorMessage = e.what();
        co_return result;
    }
    if (!response.IsSuccessStatusCode()) {
        result.errorMessage = "HTTP/1.1 " + std::to_string(response.StatusCode) + " " + response.ReasonPhrase;
        co_return result;
    }
    const nlohmann::json answer = nlohmann::json::parse(response.Content, nullptr, false);
    if (!answer.is_object()) {
        result.errorMessage = "The player tool's answer is not a JSON object";
        co_return result;
    }
    result.errorMessage = StringMember(answer, "errorMessage");
    result.statusMessage = StringMember(answer, "statusMessage");
    co_return result;
}

System::Task<void> PlayerToolClient::Impersonate(std::int64_t playerId, Env env, Callback callback) {
    if (!DeveloperTools::Allowed("The impersonation tool")) co_return;
    if (GetDomain(env).empty()) {
        Log::Warning("No backend is configured; nothing is sent.", LogTag);
        co_return;
    }
    const std::string path = std::string(ApiRoot) + System::String::Format("/api/players/impersonate/{0}", playerId);
    const InternalPlayerToolResponse answer = co_await SendPostRequest(GetApiUrl(env, path), std::nullopt);
    if (callback) callback(ToResponse(answer));
}

} // namespace Game::Debug
