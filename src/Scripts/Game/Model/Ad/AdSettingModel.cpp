/*
 * Copies the ad segment and custom parameters from the session block into the model.
 */
#include "Scripts/Game/Model/Ad/AdSettingModel.h"

namespace Game::Model::Ad {

void AdSettingModel::Init() {
    // Data is read only once a block is known to exist.
    if (!HasData()) return;
    _segmentName = Data().SegmentName;
    _customParams.insert(_customParams.end(), Data().CustomParams.begin(), Data().CustomParams.end());
}

} // namespace Game::Model::Ad
