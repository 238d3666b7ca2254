/*
 * Gives the startup steps fixed numbers and names, and defines the record that reports one of
 * them. The record keeps action and step as text and the order as a plain number, so enum values
 * have to be converted before they are stored in it.
 */
#pragma once
// The boot's load-time steps: one "load_time" record per step.
#include <cstdint>
#include <string>

#include "Scripts/CV2Application/Services/Events/DwhEventRecord.h"
#include "System/Enum.h"

namespace CV2Application::Services::Events {

enum class LoadAction : int { Preloader = 0, LoadRegion = 1 };
SYSTEM_ENUM(LoadAction, Preloader, LoadRegion)

enum class LoadStep : int {
    // Values run in pairs, an even one for the start and the next odd one for the end:
    // LoginStarted is 6 and LoginFinished is 7.
    ApplicationInitStarted = 0,
    ApplicationInitFinished = 1,
    LoadStartSceneStarted = 2,
    LoadStartSceneFinished = 3,
    GetEndpointsStarted = 4,
    GetEndpointsFinished = 5,
    LoginStarted = 6,
    LoginFinished = 7,
    LoadDefinitionsStarted = 8,
    LoadDefinitionsFinished = 9,
    StartGameStarted = 10,
    StartGameFinished = 11,
    LoadInitialDataStarted = 12,
    LoadInitialDataFinished = 13,
    LoadGameSceneStarted = 14,
    LoadGameSceneFinished = 15,
    LoadRegionStarted = 16,
    LoadRegionFinished = 17,
};
// Repeats the enumerators by hand, so a step added above has to be added here too.
SYSTEM_ENUM(LoadStep, ApplicationInitStarted, ApplicationInitFinished, LoadStartSceneStarted, LoadStartSceneFinished,
            GetEndpointsStarted, GetEndpointsFinished, LoginStarted, LoginFinished, LoadDefinitionsStarted,
            LoadDefinitionsFinished, StartGameStarted, StartGameFinished, LoadInitialDataStarted,
            LoadInitialDataFinished, LoadGameSceneStarted, LoadGameSceneFinished, LoadRegionStarted, LoadRegionFinished)

class LoadTimeEvent final : public DwhEventBase {
    // A new field has to be named in this list as well as declared below.
    CV2_DWH_EVENT(LoadTimeEvent, "load_time", Action, StepName, StepOrder, IsFinal, Time, Timestamp);

public:
    std::string Action;
    std::string StepName;
    std::int32_t StepOrder = 0;
    bool IsFinal = false;
    // Seconds of real time since the application started.
    float Time = 0.0F;
    // The device's local time, "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff".
    std::string Timestamp;
};

} // namespace CV2Application::Services::Events
