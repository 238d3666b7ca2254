/*
 * Runs the developer panel's actions against whatever parts of the game exist at that moment. Most
 * handlers first ask DeveloperTools whether the action is allowed; those that need a game service
 * then reach it through Context() and give up when a link on the way is null. The environment
 * switch takes two steps: ConnectTo and SetCdn open an input popup, whose callback hands the typed
 * text to ConnectToEntered or SetCdnEntered. Both of these, like WriteConnectToProdConfig, end in
 * WriteAndRestart, which changes one element of the override file and then restarts the
 * application.
 */
#include "Scripts/Game/Debug/DebugOptions.h"

#include <filesystem>
#include <iterator>

#include "Engine/Application.h"
#include "Engine/CatalogLoader/CatalogLoader.h"
#include "Engine/Preferences.h"
#include "Engine/Logger.h"
#include "Engine/QualitySettings.h"
#include "Engine/Random.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Presentation/Managers/ItemAnimator/ItemAnimatorManager.h"
#include "System/String.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.IdentificationForAdvertising/AdvertisingIdentifierManager.h"
#include "Scripts/CV2Application/GoogleAppUpdater.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/CV2Application/Networking/RestoreAccountController.h"
#include "Scripts/Game/Notifications/NotificationsService.h"
#include "Scripts/Game/Presentation/Managers/Vfx/VfxManager.h"
#include "Scripts/Game/Presentation/UI/Popups/RateBox/RateBoxPopupParameters.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/Game/Debug/DeveloperEndpoints.h"
#include "Scripts/Game/Debug/DeveloperTools.h"
#include "Scripts/Game/Debug/SwitchEnvHelper.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/UI/Popups/SmallPopups/SmallPopupParameters.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace Game::Debug {

// The write comes first because the restart is what makes the application start again with the new
// value. A failed write returns false and leaves the running session alone. True means only that
// the file was written: without a context or an application the restart is skipped and the result
// is still true.
bool DebugOptions::WriteAndRestart(const std::string& element, const std::optional<std::string>& value) {
    if (!SwitchEnvHelper::WriteConfigXml(element, value)) return false;
    if (auto* application = Context() != nullptr ? Context()->CommonApplication() : nullptr) application->Restart();
    return true;
}

void DebugOptions::ConnectTo() {
    if (!DeveloperTools::Allowed("The environment switch") || Context() == nullptr) return;
    // The popup may outlive this component, so the callback holds an Engine::Ref and tests it when
    // the text arrives instead of capturing a raw this. If the component has gone by then, the
    // entry is dropped.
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
    // Only an empty entry selects the default address. Any other text, for example "dev", is
    // passed unchanged to Fill together with the environment template.
    return WriteAndRestart("apiUrl", entry.empty() ? endpoints.OptionsDefaultDevApiUrl
                                                   : DeveloperEndpoints::Fill(endpoints.EnvironmentApiUrlTemplate, entry));
}

bool DebugOptions::SetCdnEntered(const std::string& entry) {
    // The empty case must be tested before the search for "://", since an empty entry also lacks
    // that marker and would otherwise be put into the template. An entry such as "test" is filled
    // into the template, while one with a scheme is taken as a complete address.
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
    // The overload taking an error_code reports failure through that argument instead of throwing
    // a filesystem_error, so a file that is absent or cannot be deleted does not interrupt the
    // caller. No restart follows here, unlike after a write.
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

namespace {

// The effect both particle tests make.
constexpr const char* TestVfxId = "Factory_Glow_Particle";

} // namespace

void DebugOptions::ToggleShadows() {
    if (!DeveloperTools::Allowed("The developer options")) return;
    // Every value other than Disable counts as shadows being on. The previous quality is not
    // remembered, so a setting that was neither Disable nor HardOnly goes to Disable on the first
    // call and to HardOnly on the second.
    Engine::QualitySettings::SetShadows(Engine::QualitySettings::Shadows() == Engine::ShadowQuality::Disable
                                            ? Engine::ShadowQuality::HardOnly
                                            : Engine::ShadowQuality::Disable);
}

void DebugOptions::ClearEngineCache() {
    if (!DeveloperTools::Allowed("The developer options")) return;
    if (auto loader = Engine::Catalog::CatalogLoader::Current()) loader->ClearDependencyCacheForAllCatalogs();
}

std::string DebugOptions::TestMaterialAnimations() {
    if (!DeveloperTools::Allowed("The developer options")) return std::string();
    constexpr int IdCount = static_cast<int>(std::size(TestMaterialIds));
    // The upper bound of Range is exclusive here, so the 13 ids give indexes 0 to 12 and the draw
    // stays inside the array. Taking the size from the array keeps this true when ids are added or
    // removed.
    const std::string id = TestMaterialIds[Engine::Random::Range(0, IdCount)];
    const int amount = Engine::Random::Range(0, 100);
    Engine::Debug::DefaultLogger().Log(Engine::LogType::Log, "TestMaterialAnimations",
                                       System::String::Format("Id: {0}, Amount: {1}", id, amount));
    // A material the definitions do not hold cannot fly: its look-up would throw.
    auto* definitions = Context() != nullptr ? Context()->Services().Definitions : nullptr;
    // The null test has to stand first, as it guards the look-up after it. The drawn id is
    // returned even when nothing is animated; only a refused call gives an empty string.
    if (definitions == nullptr || !definitions->Has<::Definitions::MaterialDefinition>(id)) {
        Engine::Debug::DefaultLogger().Log(Engine::LogType::Warning, "TestMaterialAnimations",
                                           "No material " + id + " in the definitions");
        return id;
    }
    // Context() needs no further null test, because definitions could only be non-null if it was
    // present. The animator is a separate link and may still be missing, in which case nothing
    // flies.
    if (auto* animator = Context()->ItemAnimator()) {
        animator->AnimateCollect(Model::ValueObjects::Item(Model::Identifiers::MaterialId(id), amount),
                                 MaterialAnimationDelay);
    }
    return id;
}

void DebugOptions::DebugCrash() {
    if (!DeveloperTools::Allowed("The developer options")) return;
    auto* application = Context() != nullptr ? Context()->CommonApplication() : nullptr;
    // Each step depends on the one before, so a missing context, application or backend all end in
    // the same null test and no command is queued.
    auto* backend = application != nullptr ? application->Backend() : nullptr;
    if (backend == nullptr) return;
    Quarrowe::Common::Backend::CommandData command;
    command.Command = "Player:LevelUp";
    backend->SendCommand(std::move(command), false);
}

void DebugOptions::RestoreAccount(bool silent) {
    if (!DeveloperTools::Allowed("The account restore")) return;
    auto* application = Context() != nullptr ? Context()->CommonApplication() : nullptr;
    if (application == nullptr) return;
    // The attempt keeps what it needs; the controller may go when this returns.
    CV2Application::Networking::RestoreAccountController(*application).Init(silent, nullptr);
}

void DebugOptions::ConnectSilent() { RestoreAccount(true); }

void DebugOptions::Connect() { RestoreAccount(false); }

void DebugOptions::TestImageDownload() {
    // HasAssets is asked before Assets() is used, and both come after the context test; the
    // short-circuit order matters.
    if (!DeveloperTools::Allowed("The developer options") || Context() == nullptr || !Context()->HasAssets()) return;
    Context()->Assets().LoadSprite(TargetImage.Get(), "#ASD", false);
}

void DebugOptions::CreateParticleSystemToLocalTransform() {
    if (!DeveloperTools::Allowed("The developer options")) return;
    auto* vfx = Context() != nullptr ? Context()->VfxManager() : nullptr;
    Engine::Image* target = TargetImage.Get();
    if (vfx == nullptr || target == nullptr) return;
    // Hands over the target's transform itself, whereas CreateParticleSystemToVfxCanvas passes
    // only a position.
    vfx->CreateVfx(target->SceneObject()->Transform(), TestVfxId, 0.0F);
}

void DebugOptions::CreateParticleSystemToVfxCanvas() {
    if (!DeveloperTools::Allowed("The developer options")) return;
    auto* vfx = Context() != nullptr ? Context()->VfxManager() : nullptr;
    Engine::Image* target = TargetImage.Get();
    if (vfx == nullptr || target == nullptr) return;
    const Engine::Vector3 position = target->SceneObject()->Transform()->Position();
    // The overlay takes a two-dimensional point, so z is dropped: a target at (120, 45, 7) gives
    // (120, 45). The position is read once, and the call receives no link to the target.
    vfx->CreateVfxOverlay(Engine::Vector2(position.x, position.y), TestVfxId, 0.0F);
}

void DebugOptions::RequestAuthorization() {
    if (!DeveloperTools::Allowed("The developer options")) return;
    Quarrowe::Common::IdentificationForAdvertising::AdvertisingIdentifierManager().RequestTrackingAuthorization(
        [](Quarrowe::Common::IdentificationForAdvertising::TrackingAuthorizationStatus) {});
}

void DebugOptions::OpenRateBox() {
    if (!DeveloperTools::Allowed("The developer options") || Context() == nullptr) return;
    Context()->NewPopups().Open(Presentation::UI::Popups::RateBoxPopupParameters{});
}

void DebugOptions::ScheduleNotifications() {
    if (!DeveloperTools::Allowed("The developer options")) return;
    auto* application = Context() != nullptr ? Context()->CommonApplication() : nullptr;
    if (application == nullptr) return;
    try {
        // GetContext throws KeyNotFoundException when no MainContext is registered, which the
        // catch below treats as an ordinary state. The service itself may also be null, so both
        // cases need handling.
        if (auto* notifications = application->GetContext<CV2Application::Networking::MainContext>().NotificationsService()) {
            // Cancelling comes before scheduling; in the opposite order the notifications just
            // scheduled would be cancelled as well.
            notifications->CancelAll();
            notifications->Schedule();
        }
    } catch (const System::KeyNotFoundException&) {
        // No session: nothing to schedule for.
    }
}

void DebugOptions::CheckForUpdate() {
    if (!DeveloperTools::Allowed("The developer options")) return;
    // The callback captures nothing, so it does not depend on this component still existing when
    // the check ends. It builds the store link from the running application's own identifier.
    CV2Application::GoogleAppUpdater::CheckForUpdate(
        [] { Engine::Application::OpenURL("market://details?id=" + Engine::Application::Identifier()); });
}

} // namespace Game::Debug
