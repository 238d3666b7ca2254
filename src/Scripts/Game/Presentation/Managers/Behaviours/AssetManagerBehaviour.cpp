#include "Scripts/Game/Presentation/Managers/Behaviours/AssetManagerBehaviour.h"

#include "Engine/Instantiate.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "System/String.h"

namespace Game::Presentation {

// The member list is written out so that _precacheHandles can be left out. Copied handles would be
// released twice, once by each component. The asset manager pointer is copied, so a copy can load
// handles of its own in its Start. A new template field has to be added here as well, or copies
// will lack it.
AssetManagerBehaviour::AssetManagerBehaviour(const AssetManagerBehaviour& other)
    : Cloneable(other), _locomotiveFallbackTemplate(other._locomotiveFallbackTemplate),
      _wagonFallbackTemplate(other._wagonFallbackTemplate),
      _cargoWagonFallbackTemplate(other._cargoWagonFallbackTemplate),
      _passengerWagonFallbackTemplate(other._passengerWagonFallbackTemplate),
      _factoryFallbackTemplate(other._factoryFallbackTemplate),
      _residentialBuilding2x2FallbackTemplate(other._residentialBuilding2x2FallbackTemplate),
      _residentialBuilding2x3FallbackTemplate(other._residentialBuilding2x3FallbackTemplate),
      _residentialBuilding3x2FallbackTemplate(other._residentialBuilding3x2FallbackTemplate),
      _serviceBuilding2x2FallbackTemplate(other._serviceBuilding2x2FallbackTemplate),
      _serviceBuilding2x3FallbackTemplate(other._serviceBuilding2x3FallbackTemplate),
      _serviceBuilding3x2FallbackTemplate(other._serviceBuilding3x2FallbackTemplate),
      _precacheAssetReferences(other._precacheAssetReferences), CityHighlightAura(other.CityHighlightAura),
      CityHighlightAuraInactive(other.CityHighlightAuraInactive),
      CityHighlightBuildingValid(other.CityHighlightBuildingValid),
      CityHighlightBuildingInvalid(other.CityHighlightBuildingInvalid),
      CityHighlightRoadAdd(other.CityHighlightRoadAdd), CityHighlightRoadRemove(other.CityHighlightRoadRemove),
      CityHighlightFlatBuildingResidential(other.CityHighlightFlatBuildingResidential),
      CityHighlightFlatBuildingService(other.CityHighlightFlatBuildingService),
      AchievementOffscreenIndicatorTemplate(other.AchievementOffscreenIndicatorTemplate),
      _assetManager(other._assetManager) {}

// Shared by the five Instantiate methods below. An unset template gives null and no instance, so
// their callers must be ready for a null result.
Engine::SceneObject* AssetManagerBehaviour::InstantiateUnder(const Template& prototype,
                                                             const Engine::Ref<Engine::Transform>& parent) {
    Engine::SceneObject* original = prototype.Get();
    if (original == nullptr) return nullptr;
    return Engine::Instantiate(original, parent);
}

Engine::SceneObject* AssetManagerBehaviour::InstantiateLocomotiveFallback(
    const Engine::Ref<Engine::Transform>& parent) {
    return InstantiateUnder(_locomotiveFallbackTemplate, parent);
}
Engine::SceneObject* AssetManagerBehaviour::InstantiateWagonFallback(const Engine::Ref<Engine::Transform>& parent) {
    return InstantiateUnder(_wagonFallbackTemplate, parent);
}
Engine::SceneObject* AssetManagerBehaviour::InstantiateCargoWagonFallback(
    const Engine::Ref<Engine::Transform>& parent) {
    return InstantiateUnder(_cargoWagonFallbackTemplate, parent);
}
Engine::SceneObject* AssetManagerBehaviour::InstantiatePassengerWagonFallback(
    const Engine::Ref<Engine::Transform>& parent) {
    return InstantiateUnder(_passengerWagonFallbackTemplate, parent);
}
Engine::SceneObject* AssetManagerBehaviour::InstantiateFactoryFallback(const Engine::Ref<Engine::Transform>& parent) {
    return InstantiateUnder(_factoryFallbackTemplate, parent);
}

// Picks a template by footprint, width first, so 2x3 and 3x2 are different buildings. The result
// is the shared template and not an instance, and it is null if that template is unset.
Engine::SceneObject* AssetManagerBehaviour::GetBuildingFallbackTemplate(bool isResidential, int sizeX,
                                                                        int sizeY) const {
    const std::string footprint = System::String::Format("{0}x{1}", sizeX, sizeY);
    if (isResidential) {
        if (footprint == "2x2") return _residentialBuilding2x2FallbackTemplate.Get();
        if (footprint == "2x3") return _residentialBuilding2x3FallbackTemplate.Get();
        if (footprint == "3x2") return _residentialBuilding3x2FallbackTemplate.Get();
    }
    // Residential buildings of other sizes also arrive here. For example, (true, 4, 4) gives
    // "4x4", matches none of the residential cases and ends with the 2x2 service template, which
    // is the default for every unlisted size.
    if (footprint == "2x3") return _serviceBuilding2x3FallbackTemplate.Get();
    if (footprint == "3x2") return _serviceBuilding3x2FallbackTemplate.Get();
    return _serviceBuilding2x2FallbackTemplate.Get();
}

void AssetManagerBehaviour::Start() {
    // Without a manager there is no asset provider, so nothing is precached and OnDestroy has
    // nothing to release.
    if (_assetManager == nullptr) return;
    for (const auto& reference : _precacheAssetReferences) {
        _precacheHandles.push_back(_assetManager->AssetProvider().LoadAsset<Engine::Catalog::AnyAsset>(
            Quarrowe::Common::AssetProvider::KeyOrEvaluator(reference)));
    }
}

void AssetManagerBehaviour::OnDestroy() {
    std::vector<PrecacheHandle> handles;
    // The member list is emptied before the first release, so a repeated call, or code that looks
    // at PrecacheHandles during a release, finds no handle that is already being given up.
    handles.swap(_precacheHandles);
    for (auto& handle : handles) handle->Release();
}

} // namespace Game::Presentation
