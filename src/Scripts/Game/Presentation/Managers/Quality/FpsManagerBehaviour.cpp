/*
 * Runs two independent countdowns on frame time and reads the monitor's running average whenever
 * one expires. One raises the average as an event, which AutoQualitySelectorBehaviour uses to step
 * the quality; the other hands scene, average and quality level to the TrackFps service. Awake
 * finds the monitor and sets both countdowns, so it has to run before the first Update.
 */
#include "Scripts/Game/Presentation/Managers/Quality/FpsManagerBehaviour.h"

#include "Engine/QualitySettings.h"
#include "Engine/Time.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Game/Presentation/Events/FpsQualityEvents.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Screens/RegionScreenBehaviour.h"

namespace Game::Presentation::Managers {

void FpsManagerBehaviour::Awake() {
    _fpsMonitor = GetComponent<Platform::FpsMonitor>();
    float interval = DefaultTrackInterval;
    PresentationContext* context = Context();
    if (context != nullptr && context->Services().Definitions != nullptr) {
        // Read once here, so a later change to the tunable does not reach a component that is
        // already awake.
        interval = Definitions::DefinitionExtensions::GetSetting(*context->Services().Definitions,
                                                                 Definitions::GameSettingModule::Game, TrackIntervalKey)
                       ->Get(DefaultTrackInterval);
    }
    _timeLeftToNextTrack = interval;
    _trackInterval = interval;
    _timeLeftToNextReport = ReportInterval;
}

void FpsManagerBehaviour::Update() {
    const float dt = Engine::Time::DeltaTime();
    _timeLeftToNextTrack -= dt;
    if (_timeLeftToNextTrack <= 0.0F) {
        // Adding instead of assigning keeps the average rate steady: at -0.2 with a 30 s interval
        // the next wait is 29.8 s. At most one record goes out per frame, so after a very long
        // frame the countdown may still be negative and the next frame sends another.
        _timeLeftToNextTrack += _trackInterval;
        TrackFps();
    }
    _timeLeftToNextReport -= dt;
    if (_timeLeftToNextReport <= 0.0F) {
        _timeLeftToNextReport += ReportInterval;
        ReportFps();
    }
}

float FpsManagerBehaviour::AverageFps() const {
    // The monitor sits on the same object; a missing one is the scene's fault.
    return _fpsMonitor->AverageFps();
}

void FpsManagerBehaviour::ReportFps() { TriggerEvent(FpsQualityEvents::AverageFpsEvent{.AverageFps = AverageFps()}); }

std::string FpsManagerBehaviour::SceneName(std::optional<ScreenEnum> screen, const std::string& regionId) {
    if (!screen) return {};
    std::string name = System::Enum::ToString(*screen);
    // An empty region id still leaves the separator, giving "Region_".
    if (*screen == ScreenEnum::Region) name += "_" + regionId;
    return name;
}

void FpsManagerBehaviour::TrackFps() {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    std::optional<ScreenEnum> screen;
    std::string regionId;
    // Without a screen manager the screen stays unset, and the record is still sent with an empty
    // scene name.
    if (ScreenManager* screens = context->Screens()) {
        screen = screens->ActiveScreen();
        if (screen == ScreenEnum::Region) {
            // The region screen may be absent or have no active region yet; regionId then stays
            // empty instead of the call failing.
            const auto* region = screens->GetSpecificScreen<Screens::RegionScreenBehaviour>();
            if (region != nullptr && region->ActiveRegionId() && region->ActiveRegionId()->HasValue())
                regionId = region->ActiveRegionId()->Id();
        }
    }
    const auto& track = context->Services().TrackFps;
    if (track) track(SceneName(screen, regionId), AverageFps(), Engine::QualitySettings::GetQualityLevel());
}

} // namespace Game::Presentation::Managers
