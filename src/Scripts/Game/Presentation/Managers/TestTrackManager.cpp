/*
 * Holds a reference to the registered test track controller and passes spawn and speed requests on
 * to it, dropping them while the reference is empty.
 */
#include "Scripts/Game/Presentation/Managers/TestTrackManager.h"

#include "Scripts/Game/Presentation/Debug/DebugTrainTrackController.h"

namespace Game::Presentation::Managers {

void TestTrackManager::RegisterTestTrackController(Debug::DebugTrainTrackController* controller) {
    // A later controller replaces the earlier one, and null clears it. Requests made before
    // registration are not kept for replay.
    _testTrackController = Engine::Ref<Debug::DebugTrainTrackController>(controller);
}

Debug::DebugTrainTrackController* TestTrackManager::TestTrackController() const { return _testTrackController.Get(); }

void TestTrackManager::SpawnTrain(const std::vector<std::string>& assetNames) {
    if (auto* controller = _testTrackController.Get()) controller->SpawnTrain(assetNames);
}

void TestTrackManager::SetTrainSpeedMultiplier(float multiplier) {
    if (auto* controller = _testTrackController.Get()) controller->SetTrainSpeedMultiplier(multiplier);
}

} // namespace Game::Presentation::Managers
