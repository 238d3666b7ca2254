/*
 * Draws highlight records as pieces on the tiles and recycles those pieces. Template events bring
 * an instance and its record; BehaviourOf picks out the highlight ones, and the instance's
 * CityHighlightBehaviour then calls back into GetFromPool and ReturnToPool to rebuild its stack.
 * The added event has to come first, because it alone gives the behaviour its data and this
 * visualizer. Spare pieces wait in _cachedTiles by type, and a new one is instantiated when that
 * queue runs dry.
 */
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightVisualizer.h"

#include <memory>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightBehaviour.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightBehaviourTile.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightData.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/AssetManagerBehaviour.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/String.h"

namespace Game::Presentation::City::Highlight {

using Game::Model::City::CityEvents;
using Quarrowe::Common::MakeHandler;

namespace {

// Returns null for records of another kind, for a null record and for an instance that is gone, so
// the handlers can pass in whatever event they receive.
CityHighlightBehaviour* BehaviourOf(const Engine::Ref<Engine::SceneObject>& instance,
                                    const std::shared_ptr<Grid::TemplateData>& record) {
    Engine::SceneObject* object = instance.Get();
    if (object == nullptr || !std::dynamic_pointer_cast<CityHighlightData>(record)) return nullptr;
    return object->GetComponent<CityHighlightBehaviour>();
}

// Null means that the context, the asset manager, its behaviour or the template itself is absent,
// or that the type has no case; GetFromPool logs it and the tile goes without that piece.
const Engine::SceneObject* TemplateOf(CityHighlightType type) {
    PresentationContext* context = CV3GridVisualizer::Context();
    AssetManager* assets = context != nullptr ? context->AssetManager() : nullptr;
    const AssetManagerBehaviour* behaviour = assets != nullptr ? assets->Behaviour() : nullptr;
    if (behaviour == nullptr) return nullptr;
    switch (type) {
    case CityHighlightType::BuildingPlaceValid: return behaviour->CityHighlightBuildingValid.Get();
    case CityHighlightType::BuildingPlaceInvalid: return behaviour->CityHighlightBuildingInvalid.Get();
    case CityHighlightType::RoadAdded: return behaviour->CityHighlightRoadAdd.Get();
    case CityHighlightType::RoadRemoved: return behaviour->CityHighlightRoadRemove.Get();
    case CityHighlightType::Aura: return behaviour->CityHighlightAura.Get();
    case CityHighlightType::AuraInactive: return behaviour->CityHighlightAuraInactive.Get();
    case CityHighlightType::FlatResidential: return behaviour->CityHighlightFlatBuildingResidential.Get();
    case CityHighlightType::FlatService: return behaviour->CityHighlightFlatBuildingService.Get();
    }
    return nullptr;
}

} // namespace

void CityHighlightVisualizer::OnAssigned(Grid::GridVisualizersManager* gridVisualizersManager) {
    Grid::GridExtensionsManager* extensions =
        gridVisualizersManager != nullptr ? gridVisualizersManager->GetGridExtensionsManager() : nullptr;
    // Stays null when either manager is missing.
    _gridData = extensions != nullptr ? extensions->GetGridData() : nullptr;
}

void CityHighlightVisualizer::RegisterMore(Quarrowe::Common::EventAggregator& bus) {
    bus.Register<CityEvents::CityTemplateRemoved>(MakeHandler<&CityHighlightVisualizer::OnTemplateRemoved>(this), 0);
}

// Names the same event, method and object as RegisterMore; a handler added there needs its
// counterpart here.
void CityHighlightVisualizer::UnregisterMore(Quarrowe::Common::EventAggregator& bus) {
    bus.Unregister<CityEvents::CityTemplateRemoved>(MakeHandler<&CityHighlightVisualizer::OnTemplateRemoved>(this));
}

void CityHighlightVisualizer::OnTemplateAdded(const CityEvents::CityTemplateAdded& evt) {
    CityHighlightBehaviour* behaviour = BehaviourOf(evt.Instance, evt.TemplateData);
    if (behaviour == nullptr) return;
    // A static cast is enough, since BehaviourOf has already checked the record's kind.
    behaviour->SetData(std::static_pointer_cast<CityHighlightData>(evt.TemplateData), this);
    behaviour->RefreshVisual();
}

void CityHighlightVisualizer::OnTemplateDataChanged(const CityEvents::CityTemplateDataChanged& evt) {
    // The record is not set again: the behaviour shares it with the node, so a refresh reads the
    // current highlights.
    if (CityHighlightBehaviour* behaviour = BehaviourOf(evt.Instance, evt.TemplateData)) behaviour->RefreshVisual();
}

// The instance goes at the end of the frame; its record has no highlights left, so its pieces
// return to the pool before then.
void CityHighlightVisualizer::OnTemplateRemoved(const CityEvents::CityTemplateRemoved& evt) {
    if (CityHighlightBehaviour* behaviour = BehaviourOf(evt.Instance, evt.TemplateData)) behaviour->RefreshVisual();
}

CityHighlightBehaviourTile* CityHighlightVisualizer::GetFromPool(CityHighlightType type, Engine::Transform* parent) {
    auto& pool = _cachedTiles[type];
    while (!pool.empty()) {
        CityHighlightBehaviourTile* tile = pool.front().Get();
        pool.pop_front();
        // A piece can be destroyed while it waits in the pool; its dead reference is dropped and
        // the next one tried.
        if (tile == nullptr) continue;
        tile->SceneObject()->SetActive(true);
        // ReturnToPool detached the piece, so it is attached to the new tile and put at that
        // tile's origin.
        tile->Transform()->SetParent(Engine::Ref<Engine::Transform>(parent), false);
        tile->Transform()->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
        return tile;
    }
    const Engine::SceneObject* source = TemplateOf(type);
    if (source == nullptr) {
        Log::Error(System::String::Format("CityHighlightVisualizer.GetFromPool: no template for highlight type {0}",
                                          static_cast<std::int32_t>(type)));
        return nullptr;
    }
    Engine::SceneObject* copy = Engine::Instantiate(source, Engine::Ref<Engine::Transform>(parent));
    CityHighlightBehaviourTile* tile = copy != nullptr ? copy->GetComponent<CityHighlightBehaviourTile>() : nullptr;
    if (tile == nullptr) {
        Log::Error(System::String::Format(
            "CityHighlightVisualizer.GetFromPool: the template of highlight type {0} has no CityHighlightBehaviourTile",
            static_cast<std::int32_t>(type)));
        // Without its component the copy could never be tracked or pooled, so it is destroyed
        // instead of being left on the tile.
        if (copy != nullptr) Engine::Object::Destroy(copy);
        return nullptr;
    }
    return tile;
}

void CityHighlightVisualizer::ReturnToPool(CityHighlightBehaviourTile* tile) {
    if (tile == nullptr) return;
    // Filed under the piece's own Type, not the type once requested, so each template must carry
    // the type it is served for. Repeats are not checked: a piece handed in twice would be given
    // out twice.
    _cachedTiles[tile->Type].emplace_back(tile);
    tile->SceneObject()->SetActive(false);
    // Detached from the tile, so that the piece outlives the tile's instance when that is
    // destroyed.
    tile->Transform()->SetParent(Engine::Ref<Engine::Transform>(), false);
}

// Uses find so that asking creates no empty queue. Pieces destroyed while pooled still count until
// GetFromPool drops them.
std::size_t CityHighlightVisualizer::PooledCount(CityHighlightType type) const {
    const auto found = _cachedTiles.find(type);
    return found == _cachedTiles.end() ? 0 : found->second.size();
}

} // namespace Game::Presentation::City::Highlight
