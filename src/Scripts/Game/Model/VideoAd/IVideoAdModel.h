#pragma once
// The ad placements' cooldowns as the video-ad buttons read them, on the server clock.
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/AdPlacementId.h"
#include "System/DateTime.h"

namespace Game::Model::VideoAd {

class VideoAdData;

class IVideoAdModel : public virtual IReadOnlyModel {
public:
    // Null for a placement without a row.
    virtual const VideoAdData* TryGetVideoAdData(Identifiers::AdPlacementId placementId) const = 0;
    // False, with the maximum date-time, for an unknown placement.
    virtual bool IsAvailable(Identifiers::AdPlacementId placementId, System::DateTime& fromTime) const = 0;
    // The maximum date-time for an unknown placement.
    virtual System::DateTime VideoAdAvailableFrom(Identifiers::AdPlacementId placementId) const = 0;
};

} // namespace Game::Model::VideoAd
