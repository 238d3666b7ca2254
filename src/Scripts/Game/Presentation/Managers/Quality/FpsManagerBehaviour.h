#pragma once
// Samples the performance overlay's running average frame rate: raises it on the bus every 10 s
// and sends it to telemetry every "game"/"fps_track_interval" seconds (30 when the tunable is
// missing or not a number). Both countdowns carry their overshoot into the next period.
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Platform/FpsMonitor.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/Managers/ScreenEnum.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

class FpsManagerBehaviour final
    : public Engine::Cloneable<FpsManagerBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    static constexpr float ReportInterval = 10.0F;
    static constexpr float DefaultTrackInterval = 30.0F;
    static constexpr std::string_view TrackIntervalKey = "fps_track_interval";

    // Sends one telemetry record: the active screen, the average and the engine's quality level.
    void TrackFps();
    // Raises one AverageFpsEvent with the average.
    void ReportFps();

    // The telemetry's scene: the screen's name, "Region_{id}" on the region screen, empty for none.
    static std::string SceneName(std::optional<ScreenEnum> screen, const std::string& regionId);

    float TrackInterval() const noexcept { return _trackInterval; }
    std::string TypeName() const override { return "FpsManagerBehaviour"; }

protected:
    void Awake() override;
    void Update() override;

private:
    float AverageFps() const;

    Engine::Ref<Platform::FpsMonitor> _fpsMonitor;
    float _timeLeftToNextTrack = DefaultTrackInterval;
    float _trackInterval = DefaultTrackInterval;
    float _timeLeftToNextReport = ReportInterval;
};

} // namespace Game::Presentation::Managers
