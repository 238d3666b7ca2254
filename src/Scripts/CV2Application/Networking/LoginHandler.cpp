#include "Scripts/CV2Application/Networking/LoginHandler.h"

#include <algorithm>
#include <utility>

#include "Platform/GameCenterPlugin.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Plugins/GameCenter/GameCenter.h"
#include "System/Exception.h"
#include "System/String.h"

namespace CV2Application::Networking {

using Quarrowe::Common::Backend::LoginRequestData;

LoginHandler::LoginHandler() = default;
LoginHandler::~LoginHandler() { *_alive = false; }

void LoginHandler::Dispose() { *_alive = false; }

bool LoginHandler::IsAccountConnected(const std::optional<std::vector<std::string>>& loginTypes) {
    if (!loginTypes) return false;
    if (std::find(loginTypes->begin(), loginTypes->end(), Quarrowe::Common::Backend::LoginTypeEnum::GooglePlay) !=
        loginTypes->end()) {
        return true;
    }
    return GameCenterPlugin::GameCenter::CheckLoginType(loginTypes);
}

std::optional<System::Task<LoginRequestData>> LoginHandler::LoginAsync(bool silent) {
    _silent = silent;
    if (!Platform::GameCenterPlugin::Current()->IsSupported()) return std::nullopt;
    return LoginIOSGameCenter();
}

System::Task<LoginRequestData> LoginHandler::LoginIOSGameCenter() {
    Log::Debug("LoginIOSGameCenter started", LOG_TAG);
    if (_tcs) {
        return System::Task<>::FromException<LoginRequestData>(
            std::make_exception_ptr(System::Exception("Login already running!")));
    }
    _tcs = std::make_shared<System::TaskCompletionSource<LoginRequestData>>();
    auto task = _tcs->Task();
    std::weak_ptr<bool> alive = _alive;
    auto callback = [this, alive](bool success, const std::string& data, int errorCode) {
        const auto living = alive.lock();
        if (living && *living) GameCenterAuthCallback(success, data, errorCode);
    };
    if (auto* bridge = GameCenterPlugin::GameCenterBehaviour::Instance()) {
        bridge->Authenticate(_silent, callback);
    } else {
        // No bridge component: answered as a platform without Game Center.
        callback(false, GameCenterPlugin::GameCenter::NotSupportedText, GameCenterPlugin::GameCenter::NotSupportedCode);
    }
    return task;
}

void LoginHandler::Fail(const std::string& message) {
    if (_silent) {
        Log::Warning(message, LOG_TAG);
    } else {
        Log::Error(message, LOG_TAG);
    }
    if (auto tcs = std::exchange(_tcs, nullptr)) tcs->SetException(std::make_exception_ptr(System::Exception(message)));
}

void LoginHandler::GameCenterAuthCallback(bool success, const std::string& data, int errorCode) {
    Log::Debug(System::String::Format("GameCenterAuthCallback {0} data={1} errorCode={2}", success, data, errorCode),
               LOG_TAG);
    if (!success) {
        Fail(System::String::Format("GameCenter Login failed! error={0} code={1}", data, errorCode));
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    auto callback = [this, alive](bool ok, const std::string& identity, int code) {
        const auto living = alive.lock();
        if (living && *living) GameCenterIdentityCallback(ok, identity, code);
    };
    if (auto* bridge = GameCenterPlugin::GameCenterBehaviour::Instance()) {
        bridge->GenerateIdentity(callback);
    } else {
        callback(false, GameCenterPlugin::GameCenter::NotSupportedText, GameCenterPlugin::GameCenter::NotSupportedCode);
    }
}

void LoginHandler::GameCenterIdentityCallback(bool success, const std::string& data, int errorCode) {
    // The identity is a login credential: only the outcome is logged.
    Log::Debug(System::String::Format("GameCenterIdentityCallback {0} errorCode={1}", success, errorCode), LOG_TAG);
    if (!success) {
        Fail(System::String::Format("GameCenter identity failed: {0} code={1}", data, errorCode));
        return;
    }
    if (auto tcs = std::exchange(_tcs, nullptr)) {
        LoginRequestData request;
        request.LoginType = Quarrowe::Common::Backend::LoginType::AppleGameCenterSignature;
        request.Identity = data;
        tcs->SetResult(std::move(request));
    }
}

} // namespace CV2Application::Networking
