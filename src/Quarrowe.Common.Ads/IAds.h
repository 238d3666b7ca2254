#pragma once
// The ads library's face to the game: rewarded videos and interstitials, the ad data a show is
// asked for, and the callbacks through which results come back.
#include <functional>
#include <memory>
#include <string>

#include "Platform/AdFailReason.h"
#include "Platform/AdInfo.h"
#include "System/DateTime.h"
#include "System/Enum.h"

namespace Quarrowe::Common::Ads {

using AdFailReason = Platform::AdFailReason;
using AdInfo = Platform::AdInfo;

enum class AdType : int { RewardedVideo = 0, Interstitial = 1 };
SYSTEM_ENUM(AdType, RewardedVideo, Interstitial)

// The game's data of one placement.
class IAdData {
public:
    virtual ~IAdData() = default;
    virtual std::string Placement() const = 0;
    // Whether the player gets the reward although the ad failed for that reason.
    virtual bool RewardWhenFailed(AdFailReason failReason) const = 0;
};

class IAdManagerAdapter {
public:
    virtual ~IAdManagerAdapter() = default;
    virtual void TrackEvent(const std::string& placement, const std::string& action, int errorCode) = 0;
};

class IAds {
public:
    using AdImpressionCallback = std::function<void(const std::string& platform, const std::string& adSource,
                                                    const std::string& adUnity, const std::string& adFormat,
                                                    const std::string& currency, double value)>;
    using AdImpressionInfoCallback = std::function<void(const AdInfo& adInfo)>;
    using AdLoadedCallback = std::function<void(const AdInfo& adInfo)>;
    using EventTrackingCallback =
        std::function<void(const std::string& placement, const std::string& action, int errorCode)>;
    using AdAvailableCallback = std::function<void(bool available)>;
    using RewardedVideoCallback = std::function<void(bool rewarded, bool adShown, AdFailReason failReason)>;
    using InterstitialCallback = std::function<void(AdFailReason failReason)>;

    virtual ~IAds() = default;
    virtual void Init() = 0;
    virtual void ShowDebugger() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(std::shared_ptr<const IAdData> adData, RewardedVideoCallback callback) = 0;
    virtual System::DateTime NextAdAvailable() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(std::shared_ptr<const IAdData> adData, InterstitialCallback callback) = 0;
};

} // namespace Quarrowe::Common::Ads
