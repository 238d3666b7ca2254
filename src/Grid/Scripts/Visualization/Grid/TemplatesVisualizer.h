/*
 * Moves template instances between two maps: one of shown instances by node position, one of idle
 * instances by name. OnNodeShow reads the node's record and calls AddObjectToVisualizer, which
 * reuses an idle instance or instantiates one, poses it and files it under the node's position.
 * OnNodeHide takes everything filed under that position and puts it back in the pool. Both maps
 * hold engine references, so an instance destroyed elsewhere reads as null and is passed over.
 * AssignGridVisualizerManager has to run first, since it supplies the node size and the grid whose
 * offset is added.
 */
#pragma once
// Shows a named scene template on every visible node holding a record of kind T, recycling the
// instances through a pool keyed by template name. Instances are never destroyed while the scene
// lives; hiding a node returns its instances to the pool even while the visualiser is inactive.
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Engine/Instantiate.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Ref.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Grid/Scripts/Data/Node/NodeData.h"
#include "Grid/Scripts/Utils/GridUtilities.h"
#include "Grid/Scripts/Visualization/Grid/BaseVisualizer.h"
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"
#include "Quarrowe.Common.Logger/Log.h"

namespace Grid {

template <class T>
class BaseTemplatesVisualizer : public BaseVisualizer {
    // AddObjectToVisualizer reads TemplateName, PositionOffset, Rotation and Scale straight from
    // the record, so T must bring them.
    static_assert(std::is_base_of_v<TemplateData, T>, "templates come from template records");

public:
    // The base's work, then the grid and the node size; pool and shown instances start empty.
    void AssignGridVisualizerManager(GridVisualizersManager* gridVisualizersManager) override {
        BaseVisualizer::AssignGridVisualizerManager(gridVisualizersManager);
        GridExtensionsManager* extensions =
            gridVisualizersManager != nullptr ? gridVisualizersManager->GetGridExtensionsManager() : nullptr;
        _gridExtensionsManager = Engine::Ref<GridExtensionsManager>(extensions);
        // Clearing drops the references only. The scene objects are neither destroyed nor
        // deactivated here, and a later hide no longer finds them.
        _pool.clear();
        _positionsWithObjects.clear();
        // Copied once: a later SetNodeSize on the manager has no effect here until the manager is
        // assigned again.
        _nodeSize = gridVisualizersManager != nullptr ? gridVisualizersManager->GetNodeSize() : 0.0f;
    }

    void OnNodeShow(GridNode* nodeToShow) override {
        if (!IsActive || !IsInitialized || nodeToShow == nullptr) return;
        const auto data = nodeToShow->GetNodeData<T>();
        if (!data) return;
        // With no template passed, the record's TemplateName decides what is shown. The result is
        // not looked at, so OnNodeDataShown also runs for a node whose instance could not be made.
        AddObjectToVisualizer(nullptr, data, _nodeSize, Transform());
        OnNodeDataShown(nodeToShow);
    }
    void OnNodeHide(GridNode* nodeToHide) override {
        if (nodeToHide != nullptr) RemoveObjectFromVisualizer(nodeToHide->Position());
    }

    // The instance shown for the record's node, from the pool or made anew; null after an error.
    virtual Engine::SceneObject* AddObjectToVisualizer(const Engine::SceneObject* templateToInstantiate,
                                                       const std::shared_ptr<T>& data, float nodeSize,
                                                       Engine::Transform* container) {
        if (!data) {
            Log::Error("AddObjectToVisualizer: the node data is missing");
            return nullptr;
        }
        // Either source will do: a template passed in needs no name, and a name alone is enough to
        // load one.
        if (templateToInstantiate == nullptr && data->TemplateName.empty()) {
            Log::Error("AddObjectToVisualizer: both the template to instantiate and the template name are missing");
            return nullptr;
        }
        // The position comes from the node, not from the record, so a record detached from its
        // node cannot be placed.
        const GridNode* node = data->GridNode();
        if (node == nullptr) {
            Log::Error("AddObjectToVisualizer: the node data is on no node");
            return nullptr;
        }
        // The pool is asked before templateToInstantiate is considered, so an idle instance of the
        // same name is used even when the caller passes a template.
        Engine::SceneObject* instance = TakeFromPool(data->TemplateName, container);
        if (instance == nullptr) {
            // A template passed in wins over the resource of that name, which is loaded only when
            // none is given.
            const Engine::SceneObject* source = templateToInstantiate != nullptr
                                                    ? templateToInstantiate
                                                    : Engine::Resources::Load<Engine::SceneObject>(data->TemplateName);
            if (source == nullptr) {
                Log::Error("AddObjectToVisualizer: no template " + data->TemplateName);
                return nullptr;
            }
            instance = Engine::Instantiate(source, Engine::Ref<Engine::Transform>(container));
            // ReturnToPool files an instance under its own name and TakeFromPool searches by
            // TemplateName, so the two must match. Renaming an instance while it is shown would
            // put it in another pool list, where this template's nodes would not find it.
            instance->SetName(data->TemplateName);
        }
        const GridData* grid = _gridExtensionsManager ? _gridExtensionsManager->GetGridData() : nullptr;
        const Engine::Vector3 offset = grid != nullptr ? grid->GridOffset() : Engine::Vector3();
        // The sum of the node's place in the grid, the record's own shift and the grid's offset.
        // Without a grid a default vector takes the place of the offset.
        instance->Transform()->SetPosition(GridUtilities::GetWorldPositionFromGridPosition(node->Position(), nodeSize) +
                                           data->PositionOffset + offset);
        // Rotation and scale are set on every show, not just for new instances, because a pooled
        // one still has those of the node it last stood on.
        instance->Transform()->SetRotation(Engine::Quaternion::Euler(data->Rotation));
        instance->Transform()->SetLocalScale(data->Scale);
        // Appended, not replaced: a position can hold several instances, and hiding the node
        // returns them all.
        _positionsWithObjects[node->Position()].emplace_back(instance);
        return instance;
    }
    // Hooks for derived visualisers.
    virtual void IsNodeDataValid(GridNode*) { Log::Warning("IMPLEMENT YOUR OWN OnNodeDataHidden"); }
    virtual void OnNodeDataShown(GridNode*) { Log::Warning("IMPLEMENT YOUR OWN OnNodeDataHidden"); }
    virtual void OnNodeDataHidden(GridNode*) { Log::Warning("IMPLEMENT YOUR OWN OnNodeDataHidden"); }

    void RemoveObjectFromVisualizer(const GridPoint& nodePosition) {
        const auto found = _positionsWithObjects.find(nodePosition);
        if (found == _positionsWithObjects.end()) return;
        // The list is moved out before the erase, which would otherwise destroy it. By the time
        // instances go back to the pool, the position is already free of them.
        const auto instances = std::move(found->second);
        _positionsWithObjects.erase(found);
        for (const auto& instance : instances) {
            if (Engine::SceneObject* alive = instance.Get()) ReturnToPool(alive);
        }
    }
    // Under the instance's own name; it stays under its last parent.
    void ReturnToPool(Engine::SceneObject* instance) {
        // Added at the back while TakeFromPool takes from the front, so the instance that has been
        // idle longest is reused first.
        _pool[instance->Name()].emplace_back(instance);
        instance->SetActive(false);
    }

    // Counts entries, including those whose instance has since been destroyed; TakeFromPool drops
    // these only when it reaches them.
    std::size_t PooledCount(const std::string& templateName) const {
        const auto found = _pool.find(templateName);
        return found == _pool.end() ? 0 : found->second.size();
    }
    std::vector<Engine::SceneObject*> ShownAt(const GridPoint& position) const {
        std::vector<Engine::SceneObject*> shown;
        const auto found = _positionsWithObjects.find(position);
        if (found == _positionsWithObjects.end()) return shown;
        for (const auto& instance : found->second) {
            // Destroyed instances are left out of the result but stay in the map until the node is
            // hidden.
            if (Engine::SceneObject* alive = instance.Get()) shown.push_back(alive);
        }
        return shown;
    }

protected:
    BaseTemplatesVisualizer() = default;
    BaseTemplatesVisualizer(const BaseTemplatesVisualizer&) = default;

private:
    Engine::SceneObject* TakeFromPool(const std::string& templateName, Engine::Transform* container) {
        const auto found = _pool.find(templateName);
        if (found == _pool.end()) return nullptr;
        auto& list = found->second;
        // Takes the first live entry and discards dead ones on the way: from [dead, A, B] it
        // returns A and leaves [B]. When only dead entries remain the list is emptied and the
        // caller makes a new instance.
        while (!list.empty()) {
            Engine::SceneObject* instance = list.front().Get();
            // The raw pointer is read before its entry is erased, as the reference is gone
            // afterwards.
            list.erase(list.begin());
            if (instance == nullptr) continue;
            instance->SetActive(true);
            instance->Transform()->SetParent(Engine::Ref<Engine::Transform>(container));
            return instance;
        }
        return nullptr;
    }

    std::unordered_map<std::string, std::vector<Engine::Ref<Engine::SceneObject>>> _pool;
    // Keyed by position, not by node, so hiding works from the coordinates alone and needs no
    // record on the node.
    std::unordered_map<GridPoint, std::vector<Engine::Ref<Engine::SceneObject>>, GridPointHash> _positionsWithObjects;
    Engine::Ref<GridExtensionsManager> _gridExtensionsManager;
    float _nodeSize = 0.0f;
};

// The templates of TemplateData records themselves.
class TemplatesVisualizer : public Engine::Cloneable<TemplatesVisualizer, BaseTemplatesVisualizer<TemplateData>> {};

} // namespace Grid
