/*
 * Maps area names to the 32 slots of one table shared by the whole process, created on first use
 * and searched in index order.
 */
#include "Engine/NavMesh.h"

#include <array>

#include "Engine/EngineReset.h"
#include "System/Exception.h"

namespace Engine {

namespace {

using AreaTable = std::array<std::string, NavMesh::AreaCount>;

AreaTable BuiltInAreas() {
    AreaTable table;
    table[0] = "Walkable";
    table[1] = "Not Walkable";
    table[2] = "Jump";
    return table;
}

AreaTable& Areas() {
    // Runs once, on the first call, so the reset hook is registered a single time. The hook
    // refills the same table, which keeps earlier references to it valid.
    static AreaTable& areas = []() -> AreaTable& {
        static AreaTable table = BuiltInAreas();
        RegisterResetHook("Engine.NavMesh", [] { table = BuiltInAreas(); });
        return table;
    }();
    return areas;
}

} // namespace

int NavMesh::GetAreaFromName(const std::string& name) {
    const AreaTable& areas = Areas();
    // Unnamed slots hold empty strings, so an empty name would otherwise match slot 3 at first.
    if (name.empty()) return -1;
    for (int i = 0; i < AreaCount; ++i) {
        // With duplicate names the lowest index wins.
        if (areas[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

void NavMesh::SetAreaName(int index, const std::string& name) {
    if (index < 0 || index >= AreaCount) {
        throw System::ArgumentOutOfRangeException("A navigation area index is 0..31; got " + std::to_string(index) +
                                                  ".");
    }
    Areas()[static_cast<std::size_t>(index)] = name;
}

} // namespace Engine
