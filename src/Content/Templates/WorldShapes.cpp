/*
 * Gives each kind of world object a colour and a box to be drawn with, and lays rails as rows of
 * such boxes. One table holds the name and colour of each kind, and materials, meshes and colours
 * all look them up there. AddWorldBox puts the mesh and renderer on an object, WorldBoxChild wraps
 * that in a new child standing on its origin, and AddRailBoxes cuts a path into runs and makes one
 * such child for each. Boxes are never turned, which is why a rail that runs diagonally needs many
 * short ones.
 */
#include "Content/Templates/WorldShapes.h"

#include <algorithm>
#include <cmath>

#include "Engine/Mesh.h"
#include "Engine/Transform.h"

namespace Content::Templates {

namespace {

// The name labels both the kind's material and its box mesh.
struct KindLook {
    WorldKind kind;
    const char* name;
    Engine::Color color;
};

// Neighbours on the screen differ in hue or brightness: the ground green, the rails dark, each
// trainyard building and each vehicle kind its own colour.
constexpr KindLook Looks[] = {
    {WorldKind::Ground, "Ground", {0.36F, 0.55F, 0.29F, 1.0F}},
    {WorldKind::Rail, "Rail", {0.2F, 0.18F, 0.17F, 1.0F}},
    {WorldKind::Platform, "Platform", {0.72F, 0.68F, 0.6F, 1.0F}},
    {WorldKind::Warehouse, "Warehouse", {0.42F, 0.48F, 0.62F, 1.0F}},
    {WorldKind::LocomotiveDepot, "LocomotiveDepot", {0.62F, 0.24F, 0.18F, 1.0F}},
    {WorldKind::WagonDepot, "WagonDepot", {0.5F, 0.33F, 0.2F, 1.0F}},
    {WorldKind::FuelStation, "FuelStation", {0.92F, 0.5F, 0.12F, 1.0F}},
    {WorldKind::PassengerStation, "PassengerStation", {0.88F, 0.78F, 0.38F, 1.0F}},
    {WorldKind::CargoCrane, "CargoCrane", {0.96F, 0.84F, 0.1F, 1.0F}},
    {WorldKind::DispatchBuilding, "DispatchBuilding", {0.2F, 0.55F, 0.6F, 1.0F}},
    {WorldKind::SupplyDepot, "SupplyDepot", {0.55F, 0.52F, 0.3F, 1.0F}},
    {WorldKind::Headquarters, "Headquarters", {0.8F, 0.8F, 0.86F, 1.0F}},
    {WorldKind::Factory, "Factory", {0.52F, 0.3F, 0.48F, 1.0F}},
    {WorldKind::Statue, "Statue", {0.7F, 0.7F, 0.66F, 1.0F}},
    {WorldKind::Locomotive, "Locomotive", {0.12F, 0.28F, 0.62F, 1.0F}},
    {WorldKind::CargoWagon, "CargoWagon", {0.58F, 0.18F, 0.14F, 1.0F}},
    {WorldKind::PassengerWagon, "PassengerWagon", {0.9F, 0.88F, 0.76F, 1.0F}},
    {WorldKind::Crate, "Crate", {0.74F, 0.52F, 0.26F, 1.0F}},
    {WorldKind::Car, "Car", {0.85F, 0.2F, 0.25F, 1.0F}},
    {WorldKind::Road, "Road", {0.42F, 0.42F, 0.44F, 1.0F}},
    {WorldKind::Parcel, "Parcel", {0.5F, 0.66F, 0.36F, 1.0F}},
    {WorldKind::CityWall, "CityWall", {0.92F, 0.86F, 0.72F, 1.0F}},
    {WorldKind::CityRoof, "CityRoof", {0.66F, 0.26F, 0.2F, 1.0F}},
    {WorldKind::CityDetail, "CityDetail", {0.3F, 0.42F, 0.55F, 1.0F}},
    {WorldKind::Tree, "Tree", {0.16F, 0.4F, 0.18F, 1.0F}},
    {WorldKind::Shadow, "Shadow", {0.27F, 0.4F, 0.22F, 1.0F}},
    {WorldKind::Highlight, "Highlight", {0.95F, 0.95F, 0.55F, 1.0F}},
    {WorldKind::Construction, "Construction", {0.85F, 0.65F, 0.15F, 1.0F}},
    {WorldKind::RegionLocation, "RegionLocation", {0.82F, 0.62F, 0.32F, 1.0F}},
    {WorldKind::MapRegion, "MapRegion", {0.56F, 0.7F, 0.44F, 1.0F}},
    {WorldKind::MapSea, "MapSea", {0.26F, 0.46F, 0.7F, 1.0F}},
    {WorldKind::Ship, "Ship", {0.4F, 0.28F, 0.18F, 1.0F}},
    {WorldKind::Sail, "Sail", {0.96F, 0.96F, 0.94F, 1.0F}},
};

// Searches by kind, so the order of the rows is free except for the first, which answers for a
// kind that has no row.
const KindLook& LookOf(WorldKind kind) {
    for (const KindLook& look : Looks)
        if (look.kind == kind) return look;
    // A kind added to the enum without a row here is drawn as Ground, with no error.
    return Looks[0];
}

// A rail is this wide and stands this high on the ground.
constexpr float RailWidth = 1.6F;
constexpr float RailHeight = 0.3F;
// Where a rail runs across the axes, it is drawn in pieces about this long, each its own box.
constexpr float CrossingPiece = 3.0F;

// The box surrounds both ends and reaches half a rail width past them. From (0, 0, 0) to (10, 0,
// 0) it spans x from -0.8 to 10.8 and is 11.6 by 0.3 by 1.6. Because of that margin, two boxes
// meeting at a bend overlap and leave no notch in the corner.
void RailBox(Engine::SceneObject& parent, const Engine::Vector3& from, const Engine::Vector3& to) {
    const Engine::Vector3 low =
        Engine::Vector3::Min(from, to) - Engine::Vector3(RailWidth * 0.5F, 0.0F, RailWidth * 0.5F);
    const Engine::Vector3 high =
        Engine::Vector3::Max(from, to) + Engine::Vector3(RailWidth * 0.5F, 0.0F, RailWidth * 0.5F);
    const Engine::Vector3 size(high.x - low.x, RailHeight, high.z - low.z);
    // The child's origin is the middle of the box's floor, so the height is low.y itself; a run
    // that climbs lies flat at its lower end.
    WorldBoxChild(parent, "Rail", WorldKind::Rail, size,
                  Engine::Vector3((low.x + high.x) * 0.5F, low.y, (low.z + high.z) * 0.5F));
}

// Only x and z count, so a change in height does not matter, and a step between two equal points
// passes as well.
bool AlongAnAxis(const Engine::Vector3& step) { return std::abs(step.x) < 1.0e-3F || std::abs(step.z) < 1.0e-3F; }

} // namespace

Engine::Color WorldColor(WorldKind kind) { return LookOf(kind).color; }

std::shared_ptr<Engine::Material> WorldMaterial(WorldKind kind) {
    const KindLook& look = LookOf(kind);
    // Each call makes a material of its own, so recolouring one object leaves the others of its
    // kind as they were.
    auto material = std::make_shared<Engine::Material>(
        Engine::Shader("World/Plain", {{"_BaseColor", Engine::ShaderPropertyType::Color}}));
    material->SetName(look.name);
    material->SetColor("_BaseColor", look.color);
    return material;
}

Engine::MeshRenderer* AddWorldBox(Engine::SceneObject& object, WorldKind kind, const Engine::Vector3& size,
                                  const Engine::Vector3& centre) {
    object.AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Mesh::CreateBox(LookOf(kind).name, centre, size));
    auto* renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(WorldMaterial(kind));
    return renderer;
}

Engine::SceneObject* WorldBoxChild(Engine::SceneObject& parent, const std::string& name, WorldKind kind,
                                   const Engine::Vector3& size, const Engine::Vector3& localPosition) {
    Engine::SceneObject* child = Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(parent.Transform()));
    child->Transform()->SetLocalPosition(localPosition);
    // The centre is raised by half the height, so the box's floor is at the child's origin: a
    // height of 20 gives a centre at 10 and a span from 0 to 20.
    AddWorldBox(*child, kind, size, Engine::Vector3(0.0F, size.y * 0.5F, 0.0F));
    return child;
}

// Each pass takes the longest run from start, draws it and goes on from its last point, so
// neighbouring boxes share a point and the rail has no gaps. The points (0,0,0), (5,0,0),
// (10,0,0), (10,0,5) give two boxes, one over the first three points and one over the last two.
void AddRailBoxes(Engine::SceneObject& parent, const std::vector<Engine::Vector3>& path) {
    std::size_t start = 0;
    // Written as start + 1 and not as size() - 1, which would wrap around for an empty path; with
    // fewer than two points nothing is drawn.
    while (start + 1 < path.size()) {
        const Engine::Vector3 step = path[start + 1] - path[start];
        std::size_t end = start + 1;
        if (AlongAnAxis(step)) {
            // The whole straight run along the same axis, in one box.
            const Engine::Vector3 direction = step.Normalized();
            while (end + 1 < path.size()) {
                const Engine::Vector3 next = path[end + 1] - path[end];
                // The run ends at a turn, where the product is about 0, and also where the path
                // doubles back, where it is about -1.
                if (!AlongAnAxis(next) || Engine::Vector3::Dot(next.Normalized(), direction) < 0.999F) break;
                ++end;
            }
        } else {
            // A box around a diagonal covers the whole square between its ends: from (0, 0, 0) to
            // (10, 0, 10) it would be 11.6 by 11.6. The limit keeps these squares small, but it
            // applies only to joining further points; a single step is drawn whole, however long
            // it is.
            while (end + 1 < path.size() && !AlongAnAxis(path[end + 1] - path[end]) &&
                   Engine::Vector3::Distance(path[start], path[end + 1]) <= CrossingPiece)
                ++end;
        }
        RailBox(parent, path[start], path[end]);
        // end is at least start + 1, so each pass moves forward and the loop ends.
        start = end;
    }
}

} // namespace Content::Templates
