#pragma once
// Names of the UI states of the trainyard's building views.
namespace Game::Presentation::Trainyard {

struct TrainUIUtils {
    TrainUIUtils() = delete;
    static constexpr const char* DefaultState = "Default";
    static constexpr const char* InUpgradeState = "InProgress";
};

} // namespace Game::Presentation::Trainyard
