/*
 * Turns highlight events into node data: show handlers create or update a node's
 * CityHighlightData, hide handlers take a source off it, and ApplyHighlightsChanges works out the
 * outlines. _highlights remembers the records each source holds, and _highlightsChanges those
 * whose borders are still due. Changing node data can run handlers that call back into this class,
 * so lists are moved out of the members before they are walked. Area and position requests do
 * nothing until InitializeExtension has supplied the grid.
 */
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightExtension.h"

#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Grid/Scripts/Utils/GridUtilities.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/String.h"

namespace Game::Presentation::City::Highlight {

using Flags = CityHighlightData::Flags;

namespace {

void LogMissingNode() {
    Log::Debug(System::String::Format("GridNode is null for {0}", std::string(CityHighlightData::KindName)));
}

} // namespace

void CityHighlightExtension::InitializeExtension(Grid::GridData& gridData, float, Grid::GridExtensionsManager&) {
    _gridData = &gridData;
    // The grid is replaced on each call, but the handlers are registered once. Without a context
    // nothing is registered and the flag stays false, so a later call can still subscribe.
    if (_subscribed || Context() == nullptr) return;
    RegisterEvent<&CityHighlightExtension::OnHideAll>();
    RegisterEvent<&CityHighlightExtension::OnHideSource>();
    RegisterEvent<&CityHighlightExtension::OnHideArea>();
    RegisterEvent<&CityHighlightExtension::OnShowArea>();
    RegisterEvent<&CityHighlightExtension::OnShowNode>();
    RegisterEvent<&CityHighlightExtension::OnShowPosition>();
    _subscribed = true;
}

void CityHighlightExtension::OnDestroyExtension() {
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<&CityHighlightExtension::OnHideAll>();
    UnregisterEvent<&CityHighlightExtension::OnHideSource>();
    UnregisterEvent<&CityHighlightExtension::OnHideArea>();
    UnregisterEvent<&CityHighlightExtension::OnShowArea>();
    UnregisterEvent<&CityHighlightExtension::OnShowNode>();
    UnregisterEvent<&CityHighlightExtension::OnShowPosition>();
}

// The list can be empty rather than null, because OnHideArea keeps the map entry after taking out
// its last record. The pointer leads into the map, so do not hold it across further requests.
const CityHighlightExtension::Records* CityHighlightExtension::HighlightsOf(const IHighlightSource* source) const {
    const auto found = _highlights.find(source);
    return found == _highlights.end() ? nullptr : &found->second;
}

void CityHighlightExtension::HighlightNode(Grid::GridNode* node, CityHighlightType type,
                                           const IHighlightSource* source) {
    if (node == nullptr) return;
    auto record = node->GetNodeData<CityHighlightData>();
    if (record) {
        record->AddOrUpdateHighlight(source, type);
        node->OnNodeDataChanged(record.get());
    } else {
        // The highlight goes into the record before the record joins the node, so that whoever is
        // told of the addition already finds something to draw.
        record = std::make_shared<CityHighlightData>();
        record->AddOrUpdateHighlight(source, type);
        node->AddNodeData(record);
    }
    _highlights[source].push_back(record);
    // Only queued here: borders depend on the neighbours, which may be highlighted later in the
    // same batch.
    _highlightsChanges[source].push_back(record);
}

void CityHighlightExtension::ApplyHighlightsChanges() {
    // Announcements below may reach handlers that ask for more; those wait for the next round.
    auto changes = std::move(_highlightsChanges);
    // A moved-from map has no guaranteed content, so it is cleared explicitly before new requests
    // are queued in it.
    _highlightsChanges.clear();
    if (_gridData == nullptr) return;
    std::vector<std::shared_ptr<CityHighlightData>> around;
    around.reserve(4);
    for (const auto& [source, records] : changes) {
        for (const auto& record : records) {
            Grid::GridNode* node = record->GridNode();
            // A record that has left its node since it was queued has no borders to draw.
            if (node == nullptr) continue;
            const auto neighbours = Grid::GridUtilities::Get4WayNeighbours(*_gridData, node->Position());
            Grid::GridUtilities::GetNodeDataFromNodesList<CityHighlightData>(
                std::vector<Grid::GridPoint>(neighbours.begin(), neighbours.end()), *_gridData, around);
            const auto open = [&around, source = source](std::size_t i) {
                return around[i] && around[i]->HasHighlight(source);
            };
            // A side gets a border when the neighbour there lacks this source's highlight; other
            // sources do not count. For two tiles side by side, the left one gets Top, Bottom and
            // Left, the right one Top, Right and Bottom, and the shared edge stays open.
            Flags flags = Flags::None;
            if (!open(0)) flags = flags | Flags::Top;
            if (!open(1)) flags = flags | Flags::Right;
            if (!open(2)) flags = flags | Flags::Bottom;
            if (!open(3)) flags = flags | Flags::Left;
            record->AddOrUpdateNeighbourFlags(source, flags);
            node->OnNodeDataChanged(record.get());
        }
    }
}

// The record must still have a node; both callers check this first.
void CityHighlightExtension::Unhighlight(const std::shared_ptr<CityHighlightData>& record,
                                         const IHighlightSource* source) {
    Grid::GridNode* node = record->GridNode();
    record->RemoveHighlight(source);
    if (!record->Highlights.empty()) {
        node->OnNodeDataChanged(record.get());
    } else if (node->GetNodeData<CityHighlightData>() == record) {
        node->RemoveNodeData<CityHighlightData>();
    }
    // If the record stays for other sources, flags are stored for this source too; drawing ignores
    // them, as it goes through Highlights.
    _highlightsChanges[source].push_back(record);
}

void CityHighlightExtension::OnHideSource(const CityHighlightEvents::CityHighlightHideSourceEvent& evt) {
    auto found = _highlights.find(evt.HighlightSource);
    if (found == _highlights.end()) return;
    // The list leaves the map before any announcement can reach a handler that asks again.
    const Records records = std::move(found.value());
    _highlights.erase(evt.HighlightSource);
    for (const auto& record : records) {
        if (record->GridNode() == nullptr) {
            LogMissingNode();
            _highlightsChanges[evt.HighlightSource].push_back(record);
            continue;
        }
        Unhighlight(record, evt.HighlightSource);
    }
    ApplyHighlightsChanges();
}

void CityHighlightExtension::OnHideArea(const CityHighlightEvents::CityHighlightHideAreaEvent& evt) {
    auto found = _highlights.find(evt.HighlightSource);
    if (found == _highlights.end()) return;
    // Walked outside the map, so that a handler asking for more of the same source meanwhile
    // cannot move the list under the walk; what it adds is kept after the remaining records.
    Records records = std::move(found.value());
    found.value().clear();
    // Walked from the back, so erasing entry i shifts only entries already visited: with 5
    // records, removing number 3 leaves 2, 1 and 0 in place.
    for (std::size_t i = records.size(); i-- > 0;) {
        const auto record = records[i];
        Grid::GridNode* node = record->GridNode();
        if (node == nullptr) {
            LogMissingNode();
            continue;
        }
        if (!evt.GridArea.IsPositionInArea(node->Position())) continue;
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
        Unhighlight(record, evt.HighlightSource);
    }
    // Looked up afresh, because handlers run during the walk may have changed the map and made the
    // iterator stale.
    Records& list = _highlights[evt.HighlightSource];
    list.insert(list.begin(), records.begin(), records.end());
    ApplyHighlightsChanges();
}

void CityHighlightExtension::OnHideAll(const CityHighlightEvents::CityHighlightHideAllEvent&) {
    const auto highlights = std::move(_highlights);
    _highlights.clear();
    for (const auto& [source, records] : highlights) {
        for (const auto& record : records) {
            // Emptied before the node data is removed, so that the refresh on removal returns the
            // pieces to the pool and takes no new ones.
            record->Highlights.clear();
            Grid::GridNode* node = record->GridNode();
            if (node != nullptr && node->GetNodeData<CityHighlightData>() == record)
                node->RemoveNodeData<CityHighlightData>();
        }
    }
}

void CityHighlightExtension::OnShowArea(const CityHighlightEvents::CityHighlightGridAreaEvent& evt) {
    if (_gridData == nullptr) return;
    for (const Grid::GridPoint& position : evt.GridArea.GetNodePositions()) {
        if (Grid::GridNode* node = _gridData->GetGridNodeAtPosition(position))
            HighlightNode(node, evt.HighlightType, evt.HighlightSource);
    }
    // Run once after the whole area is marked; done tile by tile, earlier tiles would keep borders
    // towards neighbours marked after them.
    ApplyHighlightsChanges();
}

void CityHighlightExtension::OnShowNode(const CityHighlightEvents::CityHighlightGridNodeEvent& evt) {
    HighlightNode(evt.GridNode, evt.HighlightType, evt.HighlightSource);
}

void CityHighlightExtension::OnShowPosition(const CityHighlightEvents::CityHighlightGridPositionEvent& evt) {
    if (_gridData == nullptr) return;
    if (Grid::GridNode* node = _gridData->GetGridNodeAtPosition(evt.GridPosition))
        HighlightNode(node, evt.HighlightType, evt.HighlightSource);
}

} // namespace Game::Presentation::City::Highlight
