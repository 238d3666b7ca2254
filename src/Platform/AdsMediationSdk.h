#pragma once
// The ads mediation SDK: initialisation (user id, consent, segments), the mediation debugger, and
// per ad format the loading, readiness and showing of ad units with their events. No such SDK
// exists here. The headless SDK never finishes initialising and has no ad ready (a device without
// ads); the fake records every call and lets a test raise the SDK's events.
//
// Main thread: the events are raised on the thread that calls the fake's Raise... methods.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/PlatformService.h"

namespace Platform {

enum class MediationAdFormat : int { Rewarded = 0, Interstitial = 1 };

// What the SDK tells about one ad.
struct MediationAdInfo {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    double Revenue = 0.0;
    std::string RevenuePrecision;
    std::string Placement;
    std::string CreativeIdentifier;
};

struct MediationErrorInfo {
    int Code = 0;
    std::string Message;
    std::string WaterfallDescription;
};

struct MediationSdkConfiguration {
    std::string CountryCode;
};

struct MediationReward {
    std::string Label;
    int Amount = 0;
};

// The events of one ad format; an empty member is not called. "received reward" comes only for
// rewarded ads.
struct MediationAdListener {
    std::function<void(const std::string& unit, const MediationAdInfo&)> Loaded;
    std::function<void(const std::string& unit, const MediationErrorInfo&)> LoadFailed;
    std::function<void(const std::string& unit, const MediationErrorInfo&, const MediationAdInfo&)> DisplayFailed;
    std::function<void(const std::string& unit, const MediationAdInfo&)> Displayed;
    std::function<void(const std::string& unit, const MediationAdInfo&)> Clicked;
    std::function<void(const std::string& unit, const MediationAdInfo&)> Hidden;
    std::function<void(const std::string& unit, const MediationAdInfo&)> RevenuePaid;
    std::function<void(const std::string& unit, const MediationReward&, const MediationAdInfo&)> ReceivedReward;
};

class IAdsMediationSdk {
public:
    using Segments = std::vector<std::pair<int, std::vector<int>>>;
    using InitializedListener = std::function<void(const MediationSdkConfiguration&)>;

    virtual ~IAdsMediationSdk() = default;

    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetSegmentCollection(const Segments& segments) = 0;
    // Subscriptions answer a token for the matching unsubscription.
    virtual int SubscribeInitialized(InitializedListener listener) = 0;
    virtual void UnsubscribeInitialized(int token) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual MediationSdkConfiguration SdkConfiguration() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual int SubscribeAdEvents(MediationAdFormat format, MediationAdListener listener) = 0;
    virtual void UnsubscribeAdEvents(int token) = 0;
    virtual void LoadAd(MediationAdFormat format, const std::string& unit) = 0;
    virtual bool IsAdReady(MediationAdFormat format, const std::string& unit) const = 0;
    virtual void ShowAd(MediationAdFormat format, const std::string& unit, const std::string& placement) = 0;
    virtual void SetRewardedAdExtraParameter(const std::string& unit, const std::string& key,
                                             const std::string& value) = 0;
};

// Keeps the listeners and records every call; never initialises on its own and has no ad ready
// until a test says so.
class FakeAdsMediationSdk : public IAdsMediationSdk {
public:
    struct Call {
        std::string Name;
        std::string Unit;
        std::string Placement;
    };

    void SetVerboseLogging(bool enabled) override { _verbose = enabled; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetHasUserConsent(bool consent) override { _consent = consent; }
    void SetSegmentCollection(const Segments& segments) override { _segments = segments; }
    int SubscribeInitialized(InitializedListener listener) override;
    void UnsubscribeInitialized(int token) override { _initializedListeners.erase(token); }
    void InitializeSdk() override { ++_initializeCalls; }
    bool IsInitialized() const override { return _initialized; }
    MediationSdkConfiguration SdkConfiguration() const override { return _configuration; }
    void ShowMediationDebugger() override { ++_debuggerShown; }

    int SubscribeAdEvents(MediationAdFormat format, MediationAdListener listener) override;
    void UnsubscribeAdEvents(int token) override { _adListeners.erase(token); }
    void LoadAd(MediationAdFormat format, const std::string& unit) override;
    bool IsAdReady(MediationAdFormat format, const std::string& unit) const override;
    void ShowAd(MediationAdFormat format, const std::string& unit, const std::string& placement) override;
    void SetRewardedAdExtraParameter(const std::string& unit, const std::string& key,
                                     const std::string& value) override {
        _extraParameters[unit][key] = value;
    }

    // The SDK finishes initialising: every initialised listener hears of it.
    void CompleteInitialization(const std::string& countryCode = "");
    // The SDK reports a unit loaded (it is then ready) or failed to load.
    void RaiseLoaded(MediationAdFormat format, const std::string& unit, MediationAdInfo info = {});
    void RaiseLoadFailed(MediationAdFormat format, const std::string& unit, MediationErrorInfo error);
    // The events of a shown ad; a hidden or failed display leaves the unit not ready.
    void RaiseDisplayed(MediationAdFormat format, const std::string& unit, MediationAdInfo info = {});
    void RaiseClicked(MediationAdFormat format, const std::string& unit, MediationAdInfo info = {});
    void RaiseReceivedReward(const std::string& unit, MediationAdInfo info = {});
    void RaiseRevenuePaid(MediationAdFormat format, const std::string& unit, MediationAdInfo info);
    void RaiseHidden(MediationAdFormat format, const std::string& unit, MediationAdInfo info = {});
    void RaiseDisplayFailed(MediationAdFormat format, const std::string& unit, MediationErrorInfo error,
                            MediationAdInfo info = {});
    void SetReady(MediationAdFormat format, const std::string& unit, bool ready);

    bool VerboseLogging() const noexcept { return _verbose; }
    const std::string& UserId() const noexcept { return _userId; }
    const std::optional<bool>& UserConsent() const noexcept { return _consent; }
    const Segments& SegmentCollection() const noexcept { return _segments; }
    int InitializeCalls() const noexcept { return _initializeCalls; }
    int DebuggerShown() const noexcept { return _debuggerShown; }
    std::size_t InitializedListeners() const noexcept { return _initializedListeners.size(); }
    std::size_t AdListeners() const noexcept { return _adListeners.size(); }
    const std::vector<Call>& Calls() const noexcept { return _calls; }
    // The units loaded, in order ("load" calls only).
    std::vector<std::string> Loads(MediationAdFormat format) const;
    const std::map<std::string, std::map<std::string, std::string>>& ExtraParameters() const noexcept {
        return _extraParameters;
    }
    void ClearCalls() { _calls.clear(); }

private:
    template <class F>
    void ForEachListener(MediationAdFormat format, F&& call);
    static std::string FormatName(MediationAdFormat format);

    bool _verbose = false;
    std::string _userId;
    std::optional<bool> _consent;
    Segments _segments;
    int _initializeCalls = 0;
    int _debuggerShown = 0;
    bool _initialized = false;
    MediationSdkConfiguration _configuration;
    int _nextToken = 1;
    std::map<int, InitializedListener> _initializedListeners;
    std::map<int, std::pair<MediationAdFormat, MediationAdListener>> _adListeners;
    std::set<std::pair<MediationAdFormat, std::string>> _ready;
    std::vector<Call> _calls;
    std::map<std::string, std::map<std::string, std::string>> _extraParameters;
};

// A device without the SDK: the fake left alone, never initialised and with nothing ready.
class HeadlessAdsMediationSdk final : public FakeAdsMediationSdk {};

using AdsMediationSdk = PlatformService<IAdsMediationSdk, HeadlessAdsMediationSdk>;

} // namespace Platform
