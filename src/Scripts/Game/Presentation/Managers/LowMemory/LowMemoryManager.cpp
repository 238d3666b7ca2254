/*
 * Answers the engine's two memory signals alike: a warning with the system memory size, then a
 * request to unload unused assets. Init and Dispose add and remove both subscriptions behind one
 * flag, and the destructor calls Dispose, so no handler stays bound to a destroyed manager. The
 * device check is independent of the signals and reads its threshold anew on each call.
 */
#include "Scripts/Game/Presentation/Managers/LowMemory/LowMemoryManager.h"

#include "Engine/Logger.h"
#include "Engine/Ref.h"
#include "Engine/Resources.h"
#include "Engine/SystemInfo.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

namespace {

using LowMemoryHandler = System::Event<>::Handler;
using UsageHandler = System::Event<Engine::ApplicationMemoryUsage>::Handler;

void Warn(const char* prefix) {
    Engine::Debug::DefaultLogger().Log(
        Engine::LogType::Warning, std::string(prefix) + std::to_string(Engine::SystemInfo::SystemMemorySize()) + "MB");
}

} // namespace

// Keeps the services record rather than its definitions, which may not be filled in yet at
// construction. Throws NullReferenceException when no context is set.
LowMemoryManager::LowMemoryManager() : _services(&ContextServices()) {}

::Definitions::GameDefinitions* LowMemoryManager::CurrentDefinitions() const noexcept {
    if (_definitions != nullptr) return _definitions;
    return _services != nullptr ? _services->Definitions : nullptr;
}

void LowMemoryManager::Init() {
    // A repeated Init would otherwise add both handlers again, and one signal would clear memory
    // twice.
    if (_subscribed) return;
    Engine::Application::LowMemory() += LowMemoryHandler::Bind<&LowMemoryManager::OnLowMemory>(this);
    Engine::Application::MemoryUsageChanged() += UsageHandler::Bind<&LowMemoryManager::OnMemoryUsageChanged>(this);
    _subscribed = true;
}

void LowMemoryManager::Dispose() {
    if (!_subscribed) return;
    // No subscription token is kept: the handlers to remove are built again from the same methods
    // and object as in Init.
    Engine::Application::LowMemory() -= LowMemoryHandler::Bind<&LowMemoryManager::OnLowMemory>(this);
    Engine::Application::MemoryUsageChanged() -= UsageHandler::Bind<&LowMemoryManager::OnMemoryUsageChanged>(this);
    _subscribed = false;
}

bool LowMemoryManager::IsLowMemoryDevice() const {
    ::Definitions::GameDefinitions* definitions = CurrentDefinitions();
    // Before the context has its definitions there is no tunable, and no device is low.
    if (definitions == nullptr) return false;
    const std::int32_t threshold =
        Definitions::DefinitionExtensions::GetSetting(*definitions, Definitions::GameSettingModule::Game, RamSizeKey)
            ->ToInt();
    // With a threshold of 2048, a device reporting 2047 MB is low and one reporting 2048 MB is
    // not.
    return IsLowMemoryDevice(Engine::SystemInfo::SystemMemorySize(), threshold);
}

void LowMemoryManager::OnLowMemory() {
    Warn("Low memory! ");
    ClearMemory();
}

void LowMemoryManager::OnMemoryUsageChanged(Engine::ApplicationMemoryUsage usage) {
    // Only the critical level clears memory; a change to another level is ignored without a log
    // line.
    if (usage != Engine::ApplicationMemoryUsage::Critical) return;
    Warn("Critical memory usage! ");
    ClearMemory();
}

void LowMemoryManager::ClearMemory() {
    // Without a registered behaviour only this hook is skipped; the unload still goes ahead.
    if (LowMemoryManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->ClearTestMemoryAllocations();
    // The engine finishes the unload on a later frame; nothing waits for it.
    Engine::Resources::UnloadUnusedAssets();
    ++_unloadRequests;
}

} // namespace Game::Presentation::Managers
