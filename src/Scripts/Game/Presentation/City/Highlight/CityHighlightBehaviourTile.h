#pragma once
// One highlight piece: a fill and four borders, of one highlight type (its pool key). Pieces move
// between the tiles' highlight instances and the visualiser's pool.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightEvents.h"

namespace Game::Presentation::City::Highlight {

class CityHighlightBehaviourTile : public Engine::Cloneable<CityHighlightBehaviourTile, Engine::Behaviour> {
public:
    CityHighlightBehaviourTile() = default;
    CityHighlightBehaviourTile(const CityHighlightBehaviourTile&) = default;

    Engine::Ref<Engine::SceneObject> BorderLeft;
    Engine::Ref<Engine::SceneObject> BorderRight;
    Engine::Ref<Engine::SceneObject> BorderTop;
    Engine::Ref<Engine::SceneObject> BorderBottom;
    Engine::Ref<Engine::SceneObject> Fill;
    CityHighlightType Type = CityHighlightType::BuildingPlaceValid;

    void SetFill(bool active);
    // A border on each side whose flag is set.
    void SetNeighbours(Game::Model::City::Grid::Data::CityNeighbourFlags flags);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(BorderLeft);
        map(BorderRight);
        map(BorderTop);
        map(BorderBottom);
        map(Fill);
    }
    std::string TypeName() const override { return "CityHighlightBehaviourTile"; }

protected:
    void Awake() override;
};

} // namespace Game::Presentation::City::Highlight
