#include "Scripts/Game/Debug/DebugOptions.h"

#include <filesystem>

#include "Engine/Application.h"
#include "Engine/Preferences.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/Game/Debug/DeveloperEndpoints.h"
#include "Scripts/Game/Debug/DeveloperTools.h"
#include "Scripts/Game/Debug/SwitchEnvHelper.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPopups/SmallPopupParameters.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace Game::Debug {

bool DebugOptions::WriteAndRestart(const std::string& element, const std::optional<std::string>& value) {
    if (!SwitchEnvHelper::WriteConfigXml(element, value)) return false;
    if (auto* application = Context() != nullptr ? Context()->CommonApplication() : nullptr) application->Restart();
    return true;
}

void DebugOptions::ConnectTo() {
    if (!DeveloperTools::Allowed("The environment switch") || Context() == nullptr) return;
    Context()->NewPopups().Open(Presentation::UI::Popups::InputPopupParameters(
        "Environment", [self = Engine::Ref<DebugOptions>(this)](const std::string& entry) {
            if (auto* options = self.Get()) options->ConnectToEntered(entry);
        },
        "dev", ""));
}

void DebugOptions::SetCdn() {
    if (!DeveloperTools::Allowed("The environment switch") || Context() == nullptr) return;
    Context()->NewPopups().Open(Presentation::UI::Popups::InputPopupParameters(
        "CDN Url", [self = Engine::Ref<DebugOptions>(this)](const std::string& entry) {
            if (auto* options = self.Get()) options->SetCdnEntered(entry);
        },
        "", ""));
}

bool DebugOptions::ConnectToEntered(const std::string& entry) {
    const DeveloperEndpoints endpoints = DeveloperEndpoints::ForConfiguredBackend();
    return WriteAndRestart("apiUrl", entry.empty() ? endpoints.OptionsDefaultDevApiUrl
                                                   : DeveloperEndpoints::Fill(endpoints.EnvironmentApiUrlTemplate, entry));
}

bool DebugOptions::SetCdnEntered(const std::string& entry) {
    if (entry.empty()) return WriteAndRestart("cdnUrl", std::nullopt);
    if (entry.find("://") == std::string::npos)
        return WriteAndRestart("cdnUrl", DeveloperEndpoints::Fill(DeveloperEndpoints::ForConfiguredBackend().CdnUrlTemplate, entry));
    return WriteAndRestart("cdnUrl", entry);
}

bool DebugOptions::WriteConnectToProdConfig() {
    return WriteAndRestart("apiUrl", DeveloperEndpoints::ForConfiguredBackend().OptionsProdApiUrl);
}

void DebugOptions::RemoveConfig() {
    if (!DeveloperTools::Allowed("The environment switch")) return;
    std::error_code ignored;
    std::filesystem::remove(
        std::filesystem::path(Engine::Application::PersistentDataPath()) / CV2Application::AppConfig::ConfigFileName,
        ignored);
}

void DebugOptions::ToggleTrees() {
    if (!DeveloperTools::Allowed("The developer options")) return;
    if (auto* settings = Context() != nullptr ? Context()->Settings() : nullptr)
        settings->SessionTreeRendering = !settings->SessionTreeRendering;
}

void DebugOptions::ToggleShowIds() {
    if (!DeveloperTools::Allowed("The developer options")) return;
    if (auto* model = Context() != nullptr ? Context()->GameModel() : nullptr) model->SetIsDebug(!model->IsDebug());
}

void DebugOptions::ClearPreferences() {
    if (!DeveloperTools::Allowed("The developer options")) return;
    Engine::Preferences::DeleteAll();
}

} // namespace Game::Debug
