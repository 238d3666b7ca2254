#include "Engine/UI/SkeletonGraphic.h"

namespace Engine {

SkeletonData::SkeletonData(std::vector<std::string> skinNames) {
    _skins.reserve(skinNames.size());
    for (auto& name : skinNames) _skins.push_back(Skin{std::move(name)});
}

const Skin* SkeletonData::FindSkin(const std::string& skinName) const {
    for (const auto& skin : _skins) {
        if (skin.name == skinName) return &skin;
    }
    return nullptr;
}

// A copy shares the asset and builds its own skeleton when it is initialised.
SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : Cloneable<SkeletonGraphic, Graphic>(other), _asset(other._asset) {}

void SkeletonGraphic::Initialize(bool overwrite) {
    ++_initializeCount;
    if (_asset == nullptr) {
        _skeleton.reset();
        return;
    }
    if (_skeleton != nullptr && !overwrite) return;
    _skeleton = std::make_unique<Engine::Skeleton>(_asset->GetSkeletonData());
}

} // namespace Engine
