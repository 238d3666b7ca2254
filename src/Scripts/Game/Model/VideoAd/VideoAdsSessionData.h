#pragma once
// The "video_ad" block: when the player watched an ad of each placement.
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/AdPlacementId.h"
#include "System/DateTime.h"

namespace Game::Model::VideoAd {

struct VideoAdSessionData {
    Identifiers::AdPlacementId Definition = Identifiers::AdPlacementId::None;
    System::DateTime At;
};

QUARROWE_BACKEND_JSON_DECLARE(VideoAdSessionData);

struct VideoAdsSessionData {
    std::vector<VideoAdSessionData> AdViews;
    System::DateTime CreatedAt;
};

QUARROWE_BACKEND_JSON_DECLARE(VideoAdsSessionData);

} // namespace Game::Model::VideoAd
