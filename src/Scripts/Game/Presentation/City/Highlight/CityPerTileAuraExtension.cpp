/*
 * Keeps the aura written on the grid tiles in step with the service buildings, driven by their
 * data-changed event. For a visual that is an aura source, the handler first withdraws what was
 * written earlier and then, while the visual is active, writes it again. The map of written auras
 * links the two halves: it stores area and strength as they were at writing, so a withdrawal does
 * not depend on where the building stands now.
 */
#include "Scripts/Game/Presentation/City/Highlight/CityPerTileAuraExtension.h"

#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Scripts/Game/Model/City/Grid/CityGridUtils.h"

namespace Game::Presentation::City::Highlight {

using Game::Model::City::Grid::CityGridUtils;
using Game::Model::City::Grid::Data::CityAuraData;

void CityPerTileAuraExtension::InitializeExtension(Grid::GridData& gridData, float,
                                                   Grid::GridExtensionsManager& gridExtensionsManager) {
    _gridData = &gridData;
    _gridExtensionsManager = Engine::Ref<Grid::GridExtensionsManager>(&gridExtensionsManager);
    if (_subscribed || Context() == nullptr) return;
    RegisterEvent<&CityPerTileAuraExtension::OnCityServiceBuildingDataChanged>();
    _subscribed = true;
}

void CityPerTileAuraExtension::OnDestroyExtension() {
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<&CityPerTileAuraExtension::OnCityServiceBuildingDataChanged>();
}

void CityPerTileAuraExtension::OnCityServiceBuildingDataChanged(
    const Game::Model::City::CityServiceBuildingDataChangedEvent& evt) {
    const auto& visual = evt.CityBuildingVisualData;
    if (!visual || !visual->IsAuraSource) return;
    // Must precede AddAura, which replaces the map entry: a building moved from (2,2) to (6,2)
    // would otherwise lose the record of its old area.
    if (HasAura(visual.get())) RemoveAura(visual);
    if (visual->IsActive) AddAura(visual);
}

void CityPerTileAuraExtension::AddAura(const std::shared_ptr<Visual>& visualData) {
    if (!visualData || _gridData == nullptr) return;
    // The entry shares ownership of the visual, so the raw pointer used as key cannot come to mean
    // another object while the entry exists.
    Written written{visualData, CityGridUtils::GetAuraGridArea(*visualData), visualData->AuraStrength};
    for (const Grid::GridPoint& position : written.Area.GetNodePositions()) {
        Grid::GridNode* node = _gridData->GetGridNodeAtPosition(position);
        if (node == nullptr) continue;
        auto aura = node->GetNodeData<CityAuraData>();
        if (!aura) aura = node->AddNodeData(std::make_shared<CityAuraData>());
        aura->SetStrength(visualData, written.Strength);
        node->OnNodeDataChanged(aura.get());
    }
    _auraSources.insert_or_assign(visualData.get(), std::move(written));
}

void CityPerTileAuraExtension::RemoveAura(const std::shared_ptr<Visual>& visualData) {
    if (!visualData) return;
    const auto found = _auraSources.find(visualData.get());
    if (found == _auraSources.end()) return;
    // Copied because the erase below destroys the entry.
    const Written written = found->second;
    _auraSources.erase(visualData.get());
    if (_gridData == nullptr) return;
    for (const Grid::GridPoint& position : written.Area.GetNodePositions()) {
        Grid::GridNode* node = _gridData->GetGridNodeAtPosition(position);
        const auto aura = node != nullptr ? node->GetNodeData<CityAuraData>() : nullptr;
        if (!aura) continue;
        aura->RemoveSource(visualData.get());
        // Other buildings may still cover this tile, so the data goes only with its last source.
        if (!aura->SourceToStrength.empty()) {
            node->OnNodeDataChanged(aura.get());
        } else {
            node->RemoveNodeData<CityAuraData>();
        }
    }
}

} // namespace Game::Presentation::City::Highlight
