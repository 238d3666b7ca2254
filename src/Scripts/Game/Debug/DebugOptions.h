#pragma once
// The operations of the developer options panel, bound to its buttons: the environment switch
// (endpoint-discovery URL and CDN written into the override file, then a restart), removing the
// override file, and a few session switches. Every operation is refused outside development
// builds.
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Debug {

class DebugOptions
    : public Engine::Cloneable<DebugOptions, Quarrowe::Common::NuvoEngineBehavior<Presentation::PresentationContext>> {
public:
    static constexpr const char* LogTag = "DebugOptions";

    Engine::Ref<Engine::Image> TargetImage;
    float MaterialAnimationDelay = 1.0F;

    // Ask for the entry in the input popup, then apply it.
    void ConnectTo();
    void SetCdn();
    // The entered environment name: empty gives the default development discovery URL, otherwise
    // the name put into the environment template; then a restart. False when nothing was written.
    bool ConnectToEntered(const std::string& entry);
    // Empty removes "cdnUrl"; without "://" the entry goes into the CDN template; otherwise it is
    // written as typed; then a restart.
    bool SetCdnEntered(const std::string& entry);
    bool WriteConnectToProdConfig();
    // Deletes the override file; a missing one is no error.
    void RemoveConfig();
    void ToggleTrees();
    void ToggleShowIds();
    void ClearPreferences();
    void OpenDebugPopup() {}
    // Off when shadows render, hard shadows only when they do not.
    void ToggleShadows();
    void ClearEngineCache();
    // A material drawn from TestMaterialIds, an amount from 0 to 99, flown to the HUD after
    // MaterialAnimationDelay. The drawn material.
    std::string TestMaterialAnimations();
    static constexpr const char* TestMaterialIds[] = {"1", "2", "3", "4", "6", "7", "8", "9", "10", "100", "101", "104", "106"};
    // A bare "Player:LevelUp" without its parameters, queued for the next send: the backend's
    // refusal goes through the client's ordinary handling of answers.
    void DebugCrash();
    // The account restore of the application: silent, or with its popups.
    void ConnectSilent();
    void Connect();
    void SignOut() {}
    void TestImageDownload();
    void CreateParticleSystemToLocalTransform();
    void CreateParticleSystemToVfxCanvas();
    // The platform's tracking authorisation; its answer is not used.
    void RequestAuthorization();
    void OpenRateBox();
    void ScheduleNotifications();
    // The store's update check; a failed check opens the store page of this application.
    void CheckForUpdate();
    void ShowIntro(const std::string&) {}
    void ShowIntro1() {}
    void ShowIntro2() {}

    void RemapReferences(const Engine::ReferenceMap& map) override { map(TargetImage); }
    std::string TypeName() const override { return "DebugOptions"; }

private:
    void RestoreAccount(bool silent);
    bool WriteAndRestart(const std::string& element, const std::optional<std::string>& value);
};

} // namespace Game::Debug
