#pragma once
// A pool of collect systems, each with the caller's data attached: a number made up front under
// one parent, the first idle one handed out with new data, one more made when every system
// executes. The pool never shrinks; a system whose object went away is skipped. On a system's
// completion the pool calls OnCompleteCollectAction with that system's data, which stays attached
// until the system is handed out again.
#include <functional>
#include <utility>
#include <vector>

#include "Engine/Instantiate.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystem.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Quarrowe::Common::UxLibrary {

template <class TData>
class UXLibCollectSystemsManager {
public:
    static constexpr int NUMBER_OF_PREPARED_SYSTEMS = 3;

    UXLibCollectSystemsManager(const UXLibCollectSystem& systemTemplate, const Engine::Ref<Engine::Transform>& systemParent,
                               int count = NUMBER_OF_PREPARED_SYSTEMS)
        : _systemTemplate(const_cast<UXLibCollectSystem*>(&systemTemplate)), _systemParent(systemParent),
          _alive(std::make_shared<bool>(true)) {
        _systems.reserve(NUMBER_OF_PREPARED_SYSTEMS);
        for (int i = 0; i < count; ++i) CreateSystem(TData{});
    }
    UXLibCollectSystemsManager(const UXLibCollectSystemsManager&) = delete;
    UXLibCollectSystemsManager& operator=(const UXLibCollectSystemsManager&) = delete;
    ~UXLibCollectSystemsManager() {
        // Systems that outlive the pool no longer call back into it.
        *_alive = false;
        for (auto& entry : _systems) {
            if (UXLibCollectSystem* system = entry.first.Get()) system->OnComplete = nullptr;
        }
    }

    std::function<void(const TData&)> OnCompleteCollectAction;

    UXLibCollectSystem* GetCollectSystem(TData data) {
        for (auto& entry : _systems) {
            UXLibCollectSystem* system = entry.first.Get();
            if (system != nullptr && !system->IsExecution()) {
                entry.second = std::move(data);
                return system;
            }
        }
        return CreateSystem(std::move(data));
    }

    int Count() const noexcept { return static_cast<int>(_systems.size()); }
    // Null for one that went away.
    UXLibCollectSystem* SystemAt(int index) const { return _systems.at(static_cast<std::size_t>(index)).first.Get(); }

private:
    UXLibCollectSystem* CreateSystem(TData data) {
        const UXLibCollectSystem* original = _systemTemplate.Get();
        if (original == nullptr) throw System::InvalidOperationException("The collect system template is gone.");
        UXLibCollectSystem* system = Engine::Instantiate(original, _systemParent);
        system->SceneObject()->SetName(
            System::String::Format("UXLibCollectSystem{0}", static_cast<int>(_systems.size()) + 1));
        std::weak_ptr<bool> alive = _alive;
        system->OnComplete = [this, alive](UXLibCollectSystem& completed) {
            if (alive.expired()) return;
            OnCompleteCollect(completed);
        };
        _systems.emplace_back(Engine::Ref<UXLibCollectSystem>(system), std::move(data));
        return system;
    }

    void OnCompleteCollect(UXLibCollectSystem& system) {
        for (auto& entry : _systems) {
            if (entry.first.Get() != &system) continue;
            if (OnCompleteCollectAction) {
                // A copy: the action may hand this system out again.
                const TData data = entry.second;
                const auto action = OnCompleteCollectAction;
                action(data);
            }
            return;
        }
    }

    Engine::Ref<UXLibCollectSystem> _systemTemplate;
    Engine::Ref<Engine::Transform> _systemParent;
    // In insertion order.
    std::vector<std::pair<Engine::Ref<UXLibCollectSystem>, TData>> _systems;
    std::shared_ptr<bool> _alive;
};

} // namespace Quarrowe::Common::UxLibrary
