#pragma once
// The install-attribution SDK: started once with the build's developer key and the store's app id,
// it reports the installation's attribution id, the conversion data of the campaign that brought the
// player, ad revenue, and delivers the deep links of campaign and push links. No such SDK exists
// here. The headless SDK starts, has a per-process id and never delivers a link (a device no
// campaign reached); the fake records every call and lets a test (or the console) deliver links
// and conversion data.
//
// Main thread: links and conversion data reach their handlers on the thread that delivers them.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/PlatformService.h"

namespace Platform {

enum class DeepLinkStatus : int { Found = 0, NotFound = 1, Error = 2 };

// What the SDK delivers for one link: a deferred link came with the install.
struct DeepLinkResult {
    DeepLinkStatus Status = DeepLinkStatus::Found;
    bool IsDeferred = false;
    // Absent when the SDK could not read the link's parameters.
    std::optional<std::map<std::string, std::string>> Values;
};

// One ad's revenue as the SDK takes it.
struct AttributionAdRevenue {
    std::string MonetizationNetwork;
    std::string MediationNetwork;
    std::string Currency;
    double Revenue = 0.0;
    std::map<std::string, std::string> Parameters;
};

// The SDK's callbacks into the game; an empty member is not called.
struct AttributionCallbacks {
    std::function<void(const std::string& conversionData)> ConversionDataSuccess;
    std::function<void(const std::string& error)> ConversionDataFail;
    std::function<void(const std::string& attributionData)> AppOpenAttribution;
    std::function<void(const std::string& error)> AppOpenAttributionFailure;
};

class IAttributionSdk {
public:
    using DeepLinkHandler = std::function<void(const DeepLinkResult&)>;

    virtual ~IAttributionSdk() = default;

    virtual void SetIsDebug(bool debug) = 0;
    virtual void InitSdk(const std::string& devKey, const std::string& appId, AttributionCallbacks callbacks) = 0;
    virtual void WaitForTrackingAuthorization(int timeoutSeconds) = 0;
    virtual void AddPushNotificationDeepLinkPath(const std::vector<std::string>& path) = 0;
    virtual void EnableTcfDataCollection(bool enabled) = 0;
    // Answers a token for the matching removal.
    virtual int AddDeepLinkHandler(DeepLinkHandler handler) = 0;
    virtual void RemoveDeepLinkHandler(int token) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void StartSdk() = 0;
    // Empty before the SDK has started.
    virtual std::string GetAppsFlyerId() const = 0;
    virtual void LogAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

class FakeAttributionSdk : public IAttributionSdk {
public:
    void SetIsDebug(bool debug) override { _debug = debug; }
    void InitSdk(const std::string& devKey, const std::string& appId, AttributionCallbacks callbacks) override;
    void WaitForTrackingAuthorization(int timeoutSeconds) override { _trackingTimeout = timeoutSeconds; }
    void AddPushNotificationDeepLinkPath(const std::vector<std::string>& path) override { _pushPath = path; }
    void EnableTcfDataCollection(bool enabled) override { _tcf = enabled; }
    int AddDeepLinkHandler(DeepLinkHandler handler) override;
    void RemoveDeepLinkHandler(int token) override { _handlers.erase(token); }
    void SetCustomerUserId(const std::string& userId) override { _customerUserId = userId; }
    void StartSdk() override;
    std::string GetAppsFlyerId() const override { return _started ? _id : std::string(); }
    void LogAdRevenue(const AttributionAdRevenue& revenue) override { _revenues.push_back(revenue); }

    // Delivers a link to every handler, in the order they were added.
    void DeliverDeepLink(const DeepLinkResult& result);
    // A found, not deferred link with these values ("deep_link_value" and its two parameters).
    void DeliverDeepLink(const std::string& value, const std::optional<std::string>& sub1 = std::nullopt,
                         const std::optional<std::string>& sub2 = std::nullopt);
    // The conversion data of the install; nothing before InitSdk.
    void DeliverConversionData(const std::string& data);
    void SetId(std::string id) { _id = std::move(id); }

    bool IsDebug() const noexcept { return _debug; }
    const std::string& DevKey() const noexcept { return _devKey; }
    const std::string& AppId() const noexcept { return _appId; }
    int InitCalls() const noexcept { return _initCalls; }
    bool Started() const noexcept { return _started; }
    const std::optional<int>& TrackingTimeout() const noexcept { return _trackingTimeout; }
    const std::vector<std::string>& PushPath() const noexcept { return _pushPath; }
    bool TcfCollection() const noexcept { return _tcf; }
    const std::string& CustomerUserId() const noexcept { return _customerUserId; }
    std::size_t DeepLinkHandlers() const noexcept { return _handlers.size(); }
    const std::vector<AttributionAdRevenue>& Revenues() const noexcept { return _revenues; }

private:
    bool _debug = false;
    std::string _devKey;
    std::string _appId;
    AttributionCallbacks _callbacks;
    int _initCalls = 0;
    bool _started = false;
    std::optional<int> _trackingTimeout;
    std::vector<std::string> _pushPath;
    bool _tcf = false;
    std::string _customerUserId;
    std::string _id = "headless-attribution-id";
    int _nextToken = 1;
    std::map<int, DeepLinkHandler> _handlers;
    std::vector<AttributionAdRevenue> _revenues;
};

// A device the SDK runs on but no campaign reaches: the fake left alone.
class HeadlessAttributionSdk final : public FakeAttributionSdk {};

using AttributionSdk = PlatformService<IAttributionSdk, HeadlessAttributionSdk>;

} // namespace Platform
