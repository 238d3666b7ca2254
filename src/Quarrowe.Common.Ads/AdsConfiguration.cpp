/*
 * Collects the ads settings through chained calls that write straight into one shared
 * configuration object. Build fills in the two values that readers rely on, the clock and the
 * logger, and hands out that same object, not a copy. Setters called on the builder after Build
 * therefore still act on the configuration already handed out.
 */
#include "Quarrowe.Common.Ads/AdsConfiguration.h"

#include "Engine/Logger.h"

namespace Quarrowe::Common::Ads {

using Builder = AdsConfiguration::Builder;

// Uses new because the configuration's constructor is private: the nested Builder may call it,
// while make_shared could not.
Builder::Builder(std::string userId) : _configuration(new AdsConfiguration()) {
    _configuration->UserId = std::move(userId);
}

Builder& Builder::WithCheckTrackingAuthorizationCallback(CheckTrackingAuthorization callback) {
    _configuration->CheckTrackingAuthorizationCallback = std::move(callback);
    return *this;
}

Builder& Builder::WithTimeoutDuration(System::TimeSpan timeoutDuration) {
    _configuration->TimeoutDuration = timeoutDuration;
    // The flag is derived from the duration, so a later call with Zero switches off a timeout that
    // an earlier call had enabled.
    _configuration->IsTimeoutEnabled = timeoutDuration != System::TimeSpan::Zero;
    return *this;
}

Builder& Builder::WithMinTimeBetweenAds(System::TimeSpan timeSpan) {
    _configuration->MinTimeBetweenAds = timeSpan;
    return *this;
}

// GetTime calls the provider without a check; an empty one is acceptable here only because Build
// replaces it.
Builder& Builder::WithTimeProvider(TimeProvider timeProvider) {
    _configuration->_timeProvider = std::move(timeProvider);
    return *this;
}

// The pointer is not owned, so the logger must outlive the configuration and the manager that
// keeps the pointer too. Null selects the default in Build.
Builder& Builder::WithCustomLogger(Engine::Logger* logger) {
    _configuration->Logger = logger;
    return *this;
}

Builder& Builder::WithAdImpressionCallback(IAds::AdImpressionCallback callback) {
    _configuration->AdImpressionCallback = std::move(callback);
    return *this;
}

// Fills a different field from the overload above, so both can be set, and AppLovinAdManager then
// calls both for one impression.
Builder& Builder::WithAdImpressionCallback(IAds::AdImpressionInfoCallback callback) {
    _configuration->AdImpressionInfoCallback = std::move(callback);
    return *this;
}

Builder& Builder::WithAdLoadedCallback(IAds::AdLoadedCallback callback) {
    _configuration->AdLoadedCallback = std::move(callback);
    return *this;
}

Builder& Builder::WithEventTrackingCallback(IAds::EventTrackingCallback callback) {
    _configuration->EventTrackingCallback = std::move(callback);
    return *this;
}

Builder& Builder::WithAdAvailableCallback(IAds::AdAvailableCallback callback) {
    _configuration->AdAvailableCallback = std::move(callback);
    return *this;
}

Builder& Builder::WithInterstitialAvailableCallback(IAds::AdAvailableCallback callback) {
    _configuration->InterstitialAvailableCallback = std::move(callback);
    return *this;
}

Builder& Builder::WithAdOpenedAndClosedCallbacks(std::function<void(AdType)> openedCallback,
                                                 std::function<void(AdType)> closedCallback) {
    _configuration->AdOpenedCallback = std::move(openedCallback);
    _configuration->AdClosedCallback = std::move(closedCallback);
    return *this;
}

// The manager passes false before a show and true when input may resume.
Builder& Builder::WithUserInteractionCallback(std::function<void(bool)> callback) {
    _configuration->UserInteractionCallback = std::move(callback);
    return *this;
}

Builder& Builder::WithUserSegments(std::vector<AdsUserSegment> segments) {
    _configuration->UserSegments = std::move(segments);
    return *this;
}

// The manager looks up the interstitial unit by this segment in either mode, but the rewarded unit
// only while new client segmentation is off.
Builder& Builder::WithSegment(std::string segment) {
    _configuration->Segment = std::move(segment);
    return *this;
}

// An explicit false is still passed to the SDK; only a consent that was never set is left out.
Builder& Builder::WithUserConsent(bool consent) {
    _configuration->UserConsent = consent;
    return *this;
}

Builder& Builder::UseNewClientSegmentation() {
    _configuration->NewClientSegmentation = true;
    return *this;
}

std::shared_ptr<AdsConfiguration> Builder::Build() {
    // Both defaults apply only to values still missing, so calling Build again changes nothing.
    if (!_configuration->_timeProvider) _configuration->_timeProvider = [] { return System::DateTime::UtcNow(); };
    if (_configuration->Logger == nullptr) _configuration->Logger = &Engine::Debug::DefaultLogger();
    return _configuration;
}

} // namespace Quarrowe::Common::Ads
