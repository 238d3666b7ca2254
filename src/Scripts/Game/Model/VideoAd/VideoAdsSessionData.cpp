/*
 * Defines the backend JSON mapping for single ad views and the block that holds them.
 */
#include "Scripts/Game/Model/VideoAd/VideoAdsSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::VideoAd {

QUARROWE_BACKEND_JSON_DEFINE(VideoAdSessionData, Definition, At)
QUARROWE_BACKEND_JSON_DEFINE(VideoAdsSessionData, AdViews, CreatedAt)

} // namespace Game::Model::VideoAd
