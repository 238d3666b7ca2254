#pragma once
// What the world's things look like on the screen: each kind a plain colour of its own (on its
// material's "_BaseColor") and a box mesh of its true size, which the screen renderer draws.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Material.h"
#include "Engine/Math/Vector3.h"
#include "Engine/RendererKinds.h"
#include "Engine/SceneObject.h"

namespace Content::Templates {

enum class WorldKind : int {
    Ground,
    Rail,
    Platform,
    Warehouse,
    LocomotiveDepot,
    WagonDepot,
    FuelStation,
    PassengerStation,
    CargoCrane,
    DispatchBuilding,
    SupplyDepot,
    Headquarters,
    Factory,
    Statue,
    Locomotive,
    CargoWagon,
    PassengerWagon,
    Crate,
    Car,
    Road,
    Parcel,
    CityWall,
    CityRoof,
    CityDetail,
    Tree,
    Shadow,
    Highlight,
    Construction,
    RegionLocation,
    MapRegion,
    MapSea,
    Ship,
    Sail,
};

// A new material of the kind's colour, named after the kind.
std::shared_ptr<Engine::Material> WorldMaterial(WorldKind kind);
// The colour a kind is drawn in.
Engine::Color WorldColor(WorldKind kind);
// Gives object a box of size about centre (in its own space), drawn in the kind's colour: a mesh
// filter with the box mesh and a mesh renderer with the kind's material.
Engine::MeshRenderer* AddWorldBox(Engine::SceneObject& object, WorldKind kind, const Engine::Vector3& size,
                                  const Engine::Vector3& centre);
// A child of parent at localPosition holding a box of size standing on its origin.
Engine::SceneObject* WorldBoxChild(Engine::SceneObject& parent, const std::string& name, WorldKind kind,
                                   const Engine::Vector3& size,
                                   const Engine::Vector3& localPosition = Engine::Vector3());
// A rail along the path's points, as children of parent: a box for each straight run along an
// axis, and short pieces where it runs across them.
void AddRailBoxes(Engine::SceneObject& parent, const std::vector<Engine::Vector3>& path);

} // namespace Content::Templates
