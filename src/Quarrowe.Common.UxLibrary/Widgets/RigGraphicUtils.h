#pragma once
// Switches the skeleton data and skin of a skeletal-animation UI graphic.
#include <string>

#include "Engine/UI/SkeletonGraphic.h"

namespace Quarrowe::Common::UxLibrary {

class RigGraphicUtils {
public:
    RigGraphicUtils() = delete;

    // The graphic's object shows only with an asset; a new asset rebuilds the skeleton.
    static void SetRigData(Engine::SkeletonGraphic& graphic, const Engine::SkeletonDataAssetPtr& asset);
    // As SetRigData, then sets the named skin (an empty name keeps the skin) and resets the slots to
    // the setup pose; a skin the data does not know changes nothing further.
    static void SetRigDataAndSkin(Engine::SkeletonGraphic& graphic, const Engine::SkeletonDataAssetPtr& asset,
                                  const std::string& skinName);
};

} // namespace Quarrowe::Common::UxLibrary
