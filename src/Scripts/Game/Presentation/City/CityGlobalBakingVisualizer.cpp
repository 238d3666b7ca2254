/*
 * Mirrors the grid's template records as scene instances by listening to the grid's added, removed
 * and changed events. An added record starts a template load, whose completion places the
 * instance, caches it under the record's address and announces it; removal and change look the
 * instance up in that cache. All three raise one shared flag when batched geometry may have
 * changed, and LateUpdate turns that flag into a single recombine. The grid, its measures and the
 * parent containers come from AssignGridVisualizerManager, which must therefore run before any
 * event can be handled.
 */
#include "Scripts/Game/Presentation/City/CityGlobalBakingVisualizer.h"

#include <algorithm>
#include <cxxabi.h>

#include <cstdlib>

#include "Engine/Instantiate.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Mesh.h"
#include "Engine/StaticBatching.h"
#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelData.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelExtension.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/AssetManagerBehaviour.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/String.h"

namespace Game::Presentation::City {

using Game::Model::City::CityEvents;
using Game::Model::City::Grid::Data::CityBuildingVisualData;

namespace {

using NodeDataEvent = Grid::GridData::NodeDataEvent;

// The record as the node shares it (the grid hands listeners a plain pointer).
std::shared_ptr<Grid::TemplateData> SharedRecord(const Grid::GridNode* node, const Grid::NodeData* data) {
    if (node == nullptr || data == nullptr) return nullptr;
    // Matches by address among the node's own data, because a shared pointer built from the plain
    // one would become a second owner. The result is null when the node doesn't hold the data or
    // it isn't a template record.
    for (const auto& stored : node->GetAllNodeData()) {
        if (stored.get() == data) return std::dynamic_pointer_cast<Grid::TemplateData>(stored);
    }
    return nullptr;
}

// The class name of a record kind, without its namespaces.
std::string ShortClassName(std::type_index kind) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(kind.name(), nullptr, nullptr, &status);
    // The mangled name stands in when demangling fails. The buffer was allocated by the runtime
    // with malloc, so it is copied into the string first and then released with free, which
    // accepts null.
    std::string name = status == 0 && demangled != nullptr ? demangled : kind.name();
    std::free(demangled);
    // Game::Model::City::Grid::Data::CityBuildingVisualData becomes CityBuildingVisualData: the
    // last separator is found and its two characters are skipped.
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Without a context or event bus the event is dropped silently; the scene instance itself has been
// handled by then.
void Trigger(const auto& evt) {
    PresentationContext* context = CV3GridVisualizer::Context();
    if (context == nullptr || context->EventAggregator() == nullptr) return;
    context->EventAggregator()->Trigger(evt);
}

} // namespace

// Only the combining switch is carried over. The cache, containers, grid pointers and listening
// flag start empty, so a clone never treats the source's instances as its own and has to be
// assigned a manager itself.
CityGlobalBakingVisualizer::CityGlobalBakingVisualizer(const CityGlobalBakingVisualizer& other)
    : Engine::Cloneable<CityGlobalBakingVisualizer, CV3GridVisualizer>(other),
      IsStaticBatchCombiningEnabled(other.IsStaticBatchCombiningEnabled) {}

void CityGlobalBakingVisualizer::AssignGridVisualizerManager(Grid::GridVisualizersManager* gridVisualizersManager) {
    CV3GridVisualizer::AssignGridVisualizerManager(gridVisualizersManager);
    _cachedParentsForDataTypes.reserve(17);
    _cachedParentsForDataTypesNonBatched.reserve(17);
    _cachedTemplates.reserve(101);
    // Compared with a record's exact dynamic type, so a class derived from CityParcelData would
    // not be covered by this entry.
    _ignoredTypes = {typeid(Parcels::CityParcelData)};
    Grid::GridExtensionsManager* extensions =
        gridVisualizersManager != nullptr ? gridVisualizersManager->GetGridExtensionsManager() : nullptr;
    _gridExtensionsManager = Engine::Ref<Grid::GridExtensionsManager>(extensions);
    // A plain pointer obtained from the extensions manager; the Ref beside it is what
    // OnDestroyVisualizer checks before using this pointer again.
    _gridData = extensions != nullptr ? extensions->GetGridData() : nullptr;
    _nodeSize = gridVisualizersManager != nullptr ? gridVisualizersManager->GetNodeSize() : 0.0f;
    _gridOffset = _gridData != nullptr ? _gridData->GridOffset() : Engine::Vector3();
    // Both roots are created only when absent, so a second assignment keeps the existing ones and
    // the instances under them.
    if (!_batchedParent) {
        _batchedParent = Engine::Ref<Engine::Transform>(
            Engine::SceneObject::Create("Batched", Engine::Ref<Engine::Transform>(Transform()))->Transform());
    }
    if (!_nonBatchedParent) {
        _nonBatchedParent = Engine::Ref<Engine::Transform>(
            Engine::SceneObject::Create("NonBatched", Engine::Ref<Engine::Transform>(Transform()))->Transform());
    }
    // The flag prevents a second assignment from binding the handlers twice, which would handle
    // each grid event twice. The node size and grid offset are set above because the handlers
    // compute positions from them.
    if (_gridData != nullptr && !_listening) {
        _gridData->GridNodeDataAdded += NodeDataEvent::Handler::Bind<&CityGlobalBakingVisualizer::OnGridNodeDataAdded>(this);
        _gridData->GridNodeDataRemoved +=
            NodeDataEvent::Handler::Bind<&CityGlobalBakingVisualizer::OnGridNodeDataRemoved>(this);
        _gridData->GridNodeDataChanged +=
            NodeDataEvent::Handler::Bind<&CityGlobalBakingVisualizer::OnGridNodeDataChanged>(this);
        _listening = true;
    }
    Parcels::CityParcelExtension* parcels = nullptr;
    if (extensions != nullptr) extensions->GetGridExtension(parcels);
    _cityParcelExtension = Engine::Ref<Parcels::CityParcelExtension>(parcels);
}

void CityGlobalBakingVisualizer::OnDestroyVisualizer() {
    // The grid pointer is used only while the extensions manager it came from still exists;
    // otherwise there is nothing left to unsubscribe from.
    if (_listening && _gridExtensionsManager && _gridData != nullptr) {
        _gridData->GridNodeDataAdded -= NodeDataEvent::Handler::Bind<&CityGlobalBakingVisualizer::OnGridNodeDataAdded>(this);
        _gridData->GridNodeDataRemoved -=
            NodeDataEvent::Handler::Bind<&CityGlobalBakingVisualizer::OnGridNodeDataRemoved>(this);
        _gridData->GridNodeDataChanged -=
            NodeDataEvent::Handler::Bind<&CityGlobalBakingVisualizer::OnGridNodeDataChanged>(this);
    }
    _listening = false;
    CV3GridVisualizer::OnDestroyVisualizer();
}

bool CityGlobalBakingVisualizer::IsIgnored(const Grid::NodeData& data) const {
    const auto* record = dynamic_cast<const Grid::TemplateData*>(&data);
    // The cast comes first: data that is no template record has no template to show, and the flag
    // can be read only through the cast pointer.
    return record == nullptr || record->IsIgnoredByGlobalBakingVisualizer || _ignoredTypes.contains(typeid(data));
}

const CityGlobalBakingVisualizer::CachedTemplate* CityGlobalBakingVisualizer::Find(const Grid::NodeData* data) const {
    const auto found = _cachedTemplates.find(data);
    if (found == _cachedTemplates.end()) return nullptr;
    // A record freed while listed leaves a stale entry; its address may be taken by a new record.
    const auto record = found->second.Record.lock();
    // The returned pointer refers to the map's own entry, so it must not be used after that entry
    // is erased. Callers may lock its record again, since the comparison has just shown it alive.
    return record.get() == data ? &found->second : nullptr;
}

Engine::SceneObject* CityGlobalBakingVisualizer::GetInstance(const Grid::TemplateData* templateData) const {
    const CachedTemplate* cached = Find(templateData);
    // An entry can outlive its scene object, in which case this is null and the record counts as
    // having no instance.
    return cached != nullptr ? cached->Instance.Get() : nullptr;
}

void CityGlobalBakingVisualizer::CacheTemplateDataSceneObject(const std::shared_ptr<Grid::TemplateData>& templateData,
                                                              Engine::SceneObject* instance) {
    if (!templateData) return;
    if (GetInstance(templateData.get()) != nullptr) {
        Log::Error("CityGlobalBakingVisualizer.CacheTemplateDataSceneObject: the record has an instance already");
        return;
    }
    // Assignment also replaces a stale entry or one whose instance is gone. No event is raised and
    // no recombine is requested here; a caller that needs one uses ForceRecombineTemplates.
    _cachedTemplates[templateData.get()] = CachedTemplate{templateData, Engine::Ref<Engine::SceneObject>(instance)};
}

void CityGlobalBakingVisualizer::OnGridNodeDataAdded(Grid::GridNode* node, Grid::NodeData* data) {
    if (data == nullptr || IsIgnored(*data)) return;
    if (auto record = SharedRecord(node, data)) VisualizeTemplateData(node, record);
}

void CityGlobalBakingVisualizer::VisualizeTemplateData(Grid::GridNode* node,
                                                       const std::shared_ptr<Grid::TemplateData>& record) {
    PresentationContext* context = Context();
    Game::Presentation::AssetManager* assets = context != nullptr ? context->AssetManager() : nullptr;
    // The load holds the record weakly, so a record removed while loading can be freed, and the
    // completion notices this by failing to lock it.
    const std::weak_ptr<Grid::TemplateData> weakRecord = record;
    if (assets == nullptr) {
        OnTemplateLoaded(node, weakRecord, nullptr);
        return;
    }
    const Engine::Ref<CityGlobalBakingVisualizer> self(this);
    using Handle = Quarrowe::Common::AssetProvider::IAssetInstanceHandle<Engine::SceneObject>;
    auto handle = assets->InstantiateAsset<Engine::SceneObject>(record->TemplateName, [self, node, weakRecord](
                                                                                          Handle& done) {
        done.AllowRetry(true);
        Engine::SceneObject* carried = nullptr;
        if (done.TryGetInstance(carried) && carried != nullptr) {
            // An instance delivered with the handle is discarded, because OnTemplateLoaded makes
            // its own from the asset, already placed and under the right container. Clearing it
            // from the handle keeps the destroyed object from being handed out.
            Engine::Object::Destroy(carried);
            done.SetInstance(nullptr);
        }
        CityGlobalBakingVisualizer* visualizer = self.Get();
        if (visualizer == nullptr) return;
        // Finished loads are swept out whenever one completes, so the list doesn't grow with the
        // number of templates ever loaded.
        std::erase_if(visualizer->_loading, [](const auto& loading) { return !loading || !loading->IsLoading(); });
        // A failed load passes null, which makes OnTemplateLoaded try the fallback template.
        visualizer->OnTemplateLoaded(node, weakRecord, done.IsLoaded() ? done.Asset() : nullptr);
    });
    // A load that completed during the call has already run its callback and needs no keeping.
    if (handle && handle->IsLoading()) _loading.push_back(handle);
}

void CityGlobalBakingVisualizer::OnTemplateLoaded(Grid::GridNode* node,
                                                  const std::weak_ptr<Grid::TemplateData>& weakRecord,
                                                  const Engine::SceneObject* loaded) {
    const auto record = weakRecord.lock();
    // Late completions are dropped: the record left its node meanwhile (its node pointer may then
    // be gone with the grid), or another load already gave it an instance.
    if (!record || record->GridNode() != node || node == nullptr) return;
    if (GetInstance(record.get()) != nullptr) return;
    const Engine::SceneObject* source = loaded != nullptr ? loaded : TryGetFallbackTemplate(*record);
    if (source == nullptr) {
        Log::Error(System::String::Format("CityGlobalBakingVisualizer: template {0} was not found", record->TemplateName));
        return;
    }
    Engine::Transform* parent = GetParentForType(typeid(*record), ShortClassName(typeid(*record)),
                                                 record->IsStaticBatchingEnabled);
    // Placed before its components wake, so they see where they stand.
    Engine::SceneObject* instance =
        Engine::Instantiate(source, CalculateWorldPosition(*record, node->Position()),
                            Engine::Quaternion::Euler(record->Rotation), Engine::Ref<Engine::Transform>(parent));
    instance->Transform()->SetLocalScale(record->Scale);
    // Cached before the event is raised, so a listener that asks GetInstance for the record
    // already finds the instance.
    _cachedTemplates[record.get()] = CachedTemplate{record, Engine::Ref<Engine::SceneObject>(instance)};
    Trigger(CityEvents::CityTemplateAdded{node, Engine::Ref<Engine::SceneObject>(instance), record});
    _shouldRecombineTemplates = true;
}

const Engine::SceneObject* CityGlobalBakingVisualizer::TryGetFallbackTemplate(const Grid::TemplateData& record) const {
    const auto* building = dynamic_cast<const CityBuildingVisualData*>(&record);
    // Only building records have a fallback, picked by residential flag and footprint size; for
    // other kinds a failed load ends in the caller's error.
    if (building == nullptr) return nullptr;
    PresentationContext* context = Context();
    Game::Presentation::AssetManager* assets = context != nullptr ? context->AssetManager() : nullptr;
    AssetManagerBehaviour* behaviour = assets != nullptr ? assets->Behaviour() : nullptr;
    if (behaviour == nullptr) return nullptr;
    return behaviour->GetBuildingFallbackTemplate(building->IsResidential, building->Size.x, building->Size.y);
}

Engine::Vector3 CityGlobalBakingVisualizer::CalculateWorldPosition(const Grid::TemplateData& record,
                                                                   const Grid::GridPoint& position) const {
    const Parcels::CityParcelExtension* parcels = _cityParcelExtension.Get();
    const float height = parcels != nullptr ? parcels->GetParcelHeightOffsetY(position) : 0.0f;
    // The grid's y runs along world z. With node size 2, grid offset x 10 and z 20, and a record
    // offset of 0.5 in x, node (3, 5) lands at x 3*2+10+0.5 = 16.5 and z 5*2+20 = 30. Height adds
    // the parcel's offset at that node, or 0 without the parcel extension.
    return Engine::Vector3(static_cast<float>(position.x) * _nodeSize + _gridOffset.x + record.PositionOffset.x,
                           _gridOffset.y + record.PositionOffset.y + height,
                           static_cast<float>(position.y) * _nodeSize + _gridOffset.z + record.PositionOffset.z);
}

void CityGlobalBakingVisualizer::OnGridNodeDataRemoved(Grid::GridNode* node, Grid::NodeData* data) {
    // IsIgnored is deliberately not asked first: a record flagged as ignored must still lose its
    // entry, or it would go on counting as shown.
    const CachedTemplate* cached = Find(data);
    if (cached == nullptr) return;
    // The record and instance are copied out before the erase, which invalidates the cached
    // pointer. The shared pointer also keeps the record alive for the event below.
    const auto record = cached->Record.lock();
    Engine::SceneObject* instance = cached->Instance.Get();
    _cachedTemplates.erase(data);
    if (instance == nullptr) return;
    const Engine::Transform* parent = instance->Transform()->Parent();
    // Instances sit two levels below the root, under their kind's container, so the grandparent
    // tells whether a batched one is leaving. Removing a non-batched one needs no recombine.
    if (parent != nullptr && parent->Parent() == _batchedParent.Get()) _shouldRecombineTemplates = true;
    // For a flagged record the instance stays in the scene and no removal is announced, which
    // leaves it to whoever holds it.
    if (record->IsIgnoredByGlobalBakingVisualizer) return;
    Engine::Object::Destroy(instance);
    Trigger(CityEvents::CityTemplateRemoved{node, Engine::Ref<Engine::SceneObject>(instance), record});
}

void CityGlobalBakingVisualizer::OnGridNodeDataChanged(Grid::GridNode* node, Grid::NodeData* data) {
    if (data == nullptr || node == nullptr || IsIgnored(*data)) return;
    const CachedTemplate* cached = Find(data);
    if (cached == nullptr) return;
    const auto record = cached->Record.lock();
    Engine::SceneObject* instance = cached->Instance.Get();
    if (instance == nullptr) return;
    _shouldRecombineTemplates = true;
    // The same placement as on creation, applied to the existing instance; no template is loaded
    // here. A record still waiting for its load has no entry and returned above, and its
    // completion reads the record's values as they are then.
    instance->Transform()->SetPosition(CalculateWorldPosition(*record, node->Position()));
    instance->Transform()->SetRotation(Engine::Quaternion::Euler(record->Rotation));
    instance->Transform()->SetLocalScale(record->Scale);
    Trigger(CityEvents::CityTemplateDataChanged{node, Engine::Ref<Engine::SceneObject>(instance), record});
}

Engine::Transform* CityGlobalBakingVisualizer::GetParentForType(std::type_index dataType, const std::string& kindName,
                                                                bool isBatched) {
    auto& parents = isBatched ? _cachedParentsForDataTypes : _cachedParentsForDataTypesNonBatched;
    // The lookup inserts an empty reference for a new kind, filled below; a container that has
    // been destroyed is replaced the same way. The name matters only at creation, since later
    // calls find the container by type alone.
    if (Engine::Transform* existing = parents[dataType].Get()) return existing;
    Engine::Transform* root = isBatched ? _batchedParent.Get() : _nonBatchedParent.Get();
    Engine::Transform* created =
        Engine::SceneObject::Create(kindName, Engine::Ref<Engine::Transform>(root))->Transform();
    parents[dataType] = Engine::Ref<Engine::Transform>(created);
    return created;
}

void CityGlobalBakingVisualizer::LateUpdate() {
    // While combining is disabled the request stays pending, so switching it on recombines on the
    // next late update. Fifty templates added in one frame set the same flag and cost one
    // recombine.
    if (!_shouldRecombineTemplates || !IsStaticBatchCombiningEnabled) return;
    _shouldRecombineTemplates = false;
    Recombine();
}

void CityGlobalBakingVisualizer::Recombine() {
    Engine::Transform* batched = _batchedParent.Get();
    if (batched == nullptr) return;
    // Combines everything under the batched root, not only what changed, which is why requests are
    // gathered per frame.
    Engine::StaticBatchingUtility::Combine(batched->SceneObject());
    const auto filters = batched->SceneObject()->GetComponentsInChildren<Engine::MeshFilter>(true);
    std::size_t nonReadable = 0;
    // The counts only feed the log line; unreadable meshes are reported, not removed.
    for (const Engine::MeshFilter* filter : filters) {
        if (filter->SharedMesh() != nullptr && !filter->SharedMesh()->IsReadable()) ++nonReadable;
    }
    Log::Warning(System::String::Format("Recombined {0} meshes! Non readable: {1}", filters.size(), nonReadable));
}

} // namespace Game::Presentation::City
