#include "Scripts/Plugins/GameCenter/GameCenter.h"

#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/GameCenterPlugin.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/Convert.h"
#include "System/Exception.h"
#include "System/String.h"

namespace GameCenterPlugin {

namespace {

std::vector<std::string> Parts(const std::string& data, std::size_t count) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = data.find(';', start);
        parts.push_back(data.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // The formats index their parts: fewer than they read is an out-of-range access.
    if (parts.size() < count) throw System::IndexOutOfRangeException();
    return parts;
}

std::string Encode(const nlohmann::ordered_json& json) { return System::Convert::ToBase64String(json.dump()); }

} // namespace

GKError::GKError(const std::string& data) {
    const std::vector<std::string> parts = Parts(data, 2);
    const std::string& code = parts[0];
    const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), Code);
    if (code.empty() || ec != std::errc() || end != code.data() + code.size()) {
        throw System::Exception("Can't create GKError!");
    }
    Error = parts[1];
}

bool GameCenter::CheckLoginType(const std::optional<std::vector<std::string>>&) {
    // No platform here has Game Center; a supported plug-in would be asked.
    return false;
}

std::string GameCenter::GenerateHash(const std::string& data) {
    const std::vector<std::string> p = Parts(data, 6);
    const GameCenterIdentity identity{p[0], p[1], p[2], p[3], p[4], p[5]};
    return Encode({{"team_player_id", identity.team_player_id},
                   {"url", identity.url},
                   {"signature", identity.signature},
                   {"salt", identity.salt},
                   {"timestamp", identity.timestamp},
                   {"player_id", identity.player_id}});
}

std::string GameCenter::GenerateOldHash(const std::string& data) {
    const std::vector<std::string> p = Parts(data, 5);
    const GameCenterOldIdentity identity{p[0], p[1], p[2], p[3], p[4]};
    return Encode({{"player_id", identity.player_id},
                   {"url", identity.url},
                   {"signature", identity.signature},
                   {"salt", identity.salt},
                   {"timestamp", identity.timestamp}});
}

void GameCenterBehaviour::Awake() {
    s_instance = Engine::Ref<GameCenterBehaviour>(this);
    Engine::Ref<GameCenterBehaviour> self(this);
    Platform::GameCenterPlugin::Current()->SetReceiver([self](const std::string& method, const std::string& data) {
        if (GameCenterBehaviour* behaviour = self.Get()) behaviour->Receive(method, data);
    });
}

void GameCenterBehaviour::OnDestroy() {
    if (s_instance.Get() == this) {
        s_instance = {};
        Platform::GameCenterPlugin::Current()->SetReceiver(nullptr);
    }
}

void GameCenterBehaviour::Authenticate(bool silent, Callback callback) {
    auto plugin = Platform::GameCenterPlugin::Current();
    if (!plugin->IsSupported()) {
        if (callback) callback(false, GameCenter::NotSupportedText, GameCenter::NotSupportedCode);
        return;
    }
    _authCallback = std::move(callback);
    plugin->Authenticate(silent);
}

void GameCenterBehaviour::GenerateIdentity(Callback callback) {
    auto plugin = Platform::GameCenterPlugin::Current();
    if (!plugin->IsSupported()) {
        if (callback) callback(false, GameCenter::NotSupportedText, GameCenter::NotSupportedCode);
        return;
    }
    _identityCallback = std::move(callback);
    plugin->GenerateIdentity();
}

void GameCenterBehaviour::Receive(const std::string& method, const std::string& data) {
    if (method == "OnAuthenticateSuccess")
        OnAuthenticateSuccess(data);
    else if (method == "OnAuthenticateError")
        OnAuthenticateError(data);
    else if (method == "OnGenerateIdentitySuccess")
        OnGenerateIdentitySuccess(data);
    else if (method == "OnGenerateOldIdentitySuccess")
        OnGenerateOldIdentitySuccess(data);
    else if (method == "OnGenerateIdentityError")
        OnGenerateIdentityError(data);
    else
        Log::Warning("Unknown Game Center reply: " + method, LogTag);
}

void GameCenterBehaviour::OnAuthenticateSuccess(const std::string& data) {
    Log::Debug("OnAuthenticateSuccess", LogTag);
    if (auto callback = std::exchange(_authCallback, nullptr)) callback(true, data, 0);
}

void GameCenterBehaviour::OnAuthenticateError(const std::string& data) {
    const GKError error(data);
    Log::Debug(System::String::Format("OnAuthenticateError {0} {1}", error.Code, error.Error), LogTag);
    if (auto callback = std::exchange(_authCallback, nullptr)) callback(false, error.Error, error.Code);
}

void GameCenterBehaviour::OnGenerateIdentitySuccess(const std::string& data) {
    Log::Debug("OnGenerateIdentitySuccess", LogTag);
    if (auto callback = std::exchange(_identityCallback, nullptr)) callback(true, GameCenter::GenerateHash(data), 0);
}

void GameCenterBehaviour::OnGenerateOldIdentitySuccess(const std::string& data) {
    Log::Debug("OnGenerateOldIdentitySuccess", LogTag);
    if (auto callback = std::exchange(_identityCallback, nullptr)) callback(true, GameCenter::GenerateOldHash(data), 0);
}

void GameCenterBehaviour::OnGenerateIdentityError(const std::string& data) {
    const GKError error(data);
    Log::Debug(System::String::Format("OnGenerateIdentityError {0} {1}", error.Code, error.Error), LogTag);
    // Stays registered: the plug-in may still answer with an identity.
    if (_identityCallback) {
        const Callback callback = _identityCallback;
        callback(false, error.Error, error.Code);
    }
}

} // namespace GameCenterPlugin
