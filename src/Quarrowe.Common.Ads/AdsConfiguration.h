#pragma once
// The settings of the ads wrapper: the player, consent, timing rules, the logger, the callbacks
// to the game and the choice of ad units. Made only through its Builder; the wrapper reads it and
// never changes it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Ads/IAds.h"
#include "System/DateTime.h"
#include "System/TimeSpan.h"

namespace Engine {
class Logger;
}

namespace Quarrowe::Common::Ads {

class AdsUserSegment {
public:
    AdsUserSegment(int key, std::vector<int> values) : Key(key), Values(std::move(values)) {}
    int Key;
    std::vector<int> Values;
};

class AdsConfiguration {
public:
    using TimeProvider = std::function<System::DateTime()>;
    // Run before every show; it must call the continuation for the show to go on.
    using CheckTrackingAuthorization = std::function<void(std::function<void()> continuation)>;

    class Builder {
    public:
        explicit Builder(std::string userId);
        Builder& WithCheckTrackingAuthorizationCallback(CheckTrackingAuthorization callback);
        // A zero duration leaves the timeout off.
        Builder& WithTimeoutDuration(System::TimeSpan timeoutDuration);
        Builder& WithMinTimeBetweenAds(System::TimeSpan timeSpan);
        Builder& WithTimeProvider(TimeProvider timeProvider);
        Builder& WithCustomLogger(Engine::Logger* logger);
        Builder& WithAdImpressionCallback(IAds::AdImpressionCallback callback);
        Builder& WithAdImpressionCallback(IAds::AdImpressionInfoCallback callback);
        Builder& WithAdLoadedCallback(IAds::AdLoadedCallback callback);
        Builder& WithEventTrackingCallback(IAds::EventTrackingCallback callback);
        Builder& WithAdAvailableCallback(IAds::AdAvailableCallback callback);
        Builder& WithInterstitialAvailableCallback(IAds::AdAvailableCallback callback);
        Builder& WithAdOpenedAndClosedCallbacks(std::function<void(AdType)> openedCallback,
                                                std::function<void(AdType)> closedCallback);
        Builder& WithUserInteractionCallback(std::function<void(bool)> callback);
        Builder& WithUserSegments(std::vector<AdsUserSegment> segments);
        Builder& WithSegment(std::string segment);
        Builder& WithUserConsent(bool consent);
        Builder& UseNewClientSegmentation();
        // Fills a missing time provider (UTC now) and logger (the engine's default one).
        std::shared_ptr<AdsConfiguration> Build();

    private:
        std::shared_ptr<AdsConfiguration> _configuration;
    };

    System::DateTime GetTime() const { return _timeProvider(); }

    std::string UserId;
    std::optional<bool> UserConsent;
    bool IsTimeoutEnabled = false;
    System::TimeSpan MinTimeBetweenAds = System::TimeSpan::Zero;
    System::TimeSpan TimeoutDuration = System::TimeSpan::Zero;
    CheckTrackingAuthorization CheckTrackingAuthorizationCallback;
    Engine::Logger* Logger = nullptr;
    IAds::AdImpressionCallback AdImpressionCallback;
    IAds::AdImpressionInfoCallback AdImpressionInfoCallback;
    IAds::AdLoadedCallback AdLoadedCallback;
    IAds::EventTrackingCallback EventTrackingCallback;
    IAds::AdAvailableCallback AdAvailableCallback;
    IAds::AdAvailableCallback InterstitialAvailableCallback;
    std::function<void(AdType)> AdOpenedCallback;
    std::function<void(AdType)> AdClosedCallback;
    std::function<void(bool)> UserInteractionCallback;
    std::optional<std::vector<AdsUserSegment>> UserSegments;
    std::vector<std::string> Keywords;
    std::string Segment;
    bool NewClientSegmentation = false;

private:
    AdsConfiguration() = default;
    TimeProvider _timeProvider;
};

} // namespace Quarrowe::Common::Ads
