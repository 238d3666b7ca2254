/*
 * Builds the parcel records from the definitions and the model's unlock state, then keeps them
 * current through the unlock event. Initialization fills two caches: height offset by tile
 * position, and tile positions by raw parcel id. The unlock handler uses the second to reach a
 * parcel's tiles without walking the map definitions again. If the definitions or the city model
 * are missing, initialization stops before any record, cache entry or event registration is made.
 */
#include "Scripts/Game/Presentation/City/Parcels/CityParcelExtension.h"

#include <memory>

#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/City/Definitions/CityMapDefinitions.h"
#include "Scripts/Game/Model/City/ICityModel.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelData.h"
#include "System/String.h"

namespace Game::Presentation::City::Parcels {

using ::Definitions::CityMapDefinition;
using ::Definitions::CityParcelDefinition;
using Game::Model::City::ICityModel;
using Game::Model::Identifiers::CityParcelId;

void CityParcelExtension::InitializeExtension(Grid::GridData& gridData, float,
                                              Grid::GridExtensionsManager& gridExtensionsManager) {
    _gridData = &gridData;
    _gridExtensionsManager = Engine::Ref<Grid::GridExtensionsManager>(&gridExtensionsManager);
    // Reserving only avoids rehashing while the maps fill; both can still grow beyond these sizes.
    _cachedParcelHeightOffsetY.reserve(12800);
    _cachedParcelTiles.reserve(64);
    PresentationContext* context = Context();
    Game::Model::GameModelContext* model = context != nullptr ? context->GameModel() : nullptr;
    if (model == nullptr || model->Definitions() == nullptr) {
        Log::Error("CityParcelExtension.InitializeExtension: no game model or definitions");
        return;
    }
    _cityModel = context->GetModel<ICityModel>();
    if (_cityModel == nullptr) {
        Log::Error("CityParcelExtension.InitializeExtension: no city model");
        return;
    }
    auto& definitions = *model->Definitions();
    const auto next = _cityModel->GetNextParcelDefinition();
    // Read once for both loops' duration. An empty id means no parcel is next, and the
    // nextId.empty() test below then keeps every visual unmarked.
    const std::string nextId = next != nullptr ? next->IdRaw : std::string();

    for (const auto& row : *definitions.Get<CityMapDefinition>()) {
        const auto parcel = definitions.Find<CityParcelDefinition>(row->ParcelIdRaw);
        Grid::GridNode* node = _gridData->GetGridNodeAtPosition(row->X, row->Y);
        // A row whose position has no node gets no record and enters neither cache.
        if (node == nullptr) continue;
        auto data = std::make_shared<CityParcelData>();
        data->CityParcelId = row->ParcelId();
        data->IsUnlocked = _cityModel->IsParcelUnlocked(row->ParcelId());
        node->AddNodeData(data);
        // The offset belongs to the parcel but is stored per tile: with an offset of 2 and tiles
        // (4, 7) and (5, 7), both positions map to 2 and the parcel's tile list holds both. A tile
        // whose parcel definition is not found still gets its record, with offset 0.
        _cachedParcelHeightOffsetY[node->Position()] = parcel != nullptr ? parcel->HeightOffset : 0.0f;
        _cachedParcelTiles[row->ParcelIdRaw].push_back(node->Position());
    }
    for (const auto& row : *definitions.Get<CityParcelDefinition>()) {
        Grid::GridNode* node = _gridData->GetGridNodeAtPosition(row->X, row->Y);
        if (node == nullptr) continue;
        auto data = std::make_shared<CityParcelVisualData>();
        data->TemplateName = row->AssetName;
        data->CityParcelId = row->Id();
        data->IsNextToBuy = !nextId.empty() && row->IdRaw == nextId;
        data->IsUnlocked = _cityModel->IsParcelUnlocked(row->Id());
        node->AddNodeData(data);
    }
    if (!_subscribed) {
        RegisterEvent<&CityParcelExtension::OnCityParcelUnlocked>();
        _subscribed = true;
    }
}

void CityParcelExtension::OnDestroyExtension() {
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<&CityParcelExtension::OnCityParcelUnlocked>();
}

// Sets one flag on the visual record at the parcel's pivot tile and reports the change to the
// grid. It only ever sets flags: unlocking leaves IsNextToBuy as it was, which works because the
// visualizer tests IsUnlocked first. An unknown parcel, or a pivot without a visual record, is
// skipped silently.
void CityParcelExtension::MarkVisual(const CityParcelId& parcelId, bool unlocked) {
    PresentationContext* context = Context();
    if (_gridData == nullptr || context == nullptr || context->GameModel() == nullptr) return;
    const auto row = context->GameModel()->RequireDefinitions().Find<CityParcelDefinition>(parcelId.Id());
    if (row == nullptr) return;
    Grid::GridNode* node = _gridData->GetGridNodeAtPosition(row->X, row->Y);
    const auto visual = node != nullptr ? node->GetNodeData<CityParcelVisualData>() : nullptr;
    if (!visual) return;
    if (unlocked) {
        visual->IsUnlocked = true;
    } else {
        visual->IsNextToBuy = true;
    }
    _gridData->OnGridNodeDataChanged(node, visual.get());
}

void CityParcelExtension::OnCityParcelUnlocked(const Game::Model::City::CityParcelEvents::CityParcelUnlocked& evt) {
    MarkVisual(evt.ParcelId, true);
    if (_cityModel != nullptr) {
        // Asked anew because the next parcel differs after an unlock: when A is unlocked and the
        // model now names B, A gets IsUnlocked and B gets IsNextToBuy. This relies on the model
        // having moved on before it sends the event. With no parcel left, only the first call
        // applies.
        if (const auto next = _cityModel->GetNextParcelDefinition()) MarkVisual(next->Id(), false);
    }
    const auto tiles = _cachedParcelTiles.find(evt.ParcelId.Id());
    if (tiles == _cachedParcelTiles.end()) {
        Log::Warning(System::String::Format(
            "CityParcelExtension.OnCityParcelUnlocked: Parcel tiles not found for parcel id {0}", evt.ParcelId.Id()));
        return;
    }
    if (_gridData == nullptr) return;
    for (const Grid::GridPoint& tile : tiles->second) {
        Grid::GridNode* node = _gridData->GetGridNodeAtPosition(tile);
        // The tile records are changed without notifying the grid, since they are never drawn;
        // readers see the new value at their next lookup.
        if (const auto data = node != nullptr ? node->GetNodeData<CityParcelData>() : nullptr) data->IsUnlocked = true;
    }
}

float CityParcelExtension::GetParcelHeightOffsetY(const Grid::GridPoint& position) const {
    const auto found = _cachedParcelHeightOffsetY.find(position);
    return found == _cachedParcelHeightOffsetY.end() ? 0.0f : found->second;
}

} // namespace Game::Presentation::City::Parcels
