#pragma once
// What the train step and its cards may ask of the dispatch screen that hosts them.
#include <cstdint>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::Popups {

class IDispatchTrainPopup {
public:
    virtual ~IDispatchTrainPopup() = default;
    // The advanced wagons planned for that locomotive: the player's confirmed count, else a default.
    virtual std::int32_t GetAdvancedWagonsCount(
        const Game::Model::Identifiers::LocomotiveReferenceId& locomotiveReferenceId) = 0;
    // The animation attribute "indexJobType": 1 cargo, 2 raw material, 0 otherwise.
    virtual void SetJobTypeIndexForShowAnimation(std::int32_t index) = 0;
    virtual void CloseDispatchTrainPopup() = 0;
};

} // namespace Game::Presentation::Popups
