#pragma once
// A wall-panel builder for grid-sized boxes: panels copied from random wall templates along the
// four faces, a roof scaled to the footprint, and everything under a container that pivots about
// the footprint's centre.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector3Int.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Game::Presentation::World {

class CityBuildingBuilder : public Engine::Cloneable<CityBuildingBuilder> {
public:
    Engine::Ref<Engine::Transform> Container;
    Engine::Ref<Engine::Transform> Roof;
    // Not empty.
    std::vector<Engine::Ref<Engine::SceneObject>> WallTemplate;
    float NodeSize = 1.0f;
    // Footprint x, height y, depth z, in nodes.
    Engine::Vector3Int Size{1, 1, 1};
    // Panel width, panel height.
    Engine::Vector2 WallSize{1.0f, 1.0f};
    // Roof width along x, depth along z at scale 1.
    Engine::Vector2 RoofSize{1.0f, 1.0f};
    Engine::Vector3 DefaultWallRotation;
    float WindowPivotX = 0.0f;
    int BoosterFloorCount = 0;
    int CurrentBoosterPower = 0;
    bool IsRandomRotationEnabled = false;
    Engine::Vector2 RandomRotationRange;
    float RandomRotationStep = 90.0f;

    void Generate();
    void Clear();
    void GenerateWalls();
    void GenerateRoof();
    void MoveUnderContainer();
    void RandomRotation();
    // What the editor's validation does: each size at least 1.
    void Validate();

    std::string TypeName() const override { return "CityBuildingBuilder"; }
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(Container);
        map(Roof);
        map(WallTemplate);
    }

private:
    void Panel(const char* face, int column, int row, const Engine::Vector3& position, const Engine::Vector3& rotation);
};

} // namespace Game::Presentation::World
