#pragma once
// The skeletal-animation runtime's UI graphic, as a recorder: a skeleton data asset names its
// skins; initialising the graphic builds a skeleton from its asset; the skeleton keeps its skin
// and counts the resets of its slots to the setup pose. No bone is posed and nothing is drawn.
// The graphic plays one animation of its data on track 0 by the scaled frame time and reports
// the end of every loop.
#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/Graphic.h"
#include "System/Event.h"

namespace Engine {

struct Skin {
    std::string name;
};

struct SkeletonAnimation {
    std::string name;
    float duration = 0.0F;
};

class SkeletonData {
public:
    explicit SkeletonData(std::vector<std::string> skinNames);
    // The skin of that name, or nullptr.
    const Skin* FindSkin(const std::string& skinName) const;
    void AddAnimation(std::string name, float duration) { _animations.push_back({std::move(name), duration}); }
    // The animation of that name, or nullptr.
    const SkeletonAnimation* FindAnimation(const std::string& name) const;

private:
    std::vector<Skin> _skins;
    std::vector<SkeletonAnimation> _animations;
};

class SkeletonDataAsset {
public:
    SkeletonDataAsset(std::string name, std::vector<std::string> skinNames)
        : _name(std::move(name)), _data(std::make_shared<SkeletonData>(std::move(skinNames))) {}
    const std::string& Name() const noexcept { return _name; }
    const std::shared_ptr<SkeletonData>& GetSkeletonData() const noexcept { return _data; }

private:
    std::string _name;
    std::shared_ptr<SkeletonData> _data;
};

using SkeletonDataAssetPtr = std::shared_ptr<SkeletonDataAsset>;

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<SkeletonData> data) : _data(std::move(data)) {}
    const std::shared_ptr<SkeletonData>& Data() const noexcept { return _data; }
    const Skin* GetSkin() const noexcept { return _skin; }
    void SetSkin(const Skin* skin) noexcept { _skin = skin; }
    void SetSlotsToSetupPose() noexcept { ++_slotResets; }
    int SlotResetCount() const noexcept { return _slotResets; }

private:
    std::shared_ptr<SkeletonData> _data;
    const Skin* _skin = nullptr;
    int _slotResets = 0;
};

class SkeletonGraphic : public Cloneable<SkeletonGraphic, Graphic> {
public:
    SkeletonGraphic() = default;
    SkeletonGraphic(const SkeletonGraphic& other);

    const SkeletonDataAssetPtr& SkeletonDataAsset() const noexcept { return _asset; }
    void SetSkeletonDataAsset(SkeletonDataAssetPtr asset) { _asset = std::move(asset); }
    // Builds the skeleton from the asset; an existing skeleton is kept unless overwrite is set.
    // Without an asset there is no skeleton afterwards.
    void Initialize(bool overwrite);
    int InitializeCount() const noexcept { return _initializeCount; }
    // nullptr before the first initialisation and without an asset.
    Engine::Skeleton* Skeleton() const noexcept { return _skeleton.get(); }

    // Only track 0 plays. An animation the data does not have stops what played.
    void SetAnimation(int track, const std::string& name, bool loop);
    // Empty when nothing plays.
    const std::string& CurrentAnimation() const noexcept { return _animation; }
    // Seconds into the current loop.
    float AnimationTime() const noexcept { return _animationTime; }
    // Raised at the end of every loop of the playing animation.
    System::Event<> AnimationComplete;

    std::string TypeName() const override { return "SkeletonGraphic"; }

protected:
    void Update() override;

private:
    std::string _animation;
    float _animationDuration = 0.0F;
    float _animationTime = 0.0F;
    bool _animationLoop = false;
    SkeletonDataAssetPtr _asset;
    std::unique_ptr<Engine::Skeleton> _skeleton;
    int _initializeCount = 0;
};

} // namespace Engine
