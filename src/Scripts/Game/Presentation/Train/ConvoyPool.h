#pragma once
// The pool of train vehicle objects. Init keeps the asset manager the vehicles load through and
// makes the pool's parent: an inactive object "[ConvoyPool]" that survives scene loads. Loading
// and parking vehicles is the trainyard train operations' part.
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Game::Presentation {
class IAssetManager;
}

namespace Game::Presentation::Train {

class ConvoyPool {
public:
    static constexpr const char* PoolObjectName = "[ConvoyPool]";

    ConvoyPool() = default;
    ConvoyPool(const ConvoyPool&) = delete;
    ConvoyPool& operator=(const ConvoyPool&) = delete;

    // The asset manager may be null (no vehicle can then be loaded); it must outlive the pool.
    void Init(IAssetManager* assetManager);

    IAssetManager* AssetManager() const noexcept { return _assetManager; }
    const Engine::Ref<Engine::Transform>& PoolParent() const noexcept { return _poolParent; }
    // Parked vehicle objects by asset name.
    const std::unordered_map<std::string, std::vector<Engine::Ref<Engine::SceneObject>>>& Vehicles() const noexcept {
        return _vehicles;
    }

private:
    IAssetManager* _assetManager = nullptr;
    std::unordered_map<std::string, std::vector<Engine::Ref<Engine::SceneObject>>> _vehicles;
    Engine::Ref<Engine::Transform> _poolParent;
};

} // namespace Game::Presentation::Train
