#include "Quarrowe.Common.Utils/ObjectPool.h"

#include "Engine/EngineReset.h"
#include "Engine/SceneObject.h"

namespace Quarrowe::Common::Utils {

namespace {
struct PoolState {
    std::unordered_map<std::int32_t, std::vector<Engine::Ref<Engine::Component>>> stacks;
    Engine::Ref<Engine::Transform> parent;
};

PoolState& State() {
    static PoolState state;
    static const bool resetRegistered = [] {
        Engine::RegisterResetHook("Quarrowe.Common.Utils.ObjectPool", [] {
            state.stacks.clear();
            state.parent.Reset();
        });
        return true;
    }();
    (void)resetRegistered;
    return state;
}
} // namespace

std::unordered_map<std::int32_t, ObjectPool::Stack>& ObjectPool::ComponentPool() { return State().stacks; }

Engine::Transform* ObjectPool::PoolParent() { return State().parent.Get(); }

int ObjectPool::StackCount(std::int32_t templateInstanceId) {
    auto& stacks = State().stacks;
    auto it = stacks.find(templateInstanceId);
    return it == stacks.end() ? 0 : static_cast<int>(it->second.size());
}

void ObjectPool::AssertPoolExists() {
    PoolState& state = State();
    if (state.parent) return;
    Engine::SceneObject* parking = Engine::SceneObject::Create(PoolObjectName);
    parking->SetHideFlags(Engine::HideFlags::HideInHierarchy);
    parking->SetActive(false);
    state.parent = Engine::Ref<Engine::Transform>(parking->Transform());
}

} // namespace Quarrowe::Common::Utils
