/*
 * Swaps a graphic's skeleton asset first and then its skin, because the skin is looked up in the
 * data of the skeleton in place after the swap.
 */
#include "Quarrowe.Common.UxLibrary/Widgets/RigGraphicUtils.h"

#include "Engine/SceneObject.h"

namespace Quarrowe::Common::UxLibrary {

void RigGraphicUtils::SetRigData(Engine::SkeletonGraphic& graphic, const Engine::SkeletonDataAssetPtr& asset) {
    // Set before the early return, so a hidden object shows again even when the asset is
    // unchanged.
    graphic.SceneObject()->SetActive(asset != nullptr);
    if (graphic.SkeletonDataAsset() == asset) return;
    graphic.SetSkeletonDataAsset(asset);
    graphic.Initialize(true);
}

void RigGraphicUtils::SetRigDataAndSkin(Engine::SkeletonGraphic& graphic, const Engine::SkeletonDataAssetPtr& asset,
                                        const std::string& skinName) {
    SetRigData(graphic, asset);
    Engine::Skeleton* skeleton = graphic.Skeleton();
    if (skeleton == nullptr) return;
    if (!skinName.empty()) {
        const Engine::Skin* skin = skeleton->Data()->FindSkin(skinName);
        if (skin == nullptr) return;
        skeleton->SetSkin(skin);
    }
    // Comes after the skin, so that the slots take their setup attachments from the new one.
    skeleton->SetSlotsToSetupPose();
}

} // namespace Quarrowe::Common::UxLibrary
