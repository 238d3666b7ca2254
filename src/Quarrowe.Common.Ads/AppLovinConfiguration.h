#pragma once
// The mediation plug-in's configuration: verbose logging and the ad units, per segment.
#include <optional>
#include <string>
#include <vector>

namespace Quarrowe::Common::Ads {

class AdUnitId {
public:
    std::string segment;
    std::string android;
    std::string ios;
    const std::string& Id() const noexcept { return android; }
};

class AppLovinConfiguration {
public:
    bool VerboseLogging = false;
    std::vector<AdUnitId> RewardedAdUnits;
    std::vector<std::string> RewardedAdUnitIdsAndroid;
    std::vector<std::string> RewardedAdUnitIdsIos;
    std::vector<AdUnitId> InterstitialAdUnits;

    const std::vector<std::string>& RewardedAdUnitIds() const noexcept { return RewardedAdUnitIdsAndroid; }
    // No segment: the first unit; a segment: the first unit of that segment (exact text) when its
    // id is set, else the first unit. Empty when there is no unit.
    std::string GetRewardedAdUnitId(const std::string& segment) const { return Choose(RewardedAdUnits, segment); }
    std::string GetInterstitialAdUnitId(const std::string& segment) const {
        return Choose(InterstitialAdUnits, segment);
    }

private:
    static std::string Choose(const std::vector<AdUnitId>& units, const std::string& segment);
};

} // namespace Quarrowe::Common::Ads
