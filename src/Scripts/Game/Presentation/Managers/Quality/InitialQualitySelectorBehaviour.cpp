/*
 * Maps the device's memory sizes to a quality level and, on Awake, gives the settings manager
 * either that level or a stored one that outranks it. The trainyard hint it looks for first is the
 * one AutoQualitySelectorBehaviour writes, so a level learned there becomes the starting point
 * here.
 */
#include "Scripts/Game/Presentation/Managers/Quality/InitialQualitySelectorBehaviour.h"

#include <limits>

#include "Engine/Application.h"
#include "Engine/SystemInfo.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataIds.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"

namespace Game::Presentation::Managers {

using Ids = Game::Model::ClientStorageData::ClientStorageDataIds;

int InitialQualitySelectorBehaviour::GetInitialQuality(int systemMemoryMb, int graphicsMemoryMb) noexcept {
    int result = 0;
    // Every index is tried: a lower row failing does not stop a higher one.
    for (std::size_t i = 0; i < InitialQualityRam.size(); ++i) {
        // Both memories must pass the same row: 9000 MB of system and 3000 MB of graphics memory
        // pass rows 0 and 1 and give 2, while 9000 and 2000 pass only row 0 and give 1. Exactly
        // 4500 MB of system memory gives 0.
        if (systemMemoryMb > InitialQualityRam[i] && graphicsMemoryMb > InitialQualityVram[i])
            result = static_cast<int>(i) + 1;
    }
    return result;
}

int InitialQualitySelectorBehaviour::GetInitialQuality() {
    if (Engine::Application::IsEditor()) return std::numeric_limits<int>::max();
    return GetInitialQuality(Engine::SystemInfo::SystemMemorySize(), Engine::SystemInfo::GraphicsMemorySize());
}

void InitialQualitySelectorBehaviour::Awake() {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    PresentationServices& services = context->Services();
    auto& storage = Require(services.ClientStorage);
    ::Game::Presentation::SettingsManager& settings = Require(services.Settings);
    // The device's level is only the fallback passed to GetIntSetting, so it counts when neither
    // the hint nor the setting is stored.
    const int level = storage.IsHintSet(Ids::HINT_TRAINYARD)
                          ? storage.GetHint(Ids::HINT_TRAINYARD)
                          : storage.GetIntSetting(Ids::SETTING_QUALITY_LEVEL, GetInitialQuality());
    // The level has to be set first, because SetQualityToPreferred takes no argument and works
    // from the preferred level.
    settings.SetPreferredQualitySettingLevel(level);
    settings.SetQualityToPreferred();
}

} // namespace Game::Presentation::Managers
