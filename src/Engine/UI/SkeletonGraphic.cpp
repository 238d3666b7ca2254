/*
 * Finds skins and animations by name, builds a graphic's skeleton from its asset, and moves the
 * playing animation on each update. SetAnimation resets the clock, which Update then advances and
 * compares with the stored duration.
 */
#include "Engine/UI/SkeletonGraphic.h"

#include "Engine/Time.h"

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

const SkeletonAnimation* SkeletonData::FindAnimation(const std::string& name) const {
    for (const auto& animation : _animations) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

// A copy shares the asset and builds its own skeleton when it is initialised.
SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : Cloneable<SkeletonGraphic, Graphic>(other), _asset(other._asset) {}

void SkeletonGraphic::Initialize(bool overwrite) {
    // Counted before the early returns, so calls that build nothing count too.
    ++_initializeCount;
    if (_asset == nullptr) {
        _skeleton.reset();
        return;
    }
    if (_skeleton != nullptr && !overwrite) return;
    _skeleton = std::make_unique<Engine::Skeleton>(_asset->GetSkeletonData());
}

void SkeletonGraphic::SetAnimation(int track, const std::string& name, bool loop) {
    if (track != 0) return;
    const SkeletonAnimation* animation =
        _asset != nullptr && _asset->GetSkeletonData() != nullptr ? _asset->GetSkeletonData()->FindAnimation(name) : nullptr;
    _animationTime = 0.0F;
    if (animation == nullptr) {
        _animation.clear();
        _animationDuration = 0.0F;
        return;
    }
    // The name and duration are copied, so playback holds no pointer into the data's animation
    // list, which may move its items when it grows.
    _animation = animation->name;
    _animationDuration = animation->duration;
    _animationLoop = loop;
}

void SkeletonGraphic::Update() {
    if (_animation.empty() || !(_animationDuration > 0.0F)) return;
    _animationTime += Time::DeltaTime();
    // A long frame can end several loops: with a duration of 0.5 and a time of 1.2 the event is
    // raised twice and 0.2 remains.
    while (!_animation.empty() && _animationTime >= _animationDuration) {
        if (_animationLoop) {
            _animationTime -= _animationDuration;
        } else {
            _animationTime = _animationDuration;
            // Cleared before the event is raised, so an animation that a handler starts is not
            // wiped afterwards.
            _animation.clear();
        }
        AnimationComplete();
    }
}

} // namespace Engine
