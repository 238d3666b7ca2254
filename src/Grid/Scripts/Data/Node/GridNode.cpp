/*
 * Holds a cell's records as pairs of kind and record, searched from the front, and passes
 * notifications on to the grid if there is one. The typed methods and the ones taking a run-time
 * kind share the same storage. Records may have other holders, so the node clears their pointer to
 * it when it removes them or is destroyed.
 */
#include "Grid/Scripts/Data/Node/GridNode.h"

#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/String.h"

namespace Grid {

GridNode::GridNode(std::int32_t x, std::int32_t z, std::int32_t index, GridData* grid)
    : _index(index), _x(x), _z(z), _position(x, z), _grid(grid) {}

GridNode::~GridNode() {
    // Records live on with their other holders: none of them may keep pointing at a dead node.
    for (const auto& [kind, data] : _nodeDataAdditions) {
        // A record that has since been added to another node points there and must keep that
        // pointer.
        if (data && data->GridNode() == this) data->SetGridNode(nullptr);
    }
}

std::string GridNode::ToString() const { return System::String::Format("({0}, {1})", _x, _z); }

std::shared_ptr<NodeData> GridNode::GetNodeData(std::type_index kind) const {
    for (const auto& [stored, data] : _nodeDataAdditions) {
        if (stored == kind) return data;
    }
    return nullptr;
}

std::vector<std::shared_ptr<NodeData>> GridNode::GetAllNodeData() const {
    std::vector<std::shared_ptr<NodeData>> all;
    all.reserve(_nodeDataAdditions.size());
    for (const auto& [kind, data] : _nodeDataAdditions) all.push_back(data);
    return all;
}

bool GridNode::Has(std::type_index kind) const {
    for (const auto& [stored, data] : _nodeDataAdditions) {
        // A kind stored with a null record counts as present here, although GetNodeData returns
        // null for it.
        if (stored == kind) return true;
    }
    return false;
}

void GridNode::Store(std::type_index kind, std::string_view kindName, std::shared_ptr<NodeData> data, bool isForce) {
    for (auto& [stored, existing] : _nodeDataAdditions) {
        if (stored != kind) continue;
        // The warning does not stop the replacement; isForce merely silences it.
        if (!isForce && existing != nullptr) {
            Log::Warning(
                System::String::Format("Node data type of {0} is not null at {1}", kindName, _position.ToString()));
        }
        existing = std::move(data);
        return;
    }
    _nodeDataAdditions.emplace_back(kind, std::move(data));
}

void GridNode::AddNodeData(std::type_index kind, std::string_view kindName, std::shared_ptr<NodeData> data,
                           bool isForce) {
    Store(kind, kindName, std::move(data), isForce);
}

void GridNode::RemoveNodeData(std::type_index kind) {
    for (auto it = _nodeDataAdditions.begin(); it != _nodeDataAdditions.end(); ++it) {
        if (it->first != kind) continue;
        // Moved out so that the record survives the erase even if the node was its last holder;
        // the notification below still passes it on.
        Record data = std::move(it->second);
        if (data) data->SetGridNode(nullptr);
        _nodeDataAdditions.erase(it);
        // Raised last, so a listener that looks up the kind finds it gone, and learns the node
        // from the call and not from the record.
        OnNodeDataRemoved(data.get());
        return;
    }
}

void GridNode::OnNodeDataChanged(NodeData* data) {
    if (_grid != nullptr) _grid->OnGridNodeDataChanged(this, data);
}

void GridNode::OnNodeDataAdded(NodeData* data) {
    if (_grid != nullptr) _grid->OnGridNodeDataAdded(this, data);
}

void GridNode::OnNodeDataRemoved(NodeData* data) {
    if (_grid != nullptr) _grid->OnGridNodeDataRemoved(this, data);
}

} // namespace Grid
