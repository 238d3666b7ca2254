#pragma once
// Skeleton data kept in the built-in resource store, loaded by path like any other data asset.
#include <string>
#include <utility>

#include "Engine/Resources.h"
#include "Engine/UI/SkeletonGraphic.h"

namespace Engine {

class SkeletonDataResource final : public DataObject {
public:
    explicit SkeletonDataResource(SkeletonDataAssetPtr asset) : _asset(std::move(asset)) {}
    const SkeletonDataAssetPtr& Asset() const noexcept { return _asset; }
    std::string TypeName() const override { return "SkeletonDataAsset"; }

private:
    SkeletonDataAssetPtr _asset;
};

} // namespace Engine
