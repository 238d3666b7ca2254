#pragma once
// One cell of a grid and its typed records. Records are stored in the order their kinds were first
// added (a replacement keeps the kind's place); that order decides GetDerivedNodeData when several
// records match. Main thread only; notifications run inside the add, remove or change call.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Grid/Scripts/Data/Node/NodeData.h"

namespace Grid {

class GridData;
class GridNodeCollection;

class GridNode {
public:
    using Record = std::shared_ptr<NodeData>;

    // `grid` receives the node's notifications (its OnGridNodeData* forwards); it may be null.
    GridNode(std::int32_t x, std::int32_t z, std::int32_t index, GridData* grid);
    ~GridNode();
    GridNode(const GridNode&) = delete;
    GridNode& operator=(const GridNode&) = delete;

    const GridPoint& Position() const noexcept { return _position; }
    std::int32_t GetX() const noexcept { return _x; }
    std::int32_t GetZ() const noexcept { return _z; }
    std::int32_t GetIndex() const noexcept { return _index; }
    GridNodeCollection* GetNodeCollection() const noexcept { return _gridNodeCollection; }
    void AddToNodeCollection(GridNodeCollection* collection) noexcept { _gridNodeCollection = collection; }

    // "(x, z)".
    std::string ToString() const;

    // The record stored under exactly kind T, or null.
    template <class T>
    std::shared_ptr<T> GetNodeData() const {
        return std::static_pointer_cast<T>(GetNodeData(typeid(T)));
    }
    std::shared_ptr<NodeData> GetNodeData(std::type_index kind) const;
    // The first record, in storage order, that is a T or derives from T.
    template <class T>
    std::shared_ptr<T> GetDerivedNodeData() const {
        for (const auto& [kind, data] : _nodeDataAdditions) {
            if (auto typed = std::dynamic_pointer_cast<T>(data)) return typed;
        }
        return nullptr;
    }
    // Clears `results`, then appends every record that is a T or derives from T.
    template <class T>
    void GetAllDerivedNodeDataNoAlloc(std::vector<std::shared_ptr<T>>& results) const {
        results.clear();
        for (const auto& [kind, data] : _nodeDataAdditions) {
            if (auto typed = std::dynamic_pointer_cast<T>(data)) results.push_back(std::move(typed));
        }
    }
    std::vector<std::shared_ptr<NodeData>> GetAllNodeData() const;
    // A record stored under any of the exact kinds named.
    template <class... Kinds>
    bool HasAnyDataOfType() const {
        static_assert(sizeof...(Kinds) >= 1 && sizeof...(Kinds) <= 5, "one to five kinds");
        return (Has(typeid(Kinds)) || ...);
    }

    // Stores the record under kind T (replacing, with a warning unless forced), sets its node and
    // raises the added notification. The replaced record is not told.
    template <class T>
    std::shared_ptr<T> AddNodeData(std::shared_ptr<T> data, bool isForce = false) {
        static_assert(std::is_base_of_v<NodeData, T>, "a node holds node data");
        Store(typeid(T), T::KindName, data, isForce);
        if (data) data->SetGridNode(this);
        OnNodeDataAdded(data.get());
        return data;
    }
    // Stores under a kind given at run time, with the same warning; no back-reference and no
    // notification.
    void AddNodeData(std::type_index kind, std::string_view kindName, std::shared_ptr<NodeData> data, bool isForce);
    // Clears the record's node, removes it, then raises the removed notification; nothing when the
    // kind is absent.
    template <class T>
    void RemoveNodeData() {
        RemoveNodeData(typeid(T));
    }
    void RemoveNodeData(std::type_index kind);

    void OnNodeDataChanged(NodeData* data);
    void OnNodeDataAdded(NodeData* data);
    void OnNodeDataRemoved(NodeData* data);

private:
    bool Has(std::type_index kind) const;
    void Store(std::type_index kind, std::string_view kindName, std::shared_ptr<NodeData> data, bool isForce);

    std::int32_t _index;
    std::int32_t _x;
    std::int32_t _z;
    GridPoint _position;
    std::vector<std::pair<std::type_index, Record>> _nodeDataAdditions;
    GridNodeCollection* _gridNodeCollection = nullptr;
    GridData* _grid;
};

} // namespace Grid
