#pragma once
// The asset manager's scene component: the fallback templates shown when a locomotive, wagon,
// factory or city building model cannot be loaded, the city highlight tiles and the achievement
// indicator template, and catalog assets precached for the component's whole life (loaded when it
// starts, released when it is destroyed).
#include <memory>
#include <string>
#include <vector>

#include "Engine/CatalogLoader/CatalogLoader.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.AssetProvider/IAssetHandles.h"
#include "Quarrowe.Common.AssetProvider/KeyEvaluator.h"

namespace Game::Presentation {

class AssetManager;

class AssetManagerBehaviour : public Engine::Cloneable<AssetManagerBehaviour> {
public:
    using Template = Engine::Ref<Engine::SceneObject>;
    using PrecacheHandle = std::shared_ptr<Quarrowe::Common::AssetProvider::IAssetHandle<Engine::Catalog::AnyAsset>>;

    // Set by the builder of the scene.
    Template _locomotiveFallbackTemplate;
    Template _wagonFallbackTemplate;
    Template _cargoWagonFallbackTemplate;
    Template _passengerWagonFallbackTemplate;
    Template _factoryFallbackTemplate;
    Template _residentialBuilding2x2FallbackTemplate;
    Template _residentialBuilding2x3FallbackTemplate;
    Template _residentialBuilding3x2FallbackTemplate;
    Template _serviceBuilding2x2FallbackTemplate;
    Template _serviceBuilding2x3FallbackTemplate;
    Template _serviceBuilding3x2FallbackTemplate;
    std::vector<Quarrowe::Common::AssetProvider::KeyEvaluatorPtr> _precacheAssetReferences;
    Template CityHighlightAura;
    Template CityHighlightAuraInactive;
    Template CityHighlightBuildingValid;
    Template CityHighlightBuildingInvalid;
    Template CityHighlightRoadAdd;
    Template CityHighlightRoadRemove;
    Template CityHighlightFlatBuildingResidential;
    Template CityHighlightFlatBuildingService;
    Template AchievementOffscreenIndicatorTemplate;

    AssetManagerBehaviour() = default;
    // A copy holds no precache handles of its own.
    AssetManagerBehaviour(const AssetManagerBehaviour& other);

    // The manager this component belongs to (the manager's registration); precaching needs it.
    void SetAssetManager(AssetManager* assetManager) { _assetManager = assetManager; }

    Engine::SceneObject* InstantiateLocomotiveFallback(const Engine::Ref<Engine::Transform>& parent);
    Engine::SceneObject* InstantiateWagonFallback(const Engine::Ref<Engine::Transform>& parent);
    Engine::SceneObject* InstantiateCargoWagonFallback(const Engine::Ref<Engine::Transform>& parent);
    Engine::SceneObject* InstantiatePassengerWagonFallback(const Engine::Ref<Engine::Transform>& parent);
    Engine::SceneObject* InstantiateFactoryFallback(const Engine::Ref<Engine::Transform>& parent);
    Engine::SceneObject* GetBuildingFallbackTemplate(bool isResidential, int sizeX, int sizeY) const;

    const std::vector<PrecacheHandle>& PrecacheHandles() const noexcept { return _precacheHandles; }
    std::string TypeName() const override { return "AssetManagerBehaviour"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static Engine::SceneObject* InstantiateUnder(const Template& prototype,
                                                 const Engine::Ref<Engine::Transform>& parent);

    AssetManager* _assetManager = nullptr;
    std::vector<PrecacheHandle> _precacheHandles;
};

} // namespace Game::Presentation
