#pragma once
// The depot's world screen: a remote screen whose show-room, once its scene has loaded (or failed
// to), is asked to show the train the switch named, cutting the camera instantly.
#include <memory>
#include <string>

#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Game/Presentation/Screens/RemoteScreenBaseBehaviour.h"

namespace Game::Presentation::Screens {

class DepotScreenBehaviour final : public Engine::Cloneable<DepotScreenBehaviour, RemoteScreenBaseBehaviour> {
public:
    // Keeps the train of depot parameters for the end of the load.
    void PreloadScreen(const RemoteScreenInitParameters& parameters) override;

    std::string TypeName() const override { return "DepotScreenBehaviour"; }

protected:
    // DepotOpenedEvent with the kept train, whether or not the load succeeded.
    void PreloadCompleted(bool success) override;

private:
    std::shared_ptr<const ::Definitions::LocomotiveDefinition> _locomotive;
    std::shared_ptr<const ::Definitions::PassengerTrainDefinition> _passengerTrain;
};

} // namespace Game::Presentation::Screens
