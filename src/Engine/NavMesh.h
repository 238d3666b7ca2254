#pragma once
// Navigation as far as area names and agents' area masks go: no mesh is baked and no agent moves.
// The area table starts with the built-in areas "Walkable" (0), "Not Walkable" (1) and "Jump" (2);
// Content/ names the others. ResetForTests restores the built-in table.
#include <string>

#include "Engine/Component.h"

namespace Engine {

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int AreaCount = 32;

    NavMesh() = delete;

    // The index of the named area; -1 when no area has that name (exact, case-sensitive).
    static int GetAreaFromName(const std::string& name);
    // ArgumentOutOfRangeException outside 0..31. An empty name clears the slot.
    static void SetAreaName(int index, const std::string& name);
};

class NavMeshAgent : public Cloneable<NavMeshAgent> {
public:
    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent&) = default;

    // One bit per area the agent may walk; default every area.
    int AreaMask() const noexcept { return _areaMask; }
    void SetAreaMask(int mask) noexcept { _areaMask = mask; }

    std::string TypeName() const override { return "NavMeshAgent"; }

private:
    int _areaMask = NavMesh::AllAreas;
};

} // namespace Engine
