#pragma once
// The parameters of the screens whose scenes the navigator names: the era map, the headquarters
// and the depot's show-room.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Game/Presentation/Screens/ScreenInitParameters.h"

namespace Definitions {
class LocomotiveDefinition;
class PassengerTrainDefinition;
} // namespace Definitions

namespace Game::Presentation::Screens {

// The era map's scene, shown with or without a transition.
class MapScreenInitParameters final : public RemoteScreenInitParameters {
public:
    MapScreenInitParameters(std::string address, bool useTransition, std::function<void()> afterTransitionAction) {
        RemoteScreenAddress = std::move(address);
        Transition = useTransition ? UseTransition::Yes : UseTransition::No;
        AfterTransitionAction = std::move(afterTransitionAction);
    }
};

class HeadquartersScreenInitParameters final : public RemoteScreenInitParameters {
public:
    HeadquartersScreenInitParameters(std::string address, std::function<void()> afterTransitionAction) {
        RemoteScreenAddress = std::move(address);
        Transition = UseTransition::Yes;
        AfterTransitionAction = std::move(afterTransitionAction);
    }
};

// The depot's show-room for one train; either definition may be absent.
class DepotScreenInitParameters final : public RemoteScreenInitParameters {
public:
    DepotScreenInitParameters(std::string address, std::function<void()> afterTransitionAction,
                              std::shared_ptr<const ::Definitions::LocomotiveDefinition> locomotiveDefinition,
                              std::shared_ptr<const ::Definitions::PassengerTrainDefinition> passengerTrainDefinition,
                              std::vector<std::function<bool()>> checkFunctions = {})
        : LocomotiveDefinition(std::move(locomotiveDefinition)),
          PassengerTrainDefinition(std::move(passengerTrainDefinition)) {
        RemoteScreenAddress = std::move(address);
        Transition = UseTransition::Yes;
        AfterTransitionAction = std::move(afterTransitionAction);
        if (!checkFunctions.empty()) CheckFunctions = std::move(checkFunctions);
    }

    std::shared_ptr<const ::Definitions::LocomotiveDefinition> LocomotiveDefinition;
    std::shared_ptr<const ::Definitions::PassengerTrainDefinition> PassengerTrainDefinition;
};

} // namespace Game::Presentation::Screens
