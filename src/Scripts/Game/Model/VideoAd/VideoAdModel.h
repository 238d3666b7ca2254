#pragma once
// One entry per `ad_placement` row with the views of it from the player's data. Views recorded
// afterwards stay in memory (the command is local), so cooldowns start again from the backend's
// list at the next start. A block without views starts every placement without one.
#include <map>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/VideoAd/IVideoAdModel.h"
#include "Scripts/Game/Model/VideoAd/VideoAdData.h"
#include "Scripts/Game/Model/VideoAd/VideoAdsSessionData.h"

namespace Game::Model::VideoAd {

class VideoAdModel final : public ModelBase<VideoAdsSessionData>, public IVideoAdModel {
public:
    QUARROWE_TYPE_NAME(VideoAdModel, "Game.Model.VideoAd.VideoAdModel");
    static constexpr ModelAttribute Model{"video_ad"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IVideoAdModel>;

    const VideoAdData* TryGetVideoAdData(Identifiers::AdPlacementId placementId) const override;
    bool IsAvailable(Identifiers::AdPlacementId placementId, System::DateTime& fromTime) const override;
    System::DateTime VideoAdAvailableFrom(Identifiers::AdPlacementId placementId) const override;

    VideoAdData* FindVideoAdData(Identifiers::AdPlacementId placementId);

protected:
    void Init() override;

private:
    std::map<Identifiers::AdPlacementId, VideoAdData> _videoAds;
};

} // namespace Game::Model::VideoAd
