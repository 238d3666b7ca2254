/*
 * Builds one entry per ad placement row from the player's recorded views and answers when each
 * placement can be used again. Init fills the map, the lookups hand out pointers into it, and the
 * availability queries pass the server time to the entry found.
 */
#include "Scripts/Game/Model/VideoAd/VideoAdModel.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/GameModelContext.h"

namespace Game::Model::VideoAd {

using Identifiers::AdPlacementId;

void VideoAdModel::Init() {
    // Clearing the map ends the life of the entries, so pointers from an earlier lookup must not
    // be kept across Init.
    _videoAds.clear();
    for (const auto& row : *Context()->RequireDefinitions().Get<::Definitions::AdPlacementDefinition>()) {
        std::vector<VideoAdSessionData> views;
        for (const VideoAdSessionData& view : Data().AdViews) {
            // Views whose placement has no row match nothing here and are left out.
            if (view.Definition == row->Id()) views.push_back(view);
        }
        _videoAds.insert_or_assign(row->Id(), VideoAdData(row, std::move(views)));
    }
}

const VideoAdData* VideoAdModel::TryGetVideoAdData(AdPlacementId placementId) const {
    const auto found = _videoAds.find(placementId);
    return found == _videoAds.end() ? nullptr : &found->second;
}

VideoAdData* VideoAdModel::FindVideoAdData(AdPlacementId placementId) {
    const auto found = _videoAds.find(placementId);
    return found == _videoAds.end() ? nullptr : &found->second;
}

bool VideoAdModel::IsAvailable(AdPlacementId placementId, System::DateTime& fromTime) const {
    const VideoAdData* data = TryGetVideoAdData(placementId);
    if (data == nullptr) {
        fromTime = System::DateTime::MaxValue;
        return false;
    }
    const System::DateTime now = Context()->ServerTime();
    fromTime = data->AvailableFrom(now);
    // Outside a cooldown fromTime is the minimum date-time, which passes; inside one it is later
    // than now, which does not.
    return fromTime <= now;
}

System::DateTime VideoAdModel::VideoAdAvailableFrom(AdPlacementId placementId) const {
    const VideoAdData* data = TryGetVideoAdData(placementId);
    return data == nullptr ? System::DateTime::MaxValue : data->AvailableFrom(Context()->ServerTime());
}

} // namespace Game::Model::VideoAd
