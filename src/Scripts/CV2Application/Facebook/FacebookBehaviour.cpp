/*
 * Waits on the event bus for the end of the consent step and then brings up the Facebook SDK.
 * Start registers a one-time handler, the event leads to InitSDK, and the SDK's completion leads
 * to InitCallback, which makes the tracking calls only if the SDK reports itself initialized.
 */
#include "Scripts/CV2Application/Facebook/FacebookBehaviour.h"

#include "Engine/Logger.h"
#include "Platform/FacebookSdk.h"
#include "Quarrowe.Common.Logger/Log.h"

namespace CV2Application::Facebook {

void FacebookBehaviour::Start() {
    Quarrowe::Common::EventAggregator* bus = SubscriptionEventAggregator();
    if (bus == nullptr) throw System::NullReferenceException();
    bus->RegisterOnce<Game::Model::GameModelContext::OnCMPInitialized>(
        Quarrowe::Common::MakeHandler<&FacebookBehaviour::OnCMPInitialized>(this), 0);
}

void FacebookBehaviour::OnCMPInitialized(const std::shared_ptr<Game::Model::GameModelContext::OnCMPInitialized>&) {
    InitSDK();
}

void FacebookBehaviour::InitSDK() {
    Log::Debug("Init Facebook SDK", LogTag);
    auto sdk = Platform::FacebookSdk::Current();
    // If the SDK is already up, InitCallback and its calls are skipped.
    if (sdk->IsInitialized()) return;
    // The completion may come after the component is destroyed; the reference then yields null and
    // nothing runs.
    Engine::Ref<FacebookBehaviour> self(this);
    sdk->Init([self] {
        if (FacebookBehaviour* behaviour = self.Get()) behaviour->InitCallback();
    });
}

void FacebookBehaviour::InitCallback() {
    auto sdk = Platform::FacebookSdk::Current();
    if (!sdk->IsInitialized()) {
        Engine::Debug::DefaultLogger().Log("Failed to Initialize the Facebook SDK");
        return;
    }
    sdk->SetAutoLogAppEventsEnabled(true);
    sdk->ActivateApp();
    sdk->FetchDeferredAppLinkData();
}

} // namespace CV2Application::Facebook
