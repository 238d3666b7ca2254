#pragma once
// Parameters of the train list, the era pass and the locomotive detail popups.
#include <memory>
#include <string_view>
#include <vector>

#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/LocomotiveStatDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::Popups {

struct TrainListPopupParameters {
    static constexpr std::string_view PopupId = "train_list";
    int InitialTab = 0;
};

struct EraPassPopupParameters {
    static constexpr std::string_view PopupId = "era_pass";
    Game::Model::Identifiers::EraId EraId;
};

struct LocomotiveDepotPopupParameters {
    static constexpr std::string_view PopupId = "locomotive_depot";
    // None: the depot's default era.
    Game::Model::Identifiers::EraId EraId;
};

// One train of the detail popup: the locomotive half or the passenger half is filled.
struct LocomotiveDetailData {
    Game::Model::Identifiers::LocomotiveReferenceId LocomotiveReferenceId;
    std::shared_ptr<const ::Definitions::LocomotiveDefinition> LocomotiveDefinition;
    std::shared_ptr<const ::Definitions::LocomotiveStatDefinition> LocomotiveStatDefinition;
    Game::Model::Identifiers::PassengerTrainReferenceId PassengerTrainReferenceId;
    std::shared_ptr<const ::Definitions::PassengerTrainDefinition> PassengerTrainDefinition;
    std::shared_ptr<const ::Definitions::PassengerTrainStatDefinition> PassengerTrainStatDefinition;
    bool IsShowcase = false;
};

struct LocomotiveDetailPopupParameters {
    static constexpr std::string_view PopupId = "locomotive_detail";
    int CurrentIndex = 0;
    std::vector<LocomotiveDetailData> List;
    bool Showcase = false;
    bool TrainCinematicStart = false;
};

} // namespace Game::Presentation::Popups
