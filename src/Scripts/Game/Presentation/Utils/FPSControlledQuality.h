#pragma once
// Moves the engine between its low, medium and high quality levels by the frame rate, each level
// only after the rate has stayed in its band for a while, and gives a level up for good after it
// was asked for more than switchAttemptThreshold times. The main light is brighter at the lower
// levels. The rate is the plain reciprocal of the frame's delta: the time bands smooth it.
#include <string>

#include "Engine/Component.h"
#include "Engine/Light.h"
#include "Engine/Ref.h"

namespace Game::Presentation {

class FPSControlledQuality final : public Engine::Cloneable<FPSControlledQuality> {
public:
    float lowTargetFPS = 20.0F;
    float midTargetFPS = 30.0F;
    float highTargetFPS = 40.0F;
    float durationThreshold = 3.0F;
    float enableDurationThreshold = 3.0F;
    float timeBelowLowFPS = 0.0F;
    float timeBelowMidFPS = 0.0F;
    float timeAboveHighFPS = 0.0F;
    std::string lowQualityName = "Low";
    std::string midQualityName = "Medium";
    std::string highQualityName = "High";
    int lowQualityIndex = -1;
    int midQualityIndex = -1;
    int highQualityIndex = -1;
    int lowSwitchCount = 0;
    int midSwitchCount = 0;
    int highSwitchCount = 0;
    int switchAttemptThreshold = 2;
    bool isLowLocked = false;
    bool isMidLocked = false;
    bool isHighLocked = false;

    // A level whose name was not found (index -1) is never switched to: the request is dropped.
    void HandleQualitySwitch(float& timeTracker, float threshold, int levelIndex, const std::string& levelName,
                             int& switchCount, bool& isLocked);
    void ResetTimers();
    void AdjustMainLightIntensity(const std::string& levelName);
    Engine::Light* MainLight() const noexcept { return mainLight.Get(); }

    void RemapReferences(const Engine::ReferenceMap& map) override { map(mainLight); }
    std::string TypeName() const override { return "FPSControlledQuality"; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Light> mainLight;
};

} // namespace Game::Presentation
