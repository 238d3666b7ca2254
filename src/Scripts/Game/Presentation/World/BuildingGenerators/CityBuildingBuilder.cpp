/*
 * Lays wall panels along the four sides of a footprint of Size.x by Size.z nodes, fits a roof over
 * them and gathers the result under a container placed at the footprint's centre. Generate runs
 * the steps in a fixed order: panels are first created directly under this transform, measured
 * from the footprint's corner, and only then reparented, so the closing turn swings the building
 * about its middle. Wall rows and roof height come from separate formulas over the same fields, so
 * a change to one needs a matching change to the other.
 */
#include "Scripts/Game/Presentation/World/BuildingGenerators/CityBuildingBuilder.h"

#include <algorithm>

#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Quarrowe.Common.Utils/ListExtensions.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/CityBuildingGenerator2.h"
#include "System/String.h"

namespace Game::Presentation::World {

void CityBuildingBuilder::Generate() {
    Clear();
    GenerateWalls();
    GenerateRoof();
    MoveUnderContainer();
    RandomRotation();
}

// Searches the container rather than this transform, because MoveUnderContainer has put the
// earlier panels there. The roof is spared: it is reused through its reference, not rebuilt.
void CityBuildingBuilder::Clear() {
    Engine::Transform* container = Container.Get();
    if (container == nullptr) return;
    for (int i = 0; i < container->ChildCount(); ++i) {
        Engine::Transform* child = container->GetChild(i);
        if (child == Transform() || child == container || child == Roof.Get()) continue;
        Engine::Object::Destroy(child->SceneObject());
    }
}

void CityBuildingBuilder::Panel(const char* face, int column, int row, const Engine::Vector3& position,
                                const Engine::Vector3& rotation) {
    const Engine::Ref<Engine::SceneObject> wall = Quarrowe::Common::Utils::ListExtensions::Random(WallTemplate);
    // An empty template entry leaves a gap in the wall instead of stopping the build.
    if (!wall) return;
    Engine::SceneObject* copy = Engine::Instantiate(wall.Get(), Engine::Ref<Engine::Transform>(Transform()));
    copy->SetName(System::String::Format("Wall {0} {1} {2}", face, column, row));
    copy->Transform()->SetLocalPosition(position);
    copy->Transform()->SetLocalEulerAngles(rotation);
}

void CityBuildingBuilder::GenerateWalls() {
    const float w = WallSize.x;
    const float h = WallSize.y;
    const float alongX = NodeSize * static_cast<float>(Size.x) / w;
    const float alongZ = NodeSize * static_cast<float>(Size.z) / w;
    // Boosters add whole panel rows, not nodes. With NodeSize 3, Size.y 2, panel height 1.5 and a
    // booster product of 2, the rows are 4 + 2 = 6, or 9 units, the height GenerateRoof reaches as
    // 6 + 1.5 x 2.
    const float rows = NodeSize * static_cast<float>(Size.y) / h + static_cast<float>(BoosterFloorCount * CurrentBoosterPower);
    const float depth = NodeSize * static_cast<float>(Size.z);
    const float width = NodeSize * static_cast<float>(Size.x);
    const float pivot = w * WindowPivotX;
    // A counter runs while it is below the real count, so a fraction adds one more panel.
    for (int i = 0; static_cast<float>(i) < alongX; ++i) {
        for (int j = 0; static_cast<float>(j) < rows; ++j)
            Panel("Front", i, j, Engine::Vector3(i * w + pivot, j * h, 0.0f), DefaultWallRotation);
    }
    for (int i = 0; static_cast<float>(i) < alongX; ++i) {
        for (int j = 0; static_cast<float>(j) < rows; ++j)
            Panel("Back", i, j, Engine::Vector3(i * w + pivot, j * h, depth),
                  DefaultWallRotation + Engine::Vector3(0.0f, 180.0f, 0.0f));
    }
    // The side faces run along z, so their columns come from alongZ and the pivot shifts z instead
    // of x.
    for (int i = 0; static_cast<float>(i) < alongZ; ++i) {
        for (int j = 0; static_cast<float>(j) < rows; ++j)
            Panel("Right", i, j, Engine::Vector3(width, j * h, i * w + pivot),
                  DefaultWallRotation + Engine::Vector3(0.0f, -90.0f, 0.0f));
    }
    for (int i = 0; static_cast<float>(i) < alongZ; ++i) {
        for (int j = 0; static_cast<float>(j) < rows; ++j)
            Panel("Left", i, j, Engine::Vector3(0.0f, j * h, i * w + pivot),
                  DefaultWallRotation + Engine::Vector3(0.0f, 90.0f, 0.0f));
    }
}

void CityBuildingBuilder::GenerateRoof() {
    Engine::Transform* roof = Roof.Get();
    if (roof == nullptr) return;
    roof->SetLocalPosition(Engine::Vector3(
        0.0f, NodeSize * static_cast<float>(Size.y) + WallSize.y * static_cast<float>(BoosterFloorCount * CurrentBoosterPower),
        0.0f));
    // RoofSize.y divides the z extent. A footprint 6 wide under a roof 4 wide gets an x scale of
    // 1.5.
    roof->SetLocalScale(Engine::Vector3(NodeSize * static_cast<float>(Size.x) / RoofSize.x, 1.0f,
                                        NodeSize * static_cast<float>(Size.z) / RoofSize.y));
}

void CityBuildingBuilder::MoveUnderContainer() {
    Engine::Transform* container = Container.Get();
    if (container == nullptr) return;
    container->SetLocalPosition(Engine::Vector3(NodeSize * static_cast<float>(Size.x) * 0.5f, 0.0f,
                                                NodeSize * static_cast<float>(Size.z) * 0.5f));
    container->SetLocalRotation(Engine::Quaternion::identity);
    std::vector<Engine::Transform*> children;
    // The children are listed before any is moved, since SetParent changes the child list being
    // indexed.
    for (int i = 0; i < Transform()->ChildCount(); ++i) children.push_back(Transform()->GetChild(i));
    for (Engine::Transform* child : children) {
        if (child != container) child->SetParent(Engine::Ref<Engine::Transform>(container), true);
    }
}

void CityBuildingBuilder::RandomRotation() {
    // Only a one-node footprint turns: a 2 by 1 building turned by 90 degrees would cover other
    // nodes.
    if (IsRandomRotationEnabled && Size.x == 1 && Size.z == 1)
        TurnRandomly(Container.Get(), RandomRotationRange, RandomRotationStep);
}

// A size of 0 would give no panels along that axis and flatten the roof's scale.
void CityBuildingBuilder::Validate() {
    Size.x = std::max(Size.x, 1);
    Size.y = std::max(Size.y, 1);
    Size.z = std::max(Size.z, 1);
}

} // namespace Game::Presentation::World
