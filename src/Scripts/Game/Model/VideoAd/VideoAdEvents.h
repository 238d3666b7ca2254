#pragma once
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Model/Identifiers/AdPlacementId.h"

namespace Game::Model::VideoAd {

struct VideoAdEvents {
    VideoAdEvents() = delete;

    // A view of the placement was recorded.
    struct VideoAdSeen {
        QUARROWE_VALUE_EVENT(VideoAdSeen, "Game.Model.VideoAd.VideoAdEvents+VideoAdSeen");
        Identifiers::AdPlacementId AdPlacementId = Identifiers::AdPlacementId::None;
    };
};

} // namespace Game::Model::VideoAd
