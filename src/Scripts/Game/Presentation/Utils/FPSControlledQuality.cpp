/*
 * Turns each frame's delta into a frame rate, picks the band the rate lies in and lets that band's
 * timer grow until the matching quality level is requested. Start resolves the level names to
 * indices and finds the light before any request can work. Update then hands one band's timer,
 * counter and lock flag by reference to HandleQualitySwitch, which holds the rules shared by the
 * three levels. A switch that goes through also sets the intensity of the light.
 */
#include "Scripts/Game/Presentation/Utils/FPSControlledQuality.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Engine/Logger.h"
#include "Engine/QualitySettings.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace Game::Presentation {

namespace {

// Gives the position of the first equal name, or -1 when there is none; the comparison is exact,
// including case.
int IndexOfLevel(const std::vector<std::string>& names, const std::string& name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

void LogError(const std::string& message) { Engine::Debug::DefaultLogger().Log(Engine::LogType::Error, message); }

} // namespace

void FPSControlledQuality::Start() {
    const std::vector<std::string> names = Engine::QualitySettings::Names();
    lowQualityIndex = IndexOfLevel(names, lowQualityName);
    midQualityIndex = IndexOfLevel(names, midQualityName);
    highQualityIndex = IndexOfLevel(names, highQualityName);
    // One missing name is only logged: the levels that were found keep their indices and can still
    // be switched to.
    if (lowQualityIndex < 0 || midQualityIndex < 0 || highQualityIndex < 0) {
        LogError("Custom quality settings names not found. Please ensure the quality settings are correctly named.");
    }
    Engine::SceneObject* light = Engine::SceneObject::Find("Light_Main");
    mainLight = light != nullptr ? light->GetComponent<Engine::Light>() : nullptr;
    // Without the light the quality switching still works; AdjustMainLightIntensity then returns
    // early.
    if (mainLight.Get() == nullptr) {
        LogError("Main light not found. Please ensure there is a light named 'Light_Main' in the scene.");
    }
}

void FPSControlledQuality::Update() {
    const float delta = Engine::Time::DeltaTime();
    // A zero delta counts as an infinite rate instead of dividing by zero; it adds nothing to the
    // timer of the high band.
    const float fps = delta > 0.0F ? 1.0F / delta : std::numeric_limits<float>::infinity();
    // With targets 20, 30 and 40, a rate of 15 feeds the low timer, 25 the mid one and 45 the high
    // one. A rate of 35 feeds none and clears all three, which leaves a gap between the mid and
    // high bands. A locked band ends in that last branch too.
    if (fps < lowTargetFPS && !isLowLocked) {
        HandleQualitySwitch(timeBelowLowFPS, durationThreshold, lowQualityIndex, lowQualityName, lowSwitchCount,
                            isLowLocked);
    } else if (fps >= lowTargetFPS && fps < midTargetFPS && !isMidLocked) {
        HandleQualitySwitch(timeBelowMidFPS, durationThreshold, midQualityIndex, midQualityName, midSwitchCount,
                            isMidLocked);
        timeBelowLowFPS = 0.0F;
    } else if (fps >= highTargetFPS && !isHighLocked) {
        HandleQualitySwitch(timeAboveHighFPS, enableDurationThreshold, highQualityIndex, highQualityName,
                            highSwitchCount, isHighLocked);
    } else {
        ResetTimers();
    }
}

void FPSControlledQuality::HandleQualitySwitch(float& timeTracker, float threshold, int levelIndex,
                                               const std::string& levelName, int& switchCount, bool& isLocked) {
    timeTracker += Engine::Time::DeltaTime();
    // While the level is already in force nothing is counted, and the timer keeps its value.
    if (timeTracker < threshold || Engine::QualitySettings::GetQualityLevel() == levelIndex) return;
    if (levelIndex < 0) return;
    ++switchCount;
    // With a switchAttemptThreshold of 2, the first two requests switch the level; the third sets
    // the lock and leaves the level as it is.
    if (switchCount > switchAttemptThreshold) {
        isLocked = true;
        switchCount = 0;
    } else if (!isLocked) {
        Engine::QualitySettings::SetQualityLevel(levelIndex, true);
        AdjustMainLightIntensity(levelName);
    }
    // After a switch or a lock, a new request needs its full time in the band again.
    ResetTimers();
}

void FPSControlledQuality::ResetTimers() {
    timeBelowLowFPS = 0.0F;
    timeBelowMidFPS = 0.0F;
    timeAboveHighFPS = 0.0F;
}

void FPSControlledQuality::AdjustMainLightIntensity(const std::string& levelName) {
    Engine::Light* light = mainLight.Get();
    if (light == nullptr) return;
    // The intensity changes only along with a switch, so until the first one the light keeps the
    // value it had.
    light->SetIntensity(levelName == highQualityName ? 1.0F : 2.0F);
}

} // namespace Game::Presentation
