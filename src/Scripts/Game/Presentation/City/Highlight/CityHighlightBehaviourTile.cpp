/*
 * Switches the scene objects of one highlight piece on and off; a new piece starts dark in Awake
 * and then gets its fill and its borders separately.
 */
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightBehaviourTile.h"

namespace Game::Presentation::City::Highlight {

using Game::Model::City::Grid::Data::CityNeighbourFlags;

namespace {

// An empty reference is skipped, so a piece may lack some of its parts.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* target = object.Get()) target->SetActive(active);
}

} // namespace

void CityHighlightBehaviourTile::Awake() {
    SetActive(BorderLeft, false);
    SetActive(BorderRight, false);
    SetActive(BorderTop, false);
    SetActive(BorderBottom, false);
    SetActive(Fill, false);
}

void CityHighlightBehaviourTile::SetFill(bool active) { SetActive(Fill, active); }

void CityHighlightBehaviourTile::SetNeighbours(CityNeighbourFlags flags) {
    const auto has = [flags](CityNeighbourFlags flag) { return (flags & flag) != CityNeighbourFlags::None; };
    // Each border is set both ways, so a reused piece loses its old sides: Top and Left show those
    // two and hide the other two.
    SetActive(BorderLeft, has(CityNeighbourFlags::Left));
    SetActive(BorderRight, has(CityNeighbourFlags::Right));
    SetActive(BorderTop, has(CityNeighbourFlags::Top));
    SetActive(BorderBottom, has(CityNeighbourFlags::Bottom));
}

} // namespace Game::Presentation::City::Highlight
