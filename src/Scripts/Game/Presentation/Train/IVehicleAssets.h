#pragma once
// What the vehicle pool needs of the asset manager: a vehicle template loaded by its asset name,
// for the pool to instantiate itself, and the fallback vehicles shown in place of one that fails.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.AssetProvider/IAssetHandles.h"

namespace Game::Presentation::Train {

class IVehicleAssets {
public:
    using InstanceHandle = Quarrowe::Common::AssetProvider::IAssetInstanceHandle<Engine::SceneObject>;
    using InstanceHandlePtr = std::shared_ptr<InstanceHandle>;

    virtual ~IVehicleAssets() = default;
    // onCompleted runs once the handle is no longer loading (loaded or failed), possibly before
    // this returns.
    virtual InstanceHandlePtr InstantiateVehicleAsset(const std::string& assetName,
                                                      std::function<void(const InstanceHandlePtr&)> onCompleted) = 0;
    // Each null without a fallback template.
    virtual Engine::SceneObject* InstantiateLocomotiveFallback(const Engine::Ref<Engine::Transform>& parent) = 0;
    virtual Engine::SceneObject* InstantiateCargoWagonFallback(const Engine::Ref<Engine::Transform>& parent) = 0;
    virtual Engine::SceneObject* InstantiatePassengerWagonFallback(const Engine::Ref<Engine::Transform>& parent) = 0;
};

} // namespace Game::Presentation::Train
