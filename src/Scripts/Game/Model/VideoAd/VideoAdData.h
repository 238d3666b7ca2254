#pragma once
// One ad placement's row and the views of it: its cooldown and whether a failed ad still rewards.
// It is the ad data the ads library is handed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/AdFailReason.h"
#include "Scripts/Game/Model/VideoAd/Definitions/AdPlacementDefinition.h"
#include "Scripts/Game/Model/VideoAd/VideoAdsSessionData.h"
#include "System/DateTime.h"

namespace Game::Model::VideoAd {

class VideoAdData {
public:
    VideoAdData(std::shared_ptr<const ::Definitions::AdPlacementDefinition> definition,
                std::vector<VideoAdSessionData> sessions);

    const std::string& Placement() const { return _definition->Placement; }
    Identifiers::AdPlacementId Id() const { return _definition->Id(); }
    std::int32_t CoolDownDuration() const { return _definition->Cooldown; }
    const std::vector<VideoAdSessionData>& Sessions() const noexcept { return _sessions; }
    // The latest view; the minimum date-time before the first.
    System::DateTime LastViewAt() const noexcept { return _lastViewAt; }

    // False without a cooldown (below 1 s).
    bool ExceedsCoolDownLimit(System::DateTime now) const;
    bool IsAvailable(System::DateTime now) const { return !ExceedsCoolDownLimit(now); }
    // The end of the cooldown while in it, else the minimum date-time.
    System::DateTime AvailableFrom(System::DateTime now) const;
    // Always for None; otherwise when the row lists the reason.
    bool RewardWhenFailed(Platform::AdFailReason failReason) const;
    void IncreaseCounts(System::DateTime now);

private:
    System::DateTime CooldownEnd() const;

    std::shared_ptr<const ::Definitions::AdPlacementDefinition> _definition;
    std::vector<VideoAdSessionData> _sessions;
    System::DateTime _lastViewAt = System::DateTime::MinValue;
};

} // namespace Game::Model::VideoAd
