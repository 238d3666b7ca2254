#pragma once
// Reacts to the device's memory warnings by having the engine unload every asset nothing
// references any more, and tells whether the device counts as a low-memory device (system memory
// strictly below the tunable game/"shit_device_ram_size"; a missing tunable makes no device one).
#include <cstdint>
#include <string>

#include "Engine/Application.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"

namespace Definitions {
class GameDefinitions;
}

namespace Game::Presentation::Managers {

class LowMemoryManager;

// The manager's scene behaviour: registers itself with the manager when it starts.
class LowMemoryManagerBehaviour final
    : public Engine::Cloneable<LowMemoryManagerBehaviour, ManagerBehaviourBase<LowMemoryManager>> {
public:
    // A hook for builds that allocate memory on purpose to test the warnings; empty here.
    void ClearTestMemoryAllocations() {}
};

class LowMemoryManager final : public ManagerBase<LowMemoryManagerBehaviour>, public ILowMemoryManager {
public:
    QUARROWE_TYPE_NAME(LowMemoryManager, "Game.Presentation.Managers.LowMemoryManager");
    static constexpr std::string_view RamSizeKey = "shit_device_ram_size";

    // In the manager list: the tunable is read from the context's definitions.
    LowMemoryManager();
    // The definitions hold the tunable; they must outlive the manager.
    explicit LowMemoryManager(Definitions::GameDefinitions& definitions) : _definitions(&definitions) {}
    ~LowMemoryManager() override { LowMemoryManager::Dispose(); }
    LowMemoryManager(const LowMemoryManager&) = delete;
    LowMemoryManager& operator=(const LowMemoryManager&) = delete;

    // Subscribes to the engine's low-memory and memory-usage signals; Dispose unsubscribes.
    void Init() override;
    void Dispose() override;
    void RegisterBehaviour(LowMemoryManagerBehaviour* behaviour) { Register(behaviour); }

    bool IsLowMemoryDevice() const override;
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
    ::Definitions::GameDefinitions* CurrentDefinitions() const noexcept;

    Definitions::GameDefinitions* _definitions = nullptr;
    const PresentationServices* _services = nullptr;
    bool _subscribed = false;
    int _unloadRequests = 0;
};

} // namespace Game::Presentation::Managers
