#pragma once
// The card that states, for one train and one job, the train's capacity, its travel time to the
// job and the first reason the trip would be poor or impossible: too little durability, too little
// fuel, no stock of the job's material, a train less than half filled by the stock, or wagons that
// may be reassembled. A passenger train shows no reason past the fuel.
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Popups {

class TrainInfoBehaviour final
    : public Engine::Cloneable<TrainInfoBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _capacityHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _timeHolder;
    Engine::Ref<Engine::UIRect> _exhaustedInfoHolder;
    Engine::Ref<Engine::Image> _trainImage;
    Engine::Ref<Engine::TextComponent> _trainNameText;
    Engine::Ref<Engine::TextComponent> _exhaustedInfoText;

    TrainInfoBehaviour() = default;
    TrainInfoBehaviour(const TrainInfoBehaviour& other)
        : Cloneable(other), _capacityHolder(other._capacityHolder), _timeHolder(other._timeHolder),
          _exhaustedInfoHolder(other._exhaustedInfoHolder), _trainImage(other._trainImage),
          _trainNameText(other._trainNameText), _exhaustedInfoText(other._exhaustedInfoText) {}
    TrainInfoBehaviour& operator=(const TrainInfoBehaviour&) = delete;

    // One of the two references is expected; with neither only the reason is stated.
    void Init(const std::optional<Game::Model::Identifiers::LocomotiveReferenceId>& locomotiveReferenceId,
              const std::optional<Game::Model::Identifiers::PassengerTrainReferenceId>& passengerTrainReferenceId,
              const Game::Model::Job::JobData& jobData);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_capacityHolder);
        map(_timeHolder);
        map(_exhaustedInfoHolder);
        map(_trainImage);
        map(_trainNameText);
        map(_exhaustedInfoText);
    }
    std::string TypeName() const override { return "TrainInfoBehaviour"; }
};

} // namespace Game::Presentation::Popups
