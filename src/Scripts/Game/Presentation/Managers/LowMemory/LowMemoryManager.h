#pragma once
// Reacts to the device's memory warnings by having the engine unload every asset nothing
// references any more, and tells whether the device counts as a low-memory device (system memory
// strictly below the tunable game/"shit_device_ram_size"; a missing tunable makes no device one).
#include <cstdint>
#include <string>

#include "Engine/Application.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"

namespace Definitions {
class GameDefinitions;
}

namespace Game::Presentation {

// The manager's scene behaviour: registers itself with the manager when it starts.
class LowMemoryManagerBehaviour : public Engine::Cloneable<LowMemoryManagerBehaviour, Engine::Behaviour> {
public:
    // A hook for builds that allocate memory on purpose to test the warnings; empty here.
    void ClearTestMemoryAllocations() {}
    std::string TypeName() const override { return "LowMemoryManagerBehaviour"; }
};

class LowMemoryManager {
public:
    static constexpr std::string_view RamSizeKey = "shit_device_ram_size";

    // The definitions hold the tunable; they must outlive the manager.
    explicit LowMemoryManager(Definitions::GameDefinitions& definitions) : _definitions(definitions) {}
    ~LowMemoryManager() { Dispose(); }
    LowMemoryManager(const LowMemoryManager&) = delete;
    LowMemoryManager& operator=(const LowMemoryManager&) = delete;

    // Subscribes to the engine's low-memory and memory-usage signals; Dispose unsubscribes.
    void Init();
    void Dispose();
    void RegisterBehaviour(LowMemoryManagerBehaviour* behaviour) {
        _behaviour = Engine::Ref<LowMemoryManagerBehaviour>(behaviour);
    }

    bool IsLowMemoryDevice() const;
    // The rule itself: strictly below the threshold.
    static bool IsLowMemoryDevice(int systemMemoryMb, std::int32_t thresholdMb) noexcept {
        return systemMemoryMb < thresholdMb;
    }

    void OnLowMemory();
    void OnMemoryUsageChanged(Engine::ApplicationMemoryUsage usage);
    void ClearMemory();

    // How often ClearMemory asked the engine to unload.
    int UnloadRequests() const noexcept { return _unloadRequests; }

private:
    Definitions::GameDefinitions& _definitions;
    Engine::Ref<LowMemoryManagerBehaviour> _behaviour;
    bool _subscribed = false;
    int _unloadRequests = 0;
};

} // namespace Game::Presentation
