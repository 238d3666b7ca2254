#include "Engine/StaticBatching.h"

#include <cstdint>
#include <unordered_map>

#include "Engine/EngineReset.h"
#include "Engine/SceneObject.h"

namespace Engine {
namespace {

// Keyed by instance id: ids are never reused, so a destroyed root's count cannot pass to another.
std::unordered_map<std::int32_t, std::size_t>& Counts() {
    static std::unordered_map<std::int32_t, std::size_t>& counts = [] () -> std::unordered_map<std::int32_t, std::size_t>& {
        static std::unordered_map<std::int32_t, std::size_t> table;
        RegisterResetHook("Engine.StaticBatchingUtility", [] { table.clear(); });
        return table;
    }();
    return counts;
}

} // namespace

void StaticBatchingUtility::Combine(const SceneObject* root) {
    if (root == nullptr) return;
    ++Counts()[root->InstanceId()];
}

std::size_t StaticBatchingUtility::CombineCount(const SceneObject* root) {
    if (root == nullptr) return 0;
    const auto found = Counts().find(root->InstanceId());
    return found == Counts().end() ? 0 : found->second;
}

} // namespace Engine
