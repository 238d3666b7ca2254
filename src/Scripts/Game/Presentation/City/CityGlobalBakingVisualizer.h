#pragma once
// Turns every template record on the city grid (buildings, parcel visuals, roads, ...) into a scene
// instance, keeps the instances in step with their records and recombines the static ones into
// static batches, at most once per frame after every update.
//
// A record has an entry exactly while this visualiser considers an instance to be showing it. An
// instance another owner holds for the moment (a building being moved) is taken out on removal
// and handed back with CacheTemplateDataSceneObject. Template loads complete on a later frame; a
// completion whose record has left its node (or meanwhile got an instance) is dropped.
#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Grid/Scripts/Data/Node/NodeData.h"
#include "Scripts/Game/Presentation/City/CV3GridVisualizer.h"

namespace Grid {
class GridData;
class GridExtensionsManager;
class GridNode;
} // namespace Grid

namespace Quarrowe::Common::AssetProvider {
class IBaseHandle;
}

namespace Game::Presentation::City {

namespace Parcels {
class CityParcelExtension;
}

class CityGlobalBakingVisualizer : public Engine::Cloneable<CityGlobalBakingVisualizer, CV3GridVisualizer> {
public:
    CityGlobalBakingVisualizer() = default;
    CityGlobalBakingVisualizer(const CityGlobalBakingVisualizer&);

    bool IsStaticBatchCombiningEnabled = true;

    void AssignGridVisualizerManager(Grid::GridVisualizersManager* gridVisualizersManager) override;
    void OnDestroyVisualizer() override;

    // Records the instance as the one showing the record; ignored (with an error) when the record
    // has a live instance already.
    void CacheTemplateDataSceneObject(const std::shared_ptr<Grid::TemplateData>& templateData,
                                      Engine::SceneObject* instance);
    void ForceRecombineTemplates() noexcept { _shouldRecombineTemplates = true; }
    // The container of that record kind under "Batched" or "NonBatched", made on first use.
    Engine::Transform* GetParentForType(std::type_index dataType, const std::string& kindName, bool isBatched);

    // The live instance showing the record; null when none.
    Engine::SceneObject* GetInstance(const Grid::TemplateData* templateData) const;
    bool ShouldRecombineTemplates() const noexcept { return _shouldRecombineTemplates; }
    Engine::Transform* BatchedParent() const noexcept { return _batchedParent.Get(); }
    Engine::Transform* NonBatchedParent() const noexcept { return _nonBatchedParent.Get(); }

    void OnGridNodeDataAdded(Grid::GridNode* node, Grid::NodeData* data);
    void OnGridNodeDataRemoved(Grid::GridNode* node, Grid::NodeData* data);
    void OnGridNodeDataChanged(Grid::GridNode* node, Grid::NodeData* data);

    std::string TypeName() const override { return "CityGlobalBakingVisualizer"; }

protected:
    void LateUpdate() override;

private:
    struct CachedTemplate {
        std::weak_ptr<Grid::TemplateData> Record;
        Engine::Ref<Engine::SceneObject> Instance;
    };

    bool IsIgnored(const Grid::NodeData& data) const;
    void VisualizeTemplateData(Grid::GridNode* node, const std::shared_ptr<Grid::TemplateData>& record);
    void OnTemplateLoaded(Grid::GridNode* node, const std::weak_ptr<Grid::TemplateData>& weakRecord,
                          const Engine::SceneObject* loaded);
    const Engine::SceneObject* TryGetFallbackTemplate(const Grid::TemplateData& record) const;
    Engine::Vector3 CalculateWorldPosition(const Grid::TemplateData& record, const Grid::GridPoint& position) const;
    const CachedTemplate* Find(const Grid::NodeData* data) const;
    void Recombine();

    Grid::GridData* _gridData = nullptr;
    float _nodeSize = 0.0f;
    Engine::Vector3 _gridOffset;
    Engine::Ref<Grid::GridExtensionsManager> _gridExtensionsManager;
    Engine::Ref<Parcels::CityParcelExtension> _cityParcelExtension;
    Engine::Ref<Engine::Transform> _batchedParent;
    Engine::Ref<Engine::Transform> _nonBatchedParent;
    std::unordered_map<std::type_index, Engine::Ref<Engine::Transform>> _cachedParentsForDataTypes;
    std::unordered_map<std::type_index, Engine::Ref<Engine::Transform>> _cachedParentsForDataTypesNonBatched;
    std::unordered_map<const Grid::NodeData*, CachedTemplate> _cachedTemplates;
    bool _shouldRecombineTemplates = false;
    std::unordered_set<std::type_index> _ignoredTypes;
    // Loads in flight, kept until they complete.
    std::vector<std::shared_ptr<Quarrowe::Common::AssetProvider::IBaseHandle>> _loading;
    bool _listening = false;
};

} // namespace Game::Presentation::City
