#pragma once
// A tile's highlights: one type per source, and per source the sides on which that source's group
// of tiles ends (drawn as borders). At most one per tile; it stays while some source highlights it.
#include <algorithm>
#include <utility>
#include <vector>

#include "Grid/Scripts/Data/Node/NodeData.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightEvents.h"

namespace Game::Presentation::City::Highlight {

class CityHighlightData : public Grid::TemplateData {
public:
    GRID_NODE_DATA_KIND("Game.Presentation.City.Highlight.CityHighlightData");

    using Flags = Game::Model::City::Grid::Data::CityNeighbourFlags;

    CityHighlightData() {
        TemplateName = "CityHighlight";
        IsStaticBatchingEnabled = false;
        Highlights.reserve(3);
        NeighbourFlags.reserve(3);
    }

    // In the order the sources first asked.
    std::vector<std::pair<const IHighlightSource*, CityHighlightType>> Highlights;
    std::vector<std::pair<const IHighlightSource*, Flags>> NeighbourFlags;

    void AddOrUpdateHighlight(const IHighlightSource* source, CityHighlightType type) { Set(Highlights, source, type); }
    void RemoveHighlight(const IHighlightSource* source) {
        std::erase_if(Highlights, [source](const auto& entry) { return entry.first == source; });
    }
    void AddOrUpdateNeighbourFlags(const IHighlightSource* source, Flags flags) { Set(NeighbourFlags, source, flags); }
    bool HasHighlight(const IHighlightSource* source) const { return Find(Highlights, source) != nullptr; }
    // Null when the source has no flags here.
    const Flags* FindNeighbourFlags(const IHighlightSource* source) const { return Find(NeighbourFlags, source); }

private:
    template <class V>
    static void Set(std::vector<std::pair<const IHighlightSource*, V>>& list, const IHighlightSource* source, V value) {
        for (auto& entry : list) {
            if (entry.first == source) {
                entry.second = value;
                return;
            }
        }
        list.emplace_back(source, value);
    }
    template <class V>
    static const V* Find(const std::vector<std::pair<const IHighlightSource*, V>>& list,
                         const IHighlightSource* source) {
        const auto found =
            std::find_if(list.begin(), list.end(), [source](const auto& entry) { return entry.first == source; });
        return found == list.end() ? nullptr : &found->second;
    }
};

} // namespace Game::Presentation::City::Highlight
