#pragma once
// The social SDK's start-up calls: initialise, automatic app-event logging, the app activation and
// the deferred app-link request. The headless SDK is a device without it: initialisation completes
// at once and the SDK still reports itself not initialised. The fake is scripted and counts calls.
#include <functional>

#include "Platform/PlatformService.h"

namespace Platform {

class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void ActivateApp() = 0;
    // The answer is not used by the game.
    virtual void FetchDeferredAppLinkData() = 0;
};

class HeadlessFacebookSdk final : public IFacebookSdk {
public:
    bool IsInitialized() const override { return false; }
    void Init(std::function<void()> onInitComplete) override {
        if (onInitComplete) onInitComplete();
    }
    void SetAutoLogAppEventsEnabled(bool) override {}
    void ActivateApp() override {}
    void FetchDeferredAppLinkData() override {}
};

class FakeFacebookSdk final : public IFacebookSdk {
public:
    // Whether Init leaves the SDK initialised.
    bool InitSucceeds = true;
    bool Initialized = false;
    int InitCalls = 0;
    bool AutoLogAppEvents = false;
    int Activations = 0;
    int DeferredAppLinkRequests = 0;

    bool IsInitialized() const override { return Initialized; }
    void Init(std::function<void()> onInitComplete) override {
        ++InitCalls;
        Initialized = InitSucceeds;
        if (onInitComplete) onInitComplete();
    }
    void SetAutoLogAppEventsEnabled(bool enabled) override { AutoLogAppEvents = enabled; }
    void ActivateApp() override { ++Activations; }
    void FetchDeferredAppLinkData() override { ++DeferredAppLinkRequests; }
};

using FacebookSdk = PlatformService<IFacebookSdk, HeadlessFacebookSdk>;

} // namespace Platform
