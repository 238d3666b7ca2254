#include "Quarrowe.Common.Utils/NativeUtils.h"

#include <utility>

#include "Engine/Application.h"
#include "Engine/EngineReset.h"

namespace Quarrowe::Common::Utils {

std::function<void()>& NativeUtils::_onCompleteCallback() {
    static std::function<void()>* callback = [] {
        auto* kept = new std::function<void()>;
        Engine::RegisterResetHook("Quarrowe.Common.Utils.NativeUtils", [kept] { *kept = nullptr; });
        return kept;
    }();
    return *callback;
}

int NativeUtils::SdkVersion() { return Platform::AndroidBridge::Current()->SdkLevel(); }

bool NativeUtils::CanShareText() { return SdkVersion() > 18; }

Platform::AndroidObject NativeUtils::CurrentActivity() { return Platform::AndroidBridge::Current()->CurrentActivity(); }

Platform::AndroidObject NativeUtils::ApplicationContext() {
    auto bridge = Platform::AndroidBridge::Current();
    return bridge->ApplicationContext(bridge->CurrentActivity());
}

void NativeUtils::ShareText(const std::string& textToShare, std::function<void()> onComplete) {
    if (Engine::Application::Platform() != Engine::RuntimePlatform::Android) {
        _onCompleteCallback() = std::move(onComplete);
    }
    auto bridge = Platform::AndroidBridge::Current();
    bridge->StartTextShareChooser(bridge->CurrentActivity(), textToShare);
}

void NativeUtils::OnShareTextComplete() {
    std::function<void()> callback = std::exchange(_onCompleteCallback(), nullptr);
    if (callback) callback();
}

std::string NativeUtils::GetInfoPlistValue(const std::string&) { return {}; }

} // namespace Quarrowe::Common::Utils
