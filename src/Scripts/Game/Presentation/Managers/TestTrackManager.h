#pragma once
// Connects the developer tools to the test track's controller, which exists only in the developer
// test scene; outside it every request does nothing.
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"

namespace Game::Presentation::Debug {
class DebugTrainTrackController;
}

namespace Game::Presentation::Managers {

class TestTrackManager;
class TestTrackManagerBehaviour final
    : public Engine::Cloneable<TestTrackManagerBehaviour, ManagerBehaviourBase<TestTrackManager>> {};

class TestTrackManager final : public ManagerBase<TestTrackManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(TestTrackManager, "Game.Presentation.Managers.TestTrackManager");

    void RegisterTestTrackController(Debug::DebugTrainTrackController* controller);
    // Null outside the test scene (and once the controller is gone).
    Debug::DebugTrainTrackController* TestTrackController() const;
    void SpawnTrain(const std::vector<std::string>& assetNames);
    void SetTrainSpeedMultiplier(float multiplier);

private:
    Engine::Ref<Debug::DebugTrainTrackController> _testTrackController;
};

} // namespace Game::Presentation::Managers
