#pragma once
// What the rewarded-ads manager (and, for the consent switch and store, the privacy settings)
// takes from the application root, which fills it at its start and clears it when it goes. Each entry may be empty: then that part does nothing (no configuration
// means no ads wrapper).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {
struct AdInfo;
struct ConsentServiceConsent;
}

namespace Quarrowe::Common::Ads {
class AdsConfiguration;
class AppLovinConfiguration;
class IAds;
} // namespace Quarrowe::Common::Ads

namespace Game::Presentation::Managers {

struct AdServices {
    using WrapperFactory = std::function<std::shared_ptr<Quarrowe::Common::Ads::IAds>(
        std::shared_ptr<const Quarrowe::Common::Ads::AdsConfiguration>,
        std::shared_ptr<const Quarrowe::Common::Ads::AppLovinConfiguration>)>;

    // Who filled the entries (they may call into it).
    const void* Owner = nullptr;
    // The build's mediation plug-in configuration (its ad units); null when the build has none.
    std::function<std::shared_ptr<const Quarrowe::Common::Ads::AppLovinConfiguration>()> PluginConfiguration;
    // Whether the build asks the player for consent (then the wrapper is told nothing about it).
    std::function<bool()> RequireConsent;
    // Makes the consents a consent layer answered with the ones the application holds.
    std::function<void(std::vector<Platform::ConsentServiceConsent>)> StoreConsents;
    // Makes the ads wrapper; the ads library's mediation wrapper when empty.
    WrapperFactory CreateWrapper;
    // The analytics event of a shown ad's revenue ("custom_ad_impression").
    std::function<void(const std::string& platform, const std::string& adSource, const std::string& adUnit,
                       const std::string& adFormat, const std::string& currency, double revenue)>
        SendAdImpression;
    // The telemetry records "video_ad_load" and "video_ads".
    std::function<void(const Platform::AdInfo& adInfo)> TrackAdLoaded;
    std::function<void(const std::string& placement, const std::string& action, int errorCode)> TrackAdState;
};

} // namespace Game::Presentation::Managers
